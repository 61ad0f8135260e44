#include <gtest/gtest.h>

#include <vector>

#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "document/GDocument.h"
#include "document/SMathConstant.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InApplicationDocumentTest
{
TEST(ApplicationDocument, TheBrainMakesOneCleanDocumentWithItsFirstPage)
{
    GraphoniTest::BrainScope brain;
    GDocument* document = brain->GetDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetParent(), GetAppBrain());
    EXPECT_FALSE(document->IsDirty());
    ASSERT_EQ(document->GetNumPages(), 1u);
    EXPECT_TRUE(document->GetCurrentPage()->IsShown());
}

TEST(ApplicationDocument, AnnouncedConstantChangesReachTheDocumentThroughTheApplication)
{
    GraphoniTest::BrainScope brain;
    GDocument* document = brain->GetDocument();
    ASSERT_NE(document, nullptr);
    const bool wasDirty = document->IsDirty();
    std::vector<SMathConstant> before = document->GetMathConstants();
    GMessenger::AppMessage(GMsg::kMathConstantsChanged, &before);
    EXPECT_TRUE(document->IsDirty());
    document->SetDirty(wasDirty);
}
}  // namespace InApplicationDocumentTest
