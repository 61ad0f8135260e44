// Entry functions: one line per dialog, run through the fake host; a layout that cannot be built
// is reported and answers false without showing anything.
#include <gtest/gtest.h>

#include "FakeDlgHost.h"
#include "LogCapture.h"
#include "SampleDlg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InEntryTest
{
namespace
{
TEST(DialogEntry, OKGivesTrueAndTheRecordCancelGivesFalse)
{
    struct Case
    {
        const char* what;
        std::function<void(FakeDlgHost&)> script;
        bool result;
        const wchar_t* name;
    } cases[] = {
        {"ok", [](FakeDlgHost& h) { h.Type(IDC_SAMPLE_NAME, L"Delta"); h.Click(IDOK); }, true, L"Delta"},
        {"cancel", [](FakeDlgHost& h) { h.Type(IDC_SAMPLE_NAME, L"Delta"); h.Click(IDCANCEL); }, false, L"Alpha"},
        {"escape", [](FakeDlgHost& h) { h.Dismiss(); }, false, L"Alpha"},
        {"timer", [](FakeDlgHost& h) { GDialogs::OSEndDialogFromTimer(&h, false); }, true, L"Alpha"},
        {"left open", [](FakeDlgHost& h) { h.Type(IDC_SAMPLE_NAME, L""); h.Click(IDOK); }, false, L"Alpha"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        int destroyed = 0;
        SSampleRecord record;
        record.destroyed = &destroyed;
        ScopedFakeDialogs dialogs(c.script);
        EXPECT_EQ(GDialogs::OSSampleDialog(&record), c.result);
        EXPECT_EQ(record.name, c.name);
        EXPECT_EQ(dialogs.GetRunCount(), 1);
        EXPECT_EQ(destroyed, 1) << "the logic is gone when the entry returns";
    }
}

TEST(DialogEntry, EachCallRunsAFreshDialog)
{
    int initializations = 0;
    ScopedFakeDialogs dialogs([&](FakeDlgHost& h) {
        initializations += h.Control(IDC_SAMPLE_NAME)->GetText() == L"Alpha";
        h.Click(IDOK);
    });
    SSampleRecord first, second;
    first.name = second.name = L"Alpha";
    EXPECT_TRUE(GDialogs::OSSampleDialog(&first));
    EXPECT_TRUE(GDialogs::OSSampleDialog(&second));
    EXPECT_EQ(initializations, 2);
    EXPECT_EQ(dialogs.GetTitleKeys(), (std::vector<std::wstring>{L"IDSX_BLANK_NAME", L"IDSX_BLANK_NAME"}));
}

// A layout that did not load used to leave the entry without a window to run; it is reported and
// the entry answers false.
TEST(DialogEntry, ALayoutThatCannotBeBuiltIsReportedAndAnswersFalse)
{
    static const DlgLayout duplicateKeys{L"IDSX_NONE", {Dlg::Edit(IDC_SAMPLE_NAME), Dlg::Edit(IDC_SAMPLE_NAME)}};
    static const DlgLayout noTitle{nullptr, {Dlg::Edit(IDC_SAMPLE_NAME)}};
    struct Case
    {
        const DlgLayout* layout;
        const char* logged;
    } cases[] = {
        {nullptr, "*** Failed to load dialog layout ?: no layout"},
        {&duplicateKeys, "IDC_SAMPLE_NAME: the key is used twice"},
        {&noTitle, "the layout has no title"},
    };
    for (const Case& c : cases)
    {
        LogCapture log;
        ScopedFakeDialogs dialogs([](FakeDlgHost& h) { h.Click(IDOK); });
        SSampleRecord record;
        EXPECT_FALSE(GDialogs::RunDialog<GSampleDlg>(c.layout, &record));
        EXPECT_EQ(dialogs.GetRunCount(), 0) << "nothing is shown";
        EXPECT_TRUE(LogCapture::Contains(c.logged)) << c.logged;
    }
}

TEST(DialogEntry, ASetUpThatMakesNoLogicAnswersZero)
{
    ScopedFakeDialogs dialogs([](FakeDlgHost& h) { h.Click(IDOK); });
    EXPECT_EQ(GDialogs::RunModalDialog(&SampleDlgLayout(), [](DlgHost*) { return std::unique_ptr<GXPlatformDlg>(); }),
              0);
    LogCapture log;
    EXPECT_EQ(GDialogs::RunModalDialog(&SampleDlgLayout(), GDialogs::DlgSetup()), 0);
    EXPECT_TRUE(LogCapture::Contains("nothing sets it up"));
}

TEST(DlgLayout, ValidationNamesTheProblem)
{
    struct Case
    {
        DlgLayout layout;
        const wchar_t* problem;  // null: valid
    } cases[] = {
        {DlgLayout{L"IDSX_NONE", {}, kDlgNoButtons}, L"the layout is empty"},
        {DlgLayout{L"IDSX_NONE", {}, kDlgOK}, nullptr},
        {DlgLayout{L"", {Dlg::Edit(IDC_SAMPLE_NAME)}}, L"the layout has no title"},
        {DlgLayout{L"IDSX_NONE", {Dlg::Edit(ControlKey())}}, L"edit: this kind of control needs a key"},
        {DlgLayout{L"IDSX_NONE", {Dlg::Button(IDOK, L"IDSX_OK")}}, L"IDOK: the key is used twice"},
        {DlgLayout{L"IDSX_NONE", {Dlg::Button(IDOK, L"IDSX_OK")}, kDlgCancel}, nullptr},
        {DlgLayout{L"IDSX_NONE", {Dlg::Tab(L"IDSX_OK", {})}}, L"tab: tab pages belong directly inside tabs, and only there"},
        {DlgLayout{L"IDSX_NONE", {Dlg::Tabs(IDC_SAMPLE_TABS, {Dlg::Edit(IDC_SAMPLE_NAME)})}},
         L"IDC_SAMPLE_NAME: tab pages belong directly inside tabs, and only there"},
        {DlgLayout{L"IDSX_NONE", {Dlg::Slider(IDC_SAMPLE_LEVEL, 5, 1)}}, L"IDC_SAMPLE_LEVEL: the minimum lies above the maximum"},
        {DlgLayout{L"IDSX_NONE", {Dlg::Group(L"IDSX_NONE", {Dlg::Label(L"IDSX_NONE"), Dlg::Check(IDC_SAMPLE_LOG, nullptr)})}},
         nullptr},
    };
    for (const Case& c : cases)
    {
        cppstring problem;
        EXPECT_EQ(c.layout.Validate(&problem), c.problem == nullptr);
        EXPECT_EQ(problem, c.problem ? c.problem : L"");
    }
    EXPECT_TRUE(SampleDlgLayout().Validate(nullptr));
}

TEST(DlgLayout, FindsEveryDeclaredKeyAtAnyDepth)
{
    const DlgLayout& layout = SampleDlgLayout();
    for (ControlKey key : {IDC_SAMPLE_NAME, IDC_SAMPLE_METRIC, IDC_SAMPLE_SCROLL, IDC_SAMPLE_TABS})
    {
        const DlgItem* item = layout.FindItem(key);
        ASSERT_NE(item, nullptr) << key.GetName();
        EXPECT_EQ(item->key, key);
    }
    EXPECT_EQ(layout.FindItem(IDOK), nullptr);
    EXPECT_EQ(layout.FindItem(ControlKey()), nullptr);
    EXPECT_EQ(layout.FindItem(IDC_SAMPLE_FONT_BUTTON), nullptr);
}
}  // namespace
}  // namespace InEntryTest
