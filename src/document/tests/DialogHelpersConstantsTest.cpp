// The display texts of the document's math constants in constant pop-ups.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ConstantsDlgScene.h"
#include "DialogHooks.h"
#include "DocumentHooks.h"
#include "DocumentTestKit.h"
#include "Hooks.h"
#include "document/GDialogs_Constants.h"
#include "document/GDocument.h"
#include "document/SMathConstant.h"
#include "dialogs/GDialogs.h"
#include "FakeDlgHost.h"
#include "objects/GMsg.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDialogHelpersConstantsTest
{
namespace
{
using ConstantsDlgTest::ConstDlg;
using ConstantsDlgTest::ConstTestLayout;
using ConstantsDlgTest::Constant;
using ConstantsDlgTest::EditorScope;
using ConstantsDlgTest::IDC_CONSTTEST_POPUP;
using ConstantsDlgTest::IDC_CONSTTEST_VALUE;
// The document under a stand-in of the application.
using ConstantsScope = DocumentTest::DocumentScope;
}  // namespace

TEST(DialogHelpersConstants, EntriesShowNameValueAndUnitsCountedFromTheListStart)
{
    ConstantsScope scope;
    scope.Document()->SetMathConstants({Constant(L"g", 9.80665, 2, L"m/s\u00b2"), Constant(L"k", 0.5, 0, L""),
                                        Constant(L"c", 3, 1, L"")});
    std::vector<cppstring> list{L"first", L"second"};
    struct Case
    {
        cppstring name;
        long expected;
    };
    const Case cases[] = {{L"g", 2}, {L"c", 4}, {L"missing", -1}, {L"G", -1}};
    for (const Case& c : cases)
    {
        std::vector<cppstring> entries = list;
        EXPECT_EQ(GDialogs::GetMathConstantStrings(&entries, c.name), c.expected) << c.expected;
        EXPECT_EQ(entries, (std::vector<cppstring>{L"first", L"second", L"g = 9.81 m/s\u00b2", L"k = 0", L"c = 3.0"}));
    }
}

TEST(DialogHelpersConstants, TheEditedConstantShowsItsNewValuesAndIsCountedAmongTheDocuments)
{
    ConstantsScope scope;
    scope.Document()->SetMathConstants({Constant(L"a", 1, 1, L""), Constant(L"b", 2, 1, L"")});
    std::vector<cppstring> entries{L"already"};
    EXPECT_EQ(GDialogs::GetMathConstantStrings(&entries, Constant(L"b", 2.25, 2, L"N")), 1);
    EXPECT_EQ(entries, (std::vector<cppstring>{L"already", L"a = 1.0", L"b = 2.25 N"}));
    // The document keeps its own values until the edit is stored.
    EXPECT_EQ(scope.Document()->GetMathConstants()[1].value, 2.0);
}

TEST(DialogHelpersConstants, BrowsingStoresAConfirmedEditAndRefillsPopUpAndField)
{
    ConstantsScope scope;
    scope.Document()->SetMathConstants({Constant(L"a", 1, 1, L""), Constant(L"b", 2, 1, L"")});
    FakeDlgHost host{ConstTestLayout()};
    int unused = 0;
    host.Start<ConstDlg>(&unused);
    const cppstring editEntry = QLBResourceStrings::StringValueForKey(L"IDSX_EDIT_CONSTANTS_COMBO");
    struct Case
    {
        bool confirm;
        cppstring name;
        std::vector<cppstring> items;
        int selected;
        cppstring value;
    };
    const Case cases[] = {
        // Cancelled: the document is unchanged, the pop-up refilled all the same.
        {false, L"b", {L"a = 1.0", L"b = 2.0", editEntry}, 1, L"2"},
        // Confirmed: "b" is gone, so the first constant is selected and its value written.
        {true, L"b", {L"x = 0.125", editEntry}, 0, L"0.125"},
    };
    for (const Case& c : cases)
    {
        EditorScope editor(c.confirm, {Constant(L"x", 0.125, 3, L"")});
        GDialogs::BrowseConstants(&host, IDC_CONSTTEST_POPUP, IDC_CONSTTEST_VALUE, c.name);
        EXPECT_EQ(editor.calls, 1);
        EXPECT_EQ(GDialogs::FindView(&host, IDC_CONSTTEST_POPUP)->GetItems(), c.items);
        int selected = -1;
        GDialogs::OSGetSelection(&host, IDC_CONSTTEST_POPUP, &selected, false);
        EXPECT_EQ(selected, c.selected);
        cppstring value;
        GDialogs::OSGetControlText(&host, IDC_CONSTTEST_VALUE, &value);
        EXPECT_EQ(value, c.value);
    }
    EXPECT_EQ(scope.Document()->GetMathConstants().size(), 1u);
}
}  // namespace InDialogHelpersConstantsTest
