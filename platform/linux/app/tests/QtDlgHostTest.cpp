// The Qt dialog host: builds the sample declaration offscreen, agrees with the fake host that the
// logic tests run on, and runs dialogs modally through their entry functions.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include <map>

#include "PlatformHooks.h"
#include "DataBrowserWorld.h"
#include "FakeDataBrowser.h"
#include "app/GraphoniAppController.h"
#include "data/GDialogs_DataBrowser.h"
#include "gx/GXColor.h"
#include "dialogs/QtDlgHost.h"
#include "dialogs/tests/LogCapture.h"
#include "dialogs/tests/SampleDlg.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InQtDlgHostTest
{
namespace
{
const char* QtClassFor(EDlgControlKind kind)
{
    switch (kind)
    {
    case EDlgControlKind::kLabel: return "QLabel";
    case EDlgControlKind::kEdit: return "QLineEdit";
    case EDlgControlKind::kTextArea: return "QPlainTextEdit";
    case EDlgControlKind::kPushButton: return "QPushButton";
    case EDlgControlKind::kCheckBox:
    case EDlgControlKind::kTriStateBox: return "QCheckBox";
    case EDlgControlKind::kRadio: return "QRadioButton";
    case EDlgControlKind::kPopUp: return "QComboBox";
    case EDlgControlKind::kSlider: return "QSlider";
    case EDlgControlKind::kStepper: return "QSpinBox";
    case EDlgControlKind::kScrollBar: return "QScrollBar";
    case EDlgControlKind::kColorWell: return "QToolButton";
    case EDlgControlKind::kDataBrowser: return "QtDataBrowserView";
    case EDlgControlKind::kStringList: return "QListWidget";
    case EDlgControlKind::kGroup: return "QGroupBox";
    case EDlgControlKind::kTabs: return "QTabWidget";
    default: return "?";
    }
}

QString Text(const wchar_t* key) { return QString::fromStdWString(QLBResourceStrings::StringValueForKey(key)); }

TEST(QtDlgHost, BuildsEveryDeclaredControlWithItsKeyAndCaption)
{
    const DlgLayout& layout = SampleDlgLayout();
    QtDlgHost host(layout, nullptr);
    EXPECT_EQ(host.windowTitle(), Text(L"IDSX_BLANK_NAME"));

    std::size_t declared = 0;
    layout.ForEachItem([&](const DlgItem& item) {
        if (item.key.IsNull())
            return;
        ++declared;
        QWidget* widget = host.FindWidget(item.key);
        ASSERT_NE(widget, nullptr) << item.key.GetName();
        EXPECT_EQ(widget->objectName().toStdString(), item.key.GetName());
        EXPECT_STREQ(widget->metaObject()->className(), QtClassFor(item.kind)) << item.key.GetName();
        EXPECT_EQ(widget->window(), &host);
        if (item.captionKey)
        {
            cppstring caption;
            GDialogs::OSGetControlText(&host, item.key, &caption);
            EXPECT_EQ(QString::fromStdWString(caption), Text(item.captionKey)) << item.key.GetName();
        }
    });
    EXPECT_EQ(host.GetControlNames().size(), declared + 3);

    const std::pair<ControlKey, const wchar_t*> buttons[] = {
        {IDOK, L"IDSX_OK"}, {IDCANCEL, L"IDSX_CANCEL"}, {IDC_HELP_BUTTON, L"IDSX_HELP"}};
    for (const auto& [key, caption] : buttons)
    {
        auto* button = qobject_cast<QPushButton*>(host.FindWidget(key));
        ASSERT_NE(button, nullptr) << key.GetName();
        EXPECT_EQ(button->text(), Text(caption));
    }
    EXPECT_TRUE(qobject_cast<QPushButton*>(host.FindWidget(IDOK))->isDefault());

    auto* popUp = qobject_cast<QComboBox*>(host.FindWidget(IDC_SAMPLE_CHOICE));
    ASSERT_EQ(popUp->count(), 3);
    EXPECT_EQ(popUp->itemText(2), Text(L"IDSX_CANCEL"));
    auto* tabs = qobject_cast<QTabWidget*>(host.FindWidget(IDC_SAMPLE_TABS));
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), Text(L"IDSX_CANCEL"));
    EXPECT_TRUE(tabs->widget(1)->isAncestorOf(host.FindWidget(IDC_SAMPLE_NOTES)));
    auto* group = host.FindWidget(IDC_SAMPLE_UNITS_GROUP);
    EXPECT_TRUE(group->isAncestorOf(host.FindWidget(IDC_SAMPLE_IMPERIAL)));
    EXPECT_EQ(qobject_cast<QScrollBar*>(host.FindWidget(IDC_SAMPLE_SCROLL))->pageStep(), 10);
    EXPECT_EQ(host.FindControl(IDC_SAMPLE_FONT_BUTTON), nullptr);
}

