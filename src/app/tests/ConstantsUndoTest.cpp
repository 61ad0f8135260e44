// A confirmed edit of the math constants from a constant pop-up is one undo step of the
// application; a cancelled one is none.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Hooks.h"
#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "dialogs/GDialogs.h"
#include "document/GDialogs_Constants.h"
#include "document/GDocument.h"
#include "document/SMathConstant.h"
#include "document/tests/ConstantsDlgScene.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InConstantsUndoTest
{
namespace
{
using ConstantsDlgTest::ConstDlg;
using ConstantsDlgTest::ConstTestLayout;
using ConstantsDlgTest::Constant;
using ConstantsDlgTest::EditorScope;
using ConstantsDlgTest::IDC_CONSTTEST_POPUP;
using ConstantsDlgTest::IDC_CONSTTEST_VALUE;

// The brain and its document; the document's constants are put back afterwards.
class ConstantsScope
{
public:
    ConstantsScope() : m_saved(Document()->GetMathConstants()) {}
    ~ConstantsScope() { Document()->SetMathConstants(m_saved); }
    ConstantsScope(const ConstantsScope&) = delete;
    ConstantsScope& operator=(const ConstantsScope&) = delete;
    GDocument* Document() const { return m_brain->GetDocument(); }

private:
    GraphoniTest::BrainScope m_brain;
    std::vector<SMathConstant> m_saved;
};
}  // namespace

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
}  // namespace InConstantsUndoTest
