#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PageElementScene.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace PageElementTest
{
namespace InPageElementGeometryTest
{
namespace
{
void ExpectRect(const GRealRect& actual, const GRealRect& expected, const std::string& what)
{
    constexpr double kTolerance = 1e-12;
    EXPECT_NEAR(actual.left_, expected.left_, kTolerance) << what;
    EXPECT_NEAR(actual.top_, expected.top_, kTolerance) << what;
    EXPECT_NEAR(actual.right_, expected.right_, kTolerance) << what;
    EXPECT_NEAR(actual.bottom_, expected.bottom_, kTolerance) << what;
}

using GUTF8Text::Narrow;

using GeometryTest = Scene;

TEST_F(GeometryTest, ANewElementHasTheTenStandardAreasWithEmptyBounds)
{
    struct Row
    {
        cppstring key;
        EElementLayer layer;
        ECursorType cursor;
        EActionToTake action;
    };
    const Row rows[] = {
        {L"GXE_ResizeTopLeft", kElementLayerHandles, static_cast<ECursorType>(1), kActionResizeTopLeft},
        {L"GXE_ResizeTop", kElementLayerHandles, static_cast<ECursorType>(11), kActionResizeTop},
        {L"GXE_ResizeTopRight", kElementLayerHandles, static_cast<ECursorType>(2), kActionResizeTopRight},
        {L"GXE_ResizeRight", kElementLayerHandles, static_cast<ECursorType>(6), kActionResizeRight},
        {L"GXE_ResizeBottomRight", kElementLayerHandles, static_cast<ECursorType>(4), kActionResizeBottomRight},
        {L"GXE_ResizeBottom", kElementLayerHandles, static_cast<ECursorType>(12), kActionResizeBottom},
        {L"GXE_ResizeBottomLeft", kElementLayerHandles, static_cast<ECursorType>(3), kActionResizeBottomLeft},
        {L"GXE_ResizeLeft", kElementLayerHandles, static_cast<ECursorType>(5), kActionResizeLeft},
        {L"GXE_Move", static_cast<EElementLayer>(4), static_cast<ECursorType>(16), static_cast<EActionToTake>(-1)},
        {L"GXE_Background", static_cast<EElementLayer>(6), static_cast<ECursorType>(0), static_cast<EActionToTake>(-2)},
    };
    TestObject element(&page);
    const GXPageElement::ElementAreaMap areas = element.GetElementAreaMap();
    ASSERT_EQ(areas.size(), 10u);
    for (const Row& row : rows)
    {
        const auto found = areas.find(row.key);
        ASSERT_NE(found, areas.end()) << Narrow(row.key);
        const GXElementArea& area = found->second;
        EXPECT_EQ(area.GetElementLayer(), row.layer) << Narrow(row.key);
        EXPECT_EQ(area.GetCursorType(), row.cursor) << Narrow(row.key);
        EXPECT_EQ(area.GetActionToTake(), row.action) << Narrow(row.key);
        EXPECT_EQ(area.GetXBounds(), GRealRect()) << Narrow(row.key);
        EXPECT_TRUE(area.IsDoubleClickValid());
        EXPECT_TRUE(area.GetDragDestinationTypes().empty());
        EXPECT_EQ(area.GetCurrentAllowedDragOp(), kDragOperationNone);
        EXPECT_TRUE(area.GetTooltip().empty());
    }
    EXPECT_EQ(element.XGetMousePosition().x, -1.0);
    EXPECT_EQ(element.XGetMousePosition().y, -1.0);
    EXPECT_FALSE(element.IsMouseCapture());
    EXPECT_FALSE(element.IsHostedInDialog());
}

TEST_F(GeometryTest, AreasAreLaidOutForTheElementsSize)
{
    struct Row
    {
        double width, height;
        bool resizable;
        cppstring key;
        GRealRect expected;
        EActionToTake action;
    };
    const Row rows[] = {
        {2, 1, true, kGXE_ResizeTopLeft, {0, 0, 0.12, 0.12}, kActionResizeTopLeft},
        {2, 1, true, kGXE_ResizeTop, {0.94, 0, 1.06, 0.12}, kActionResizeTop},
        {2, 1, true, kGXE_ResizeTopRight, {1.88, 0, 2, 0.12}, kActionResizeTopRight},
        {2, 1, true, kGXE_ResizeRight, {1.88, 0.44, 2, 0.56}, kActionResizeRight},
        {2, 1, true, kGXE_ResizeBottomRight, {1.88, 0.88, 2, 1}, kActionResizeBottomRight},
        {2, 1, true, kGXE_ResizeBottom, {0.94, 0.88, 1.06, 1}, kActionResizeBottom},
        {2, 1, true, kGXE_ResizeBottomLeft, {0, 0.88, 0.12, 1}, kActionResizeBottomLeft},
        {2, 1, true, kGXE_ResizeLeft, {0, 0.44, 0.12, 0.56}, kActionResizeLeft},
        {2, 1, true, kGXE_Background, {0.06, 0.06, 1.94, 0.94}, kActionNone},
        {2, 1, true, kGXE_Move, {0, 0, 2, 1}, kActionMove},
        // Tiny: the handles overlap and stick out past the other side.
        {0.2, 0.2, true, kGXE_ResizeTop, {0.04, 0, 0.16, 0.12}, kActionResizeTop},
        {0.2, 0.2, true, kGXE_ResizeBottomRight, {0.08, 0.08, 0.2, 0.2}, kActionResizeBottomRight},
        {0.2, 0.2, true, kGXE_Background, {0.06, 0.06, 0.14, 0.14}, kActionNone},
        {0.05, 0.05, true, kGXE_ResizeTopRight, {-0.07, 0, 0.05, 0.12}, kActionResizeTopRight},
        {0.05, 0.05, true, kGXE_Background, {0.06, 0.06, -0.01, -0.01}, kActionNone},
        // Not resizable: zero-size handles on the outline that do nothing; interior = outline.
        {2, 1, false, kGXE_ResizeTopLeft, {0, 0, 0, 0}, kActionNone},
        {2, 1, false, kGXE_ResizeTop, {1, 0, 1, 0}, kActionNone},
        {2, 1, false, kGXE_ResizeTopRight, {2, 0, 2, 0}, kActionNone},
        {2, 1, false, kGXE_ResizeRight, {2, 0.5, 2, 0.5}, kActionNone},
        {2, 1, false, kGXE_ResizeBottomRight, {2, 1, 2, 1}, kActionNone},
        {2, 1, false, kGXE_ResizeBottom, {2, 1, 2, 1}, kActionNone},
        {2, 1, false, kGXE_ResizeBottomLeft, {0, 1, 0, 1}, kActionNone},
        {2, 1, false, kGXE_ResizeLeft, {0, 0.5, 0, 0.5}, kActionNone},
        {2, 1, false, kGXE_Background, {0, 0, 2, 1}, kActionNone},
        {2, 1, false, kGXE_Move, {0, 0, 2, 1}, kActionMove},
    };
    for (const Row& row : rows)
    {
        TestObject& element = Add(GRealRect(3, 4, 3 + row.width, 4 + row.height), row.resizable);
        const GXElementArea area = element.GetElementAreaMap().at(row.key);
        const std::string what = Narrow(row.key) + " at " + std::to_string(row.width) + " x " + std::to_string(row.height);
        ExpectRect(area.GetXBounds(), row.expected, what);
        EXPECT_EQ(area.GetActionToTake(), row.action) << what;
        if (row.key == kGXE_Background)
            ExpectRect(element.GetXInteriorBounds(), row.expected, what);
    }
}

TEST_F(GeometryTest, OnlyInitializingGivesTheHandlesTheirActionsBack)
{
    TestObject& element = Add(GRealRect(0, 0, 2, 1), false);
    element.resizable = true;
    element.ResizeElementAreas(nullptr);
    EXPECT_EQ(element.GetElementAreaMap().at(kGXE_ResizeTop).GetActionToTake(), kActionNone);
    ExpectRect(element.GetElementAreaMap().at(kGXE_ResizeTop).GetXBounds(), GRealRect(0.94, 0, 1.06, 0.12), "top");
    element.InitializeElementAreas();
    EXPECT_EQ(element.GetElementAreaMap().at(kGXE_ResizeTop).GetActionToTake(), kActionResizeTop);
    EXPECT_EQ(element.GetElementAreaMap().at(kGXE_ResizeTop).GetXBounds(), GRealRect());
}

TEST_F(GeometryTest, HitTestTakesTheSmallestLayerThenTheFirstKey)
{
    struct Row
    {
        double width, height;
        bool resizable;
        SRealPoint point;
        cppstring expected;
    };
    const Row rows[] = {
        {2, 1, true, {0.05, 0.05}, kGXE_ResizeTopLeft},
        {2, 1, true, {0.5, 0.5}, kGXE_Move},
        {2, 1, true, {2, 1}, kGXE_ResizeBottomRight},  // on the corner, edges included
        {2, 1, true, {1.0, 0.5}, kGXE_Move},
        {2, 1, true, {1.0, 0.0}, kGXE_ResizeTop},
        {2, 1, true, {3, 3}, kGXE_Background},         // outside every area
        {2, 1, true, {-0.01, 0.5}, kGXE_Background},
        // Overlapping handles of a tiny element: the first key in ascending order wins.
        {0.2, 0.2, true, {0.06, 0.06}, kGXE_ResizeLeft},
        {0.2, 0.2, true, {0.1, 0.1}, kGXE_ResizeBottom},
        {0.2, 0.2, true, {0.1, 0.03}, kGXE_ResizeTop},
        // Not resizable: the move area everywhere, the zero-size handles exactly on their points.
        {2, 1, false, {0.05, 0.05}, kGXE_Move},
        {2, 1, false, {0, 0}, kGXE_ResizeTopLeft},
        {2, 1, false, {2, 1}, kGXE_ResizeBottom},
        {2, 1, false, {2, 0.5}, kGXE_ResizeRight},
    };
    for (const Row& row : rows)
    {
        TestObject& element = Add(GRealRect(1, 1, 1 + row.width, 1 + row.height), row.resizable);
        EXPECT_EQ(element.XGetHighestElementAreaKeyAtPoint(row.point), row.expected)
            << row.width << " x " << row.height << " at (" << row.point.x << ", " << row.point.y << ")";
    }
}

TEST_F(GeometryTest, AnAreaOfTheObjectsOwnCompetesByLayerAndKey)
{
    TestObject& element = Add(GRealRect(0, 0, 2, 1));
    element.AddArea(L"GXE_Axis", GRealRect(0, 0, 2, 0.3), kElementLayerDefault, kActionElementHandlesMouse);
    element.AddArea(L"GXE_AAA", GRealRect(0, 0, 0.5, 0.5), kElementLayerHandles, kActionElementHandlesMouse);
    // A lower layer than the move area wins over it, but not over a handle ...
    EXPECT_EQ(element.XGetHighestElementAreaKeyAtPoint(SRealPoint(1.0, 0.2)), L"GXE_Axis");
    EXPECT_EQ(element.XGetHighestElementAreaKeyAtPoint(SRealPoint(1.0, 0.05)), kGXE_ResizeTop);
    // ... and of equal layers the key that sorts first wins.
    EXPECT_EQ(element.XGetHighestElementAreaKeyAtPoint(SRealPoint(0.05, 0.05)), L"GXE_AAA");
    EXPECT_EQ(element.XGetHighestElementAreaKeyAtPoint(SRealPoint(1.0, 0.5)), kGXE_Move);
}

TEST_F(GeometryTest, PageAndElementCoordinatesConvertBothWays)
{
    TestObject& element = Add(GRealRect(1.5, 2.25, 4, 3));
    struct Row
    {
        SRealPoint page, element;
    };
    const Row rows[] = {{{1.5, 2.25}, {0, 0}}, {{4, 3}, {2.5, 0.75}}, {{0, 0}, {-1.5, -2.25}}, {{2.1, 7}, {0.6, 4.75}}};
    for (const Row& row : rows)
    {
        const SRealPoint toElement = element.XConvertPageToObjectPoint(row.page);
        EXPECT_DOUBLE_EQ(toElement.x, row.element.x);
        EXPECT_DOUBLE_EQ(toElement.y, row.element.y);
        const SRealPoint back = element.XConvertObjectToPagePoint(toElement);
        EXPECT_DOUBLE_EQ(back.x, row.page.x);
        EXPECT_DOUBLE_EQ(back.y, row.page.y);
    }
    ExpectRect(element.XConvertPageToObjectRect(GRealRect(2, 3, 3, 4)), GRealRect(0.5, 0.75, 1.5, 1.75), "to element");
    ExpectRect(element.XConvertObjectToPageRect(GRealRect(0.5, 0.75, 1.5, 1.75)), GRealRect(2, 3, 3, 4), "to page");
}

TEST_F(GeometryTest, SettingBoundsRedrawsTheCacheOnlyWhenTheSizeInPointsChanges)
{
    GXDrawingContext context;
    page.SetXDrawingContextPtr(&context);
    struct Row
    {
        GRealRect next;
        bool transparent;
        bool redrawsCache;
        const char* what;
    };
    const Row rows[] = {
        {{2, 2, 4, 3}, false, false, "moved, same size"},
        {{2, 2, 4.001, 3}, false, false, "a fraction of a point wider"},
        {{1, 1, 3.5, 2}, false, true, "wider"},
        {{2, 2, 4, 3}, true, true, "transparent, moved"},
    };
    for (const Row& row : rows)
    {
        TestObject& element = Add(GRealRect(1, 1, 3, 2));
        element.transparent = row.transparent;
        element.SetXBounds(row.next);
        EXPECT_EQ(element.GetXBounds(), row.next) << row.what;
        EXPECT_EQ(element.IsStateChanged(), row.redrawsCache) << row.what;
    }
    // Without a drawing context sizes cannot be compared: the cache is redrawn.
    page.SetXDrawingContextPtr(nullptr);
    TestObject& element = Add(GRealRect(1, 1, 3, 2));
    element.SetXBounds(GRealRect(2, 2, 4, 3));
    EXPECT_TRUE(element.IsStateChanged());
}

TEST_F(GeometryTest, SettingBoundsWithoutAnApplicationObjectChangesNothing)
{
    TestObject& element = Add(GRealRect(1, 1, 3, 2));
    GraphoniTest::ApplicationObjectScope noApplication(nullptr);
    element.SetXBounds(GRealRect(5, 5, 6, 6));
    EXPECT_EQ(element.GetXBounds(), GRealRect(1, 1, 3, 2));
    EXPECT_FALSE(element.IsStateChanged());
}

TEST_F(GeometryTest, BoundsThatAreNoNumbersAreACallersError)
{
    TestObject& element = Add(GRealRect(1, 1, 3, 2));
    GraphoniTest::AssertionCapture assertions;
    element.SetXBounds(GRealRect(1, 1, std::numeric_limits<double>::quiet_NaN(), 2));
    element.SetXBounds(GRealRect(1, -std::numeric_limits<double>::infinity(), 3, 2));
    EXPECT_EQ(GraphoniTest::AssertionCapture::Count(), 2u);
    EXPECT_EQ(element.GetXBounds(), GRealRect(1, 1, 3, 2)) << "the element keeps its place";
    EXPECT_FALSE(element.IsStateChanged());
}

TEST_F(GeometryTest, ConstrainingMovesTheElementBackOntoThePage)
{
    struct Row
    {
        GRealRect start, expected;
    };
    const Row rows[] = {
        {{-1, 1, 1, 2}, {0, 1, 2, 2}},
        {{7, 9.5, 9, 10.5}, {6, 9, 8, 10}},
        {{-1, 1, 9, 2}, {-2, 1, 8, 2}},    // wider than the page: right edge on the page's
        {{1, -2, 2, 11}, {1, -3, 2, 10}},  // higher: bottom edge on the page's
        {{1, 1, 3, 2}, {1, 1, 3, 2}},      // inside: unchanged
    };
    for (const Row& row : rows)
    {
        TestObject& element = Add(row.start);
        element.ConstrainToPage();
        ExpectRect(element.GetXBounds(), row.expected, "constrained");
    }
}

TEST_F(GeometryTest, RepositioningGrowsToTheMinimumAroundTheCentre)
{
    struct Row
    {
        GRealRect given;
        bool enforce;
        GRealRect expected;
    };
    const Row rows[] = {
        {{1, 1, 1.05, 1.02}, true, {0.975, 0.96, 1.075, 1.06}},
        {{1, 1, 1.05, 1.02}, false, {1, 1, 1.05, 1.02}},
        {{3, 2, 1, 1}, true, {1, 1, 3, 2}},  // normalised
    };
    for (const Row& row : rows)
    {
        TestObject& element = Add(GRealRect(4, 4, 5, 5));
        element.Reposition(row.given, row.enforce);
        ExpectRect(element.GetXBounds(), row.expected, "repositioned");
    }
}

TEST_F(GeometryTest, SizesAndDefaults)
{
    TestObject& element = Add(GRealRect(0, 0, 0.5, 2));
    EXPECT_TRUE(element.IsSmall());
    EXPECT_FALSE(element.IsBig());
    element.SetXBounds(GRealRect(0, 0, 6.5, 2));
    EXPECT_FALSE(element.IsSmall());
    EXPECT_TRUE(element.IsBig());
    EXPECT_DOUBLE_EQ(element.GetResizeHandleWidth(), 0.12);
    EXPECT_DOUBLE_EQ(kfPageElementDefaultHandleSize * 72.0, 8.64);
    EXPECT_FALSE(element.HasPreferredFontScaling());
    EXPECT_EQ(element.GetPreferredFontScaling(), 1.0);
    EXPECT_EQ(element.GetAdjustedXBoundsForFileSave(), element.GetXBounds());
}

TEST_F(GeometryTest, TheTooltipIsTheOneOfTheAreaTheEventNames)
{
    TestObject& element = Add(GRealRect(0, 0, 2, 1));
    element.Area(kGXE_Move).SetTooltip(L"Drag to move");
    SXMouseState state;
    state.areaKey = kGXE_Move;
    EXPECT_EQ(element.GetXTooltipText(state), L"Drag to move");
    state.areaKey = L"GXE_Nowhere";
    EXPECT_TRUE(element.GetXTooltipText(state).empty());
}

TEST(ElementArea, DropTypesAreListedOnceAndCopiesTakeEveryField)
{
    GXElementArea area;
    area.AddDragDestinationType(kDataTypeDataObjects);
    area.AddDragDestinationType(kDataTypeText);
    area.AddDragDestinationType(kDataTypeDataObjects);
    area.SetXBounds(SRealPoint(1, 2), SRealPoint(3, 4));
    area.SetTooltip(L"tip");
    area.SetDoubleClickValid(false);
    area.SetCurrentAllowedDragOp(kDragOperationCopy);
    area.SetDynamicTooltip(true);
    const GXElementArea copy = area;
    EXPECT_EQ(copy.GetDragDestinationTypes(), (std::vector<EDataType>{kDataTypeDataObjects, kDataTypeText}));
    EXPECT_EQ(copy.GetXBounds(), GRealRect(1, 2, 3, 4));
    EXPECT_EQ(copy.GetTooltip(), L"tip");
    EXPECT_FALSE(copy.IsDoubleClickValid());
    EXPECT_EQ(copy.GetCurrentAllowedDragOp(), kDragOperationCopy);
    EXPECT_TRUE(copy.IsDynamicTooltip());
}
}  // namespace
}  // namespace InPageElementGeometryTest
}  // namespace PageElementTest
