// The display texts of the document's math constants in constant pop-ups.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DocumentHooks.h"
#include "Hooks.h"
#include "app/GApplicationBrain.h"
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
// The brain and document the program runs under, made for the test when missing; the document's
// constants are put back afterwards.
class ConstantsScope
{
public:
    ConstantsScope()
    {
        if (!GetAppBrain())
            m_brain = std::make_unique<GApplicationBrain>();
        if (!GetAppBrain()->GetDocument())
            m_document = std::make_unique<GDocument>(GetAppBrain());
        m_saved = Document()->GetMathConstants();
    }
    ~ConstantsScope()
    {
        Document()->SetMathConstants(m_saved);
        m_document.reset();
        m_brain.reset();
    }
    GDocument* Document() const { return GetAppBrain()->GetDocument(); }

private:
    std::unique_ptr<GApplicationBrain> m_brain;
    std::unique_ptr<GDocument> m_document;
    std::vector<SMathConstant> m_saved;
};

SMathConstant Constant(const wchar_t* name, double value, int places, const wchar_t* units)
{
    SMathConstant constant;
    constant.name = name;
    constant.value = value;
    constant.numPlaces = places;
    constant.units = units;
    return constant;
}
GX_CONTROL_KEY(IDC_CONSTTEST_POPUP);
GX_CONTROL_KEY(IDC_CONSTTEST_VALUE);

const DlgLayout& ConstTestLayout()
{
    static const DlgLayout layout{
        L"IDSX_BLANK_NAME", {Dlg::PopUp(IDC_CONSTTEST_POPUP), Dlg::Edit(IDC_CONSTTEST_VALUE)}, kDlgOKCancel};
    return layout;
}

class ConstDlg : public GXPlatformDlg
{
public:
    void Initialize(DlgHost* host, int*) { SetOSDlg(host); }
};

// The editor answers with a fixed list (or cancels) in place of the user.
struct EditorScope
{
    EditorScope(bool confirm, std::vector<SMathConstant> result)
    {
        editor.Install([=, this](std::vector<SMathConstant>* list) {
            ++calls;
            if (confirm)
                *list = result;
            return confirm;
        });
    }
    int calls = 0;
    GraphoniTest::MathConstantsEditorScope editor;
};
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

TEST(DialogHelpersConstants, AConfirmedEditFromAPopUpIsOneUndoStepACancelledOneNone)
{
    ConstantsScope scope;
    scope.Document()->SetMathConstants({Constant(L"a", 1, 1, L"")});
    GApplicationBrain* brain = GetAppBrain();
    brain->ClearUndoAndRedo();
    FakeDlgHost host{ConstTestLayout()};
    int unused = 0;
    host.Start<ConstDlg>(&unused);
    for (const bool confirm : {false, true})
    {
        const std::uint64_t before = brain->GetNumPossibleUndos();
        EditorScope editor(confirm, {Constant(L"x", 0.125, 3, L"")});
        GDialogs::BrowseConstants(&host, IDC_CONSTTEST_POPUP, IDC_CONSTTEST_VALUE, L"a");
        EXPECT_EQ(brain->GetNumPossibleUndos(), before + (confirm ? 1 : 0)) << confirm;
    }
    EXPECT_NE(brain->GetTopUndoString().find(QLBResourceStrings::StringValueForKey(L"IDSX_MATH_CONSTANTS_CHANGED")),
              cppstring::npos);
    brain->ClearUndoAndRedo();
}
}  // namespace InDialogHelpersConstantsTest
