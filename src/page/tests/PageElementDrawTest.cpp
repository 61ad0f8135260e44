#include <gtest/gtest.h>

#include <list>

#include "Hooks.h"
#include "objects/GMessenger.h"
#include "objects/SMessage.h"
#include "PageElementScene.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace PageElementTest
{
namespace InPageElementDrawTest
{
namespace
{
using DrawTest = Scene;

TEST_F(DrawTest, APassAfterARefreshLaysOutOnceAndTheNextOnlyComposites)
{
    TestObject& element = Add(GRealRect(1, 1, 3, 2));
    GXDrawingContext context;
    element.XRefresh();
    EXPECT_TRUE(element.IsStateChanged());
    element.XDraw(&context);
    EXPECT_EQ(element.layouts, 1);
    EXPECT_FALSE(element.IsStateChanged());
    element.XDraw(&context);
    EXPECT_EQ(element.layouts, 1);
}

TEST_F(DrawTest, ANewElementLaysItsAreasOutOnItsFirstPass)
{
    TestObject element(&page);
    EXPECT_TRUE(element.IsStateChanged());
    GXDrawingContext context;
    element.XDraw(&context);
    EXPECT_EQ(element.layouts, 1);
}

TEST_F(DrawTest, RedrawRequestsMarkTheCacheOnlyWhenTheyRefresh)
{
    struct Row
    {
        const char* what;
        void (*request)(TestObject&);
        bool marksCache;
    };
    const Row rows[] = {
        {"refresh", [](TestObject& e) { e.XRefresh(); }, true},
        {"refresh an area", [](TestObject& e) { e.XRefreshArea(kGXE_Move); }, true},
        {"refresh a rectangle", [](TestObject& e) { e.XRefreshRect(GRealRect(0, 0, 0.5, 0.5)); }, true},
        {"invalidate an area", [](TestObject& e) { e.XInvalidateArea(kGXE_Move); }, false},
        {"invalidate a missing area", [](TestObject& e) { e.XInvalidateArea(L"GXE_Missing"); }, false},
    };
    for (const Row& row : rows)
    {
        TestObject& element = Add(GRealRect(1, 1, 3, 2));
        row.request(element);
        EXPECT_EQ(element.IsStateChanged(), row.marksCache) << row.what;
        EXPECT_EQ(element.GetElementAreaMap().size(), 10u) << row.what << ": no area is made by a search";
    }
}

TEST_F(DrawTest, ATransparencyChangeIsReportedOnceByTheNextPass)
{
    TestObject& element = Add(GRealRect(1, 1, 3, 2));
    element.SetBackgroundTransparentChange(true);
    GXDrawingContext context;
    element.XDraw(&context);
    EXPECT_FALSE(element.IsBackgroundTransparentChange());
}

TEST_F(DrawTest, OpaqueRectanglesFollowSelectionAndTransparency)
{
    struct Row
    {
        bool selected, transparent, ignoreSelection;
        std::vector<GRealRect> expected;
    };
    const Row rows[] = {
        {true, false, false, {GRealRect(0, 0, 2, 1)}},
        {true, true, false, {GRealRect(0, 0, 2, 1)}},
        {true, false, true, {GRealRect(0.06, 0.06, 1.94, 0.94)}},
        {false, false, false, {GRealRect(0.06, 0.06, 1.94, 0.94)}},
        {false, true, false, {}},
        {true, true, true, {}},
    };
    for (const Row& row : rows)
    {
        TestObject& element = Add(GRealRect(1, 1, 3, 2));
        element.selected = row.selected;
        element.transparent = row.transparent;
        std::vector<GRealRect> rects{GRealRect(9, 9, 9, 9)};  // emptied first
        element.XGetOpaqueClippingRectangles(&rects, row.ignoreSelection);
        ASSERT_EQ(rects.size(), row.expected.size());
        for (std::size_t i = 0; i < rects.size(); ++i)
        {
            EXPECT_NEAR(rects[i].left_, row.expected[i].left_, 1e-12);
            EXPECT_NEAR(rects[i].top_, row.expected[i].top_, 1e-12);
            EXPECT_NEAR(rects[i].right_, row.expected[i].right_, 1e-12);
            EXPECT_NEAR(rects[i].bottom_, row.expected[i].bottom_, 1e-12);
        }
    }
}

TEST_F(DrawTest, ASubordinateThatMovesWithItsOwnerIsPlacedAtItsOffset)
{
    TestObject& owner = Add(GRealRect(2, 3, 5, 5));
    TestObject& annotation = Add(GRealRect(0, 0, 1, 1));
    annotation.owner = &owner;
    annotation.moveWithParent = true;
    annotation.extents = SRealPoint(1.5, 0.5);
    annotation.padding = SRealPoint(0.1, 0.2);
    annotation.SetXSubordinateOffset(0.5, 0.25);
    annotation.ResizeElementAreas(nullptr);
    const GRealRect placed = annotation.GetXBounds();
    EXPECT_DOUBLE_EQ(placed.left_, 2.5);
    EXPECT_DOUBLE_EQ(placed.top_, 3.25);
    EXPECT_DOUBLE_EQ(placed.right_, 2.5 + 1.6);
    EXPECT_DOUBLE_EQ(placed.bottom_, 3.25 + 0.7);

    // Off the page it is pushed back whole.
    annotation.SetXSubordinateOffset(7.0, 6.5);
    annotation.ResizeElementAreas(nullptr);
    const GRealRect pushed = annotation.GetXBounds();
    EXPECT_DOUBLE_EQ(pushed.right_, 8.0);
    EXPECT_DOUBLE_EQ(pushed.bottom_, 10.0);
    EXPECT_DOUBLE_EQ(pushed.right_ - pushed.left_, 1.6);

    // One that does not move with its owner stays.
    annotation.moveWithParent = false;
    annotation.SetXSubordinateOffset(0, 0);
    annotation.ResizeElementAreas(nullptr);
    EXPECT_EQ(annotation.GetXBounds(), pushed);
}

TEST_F(DrawTest, DelayedInvalidationsWaitAsOneMessageToTheApplication)
{
    TestObject& element = Add(GRealRect(1, 1, 3, 2));
    element.XDelayedInvalidate();
    element.XDelayedInvalidate();
    const std::list<SMessage> pending = GMessenger::GetPendingMessages();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending.front().targetID, 2u);
    EXPECT_EQ(pending.front().message, GMsg::kInvalidateCurrentPage);
    EXPECT_EQ(pending.front().message, static_cast<GMsg::EMessage>(636));
    EXPECT_EQ(pending.front().data, nullptr);
    EXPECT_EQ(pending.front().function, "XDelayedInvalidate");
}

TEST_F(DrawTest, APositionTraceNamesTheObjectItsPlaceAndItsOffset)
{
    TestObject& element = Add(GRealRect(1.5, 2, 3, 3));
    element.SetXSubordinateOffset(0.5, 0.25);
    GraphoniTest::TraceCapture traces;
    element.TracePositionInfo(&element);
    const cppstring expected = L"TextAnn[" + std::to_wstring(element.GetID()) + L"] Location:1.5,2 Offset:0.5,0.25";
    EXPECT_TRUE(GraphoniTest::TraceCapture::Contains(expected)) << GraphoniTest::TraceCapture::Count();
}
}  // namespace
}  // namespace InPageElementDrawTest
}  // namespace PageElementTest
