// Pop-ups and string lists: separators, row selections and the operations that only lists have.
#include <gtest/gtest.h>

#include <vector>

#include "FakeDlgHost.h"
#include "dialogs/GDialogs.h"
#include "dialogs/tests/LogCapture.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPopUpListTest
{
GX_CONTROL_KEY(IDC_POPUPTEST_LIST);
GX_CONTROL_KEY(IDC_POPUPTEST_POPUP);
GX_CONTROL_KEY(IDC_POPUPTEST_MISSING);

namespace
{
const DlgLayout& PopUpTestLayout()
{
    static const DlgLayout layout{L"IDSX_BLANK_NAME",
                                  {Dlg::StringList(IDC_POPUPTEST_LIST), Dlg::PopUp(IDC_POPUPTEST_POPUP)},
                                  kDlgOKCancel};
    return layout;
}

class PopUpDlg : public GXPlatformDlg
{
public:
    void Initialize(DlgHost* host, int*) { SetOSDlg(host); }
};

struct PopUpList : ::testing::Test
{
    PopUpList() { host.Start<PopUpDlg>(&unused); }
    int unused = 0;
    FakeDlgHost host{PopUpTestLayout()};
    DlgControl* Control(ControlKey key) { return GDialogs::FindView(&host, key); }
};

TEST_F(PopUpList, SeparatorsBecomeLinesOnlyWhenAskedAndAnEmptyFillSelectsNothing)
{
    struct Case
    {
        bool separators;
        std::vector<cppstring> shown;
    };
    for (const Case& c : {Case{true, {L"A", L"", L"B"}}, Case{false, {L"A", L"-", L"B"}}})
    {
        GDialogs::OSSetStrings(&host, IDC_POPUPTEST_POPUP, {L"A", L"-", L"B"}, L"B", -1, c.separators);
        EXPECT_EQ(Control(IDC_POPUPTEST_POPUP)->GetItems(), c.shown);
        int index = -99;
        GDialogs::OSGetSelection(&host, IDC_POPUPTEST_POPUP, &index, false);
        EXPECT_EQ(index, 2);
    }
    GDialogs::OSSetDropDownUnicodeStrings(&host, IDC_POPUPTEST_POPUP, {}, L"", 0, true);
    EXPECT_TRUE(Control(IDC_POPUPTEST_POPUP)->GetItems().empty());
    int index = -99;
    GDialogs::OSGetSelection(&host, IDC_POPUPTEST_POPUP, &index, false);
    EXPECT_EQ(index, -1);
}

TEST_F(PopUpList, RowsAreAddedAndTakenOutOneByOne)
{
    GDialogs::OSSetAllowsMultiSelection(&host, IDC_POPUPTEST_LIST, true);
    GDialogs::OSSetStrings(&host, IDC_POPUPTEST_LIST, {L"a", L"b", L"c", L"d"}, L"", -1, false);
    GDialogs::OSSetSelected(&host, IDC_POPUPTEST_LIST, 3, true);
    GDialogs::OSSetSelected(&host, IDC_POPUPTEST_LIST, 1, true);
    GDialogs::OSSetSelected(&host, IDC_POPUPTEST_LIST, 2, false);  // not selected: no change
    GDialogs::OSSetSelected(&host, IDC_POPUPTEST_LIST, 1ul << 40, true);  // beyond any row
    std::vector<int> rows{7};
    GDialogs::OSGetMultiSelection(&host, IDC_POPUPTEST_LIST, &rows);
    EXPECT_EQ(rows, (std::vector<int>{1, 3}));
    unsigned long count = 0;
    GDialogs::OSGetSelectedCount(&host, IDC_POPUPTEST_LIST, &count);
    EXPECT_EQ(count, 2u);
    for (int row = 0; row < 4; ++row)
    {
        bool selected = !(row == 1 || row == 3);
        GDialogs::OSIsSelected(&host, IDC_POPUPTEST_LIST, row, &selected);
        EXPECT_EQ(selected, row == 1 || row == 3) << row;
    }
    GDialogs::OSSetSelected(&host, IDC_POPUPTEST_LIST, 3, false);
    GDialogs::OSGetMultiSelection(&host, IDC_POPUPTEST_LIST, &rows);
    EXPECT_EQ(rows, (std::vector<int>{1}));
}

TEST_F(PopUpList, RowOperationsOnAPopUpOrAMissingControlAreLoggedAndLeaveTheResults)
{
    LogCapture log;
    std::vector<int> rows{5, 6};
    GDialogs::OSGetMultiSelection(&host, IDC_POPUPTEST_MISSING, &rows);
    EXPECT_EQ(rows, (std::vector<int>{5, 6}));
    GDialogs::OSGetMultiListSelection(&host, IDC_POPUPTEST_MISSING, &rows);
    EXPECT_TRUE(rows.empty());
    unsigned long count = 9;
    GDialogs::OSGetSelectedCount(&host, IDC_POPUPTEST_POPUP, &count);
    EXPECT_EQ(count, 9u);
    EXPECT_TRUE(LogCapture::Contains("OSGetSelectedCount: pop-up IDC_POPUPTEST_POPUP unhandled."));
}

TEST_F(PopUpList, FontButtonsAndFloatingMenusLeaveTheCallersValues)
{
    bool known = true;
    cppstring name = L"kept";
    int size = 12;
    GDialogs::OSGetFontButton(&host, IDC_POPUPTEST_POPUP, &known, &name, &known, &size, &known, &known, &known,
                              &known, &known, &known);
    EXPECT_TRUE(known);
    EXPECT_EQ(name, L"kept");
    EXPECT_EQ(size, 12);
    std::vector<cppstring> result{L"x"};
    GDialogs::OSBuildFloatingMenu(&host, {L"a"}, 1, 2, 3, 4, &result, 5);
    EXPECT_EQ(result, std::vector<cppstring>{L"x"});
}
}  // namespace
}  // namespace InPopUpListTest
