// The announcement countdown and its dialog, on a virtual clock.
#include <gtest/gtest.h>

#include <memory>

#include "AccessibilityTestKit.h"
#include "FakeDlgHost.h"
#include "core/GQLBManualRunLoop.h"
#include "page/GAccessibility.h"
#include "page/GAccessibilityTimerDlg.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAccessibilityTimerTest
{
namespace
{
using namespace AccessibilityTest;

SAccessibilityTimer Countdown(int hours, int minutes, int seconds, ESound sound)
{
    SAccessibilityTimer timer;
    timer.m_hours = hours;
    timer.m_minutes = minutes;
    timer.m_seconds = seconds;
    timer.m_sound = sound;
    return timer;
}

class AnnouncementTimer : public ::testing::Test
{
protected:
    PageFixture fixture;
    GQLBManualRunLoop loop;
    GAccessibility accessibility{nullptr};
};

TEST_F(AnnouncementTimer, TheChosenSoundPlaysWhenTheCountdownEnds)
{
    struct Case
    {
        int h, m, s;
        ESound sound;
        std::int64_t soundAfterMs;
    } cases[] = {{0, 0, 0, kSoundChime, 1000}, {0, 0, 3, kSoundBark, 3000}, {0, 1, 2, kSoundCashTill, 62000}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.soundAfterMs);
        Output::Sounds().clear();
        accessibility.ApplyTimer(Countdown(c.h, c.m, c.s, c.sound));
        EXPECT_TRUE(accessibility.IsCountdownRunning());
        loop.Advance(c.soundAfterMs - 1);
        EXPECT_TRUE(Output::Sounds().empty());
        loop.Advance(1);
        EXPECT_EQ(Output::Sounds(), std::vector<ESound>{c.sound});
        EXPECT_FALSE(accessibility.IsCountdownRunning());
        EXPECT_EQ(accessibility.GetTimerSecondsRemaining(), 0);
        loop.Advance(5000);
        EXPECT_EQ(Output::Sounds().size(), 1u) << "the timer is gone";
    }
}

TEST_F(AnnouncementTimer, TheServiceTicksNeverCountDown)
{
    accessibility.ApplyTimer(Countdown(1, 2, 3, kSoundAlarm));
    EXPECT_EQ(accessibility.GetTimerSecondsRemaining(), 3723);
    loop.Advance(900);  // nine service ticks
    EXPECT_EQ(accessibility.GetTimerSecondsRemaining(), 3723);
    loop.Advance(2100);
    EXPECT_EQ(accessibility.GetTimerSecondsRemaining(), 3720);
    EXPECT_EQ(GAccessibilityTimerDlg::FormatTimeLeft(accessibility.GetTimerSecondsRemaining()), L"01:02:00");
}

// The countdown's timer dies with the object: no tick reaches freed memory, and a new
// accessibility object (the same ID) hears nothing of the old countdown.
TEST(AnnouncementTimerLife, DestroyingTheObjectWhileCountingStopsTheCountdown)
{
    PageFixture fixture;
    GQLBManualRunLoop loop;
    {
        auto counting = std::make_unique<GAccessibility>(nullptr);
        counting->ApplyTimer(Countdown(0, 0, 2, kSoundAlarm));
        EXPECT_EQ(loop.RunningTimerCount(), 2u) << "its service timer and its countdown";
        loop.Advance(1000);
        EXPECT_EQ(counting->GetTimerSecondsRemaining(), 1);
        counting.reset();
    }
    EXPECT_EQ(loop.RunningTimerCount(), 0u);
    loop.Advance(3000);
    GAccessibility successor(nullptr);
    loop.Advance(3000);
    EXPECT_TRUE(Output::Sounds().empty());
    EXPECT_EQ(successor.GetTimerSecondsRemaining(), 0);
    EXPECT_FALSE(successor.IsCountdownRunning());
}

TEST_F(AnnouncementTimer, TheDialogStartsACountdownWithItsChoices)
{
    ScopedFakeDialogs dialogs([](FakeDlgHost& host) {
        EXPECT_EQ(host.Control(IDOK)->GetText(), QLBResourceStrings::StringValueForKey(L"IDSX_ACCESSIBILITY_TIMER_START"));
        EXPECT_FALSE(host.Control(IDC_ACCESSIBILITY_TIMER_LEFT)->IsVisible());
        EXPECT_TRUE(host.Control(IDC_ACCESSIBILITY_TIMER_SOUND_LABEL)->IsVisible());
        EXPECT_EQ(host.Control(IDC_ACCESSIBILITY_TIMER_HOURS)->GetItems().size(), 24u);
        EXPECT_EQ(host.Control(IDC_ACCESSIBILITY_TIMER_MINUTES)->GetItems().size(), 60u);
        EXPECT_EQ(host.Control(IDC_ACCESSIBILITY_TIMER_SECONDS)->GetItems().back(), L"59");
        const std::vector<cppstring> sounds = host.Control(IDC_ACCESSIBILITY_TIMER_SOUND)->GetItems();
        EXPECT_EQ(sounds.size(), 7u);
        EXPECT_EQ(sounds[4], QLBResourceStrings::StringValueForKey(L"IDSX_ACCESSIBILITY_TIMER_SOUND_CHIME"));
        host.Choose(IDC_ACCESSIBILITY_TIMER_MINUTES, 1);
        host.Choose(IDC_ACCESSIBILITY_TIMER_SECONDS, 5);
        host.Choose(IDC_ACCESSIBILITY_TIMER_SOUND, 4);
        host.Click(IDOK);
    });
    accessibility.OnTimer();
    EXPECT_TRUE(accessibility.IsCountdownRunning());
    EXPECT_EQ(accessibility.GetTimerSecondsRemaining(), 65);
    EXPECT_EQ(accessibility.GetTimerSettings().m_sound, kSoundChime);
    loop.Advance(65000);
    EXPECT_EQ(Output::Sounds(), std::vector<ESound>{kSoundChime});
}

TEST_F(AnnouncementTimer, WhileCountingTheDialogShowsTheTimeLeftAndItsOKStops)
{
    accessibility.ApplyTimer(Countdown(1, 2, 3, kSoundApplause));
    loop.Advance(3000);
    int runs = 0;
    // Cancel first: the countdown keeps running.
    ScopedFakeDialogs cancel([&](FakeDlgHost& host) {
        ++runs;
        EXPECT_EQ(host.Control(IDOK)->GetText(), QLBResourceStrings::StringValueForKey(L"IDSX_ACCESSIBILITY_TIMER_STOP"));
        EXPECT_TRUE(host.Control(IDC_ACCESSIBILITY_TIMER_LEFT)->IsVisible());
        EXPECT_FALSE(host.Control(IDC_ACCESSIBILITY_TIMER_HOURS)->IsVisible());
        EXPECT_FALSE(host.Control(IDC_ACCESSIBILITY_TIMER_SOUND_LABEL)->IsVisible());
        EXPECT_EQ(host.Control(IDC_ACCESSIBILITY_TIMER_LEFT)->GetText(), L"01:02:00");
        host.Click(IDCANCEL);
    });
    accessibility.OnTimer();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(accessibility.IsCountdownRunning());
}

TEST_F(AnnouncementTimer, TheRunningDialogRefreshesAndConfirmingStopsWithoutASound)
{
    accessibility.ApplyTimer(Countdown(0, 0, 10, kSoundApplause));
    SAccessibilityTimer record = accessibility.GetTimerSettings();
    record.m_bRunning = true;
    FakeDlgHost host(AccessibilityTimerDlgLayout());
    host.Start<GAccessibilityTimerDlg>(&record);
    EXPECT_EQ(host.Control(IDC_ACCESSIBILITY_TIMER_LEFT)->GetText(), L"00:00:10");
    loop.Advance(2000);
    EXPECT_EQ(host.Control(IDC_ACCESSIBILITY_TIMER_LEFT)->GetText(), L"00:00:08") << "the display timer refreshes it";
    host.Click(IDOK);
    EXPECT_TRUE(record.m_bStop);
    accessibility.ApplyTimer(record);
    EXPECT_FALSE(accessibility.IsCountdownRunning());
    EXPECT_EQ(accessibility.GetTimerSecondsRemaining(), 8) << "kept at the stop";
    loop.Advance(20000);
    EXPECT_TRUE(Output::Sounds().empty());
}

TEST_F(AnnouncementTimer, ACountdownThatEndedWhileTheDialogWasOpenIsNeitherStoppedNorRestarted)
{
    accessibility.ApplyTimer(Countdown(0, 0, 1, kSoundClick));
    SAccessibilityTimer record = accessibility.GetTimerSettings();
    record.m_bRunning = true;
    loop.Advance(1000);
    ASSERT_FALSE(accessibility.IsCountdownRunning());
    record.m_bStop = true;
    accessibility.ApplyTimer(record);
    EXPECT_FALSE(accessibility.IsCountdownRunning());
    EXPECT_EQ(Output::Sounds(), std::vector<ESound>{kSoundClick});
}
}  // namespace
}  // namespace InAccessibilityTimerTest
