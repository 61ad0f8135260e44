// Pages of the brain's document arrange themselves: after data are cleared, and with the
// document's own graphs and tables.
#include "TestSupport.h"
#include <gtest/gtest.h>

#include "app/GApplicationBrain.h"
#include "data/GDataApplicationServices.h"
#include "document/GDocument.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GUIObject.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InBrainArrangeTest
{
namespace
{
using GraphoniTest::BrainScope;

TEST(BrainArrange, PagesThatLostObjectsToAClearArrangeAtTheirNextDrawing)
{
    BrainScope brain;
    GPage* page = brain->GetDocument() ? brain->GetDocument()->GetCurrentPage() : nullptr;
    ASSERT_NE(page, nullptr);
    page->SetAutoArrangeNextDraw(false);
    GDataApplicationServices::AutoArrangePages({page->GetID(), 0});
    EXPECT_TRUE(page->IsAutoArrangeNextDraw());
    page->SetAutoArrangeNextDraw(false);
}

TEST(BrainArrange, TheDocumentsGraphTakesTheRightAndItsTableTheLeftColumn)
{
    BrainScope brain;
    GPage* page = brain->GetDocument() ? brain->GetDocument()->GetCurrentPage() : nullptr;
    ASSERT_NE(page, nullptr);
    const GRealRect bounds = page->GetXBounds();
    const StdIDT graphID = page->CreateNewUIObject(GMsg::kCreateGraphCartesian, nullptr);
    const StdIDT tableID = page->CreateNewUIObject(GMsg::kCreateTable, nullptr);
    auto* graph = dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(graphID));
    auto* table = dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(tableID));
    ASSERT_TRUE(graph && table);

    page->DoAutoArrange();
    const GRealRect graphBounds = graph->GetXBounds();
    const GRealRect tableBounds = table->GetXBounds();
    EXPECT_LT(tableBounds.right_, graphBounds.left_);
    EXPECT_NEAR(graphBounds.right_, bounds.right_ - 0.02, 1e-9);
    EXPECT_NEAR(tableBounds.left_, bounds.left_ + 0.015, 1e-9);
    EXPECT_NEAR(tableBounds.bottom_, bounds.bottom_ - 0.015, 1e-9);
    page->DeleteGUIObjects({graphID, tableID});
}
}  // namespace
}  // namespace InBrainArrangeTest
