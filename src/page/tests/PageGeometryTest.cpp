#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Hooks.h"
#include "PageElementScene.h"
#include "PageHooks.h"
#include "gx/GDrawing.h"
#include "text/GDeviceRect.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPageGeometryTest
{
// The page's bounds, and fitting its objects into new spaces.
namespace PageGeometryTest
{
namespace
{
using PageElementTest::TestObject;

void ExpectRect(const GRealRect& actual, const GRealRect& expected, const std::string& what)
{
    constexpr double kTolerance = 1e-9;
    EXPECT_NEAR(actual.left_, expected.left_, kTolerance) << what;
    EXPECT_NEAR(actual.top_, expected.top_, kTolerance) << what;
    EXPECT_NEAR(actual.right_, expected.right_, kTolerance) << what;
    EXPECT_NEAR(actual.bottom_, expected.bottom_, kTolerance) << what;
}

// A table that hears the page's size messages.
class Table : public TestObject
{
public:
    explicit Table(GStdObject* parent) : TestObject(parent) { SetType(kPageTableType); }
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kTableToRestoredSize && data != nullptr)
            restored.push_back(*static_cast<bool*>(data));
        if (message == GMsg::kTableRevertToMax)
            ++revertedToMax;
        return TestObject::Message(message, data);
    }
    std::vector<bool> restored;
    int revertedToMax = 0;
};

class PageGeometry : public PageElementTest::Scene
{
protected:
    std::vector<GUIObject*> All() { return page.GetGUIObjectPtrVector(); }
};

TEST_F(PageGeometry, ChangingTheBoundsToTheSameRectangleOnlyTraces)
{
    GraphoniTest::TraceCapture traces;
    page.ChangePageBounds(GRealRect(0, 0, 8, 10));
    EXPECT_EQ(page.GetXBounds(), GRealRect(0, 0, 8, 10));
    page.ChangePageBounds(GRealRect(0, 0, 11, 8.5));
    EXPECT_EQ(page.GetXBounds(), GRealRect(0, 0, 11, 8.5));
    EXPECT_EQ(traces.CountContaining(L"GPage::ChangePageBounds"), 2u);
}

TEST_F(PageGeometry, ObjectsAreRecalculatedFromOneSpaceToAnother)
{
    struct Row
    {
        const char* what;
        GRealRect bounds, from, to;
        bool keep;
        GRealRect margins;
        GRealRect expected;
    };
    const Row rows[] = {
        {"10 x 5 into 5 x 5", {2, 1, 4, 3}, {0, 0, 10, 5}, {0, 0, 5, 5}, false, {}, {1, 1, 2, 3}},
        {"keeping the aspect: the size takes the smaller factor, the top still 1", {2, 1, 4, 3}, {0, 0, 10, 5},
         {0, 0, 5, 5}, true, {}, {1, 1, 2, 2}},
        {"margins keep their size", {2, 1, 4, 3.5}, {0, 0, 10, 5}, {0, 0, 5, 5}, true, {0, 0, 0, 0.5},
         {1, 1, 2, 2.5}},
        {"no width in the old space: factor 1 across", {2, 1, 4, 3}, {3, 0, 3, 5}, {0, 0, 5, 10}, false, {},
         {2, 2, 4, 6}},
        {"no height in the old space: factor 1 down", {2, 1, 4, 3}, {0, 2, 10, 2}, {0, 0, 5, 10}, false, {},
         {1, 1, 2, 3}},
        {"reversed rectangles are normalised", {4, 3, 2, 1}, {10, 5, 0, 0}, {5, 5, 0, 0}, false, {}, {1, 1, 2, 3}},
    };
    for (const Row& row : rows)
        ExpectRect(GPage::RecalcThisChildRect(row.bounds, row.from, row.to, row.keep, row.margins), row.expected,
                   row.what);
}

TEST_F(PageGeometry, FittingToARectangleScalesAboutThePageOrigin)
{
    TestObject& a = Add(GRealRect(0, 0, 2, 2));
    TestObject& b = Add(GRealRect(2, 1, 4, 2));
    b.aspectByDefault = true;
    page.FitObjectsToRect(GRealRect(0, 0, 2, 4), All());  // union 4 x 2 -> 2 x 4
    ExpectRect(a.GetXBounds(), GRealRect(0, 0, 1, 4), "free");
    ExpectRect(b.GetXBounds(), GRealRect(1, 2, 2, 2.5), "keeps its aspect");

    // A union without width leaves the horizontal positions and widths alone.
    TestObject& line1 = Add(GRealRect(5, 1, 5, 2));
    TestObject& line2 = Add(GRealRect(5, 3, 5, 4));
    page.FitObjectsToRect(GRealRect(0, 0, 3, 6), std::vector<GUIObject*>{&line1, &line2});
    ExpectRect(line1.GetXBounds(), GRealRect(5, 2, 5, 4), "first line");
    ExpectRect(line2.GetXBounds(), GRealRect(5, 6, 5, 8), "second line");
}

TEST_F(PageGeometry, FittingToThePageLeavesAnEmptyPageAloneAndOtherwiseFitsInsideAQuarterUnit)
{
    page.FitObjectsToPage();
    EXPECT_EQ(page.GetNumObjects(), 0u);
    TestObject& a = Add(GRealRect(0, 0, 8, 10));
    page.FitObjectsToPage();
    ExpectRect(a.GetXBounds(), GRealRect(0, 0, 7.75, 9.75), "the page less 0.25");
}

TEST_F(PageGeometry, ObjectsFollowAResizedPageAndAFlatPreviousRectangleKeepsItsAxis)
{
    struct Row
    {
        const char* what;
        GRealRect previous;
        GRealRect expected;
    };
    // The page is 8 x 10; the object starts at (2, 2, 4, 3).
    const Row rows[] = {
        {"unchanged page", {0, 0, 8, 10}, {2, 2, 4, 3}},
        {"half as large before", {0, 0, 4, 5}, {4, 4, 8, 6}},
        {"no previous rectangle at all", {0, 0, 0, 0}, {2, 2, 4, 3}},
        {"no previous width", {0, 0, 0, 5}, {2, 4, 4, 6}},
        {"no previous height", {0, 0, 4, 0}, {4, 2, 8, 3}},
    };
    for (const Row& row : rows)
    {
        TestObject& object = Add(GRealRect(2, 2, 4, 3));
        page.FitObjectsIntoPossibleResizedWindow(row.previous, StdIDVector{object.GetID()});
        const GRealRect r = object.GetXBounds();
        EXPECT_TRUE(std::isfinite(r.left_) && std::isfinite(r.top_) && std::isfinite(r.right_) &&
                    std::isfinite(r.bottom_))
            << row.what;
        ExpectRect(r, row.expected, row.what);
        page.DeleteGUIObjects(StdIDVector{object.GetID()});
    }
}

TEST_F(PageGeometry, AnOldScreenAreaMapsOntoThePage)
{
    TestObject& a = Add(GRealRect(2, 2, 4, 4));
    TestObject& b = Add(GRealRect(8, 10, 16, 20));
    GRealRect oldScreen(0, 0, 16, 20);
    page.Message(GMsg::kSizeObjectsToNewScreen, &oldScreen);
    ExpectRect(a.GetXBounds(), GRealRect(1, 1, 2, 2), "inside");
    ExpectRect(b.GetXBounds(), GRealRect(4, 5, 8, 10), "at the far corner");
    EXPECT_EQ(page.GetNumObjects(), 2u) << "nothing is left behind";

    // A document that recorded no page area leaves its objects alone.
    GRealRect none(0, 0, 0, 0);
    page.Message(GMsg::kSizeObjectsToNewScreen, &none);
    ExpectRect(a.GetXBounds(), GRealRect(1, 1, 2, 2), "no old area");
    ExpectRect(b.GetXBounds(), GRealRect(4, 5, 8, 10), "no old area");
}

TEST_F(PageGeometry, ProportionalScaleShrinksToFitKeepingTheCorner)
{
    struct Row
    {
        GRealRect rect, space, expected;
    };
    const Row rows[] = {
        {{1, 1, 11, 11}, {0, 0, 5, 8}, {1, 1, 6, 6}},      // too wide only
        {{1, 1, 11, 11}, {0, 0, 20, 20}, {1, 1, 11, 11}},  // fits
        {{0, 0, 10, 4}, {0, 0, 20, 2}, {0, 0, 5, 2}},      // too high only
        {{0, 0, 10, 20}, {0, 0, 5, 5}, {0, 0, 2.5, 5}},    // both: the smaller ratio
        {{0, 0, 5, 5}, {0, 0, 5, 5}, {0, 0, 5, 5}},        // equal sizes fit
    };
    for (const Row& row : rows)
        ExpectRect(GPage::ProportionalScale(row.rect, row.space), row.expected, "proportional");
}

TEST_F(PageGeometry, CopiesOnTopOfAnObjectMoveRightAndDown)
{
    TestObject& original = Add(GRealRect(1, 1, 3, 2));
    TestObject& copy1 = Add(GRealRect(1, 1, 3, 2));
    TestObject& copy2 = Add(GRealRect(1.0005, 1, 3, 2));
    TestObject& table = *new Table(&page);
    page.GetChildPtrList().push_back(&table);
    table.SetXBounds(GRealRect(1, 1, 3, 2));  // another kind: stays
    TestObject& tagged = Add(GRealRect(1, 1, 3, 2));
    tagged.SetTagged(true);
    page.ResetIdenticalBounds();
    ExpectRect(original.GetXBounds(), GRealRect(1, 1, 3, 2), "first");
    ExpectRect(copy1.GetXBounds(), GRealRect(1.25, 1.25, 3.25, 2.25), "first copy");
    ExpectRect(copy2.GetXBounds(), GRealRect(1.5005, 1.5, 3.5, 2.5), "second copy");
    ExpectRect(table.GetXBounds(), GRealRect(1, 1, 3, 2), "other kind");
    ExpectRect(tagged.GetXBounds(), GRealRect(1, 1, 3, 2), "tagged");
}

TEST_F(PageGeometry, TablesHearTheSizeCommands)
{
    auto* table = new Table(&page);
    page.GetChildPtrList().push_back(table);
    Add(GRealRect(1, 1, 2, 2));
    page.AllTablesToRestoredSize(false);
    page.AllTablesToRestoredSize(true);
    page.AllTablesRevertToMax();
    EXPECT_EQ(table->restored, (std::vector<bool>{false, true}));
    EXPECT_EQ(table->revertedToMax, 1);
    page.Show();
    page.Hide();
    EXPECT_EQ(table->restored, (std::vector<bool>{false, true, false})) << "hiding restores without redrawing";
}

TEST_F(PageGeometry, TheReplayWindowStaysOnTheScreenWithItsSize)
{
    const GDeviceRect screen = GDrawing::GetPixelScreenRect();
    struct Row
    {
        const char* what;
        int bottomFromScreen, rightFromScreen;
        int expectedBottom, expectedRight;  // from the screen's bottom and right
    };
    const Row rows[] = {
        {"13 above the bottom stays", -13, -100, -13, -100},
        {"11 above the bottom goes up", -11, -100, -22, -100},
        {"past the right edge", -100, 5, -100, -2},
        {"2 from the right stays", -100, -2, -100, -2},
    };
    for (const Row& row : rows)
    {
        const int bottom = screen.bottom_ + row.bottomFromScreen;
        const int right = screen.right_ + row.rightFromScreen;
        page.SetReplayPosition(GDeviceRect(right - 300, bottom - 200, right, bottom));
        EXPECT_TRUE(page.MakeReplayDialogPositionFitPage());
        const GDeviceRect r = page.GetReplayPosition();
        EXPECT_EQ(r.bottom_, screen.bottom_ + row.expectedBottom) << row.what;
        EXPECT_EQ(r.right_, screen.right_ + row.expectedRight) << row.what;
        EXPECT_EQ(r.right_ - r.left_, 300) << row.what;
        EXPECT_EQ(r.bottom_ - r.top_, 200) << row.what;
    }
}

// Counts how often the document is marked changed.
class Document : public GStdObject
{
public:
    Document() : GStdObject(kDocumentType, nullptr) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kSetDocumentDirty)
            ++dirtied;
        return GStdObject::Message(message, data);
    }
    int dirtied = 0;
};

