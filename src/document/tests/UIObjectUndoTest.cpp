// An undo snapshot takes page objects' open edits as typed.

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "DocumentTestKit.h"
#include "page/GPage.h"
#include "objects/GMsg.h"
#include "page/GUIObject.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InUIObjectUndoTest
{
namespace
{
class EditingObject : public GUIObject
{
public:
    EditingObject(GStdObject* parent, bool endsForUndo) : GUIObject(kPageTextType, parent), m_endsForUndo(endsForUndo) {}

    bool IsDeactivateEditDuringUndo() override { return m_endsForUndo; }
    bool ActivateLocalEdit(cppstring) override { return true; }
    bool DeactivateLocalEdit(bool keep) override
    {
        ended.push_back(keep);
        return true;
    }

    std::vector<bool> ended;

private:
    bool m_endsForUndo;
};

TEST(UIObjectUndo, TheSnapshotEndsTheEditsOfObjectsThatAllowItKeepingThem)
{
    DocumentTest::DocumentScope scope;
    GPage* page = scope.Document()->GetCurrentPage();
    ASSERT_NE(page, nullptr);
    auto* ending = new EditingObject(page, true);
    page->GetChildPtrList().push_back(ending);
    auto* keeping = new EditingObject(page, false);
    page->GetChildPtrList().push_back(keeping);
    ending->Activate(L"typed");
    keeping->Activate(L"typed");
    ASSERT_TRUE(ending->IsEditActive());

    std::wostringstream snapshot;
    scope.Document()->CreateUndo(&snapshot, nullptr, false, false);
    EXPECT_EQ(ending->ended, std::vector<bool>{true});
    EXPECT_FALSE(ending->IsEditActive());
    EXPECT_TRUE(keeping->ended.empty());
    EXPECT_TRUE(keeping->IsEditActive());
}
TEST(UIObjectUndo, EditsEndOnEveryPageWhenTheDocumentIsTold)
{
    DocumentTest::DocumentScope scope;
    GPage* page = scope.Document()->GetCurrentPage();
    ASSERT_NE(page, nullptr);
    auto* object = new EditingObject(page, false);
    page->GetChildPtrList().push_back(object);
    object->Activate(L"typed");
    ASSERT_TRUE(object->IsEditActive());

    scope.Document()->Message(GMsg::kEndLocalEdit, nullptr);
    EXPECT_EQ(object->ended, std::vector<bool>{true});
    EXPECT_FALSE(object->IsEditActive());
}
}  // namespace
}  // namespace InUIObjectUndoTest