// What the logic reads back from every control, through the access layer.
std::map<std::string, std::string> Snapshot(DlgHost* host)
{
    LogCapture quiet;  // most operations do not apply to most kinds
    std::map<std::string, std::string> values;
    const auto record = [&](ControlKey key) {
        cppstring text;
        bool enabled = false, on = false, known = false, triOn = false;
        int value = -99, minimum = -99, maximum = -99, page = -99;
        GDialogs::OSGetControlText(host, key, &text);
        GDialogs::OSIsControlEnabled(host, key, &enabled);
        GDialogs::OSGetButtonValue(host, key, &on);
        GDialogs::OSTriStateGetState(host, key, &known, &triOn);
        GDialogs::OSGetSliderValue(host, key, &value);
        GDialogs::OSGetScrollRange(host, key, &minimum, &maximum, &page);
        int selection = -99;
        std::vector<int> rows;
        GDialogs::OSGetSelection(host, key, &selection, false);
        GDialogs::OSGetMultiListSelection(host, key, &rows);
        std::string lists = "|" + std::to_string(selection) + "|";
        SColor color(7, 7, 7);
        if (GDialogs::OSGetColorButton(host, key, &color))
            lists += "c" + std::to_string(color.red) + "," + std::to_string(color.green) + "," +
                     std::to_string(color.blue) + "|";
        if (DlgControl* control = host->FindControl(key))
            for (std::size_t i = 0; i < control->GetItems().size(); ++i)
            {
                lists += GTextUtils::ConvertUTF16WideStringToUTF8String(control->GetItems()[i]);
                const DlgItemPicture picture = control->GetItemPicture(static_cast<int>(i));
                if (picture.kind != DlgItemPicture::EKind::kNone)
                    lists += "[" + std::to_string(static_cast<int>(picture.kind)) + " " +
                             GTextUtils::ConvertUTF16WideStringToUTF8String(picture.name) + " " +
                             std::to_string(picture.color.red) + "," + std::to_string(picture.color.green) + "," +
                             std::to_string(picture.color.blue) + " " + std::to_string(picture.marker) + " " +
                             std::to_string(picture.width) + "x" + std::to_string(picture.height) + "]";
                lists += ";";
            }
        for (int row : rows)
            lists += "r" + std::to_string(row);
        std::vector<std::uint64_t> checked;
        if (GDialogs::OSGetDataBrowserCheckedIDs(host, key, &checked))
        {
            lists += "b";
            for (std::uint64_t id : checked)
                lists += std::to_string(id) + ",";
            if (MCDataBrowserSource* source = host->FindControl(key)->GetDataBrowserSource())
                for (int i = 0; i < source->numberOfChildrenOfItem(nullptr); ++i)
                {
                    const MCDataBrowserItem* dataSet = source->childOfItem(i, nullptr);
                    lists += "[" + GTextUtils::ConvertUTF16WideStringToUTF8String(dataSet->name()) +
                             std::to_string(source->checkStateOfItem(dataSet)) +
                             (source->outlineView()->isItemExpanded(dataSet) ? "+" : "-") + "]";
                }
            lists += "|";
        }
        values[key.GetName()] = lists + GTextUtils::ConvertUTF16WideStringToUTF8String(text) + "|" + std::to_string(enabled) +
                                std::to_string(on) + std::to_string(known) + std::to_string(triOn) + "|" +
                                std::to_string(value) + "|" + std::to_string(minimum) + "," + std::to_string(maximum) +
                                "," + std::to_string(page);
    };
    host->GetLayout().ForEachItem([&](const DlgItem& item) {
        if (!item.key.IsNull())
            record(item.key);
    });
    return values;
}

