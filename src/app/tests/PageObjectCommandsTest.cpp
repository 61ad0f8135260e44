// The page's insert and delete commands under the application: their undo steps take the page
// back to what it held.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPageObjectCommandsTest
{
namespace
{
class PageCommandsScope
{
public:
    PageCommandsScope() { m_brain->ClearUndoAndRedo(); }
    ~PageCommandsScope()
    {
        if (GPage* page = Page())
        {
            for (const StdIDT id : page->GetChildIDVector())
                GStdObject::DeleteObject(page, id);
        }
        m_brain->ClearUndoAndRedo();
        GMessenger::DeleteAllPendingMessages();
    }
    PageCommandsScope(const PageCommandsScope&) = delete;
    PageCommandsScope& operator=(const PageCommandsScope&) = delete;

    GApplicationBrain* Brain() const { return m_brain.get(); }
    GPage* Page() const { return m_brain->GetCurrentPage(); }

private:
    GraphoniTest::BrainScope m_brain;
};

cppstring UndoText(const wchar_t* key)
{
    const cppstring marker = QLBResourceStrings::StringValueForKey(L"IDSX_UNDO_REDO_SUB");
    cppstring text = QLBResourceStrings::StringValueForKey(L"IDSX_UNDO");
    return text.replace(text.find(marker), marker.size(), QLBResourceStrings::StringValueForKey(key));
}

TEST(PageObjectCommands, AnInsertedTableIsOneUndoStepAway)
{
    PageCommandsScope scope;
    GPage* page = scope.Page();
    ASSERT_NE(page, nullptr);
    const std::size_t tables = page->GetNumOfType(kPageTableType);
    page->UserCreateNewUIObjectWithUndo(GMsg::kCreateTable, nullptr);
    ASSERT_EQ(scope.Page()->GetNumOfType(kPageTableType), tables + 1);
    EXPECT_EQ(scope.Brain()->GetTopUndoString(), UndoText(L"IDSX_INSERT_TABLE"));

    scope.Brain()->DoAppUndo();
    EXPECT_EQ(scope.Page()->GetNumOfType(kPageTableType), tables);
}

TEST(PageObjectCommands, DeleteTakesTheSelectedGraphAndUndoBringsItBack)
{
    PageCommandsScope scope;
    GPage* page = scope.Page();
    ASSERT_NE(page, nullptr);
    const StdIDT graph = page->CreateNewUIObject(GMsg::kCreateGraphCartesian, nullptr);
    ASSERT_NE(graph, 0u);
    const std::size_t graphs = page->GetNumOfType(kPageGraphCartesianType);
    GMessenger::AppMessage(GMsg::kDeleteSelection, nullptr);
    EXPECT_EQ(scope.Page()->GetNumOfType(kPageGraphCartesianType), graphs - 1);
    EXPECT_EQ(scope.Brain()->GetTopUndoString(), UndoText(L"IDSX_EDITDELETE"));

    scope.Brain()->DoAppUndo();
    EXPECT_EQ(scope.Page()->GetNumOfType(kPageGraphCartesianType), graphs);
}
}  // namespace
}  // namespace InPageObjectCommandsTest
