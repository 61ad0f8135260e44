// The string list: filled and read through the list operations of the control access layer.
#include <gtest/gtest.h>

#include <vector>

#include "FakeDlgHost.h"
#include "dialogs/GDialogs.h"
#include "dialogs/tests/LogCapture.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InStringListTest
{
GX_CONTROL_KEY(IDC_LISTTEST_LIST);
GX_CONTROL_KEY(IDC_LISTTEST_POPUP);
GX_CONTROL_KEY(IDC_LISTTEST_NAME);

namespace
{
const DlgLayout& ListTestLayout()
{
    static const DlgLayout layout{L"IDSX_BLANK_NAME",
                                  {Dlg::StringList(IDC_LISTTEST_LIST), Dlg::PopUp(IDC_LISTTEST_POPUP),
                                   Dlg::Edit(IDC_LISTTEST_NAME)},
                                  kDlgOKCancel};
    return layout;
}

class ListDlg : public GXPlatformDlg
{
public:
    void Initialize(DlgHost* host, int* changes)
    {
        SetOSDlg(host);
        m_changes = changes;
    }
    void OnList() { ++*m_changes; }

private:
    int* m_changes = nullptr;
};

int Selection(DlgHost* host, ControlKey key)
{
    int index = -99;
    GDialogs::OSGetSelection(host, key, &index, false);
    return index;
}

struct StringList : ::testing::Test
{
    StringList() { host.Start<ListDlg>(&changes); }
    int changes = 0;
    FakeDlgHost host{ListTestLayout()};
};

TEST_F(StringList, SelectsByTitleTheFirstEqualRowAndKeepsTheSelectionForAnUnknownTitle)
{
    GDialogs::OSSetStrings(&host, IDC_LISTTEST_LIST, {L"b", L"a", L"b"}, L"b", -1, true);
    EXPECT_EQ(Selection(&host, IDC_LISTTEST_LIST), 0);
    GDialogs::OSSetSelection(&host, IDC_LISTTEST_LIST, 1, false);
    GDialogs::OSAddStrings(&host, IDC_LISTTEST_LIST, {L"c"}, L"zzz", -1, false);
    EXPECT_EQ(Selection(&host, IDC_LISTTEST_LIST), 1);
    cppstring text;
    GDialogs::OSGetControlText(&host, IDC_LISTTEST_LIST, &text);
    EXPECT_EQ(text, L"a");
    EXPECT_EQ(host.Control(IDC_LISTTEST_LIST)->GetItems(), (std::vector<cppstring>{L"b", L"a", L"b", L"c"}));
}

TEST_F(StringList, TheSelectedIndexIsTheLowestSelectedRowOrMinusOne)
{
    GDialogs::OSSetStrings(&host, IDC_LISTTEST_LIST, {L"b", L"a", L"b"}, L"", -1, false);
    EXPECT_EQ(Selection(&host, IDC_LISTTEST_LIST), -1);
    GDialogs::OSSetAllowsMultiSelection(&host, IDC_LISTTEST_LIST, true);
    ASSERT_TRUE(host.SelectRows(IDC_LISTTEST_LIST, {2, 1}));
    EXPECT_EQ(Selection(&host, IDC_LISTTEST_LIST), 1);
    std::vector<int> rows{9};
    GDialogs::OSGetMultiListSelection(&host, IDC_LISTTEST_LIST, &rows);
    EXPECT_EQ(rows, (std::vector<int>{1, 2}));
    // Selecting by index makes that row the only one.
    GDialogs::OSSetSelection(&host, IDC_LISTTEST_LIST, 2, false);
    GDialogs::OSGetMultiListSelection(&host, IDC_LISTTEST_LIST, &rows);
    EXPECT_EQ(rows, (std::vector<int>{2}));
}

TEST_F(StringList, ThePopUpTakesSeparatorsAndTheIndexWinsOverTheTitle)
{
    struct Case
    {
        std::vector<cppstring> texts;
        const wchar_t* title;
        int index;
        bool separators;
        std::vector<cppstring> items;
        int selected;
    } cases[] = {
        {{L"A", L"-", L"B"}, L"B", -1, true, {L"A", L"", L"B"}, 2},
        {{L"A", L"-", L"B"}, L"B", 0, false, {L"A", L"-", L"B"}, 0},
        {{}, L"", 0, true, {}, -1},
    };
    for (const Case& c : cases)
    {
        GDialogs::OSSetStrings(&host, IDC_LISTTEST_POPUP, c.texts, c.title, c.index, c.separators);
        EXPECT_EQ(host.Control(IDC_LISTTEST_POPUP)->GetItems(), c.items);
        EXPECT_EQ(Selection(&host, IDC_LISTTEST_POPUP), c.selected);
    }
}

TEST_F(StringList, ControlsWithoutItemsAreLoggedAndLeftAlone)
{
    LogCapture log;
    GDialogs::OSSetStrings(&host, IDC_LISTTEST_NAME, {L"x"}, L"x", 0, false);
    int index = 5;
    GDialogs::OSGetSelection(&host, IDC_LISTTEST_NAME, &index, false);
    EXPECT_EQ(index, 5);
    EXPECT_TRUE(LogCapture::Contains("OSSetStrings: edit IDC_LISTTEST_NAME unhandled."));
}
}  // namespace
}  // namespace InStringListTest
