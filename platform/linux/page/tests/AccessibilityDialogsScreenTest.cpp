// The accessibility settings and timer dialogs built on screen from their declarations.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "PlatformHooks.h"
#include "dialogs/QtDlgHost.h"
#include "page/GAccessibility.h"
#include "page/GAccessibilitySettingsDlg.h"
#include "page/GAccessibilityTimerDlg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAccessibilityDialogsScreenTest
{
namespace
{
void PressKey(QtDlgHost& host, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&host, &press);
}

TEST(AccessibilityDialogsOnScreen, TheSettingsDialogShowsItsRowsAndCancelKeepsTheRecord)
{
    GAccessibility accessibility(nullptr);
    SAccessibilitySettings settings;
    settings.m_playbackLengthIndex = 3;
    for (int i = 0; i < 5; ++i)
        settings.m_traces.push_back({1, static_cast<StdIDT>(100 + i), L"Trace " + std::to_wstring(i), i == 4});
    settings.m_tones.push_back({200, L"Meter", true});
    GraphoniTest::RunObserverScope user;
    bool seen = false;
    user.Install([&](QtDlgHost& host) {
        seen = true;
        auto* lengths = qobject_cast<QComboBox*>(host.FindWidget(IDC_ACCESSIBILITY_PLAYBACK_LENGTH));
        ASSERT_NE(lengths, nullptr);
        EXPECT_EQ(lengths->count(), 9);
        EXPECT_EQ(lengths->currentText(), QStringLiteral("10"));
        auto* row = qobject_cast<QAbstractButton*>(host.FindWidget(IDC_ACCESSIBILITY_TRACE_4));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->text(), QStringLiteral("Trace 4"));
        EXPECT_TRUE(row->isChecked());
        EXPECT_FALSE(host.FindWidget(IDC_ACCESSIBILITY_TRACE_SCROLL)->isHidden()) << "five rows";
        EXPECT_TRUE(host.FindWidget(IDC_ACCESSIBILITY_METER_SCROLL)->isHidden());
        EXPECT_TRUE(host.FindWidget(IDC_ACCESSIBILITY_METER_2)->isHidden());
        row->click();
        PressKey(host, Qt::Key_Escape);
    });
    EXPECT_FALSE(GDialogs::OSAccessibilitySettingsDialog(&settings));
    EXPECT_TRUE(seen);
    EXPECT_TRUE(settings.m_traces[4].m_bAudio) << "cancelled: the record is as it was";
}

TEST(AccessibilityDialogsOnScreen, TheTimerDialogStartsWithItsChoices)
{
    GAccessibility accessibility(nullptr);
    SAccessibilityTimer timer;
    GraphoniTest::RunObserverScope user;
    user.Install([&](QtDlgHost& host) {
        EXPECT_TRUE(host.FindWidget(IDC_ACCESSIBILITY_TIMER_LEFT)->isHidden());
        auto* seconds = qobject_cast<QComboBox*>(host.FindWidget(IDC_ACCESSIBILITY_TIMER_SECONDS));
        auto* sound = qobject_cast<QComboBox*>(host.FindWidget(IDC_ACCESSIBILITY_TIMER_SOUND));
        ASSERT_NE(seconds, nullptr);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(seconds->count(), 60);
        EXPECT_EQ(sound->count(), 7);
        seconds->setCurrentIndex(30);
        sound->setCurrentIndex(6);
        PressKey(host, Qt::Key_Return);
    });
    EXPECT_TRUE(GDialogs::OSAccessibilityTimerDialog(&timer));
    EXPECT_EQ(timer.m_seconds, 30);
    EXPECT_EQ(timer.m_sound, kSoundCashTill);
    EXPECT_FALSE(timer.m_bStop);
}
}  // namespace
}  // namespace InAccessibilityDialogsScreenTest
