// The dialog logic base and the standard paths of a host, driven on the fake host.
#include <gtest/gtest.h>

#include "DialogHooks.h"
#include "Hooks.h"
#include "FakeDlgHost.h"
#include "SampleDlg.h"
#include "dialogs/GQLBTimerMessageObj.h"
#include "objects/GStdObject.h"
#include "dialogs/GHelp.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDlgLogicTest
{
namespace
{
class SampleDialog : public ::testing::Test
{
protected:
    FakeDlgHost host{SampleDlgLayout()};
    SSampleRecord record;
};

TEST_F(SampleDialog, InitializeShowsTheRecord)
{
    record.notes = L"two\nlines";
    record.autoScale = true;
    GSampleDlg& dlg = host.Start<GSampleDlg>(&record);
    EXPECT_EQ(dlg.GetOSDlg(), &host);
    EXPECT_EQ(host.GetLogic(), &dlg);

    EXPECT_EQ(host.Control(IDC_SAMPLE_NAME)->GetText(), L"Alpha");
    EXPECT_EQ(host.Control(IDC_SAMPLE_NOTES)->GetText(), L"two\nlines");
    EXPECT_TRUE(host.Control(IDC_SAMPLE_AUTOSCALE)->IsOn());
    bool known = true, on = true;
    host.Control(IDC_SAMPLE_LOG)->GetTriState(&known, &on);
    EXPECT_FALSE(known);
    EXPECT_TRUE(host.Control(IDC_SAMPLE_METRIC)->IsOn());
    EXPECT_FALSE(host.Control(IDC_SAMPLE_IMPERIAL)->IsOn());
    EXPECT_EQ(host.Control(IDC_SAMPLE_CHOICE)->GetText(), QLBResourceStrings::StringValueForKey(L"IDSX_OK"));
    EXPECT_EQ(host.Control(IDC_SAMPLE_LEVEL)->GetValue(), 40);
    EXPECT_EQ(host.Control(IDC_SAMPLE_STEPS)->GetValue(), 3);
    EXPECT_FALSE(host.Control(IDC_SAMPLE_STEPS)->IsEnabled());
    // Setting from code runs no handler.
    EXPECT_EQ(record.nameEdits, 0);
}

TEST_F(SampleDialog, AcceptedOKWritesTheRecordAndEndsWithOne)
{
    host.Start<GSampleDlg>(&record);
    ASSERT_TRUE(host.Type(IDC_SAMPLE_NAME, L"Beta"));
    ASSERT_TRUE(host.Click(IDC_SAMPLE_IMPERIAL));
    ASSERT_TRUE(host.Choose(IDC_SAMPLE_CHOICE, 2));
    ASSERT_TRUE(host.Move(IDC_SAMPLE_LEVEL, 250));  // beyond the range: kept at its end
    ASSERT_TRUE(host.Move(IDC_SAMPLE_STEPS, 7));
    ASSERT_TRUE(host.Click(IDOK));

    EXPECT_TRUE(host.IsEnded());
    EXPECT_EQ(host.GetResult(), 1);
    EXPECT_TRUE(host.IsHidden());
    EXPECT_EQ(record.name, L"Beta");
    EXPECT_EQ(record.nameEdits, 1);
    EXPECT_FALSE(record.metric);
    EXPECT_EQ(record.choice, 2);
    EXPECT_EQ(record.level, 100);
    EXPECT_EQ(record.steps, 7);
    EXPECT_FALSE(record.cancelled);
}

TEST_F(SampleDialog, RefusedOKKeepsTheDialogOpenAndInFront)
{
    host.Start<GSampleDlg>(&record);
    host.Type(IDC_SAMPLE_NAME, L"");
    host.Click(IDOK);
    EXPECT_FALSE(host.IsEnded());
    EXPECT_FALSE(host.IsHidden());
    EXPECT_EQ(host.GetBringToFrontCount(), 1);
    EXPECT_EQ(record.name, L"Alpha");

    host.Type(IDC_SAMPLE_NAME, L"Gamma");
    host.Click(IDOK);
    EXPECT_EQ(host.GetResult(), 1);
    EXPECT_EQ(record.name, L"Gamma");
}

TEST_F(SampleDialog, CancelAndDismissHideTellTheLogicAndEndWithZero)
{
    for (bool byEscape : {false, true})
    {
        SCOPED_TRACE(byEscape ? "escape" : "cancel button");
        FakeDlgHost dialog(SampleDlgLayout());
        SSampleRecord fresh;
        dialog.Start<GSampleDlg>(&fresh);
        dialog.Type(IDC_SAMPLE_NAME, L"Changed");
        if (byEscape)
            dialog.Dismiss();
        else
            dialog.Click(IDCANCEL);
        EXPECT_TRUE(fresh.cancelled);
        EXPECT_TRUE(dialog.IsEnded());
        EXPECT_EQ(dialog.GetResult(), 0);
        EXPECT_EQ(fresh.name, L"Alpha");  // OnOK never ran
    }
}

TEST_F(SampleDialog, HelpCallsOnHelpAndKeepsTheDialogOpen)
{
    host.Start<GSampleDlg>(&record);
    host.Click(IDC_HELP_BUTTON);
    host.Click(IDC_HELP_BUTTON);
    EXPECT_EQ(record.helpCount, 2);
    EXPECT_FALSE(host.IsEnded());
}

TEST_F(SampleDialog, DeclaredHandlersRunOnUserActions)
{
    host.Start<GSampleDlg>(&record);
    EXPECT_TRUE(host.Control(IDC_SAMPLE_STEPS)->IsEnabled());
    host.Click(IDC_SAMPLE_AUTOSCALE);
    EXPECT_FALSE(host.Control(IDC_SAMPLE_STEPS)->IsEnabled());
    EXPECT_FALSE(host.Move(IDC_SAMPLE_STEPS, 5)) << "a disabled control does not respond";
    host.Click(IDC_SAMPLE_AUTOSCALE);
    EXPECT_TRUE(host.Control(IDC_SAMPLE_STEPS)->IsEnabled());

    host.Type(IDC_SAMPLE_NAME, L"Zed");
    host.Click(IDC_SAMPLE_RESET);
    EXPECT_EQ(host.Control(IDC_SAMPLE_NAME)->GetText(), L"Alpha");
}

TEST_F(SampleDialog, RadioButtonsExcludeEachOtherWithinTheirGroupOnly)
{
    host.Start<GSampleDlg>(&record);
    host.Click(IDC_SAMPLE_OTHER_RADIO);
    EXPECT_TRUE(host.Control(IDC_SAMPLE_METRIC)->IsOn());
    host.Click(IDC_SAMPLE_IMPERIAL);
    EXPECT_FALSE(host.Control(IDC_SAMPLE_METRIC)->IsOn());
    EXPECT_TRUE(host.Control(IDC_SAMPLE_OTHER_RADIO)->IsOn());
}

// A click never leaves a three-state box mixed: the handler's OnClick turns mixed into on.
TEST_F(SampleDialog, ThreeStateClicksNeverLandInTheMixedState)
{
    struct Case
    {
        bool startKnown;
        bool startOn;
        bool on;
    } cases[] = {
        {false, false, true},  // mixed: the click gives on
        {true, false, true},   // off: the click moves to mixed, OnClick makes it on
        {true, true, false},   // on: off
    };
    for (const Case& c : cases)
    {
        FakeDlgHost dialog(SampleDlgLayout());
        SSampleRecord fresh;
        fresh.logKnown = c.startKnown;
        fresh.log = c.startOn;
        GSampleDlg& dlg = dialog.Start<GSampleDlg>(&fresh);
        dialog.Click(IDC_SAMPLE_LOG);
        bool known = false, on = false;
        GDialogs::OSTriStateGetState(&dialog, IDC_SAMPLE_LOG, &known, &on);
        EXPECT_TRUE(known);
        EXPECT_EQ(on, c.on) << c.startKnown << c.startOn;
        EXPECT_TRUE(dlg.IsLogKnown());
    }
}

TEST_F(SampleDialog, TextControlsReportGainingAndLosingTheFocus)
{
    host.Start<GSampleDlg>(&record);
    host.Focus(IDC_SAMPLE_NAME);
    host.Focus(IDC_SAMPLE_AUTOSCALE);  // not a text control: only the loss is reported
    host.Focus(IDC_SAMPLE_NOTES);
    EXPECT_EQ(record.focusEvents,
              (std::vector<std::string>{"+IDC_SAMPLE_NAME", "-IDC_SAMPLE_NAME", "+IDC_SAMPLE_NOTES"}));
}

// The host owns the logic: the logic goes with the host, never before and never twice.
TEST_F(SampleDialog, TheHostDeletesItsLogicWhenItGoes)
{
    int destroyed = 0;
    {
        FakeDlgHost dialog(SampleDlgLayout());
        SSampleRecord fresh;
        fresh.destroyed = &destroyed;
        dialog.Start<GSampleDlg>(&fresh);
        dialog.Click(IDOK);
        EXPECT_EQ(destroyed, 0) << "ending the dialog keeps the logic until the host goes";
    }
    EXPECT_EQ(destroyed, 1);
}

// ---- The base's own behaviour ----

class PlainDlg : public GXPlatformDlg
{
public:
    void Initialize(DlgHost* host, int*) { SetOSDlg(host); }
    void SetControls() override { ++sets; }
    void GetControls() override { ++gets; }
    void OnTimerFired() override { ++ticks; }
    int sets = 0;
    int gets = 0;
    int ticks = 0;
};

TEST(GXPlatformDlg, WithoutItsOwnOnOKADialogNeverClosesThroughOK)
{
    FakeDlgHost host(SampleDlgLayout());
    host.Start<PlainDlg>(nullptr);
    host.Click(IDOK);
    EXPECT_FALSE(host.IsEnded());
    host.Click(IDCANCEL);
    EXPECT_EQ(host.GetResult(), 0);
}

TEST(GXPlatformDlg, SwappingAPanelInAndOutRefreshesAndSavesIt)
{
    PlainDlg panel;
    panel.SwapPanelIn();
    panel.SwapPanelOut();
    panel.SwapPanelOut();
    EXPECT_EQ(panel.sets, 1);
    EXPECT_EQ(panel.gets, 2);
}

TEST(GXPlatformDlg, ThePlatformWindowImplementationIsTheHost)
{
    QLBSimpleControlOwner owner;
    EXPECT_EQ(owner.GetPlatformWindowImplementation(), nullptr);
    FakeDlgHost host(SampleDlgLayout());
    PlainDlg& dlg = host.Start<PlainDlg>(nullptr);
    EXPECT_EQ(dlg.GetPlatformWindowImplementation(), static_cast<void*>(dlg.GetOSDlg()));
    EXPECT_EQ(dlg.GetOSDlg(), &host);
}

std::vector<cppstring> s_opened;
bool RecordOpen(const cppstring& url, bool) { s_opened.push_back(url); return true; }

TEST(GXPlatformDlg, DoHelpShowsTheHelpPage)
{
    GHelp::InitHelp();
    s_opened.clear();
    {
        GraphoniTest::URLOpenerScope opener(&RecordOpen);
        PlainDlg dlg;
        dlg.DoHelp(kHelpPageUserPreferences);
    }
    ASSERT_EQ(s_opened.size(), 1u);
    EXPECT_EQ(s_opened[0], GHelp::OSGetHelpPagePath(L"UserPreferences.html"));
}

TEST(GQLBTimerMessageObj, ForwardsEveryMessageAsATick)
{
    PlainDlg dlg;
    GQLBTimerMessageObj forwarder;
    EXPECT_EQ(forwarder.GetType(), kTimerMessageObjType);
    EXPECT_EQ(forwarder.GetParent(), nullptr);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(forwarder.GetID()), &forwarder);
    EXPECT_EQ(forwarder.Message(GMsg::EMessage(55), nullptr), 0);  // before a dialog: nothing
    forwarder.SetDlg(&dlg);
    int data = 0;
    for (int message : {55, 1, 9999})
        EXPECT_EQ(forwarder.Message(GMsg::EMessage(message), &data), 0);
    EXPECT_EQ(dlg.ticks, 3);
}
}  // namespace
}  // namespace InDlgLogicTest
