// Switching the document's pages with the application running: each page keeps where the
// replay window stood while it was on show, and the page that comes on show puts it back.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "collection/GReplayWindow.h"
#include "document/GDocument.h"
#include "page/GPage.h"
#include "text/GDeviceRect.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPageChangeReplayTest
{
namespace
{
TEST(PageChangeReplay, EachPageKeepsAndRestoresTheReplayWindowsPlaceAndVisibility)
{
    GraphoniTest::BrainScope brain;
    GReplayWindow replay(nullptr);
    ASSERT_EQ(GetReplayWindow(), &replay);
    GDocument* document = brain->GetDocument();
    ASSERT_NE(document, nullptr);
    SAddNewPage request;
    request.bInsertAfterCurrent = true;
    document->InsertNewPage(request);
    ASSERT_EQ(document->GetNumPages(), 2u);
    document->SetCurrentPageIndex(0, true);
    GPage* first = document->GetPageByIndex(0);
    GPage* second = document->GetPageByIndex(1);
    second->SetReplayPosition(GDeviceRect(30, 40, 230, 140));
    second->SetReplayShowing(false);
    second->SetReplayPosition(GDeviceRect(30, 40, 230, 140));
    replay.Show();

    // The window stands somewhere while the first page shows; the second page hides it at its
    // own place, and coming back shows it where the first page left it.
    replay.SetWindowPosition(GDeviceRect(10, 20, 210, 120));
    first->SetReplayShowing(true);
    document->SetCurrentPageIndex(1, true);
    EXPECT_EQ(replay.GetWindowPosition(), GDeviceRect(30, 40, 230, 140));
    EXPECT_FALSE(replay.IsShown());

    replay.SetWindowPosition(GDeviceRect(50, 60, 250, 160));
    document->SetCurrentPageIndex(0, true);
    EXPECT_EQ(second->GetReplayPosition(), GDeviceRect(50, 60, 250, 160)) << "the page left kept the place";
    EXPECT_EQ(replay.GetWindowPosition(), GDeviceRect(10, 20, 210, 120));
    EXPECT_TRUE(replay.IsShown());
}
}  // namespace
}  // namespace InPageChangeReplayTest