// The logic tests run on the fake host; the fake must answer as the screen does.
TEST(QtDlgHost, AnswersAsTheFakeHostDoes)
{
    GXColor::InitializeColors();  // the colour pop-up step shows the standard colours
    DataBrowserWorld world;       // what the data-browser steps show
    const std::uint64_t run1 = world.Id(world.run1), run2 = world.Id(world.run2);
    const std::uint64_t time1 = world.Id(world.time1), count2 = world.Id(world.count2);
    QtDlgHost screen(SampleDlgLayout(), nullptr);
    FakeDlgHost fake(SampleDlgLayout());
    const std::function<void(DlgHost*)> steps[] = {
        [](DlgHost*) {},
        [](DlgHost* h) {
            GDialogs::OSSetControlText(h, IDC_SAMPLE_NAME, L"Größe 𝔸");
            GDialogs::OSSetControlText(h, IDC_SAMPLE_NOTES, L"one\ntwo");
            GDialogs::OSSetControlText(h, IDC_SAMPLE_RESET, L"Fish & Chips");
            GDialogs::OSSetControlText(h, IDC_SAMPLE_PROMPT, L"Prompt");
        },
        [](DlgHost* h) {
            GDialogs::OSTriStateSetState(h, IDC_SAMPLE_LOG, false, true);
            GDialogs::OSTriStateSetState(h, IDC_SAMPLE_AUTOSCALE, false, false);
            GDialogs::OSSetButtonValue(h, IDC_SAMPLE_IMPERIAL, true);
            GDialogs::OSSetButtonValue(h, IDC_SAMPLE_METRIC, true);
        },
        [](DlgHost* h) {
            GDialogs::OSSetSliderValue(h, IDC_SAMPLE_LEVEL, 140);
            GDialogs::OSSetStepperValue(h, IDC_SAMPLE_STEPS, 0);
            GDialogs::OSSetScrollRange(h, IDC_SAMPLE_SCROLL, 10, 20, 5);
            GDialogs::OSSetScrollRange(h, IDC_SAMPLE_LEVEL, -5, 5, 3);
            GDialogs::OSSetScrollPosition(h, IDC_SAMPLE_SCROLL, 3);
            GDialogs::OSSetSliderValue(h, IDC_SAMPLE_CHOICE, 7);
        },
        [](DlgHost* h) {
            GDialogs::OSSetControlText(h, IDC_SAMPLE_CHOICE, QLBResourceStrings::StringValueForKey(L"IDSX_CANCEL"));
            GDialogs::OSEnableControl(h, IDC_SAMPLE_UNITS_GROUP, false);
            GDialogs::OSEnableControl(h, IDC_SAMPLE_STEPS, false);
            GDialogs::OSTriStateSetState(h, IDC_SAMPLE_AUTOSCALE, true, true);
        },
        [](DlgHost* h) {
            GDialogs::OSSetControlText(h, IDC_SAMPLE_LIST, QLBResourceStrings::StringValueForKey(L"IDSX_OK"));
            GDialogs::OSSetStrings(h, IDC_SAMPLE_CHOICE, {L"A", L"-", L"B"}, L"B", -1, true);
        },
        [](DlgHost* h) {
            GDialogs::OSSetStrings(h, IDC_SAMPLE_LIST, {L"b", L"a", L"b"}, L"b", -1, true);
            GDialogs::OSAddStrings(h, IDC_SAMPLE_LIST, {L"-", L"c"}, L"", 3, false);
            GDialogs::OSAddStrings(h, IDC_SAMPLE_CHOICE, {L"C"}, L"", 3, false);
        },
        [](DlgHost* h) {
            GDialogs::OSSetSelection(h, IDC_SAMPLE_LIST, 7, false);  // no such row
            GDialogs::OSSetAllowsMultiSelection(h, IDC_SAMPLE_LIST, true);
            h->FindControl(IDC_SAMPLE_LIST)->SetSelectedRows({2, 1, 4});
        },
        [](DlgHost* h) {
            GDialogs::OSSetAllowsMultiSelection(h, IDC_SAMPLE_LIST, false);
            h->FindControl(IDC_SAMPLE_LIST)->SetSelectedRows({3, 1});
            GDialogs::OSSetStrings(h, IDC_SAMPLE_CHOICE, {}, L"", 0, false);
        },
        [](DlgHost* h) {
            GDialogs::OSSetColors(h, IDC_SAMPLE_CHOICE, {2, 46, -1, -2});
            GDialogs::OSSetAllowsMultiSelection(h, IDC_SAMPLE_LIST, true);
            GDialogs::OSSetSelected(h, IDC_SAMPLE_LIST, 0, true);
            GDialogs::OSSetSelected(h, IDC_SAMPLE_LIST, 3, false);
        },
        [](DlgHost* h) {
            GDialogs::OSSetStrings(h, IDC_SAMPLE_CHOICE, {L"1", L"2", L"3", L"4", L"5", L"6"}, L"", 2, false);
            GDialogs::OSSetComboBoxIconFamily(h, IDC_SAMPLE_CHOICE, kComboIconWaveforms);
            GDialogs::OSSetComboBoxIconFamily(h, IDC_SAMPLE_LIST, kComboIconMarkers);  // not a pop-up
        },
        [](DlgHost* h) {
            GDialogs::OSSetStrings(h, IDC_SAMPLE_CHOICE, std::vector<cppstring>(20, L"p"), L"", 0, false);
            GDialogs::OSSetComboBoxIconFamily(h, IDC_SAMPLE_CHOICE, kComboIconMarkers);
            GDialogs::OSSetColorButton(h, IDC_SAMPLE_WELL, SColor(0x8000, 0x4000, 0x2000));
            GDialogs::OSSetColorButton(h, IDC_SAMPLE_LIST, SColor(1, 2, 3));  // not a well
        },
        [&](DlgHost* h) {
            GDialogs::OSSetDataBrowser(h, IDC_SAMPLE_BROWSER, {run1, time1, run2}, {run2}, {time1, count2},
                                       kDataBrowserCheckType_Items);
            GDialogs::OSSetDataBrowser(h, IDC_SAMPLE_LIST, {run1}, {}, {}, kDataBrowserCheckType_Items);  // no browser
        },
        [&](DlgHost* h) {
            GDialogs::OSSetDataBrowserCheckedIDs(h, IDC_SAMPLE_BROWSER, {world.Id(world.position1), count2});
            GDialogs::OSEnableDataBrowser(h, IDC_SAMPLE_BROWSER, false);
        },
        [&](DlgHost* h) {
            GDialogs::OSSetDataBrowserDataSetIDs(h, IDC_SAMPLE_BROWSER, {run2});
            GDialogs::OSEnableDataBrowser(h, IDC_SAMPLE_BROWSER, true);
        },
    };
    int step = 0;
    for (const auto& apply : steps)
    {
        apply(&screen);
        apply(&fake);
        EXPECT_EQ(Snapshot(&screen), Snapshot(&fake)) << "after step " << step;
        ++step;
    }
}