GDeviceRect gReplayWindow(100, 200, 400, 500);
bool ReplayWindowAt(GDeviceRect* position)
{
    *position = gReplayWindow;
    return true;
}

TEST_F(PageGeometry, TogglingTheReplayWindowRemembersItsPlaceAndMarksTheDocumentChanged)
{
    Document document;
    GraphoniTest::ReplayWindowPositionQueryScope replayWindow(&ReplayWindowAt);
    EXPECT_TRUE(page.ToggleReplayVisible());
    EXPECT_EQ(page.GetReplayPosition(), gReplayWindow);
    EXPECT_EQ(document.dirtied, 1);

    gReplayWindow = GDeviceRect(10, 20, 310, 320);
    page.SetReplayShowing(false);
    EXPECT_FALSE(page.IsReplayShowing());
    EXPECT_EQ(page.GetReplayPosition(), gReplayWindow);
    EXPECT_EQ(document.dirtied, 1) << "setting the flag does not mark the document changed";
    EXPECT_TRUE(page.ToggleReplayVisible());
    EXPECT_EQ(document.dirtied, 2);
}

TEST_F(PageGeometry, ThePageCommandsSetTheBounds)
{
    page.Message(GMsg::kPageBoundsToPrinter, nullptr);
    EXPECT_EQ(page.GetXBounds(), GDrawing::GetRealPrinterRect());
    page.Message(GMsg::kPageBoundsToMaxClient, nullptr);
    EXPECT_EQ(page.GetXBounds(), GDrawing::GetRealMaxClientRect());
}
}  // namespace
}  // namespace PageGeometryTest
}  // namespace InPageGeometryTest
