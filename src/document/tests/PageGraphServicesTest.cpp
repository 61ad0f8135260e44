// What the document lets a page's graph commands learn of its graphs.

#include <gtest/gtest.h>

#include "DocumentTestKit.h"
#include "document/GDocument.h"
#include "graph/GUIGraph2D.h"
#include "objects/GMsg.h"
#include "page/GPage.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPageGraphServicesTest
{
using DocumentTest::DocumentScope;

TEST(PageGraphServices, APageFindsTheCartesianGraphsOfABaseColumnThroughTheDocument)
{
    DocumentScope scope;
    GPage* page = scope.Document()->GetCurrentPage();
    const StdIDT onTime = page->CreateNewUIObject(GMsg::kCreateGraphCartesian, nullptr);
    const StdIDT other = page->CreateNewUIObject(GMsg::kCreateGraphCartesian, nullptr);
    page->CreateNewUIObject(GMsg::kCreateTable, nullptr);
    auto* first = dynamic_cast<GUIGraph2D*>(page->GetChildPtrByID(onTime));
    auto* second = dynamic_cast<GUIGraph2D*>(page->GetChildPtrByID(other));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->SetBaseColumnID(4242, false);
    second->SetBaseColumnID(4343, false);
    GPage::SGraphsOfBaseColumn record;
    record.columnID = 4242;
    page->Message(GMsg::kFindGraphsOfBaseColumn, &record);
    EXPECT_EQ(record.graphIDs, StdIDVector{onTime});
    EXPECT_TRUE(first->IsBroadcastingEnabled()) << "a made graph tells its listeners of its changes";
    for (const StdIDT id : page->GetChildIDVector())
        GStdObject::DeleteObject(page, id);
}

TEST(PageGraphServices, AStripChartIsAGraphWhoseBaseAxisScrollsWithTheCollection)
{
    DocumentScope scope;
    GPage* page = scope.Document()->GetCurrentPage();
    const StdIDT id = page->CreateNewUIObject(GMsg::kCreateGraphStripChart, nullptr);
    auto* graph = dynamic_cast<GUIGraph2D*>(page->GetChildPtrByID(id));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->GetBaseAutoscale(), kAutoscaleStripChart);
    EXPECT_EQ(graph->GetTitle(), L"Strip Chart");
    GStdObject::DeleteObject(page, id);
}
}  // namespace InPageGraphServicesTest