TEST(QtDlgHost, SelectionsCountCodePointsNotUtf16Units)
{
    struct Case
    {
        std::size_t start, end;
        const wchar_t* replaced;
    } cases[] = {
        {2, GDialogs::kSelectionEnd, L"a𝔸+"},
        {1, 3, L"a+c𝔸"},
        {4, 4, L"a𝔸bc+𝔸"},
    };
    QtDlgHost host(SampleDlgLayout(), nullptr);
    for (ControlKey key : {IDC_SAMPLE_NAME, IDC_SAMPLE_NOTES})
        for (const Case& c : cases)
        {
            GDialogs::OSSetControlText(&host, key, L"a𝔸bc𝔸");
            GDialogs::OSEditSetSelectionIndex(&host, key, c.start, c.end);
            std::size_t start = 99, end = 99;
            GDialogs::OSEditGetSelectionIndex(&host, key, &start, &end);
            EXPECT_EQ(start, c.start) << key.GetName();
            EXPECT_EQ(end, std::min<std::size_t>(c.end, 5)) << key.GetName();
            GDialogs::OSEditReplaceSelection(&host, key, L"+");
            cppstring text;
            GDialogs::OSGetControlText(&host, key, &text);
            EXPECT_EQ(text, c.replaced) << key.GetName();
        }
}

void SendKey(QWidget* target, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

// Runs the sample entry with the observer acting as the user from inside the modal run.
class ModalRun : public ::testing::Test
{
protected:
    void SetUp() override { record.destroyed = &destroyed; }

    bool Run(std::function<void(QtDlgHost&)> user)
    {
        m_observer.Install([this, user](QtDlgHost& host) {
            ++observed;
            modalCountInside = controller.modalDialogCount();
            visibleInside = host.isVisible();
            user(host);
        });
        return GDialogs::OSSampleDialog(&record);
    }
    static void Click(QtDlgHost& host, ControlKey key) { qobject_cast<QAbstractButton*>(host.FindWidget(key))->click(); }

    GraphoniAppController controller;  // not started: only its modal count is used
    SSampleRecord record;
    int destroyed = 0;
    int observed = 0;
    int modalCountInside = -1;
    bool visibleInside = false;

private:
    GraphoniTest::RunObserverScope m_observer;
};

TEST_F(ModalRun, OKRunsTheLogicAndAnswersTrue)
{
    EXPECT_TRUE(Run([](QtDlgHost& host) {
        GDialogs::OSSetControlText(&host, IDC_SAMPLE_NAME, L"Screen");
        Click(host, IDC_SAMPLE_AUTOSCALE);
        EXPECT_FALSE(host.FindWidget(IDC_SAMPLE_STEPS)->isEnabled()) << "the declared handler ran";
        Click(host, IDOK);
    }));
    EXPECT_EQ(observed, 1);
    EXPECT_TRUE(visibleInside);
    EXPECT_EQ(modalCountInside, 1) << "counted as a modal dialog while it runs";
    EXPECT_EQ(controller.modalDialogCount(), 0);
    EXPECT_EQ(record.name, L"Screen");
    EXPECT_TRUE(record.autoScale);
    EXPECT_EQ(destroyed, 1) << "host and logic are gone after the run";
}

TEST_F(ModalRun, RefusedOKKeepsTheDialogRunning)
{
    bool visibleAfterRefusal = false;
    EXPECT_TRUE(Run([&](QtDlgHost& host) {
        GDialogs::OSSetControlText(&host, IDC_SAMPLE_NAME, L"");
        Click(host, IDOK);
        visibleAfterRefusal = host.isVisible();
        GDialogs::OSSetControlText(&host, IDC_SAMPLE_NAME, L"Second try");
        SendKey(&host, Qt::Key_Return);  // the default button
    }));
    EXPECT_TRUE(visibleAfterRefusal);
    EXPECT_EQ(record.name, L"Second try");
}

TEST_F(ModalRun, EscapeAndCancelTakeTheCancelPath)
{
    for (bool escape : {true, false})
    {
        record.cancelled = false;
        EXPECT_FALSE(Run([escape](QtDlgHost& host) {
            GDialogs::OSSetControlText(&host, IDC_SAMPLE_NAME, L"Dropped");
            if (escape)
                SendKey(&host, Qt::Key_Escape);
            else
                Click(host, IDCANCEL);
        }));
        EXPECT_TRUE(record.cancelled);
        EXPECT_EQ(record.name, L"Alpha");
    }
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(controller.modalDialogCount(), 0);
}

TEST_F(ModalRun, HelpAndTypingReachTheLogicWithoutEndingTheRun)
{
    EXPECT_TRUE(Run([](QtDlgHost& host) {
        Click(host, IDC_HELP_BUTTON);
        EXPECT_TRUE(host.isVisible());
        QApplication::setActiveWindow(&host);  // focus events need the active window
        auto* edit = qobject_cast<QLineEdit*>(host.FindWidget(IDC_SAMPLE_NAME));
        edit->setFocus();
        edit->end(false);
        SendKey(edit, Qt::Key_Z, QStringLiteral("z"));
        qobject_cast<QWidget*>(host.FindWidget(IDC_SAMPLE_NOTES))->setFocus();
        Click(host, IDOK);
    }));
    // Closing the dialog ends the editing of the last field.
    EXPECT_EQ(record.focusEvents, (std::vector<std::string>{"+IDC_SAMPLE_NAME", "-IDC_SAMPLE_NAME",
                                                            "+IDC_SAMPLE_NOTES", "-IDC_SAMPLE_NOTES"}));
    EXPECT_EQ(record.helpCount, 1);
    EXPECT_EQ(record.nameEdits, 1) << "typing runs the handler; setting from code does not";
    EXPECT_EQ(record.name, L"Alphaz");
}

TEST_F(ModalRun, AnEndFromATimerAnswersTrue)
{
    EXPECT_TRUE(Run([](QtDlgHost& host) { GDialogs::OSEndDialogFromTimer(&host, false); }));
    EXPECT_EQ(record.name, L"Alpha");
}
}  // namespace
}  // namespace InQtDlgHostTest
