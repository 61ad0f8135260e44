// An axis maps its range onto its bounds (linear, logarithmic, running either way, or bent into a
// half circle) and back, keeps far-off values at a finite distance, and takes only finite ends.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "graph/GAxis.h"
#include "gx/GXDrawingContext.h"
#include "objects/GStdObject.h"
#include "page/GXElementArea.h"
#include "ResourceStringScope.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAxisConversionTest
{
namespace
{
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = 3.141592653589793;

struct SAxisSetUp
{
    bool vertical;
    bool log;
    double min;
    double max;
    GRealRect bounds;  // left, top, right, bottom
};

void SetUpAxis(GAxis& axis, const SAxisSetUp& setUp)
{
    axis.SetVertical(setUp.vertical);
    axis.SetLog(setUp.log);
    axis.SetMin(setUp.min);
    axis.SetMax(setUp.max);
    axis.SetXBounds(setUp.bounds, nullptr);
}

const SAxisSetUp kHorizontal0To10{false, false, 0, 10, GRealRect(1, 0, 5, 1)};
const SAxisSetUp kVertical0To3{true, false, 0, 3, GRealRect(0, 1, 1, 4)};
const SAxisSetUp kLog1To1000{false, true, 1, 1000, GRealRect(0, 0, 3, 1)};
const SAxisSetUp kHorizontal10To0{false, false, 10, 0, GRealRect(1, 0, 5, 1)};
const SAxisSetUp kVertical10To0{true, false, 10, 0, GRealRect(0, 1, 1, 4)};
const SAxisSetUp kVerticalLog1000To1{true, true, 1000, 1, GRealRect(0, 1, 1, 4)};
}  // namespace

TEST(AxisConversion, DataValuesLandOnTheBoundsWithFarValuesStoppedTenSpansOut)
{
    const struct
    {
        const char* name;
        SAxisSetUp axis;
        double value;
        double logical;
    } cases[] = {
        {"linear middle", kHorizontal0To10, 5, 3},
        {"linear minimum at the left edge", kHorizontal0To10, 0, 1},
        {"linear maximum at the right edge", kHorizontal0To10, 10, 5},
        {"linear far below: ten spans out", kHorizontal0To10, -1000, -39},
        {"linear above, within ten spans", kHorizontal0To10, 20, 9},
        {"linear plus infinity: ten spans out", kHorizontal0To10, kInf, 45},
        {"linear not a number: the upper limit", kHorizontal0To10, kNaN, 45},
        {"vertical grows upwards", kVertical0To3, 1, 3},
        {"vertical minimum at the bottom", kVertical0To3, 0, 4},
        {"vertical maximum at the top", kVertical0To3, 3, 1},
        {"logarithmic decade", kLog1To1000, 10, 1},
        {"logarithmic top", kLog1To1000, 1000, 3},
        {"logarithmic zero: ten spans above", kLog1To1000, 0, 33},
        {"logarithmic negative: ten spans above", kLog1To1000, -5, 33},
        {"minimum above maximum: minimum at the left", kHorizontal10To0, 10, 1},
        {"minimum above maximum: maximum at the right", kHorizontal10To0, 0, 5},
        {"minimum above maximum: runs the other way", kHorizontal10To0, 2.5, 4},
        {"minimum above maximum: far value", kHorizontal10To0, -1000, 45},
        {"vertical, minimum above maximum: minimum at the bottom", kVertical10To0, 10, 4},
        {"vertical, minimum above maximum: maximum at the top", kVertical10To0, 0, 1},
        {"vertical logarithmic, decreasing", kVerticalLog1000To1, 10, 2},
        {"equal ends give the value", {false, false, 2, 2, GRealRect(1, 0, 5, 1)}, 7, 7},
        {"equal logarithmic ends give the logarithm", {false, true, 100, 100, GRealRect(1, 0, 5, 1)}, 1000, 3},
    };
    for (const auto& c : cases)
    {
        GAxis axis;
        SetUpAxis(axis, c.axis);
        EXPECT_NEAR(axis.XConvertDataToLogical(c.value), c.logical, 1e-12) << c.name;
    }
}

TEST(AxisConversion, TheMirroredPlacementLeavesTheConversionsAlone)
{
    for (const SAxisSetUp& setUp : {kHorizontal0To10, kVertical0To3, kLog1To1000, kVertical10To0})
    {
        GAxis plain;
        GAxis mirrored;
        mirrored.SetReversed(true);
        SetUpAxis(plain, setUp);
        SetUpAxis(mirrored, setUp);
        for (const double value : {-1e6, 0.5, 2.0, 7.0, 500.0})
            EXPECT_EQ(mirrored.XConvertDataToLogical(value), plain.XConvertDataToLogical(value));
    }
}

TEST(AxisConversion, LogicalCoordinatesGoBackToTheValuesTheyCameFrom)
{
    const struct
    {
        const char* name;
        SAxisSetUp axis;
    } cases[] = {
        {"linear", kHorizontal0To10},
        {"vertical", kVertical0To3},
        {"logarithmic", kLog1To1000},
        {"minimum above maximum", kHorizontal10To0},
        {"vertical, minimum above maximum", kVertical10To0},
        {"vertical logarithmic, decreasing", kVerticalLog1000To1},
        {"negative range on odd bounds", {true, false, -7.25, -0.5, GRealRect(0.3, 0.7, 1.1, 5.9)}},
    };
    for (const auto& c : cases)
    {
        GAxis axis;
        SetUpAxis(axis, c.axis);
        // Values within ten spans of the range, where nothing is clamped.
        for (const double fraction : {-3.0, -0.5, 0.0, 0.125, 0.5, 0.9, 1.0, 4.0})
        {
            double value = c.axis.min + fraction * (c.axis.max - c.axis.min);
            if (c.axis.log)
                value = std::pow(10.0, std::log10(c.axis.min) + fraction * (std::log10(c.axis.max) - std::log10(c.axis.min)));
            const double back = axis.XConvertLogicalToData(axis.XConvertDataToLogical(value));
            EXPECT_NEAR(back, value, 1e-9 * std::fabs(value) + 1e-12) << c.name << " at " << fraction;
        }
    }
}

TEST(AxisConversion, ACoordinateOnBoundsOfNoLengthHasNoValue)
{
    GAxis horizontal;
    SetUpAxis(horizontal, {false, false, 0, 10, GRealRect(2, 0, 2, 1)});
    EXPECT_TRUE(std::isnan(horizontal.XConvertLogicalToData(2)));
    GAxis vertical;
    SetUpAxis(vertical, {true, true, 1, 100, GRealRect(0, 3, 1, 3)});
    EXPECT_TRUE(std::isnan(vertical.XConvertLogicalToData(3)));
    // Beyond the bounds nothing is clamped.
    GAxis linear;
    SetUpAxis(linear, kVertical0To3);
    EXPECT_DOUBLE_EQ(linear.XConvertLogicalToData(-9), 13);
}

TEST(AxisConversion, AnAxisWithoutARangeConvertsNothing)
{
    GAxis axis;
    axis.SetXBounds(GRealRect(1, 1, 5, 4), nullptr);
    EXPECT_TRUE(std::isnan(axis.XConvertDataToLogical(3)));
    EXPECT_TRUE(std::isnan(axis.XConvertLogicalToData(3)));
    EXPECT_TRUE(std::isnan(axis.XGetHemisphereAngleFromData(3)));
    EXPECT_FALSE(axis.IsAxisIncreasing());
}

TEST(AxisConversion, AnAxisIncreasesWhenItsMinimumIsNotAboveItsMaximum)
{
    const struct
    {
        double min;
        double max;
        bool increasing;
    } cases[] = {{0, 10, true}, {2, 2, true}, {10, 0, false}, {-3, -7, false}};
    for (const auto& c : cases)
    {
        GAxis axis;
        axis.SetMin(c.min);
        axis.SetMax(c.max);
        EXPECT_EQ(axis.IsAxisIncreasing(), c.increasing) << c.min << " to " << c.max;
    }
}

TEST(AxisConversion, TheHalfCircleRunsFromTheMinimumOnTheLeftToTheMaximumOnTheRight)
{
    const double degree = kPi / 180.0;
    const struct
    {
        const char* name;
        double arc;
        bool log;
        double min;
        double max;
        double value;
        double angle;
    } cases[] = {
        {"half turn: minimum on the left", kPi, false, 0, 10, 0, kPi},
        {"half turn: maximum on the right", kPi, false, 0, 10, 10, 0},
        {"half turn: middle at the top", kPi, false, 0, 10, 5, kPi / 2},
        {"default arc: minimum at 140 degrees", 1.7453292519943295, false, 0, 10, 0, 140 * degree},
        {"default arc: maximum at 40 degrees", 1.7453292519943295, false, 0, 10, 10, 40 * degree},
        {"default arc: middle at the top", 1.7453292519943295, false, 0, 10, 5, 90 * degree},
        {"minimum above maximum: minimum still on the left", kPi, false, 10, 0, 10, kPi},
        {"logarithmic middle decade", kPi, true, 1, 100, 10, kPi / 2},
        {"beyond the maximum: below the right end", kPi, false, 0, 10, 15, -kPi / 2},
    };
    for (const auto& c : cases)
    {
        GAxis axis;
        axis.SetHemisphere(true);
        axis.SetHemisphereArcAngle(c.arc);
        axis.SetLog(c.log);
        axis.SetMin(c.min);
        axis.SetMax(c.max);
        EXPECT_NEAR(axis.XGetHemisphereAngleFromData(c.value), c.angle, 1e-12) << c.name;
    }
}

TEST(AxisConversion, TheHalfCircleHasNoAngleForAnEmptyRangeOrAnInvalidValue)
{
    GAxis equal;
    equal.SetMin(2);
    equal.SetMax(2);
    EXPECT_TRUE(std::isnan(equal.XGetHemisphereAngleFromData(2)));
    GAxis axis;
    axis.SetMin(0);
    axis.SetMax(10);
    EXPECT_TRUE(std::isnan(axis.XGetHemisphereAngleFromData(kNaN)));
    EXPECT_TRUE(std::isnan(axis.XGetHemisphereAngleFromData(kInf)));
    axis.SetLog(true);
    axis.SetMin(1);
    EXPECT_TRUE(std::isnan(axis.XGetHemisphereAngleFromData(0)));
}

TEST(AxisRange, EndsThatAreNotFiniteAreIgnored)
{
    for (const double bad : {kNaN, kInf, -kInf})
    {
        GAxis axis;
        SetUpAxis(axis, kHorizontal0To10);
        axis.SetMin(bad);
        axis.SetMax(bad);
        axis.SetDefaultMin(0);
        axis.SetDefaultMax(10);
        axis.SetDefaultMin(bad);
        axis.SetDefaultMax(bad);
        EXPECT_EQ(axis.GetMin(), 0);
        EXPECT_EQ(axis.GetMax(), 10);
        EXPECT_EQ(axis.GetDefaultMin(), 0);
        EXPECT_EQ(axis.GetDefaultMax(), 10);
        EXPECT_DOUBLE_EQ(axis.XConvertDataToLogical(5), 3);
        EXPECT_DOUBLE_EQ(axis.XConvertLogicalToData(3), 5);
        EXPECT_TRUE(axis.IsAxisIncreasing());
    }
}

TEST(AxisRange, EndsBeyondTheLargestRealAreClampedSoTheConversionsStayFinite)
{
    GAxis axis;
    SetUpAxis(axis, {false, false, -1e308, 1e308, GRealRect(1, 0, 5, 1)});
    axis.SetDefaultMin(-1e300);
    axis.SetDefaultMax(1e300);
    EXPECT_EQ(axis.GetMin(), -1e99);
    EXPECT_EQ(axis.GetMax(), 1e99);
    EXPECT_EQ(axis.GetDefaultMin(), -1e99);
    EXPECT_EQ(axis.GetDefaultMax(), 1e99);
    EXPECT_DOUBLE_EQ(axis.XConvertDataToLogical(0), 3);
    EXPECT_DOUBLE_EQ(axis.XConvertDataToLogical(1e99), 5);
    EXPECT_DOUBLE_EQ(axis.XConvertLogicalToData(5), 1e99);
    // Ends within the limit stay as given.
    axis.SetMax(9.5e98);
    EXPECT_EQ(axis.GetMax(), 9.5e98);
}

TEST(AxisAreas, TheDragStripsLieAlongThePlotSideOfTheAxis)
{
    // Bounds (left 1, top 2, right 3, bottom 10) for the vertical axes and (left 2, top 1,
    // right 10, bottom 3) for the horizontal ones: a length of 8, strips of 3, 2 and 3.
    const struct
    {
        const char* name;
        bool vertical;
        bool reversed;
        GRealRect stretchMin;
        GRealRect scroll;
        GRealRect stretchMax;
    } cases[] = {
        {"vertical", true, false, GRealRect(2.9, 2, 3, 5), GRealRect(2.9, 5, 3, 7), GRealRect(2.9, 7, 3, 10)},
        {"vertical, reversed", true, true, GRealRect(1, 2, 1.1, 5), GRealRect(1, 5, 1.1, 7), GRealRect(1, 7, 1.1, 10)},
        {"horizontal", false, false, GRealRect(7, 1, 10, 1.1), GRealRect(5, 1, 7, 1.1), GRealRect(2, 1, 5, 1.1)},
        {"horizontal, reversed", false, true, GRealRect(7, 2.9, 10, 3), GRealRect(5, 2.9, 7, 3), GRealRect(2, 2.9, 5, 3)},
    };
    for (const auto& c : cases)
    {
        GAxis axis;
        axis.SetVertical(c.vertical);
        axis.SetReversed(c.reversed);
        GAxis::ElementAreaMap areas;
        axis.InitializeAxisElementAreas(&areas, L"X");
        areas[kGXE_AxisEditMin + L"X"].SetXBounds(0, 0, 1, 1);
        const GRealRect bounds = c.vertical ? GRealRect(1, 2, 3, 10) : GRealRect(2, 1, 10, 3);
        axis.SetXBounds(bounds.left_, bounds.top_, bounds.right_, bounds.bottom_, nullptr);

        const auto expectRect = [&](const cppstring& name, const GRealRect& expected)
        {
            const GRealRect r = areas[name + L"X"].GetXBounds();
            EXPECT_NEAR(r.left_, expected.left_, 1e-12) << c.name;
            EXPECT_NEAR(r.top_, expected.top_, 1e-12) << c.name;
            EXPECT_NEAR(r.right_, expected.right_, 1e-12) << c.name;
            EXPECT_NEAR(r.bottom_, expected.bottom_, 1e-12) << c.name;
        };
        expectRect(kGXE_AxisStretchMin, c.stretchMin);
        expectRect(kGXE_AxisScrollMiddle, c.scroll);
        expectRect(kGXE_AxisStretchMax, c.stretchMax);
        expectRect(kGXE_AxisEditMin, GRealRect());
        expectRect(kGXE_AxisEditMax, GRealRect());
        EXPECT_EQ(areas.size(), 5u) << c.name;
        EXPECT_EQ(axis.GetXBounds(), bounds) << c.name;
        EXPECT_EQ(axis.GetXClipBounds(), bounds) << c.name;
        EXPECT_EQ(axis.GetXTickClipBounds(), bounds) << c.name;
    }
}

TEST(AxisAreas, TheScrollingPortionIsAResourceSetting)
{
    GraphoniTest::ResourceStringScope portion(L"IDSX_STRETCHY_AXIS_SCROLLING_PORTION", L"0.5");
    GAxis axis;
    axis.SetVertical(false);
    GAxis::ElementAreaMap areas;
    axis.InitializeAxisElementAreas(&areas, L"Y");
    axis.SetXBounds(GRealRect(0, 0, 8, 1), nullptr);
    EXPECT_EQ(areas[kGXE_AxisStretchMax + L"Y"].GetXBounds(), GRealRect(0, 0, 2, 0.1));
    EXPECT_EQ(areas[kGXE_AxisScrollMiddle + L"Y"].GetXBounds(), GRealRect(2, 0, 6, 0.1));
    EXPECT_EQ(areas[kGXE_AxisStretchMin + L"Y"].GetXBounds(), GRealRect(6, 0, 8, 0.1));
}

TEST(AxisAreas, ADialPlacedForDrawingCannotBeDragged)
{
    GAxis dial;
    dial.SetHemisphere(true);
    GAxis::ElementAreaMap areas;
    dial.InitializeAxisElementAreas(&areas, L"");
    const GRealRect bounds(0, 0, 4, 2);

    // Laid out without a context, as for a graph, the strips stay.
    dial.SetXBounds(bounds, nullptr);
    EXPECT_FALSE(areas[kGXE_AxisScrollMiddle].GetXBounds().IsEmpty());

    GXDrawingContext context;
    dial.SetXBounds(bounds, &context);
    for (const cppstring& name : {kGXE_AxisStretchMin, kGXE_AxisScrollMiddle, kGXE_AxisStretchMax})
        EXPECT_EQ(areas[name].GetXBounds(), GRealRect());
    EXPECT_EQ(dial.GetXBounds(), bounds);
    EXPECT_EQ(dial.GetXClipBounds(), bounds);
}

TEST(AxisAreas, TheAreasTakeTheCursorsOfTheOrientationAndLieUnderTheOwnersHand)
{
    const struct
    {
        const cppstring& name;
        ECursorType vertical;
        ECursorType horizontal;
        std::int32_t layer;
    } cases[] = {
        {kGXE_AxisStretchMin, kCursorYAxisPinBottom, kCursorXAxisPinLeft, 2},
        {kGXE_AxisScrollMiddle, kCursorYAxisScroll, kCursorXAxisScroll, 2},
        {kGXE_AxisStretchMax, kCursorYAxisPinTop, kCursorXAxisPinRight, 2},
        {kGXE_AxisEditMin, kCursorIBeam, kCursorIBeam, 3},
        {kGXE_AxisEditMax, kCursorIBeam, kCursorIBeam, 3},
    };
    GAxis vertical;
    GAxis horizontal;
    horizontal.SetVertical(false);
    GAxis::ElementAreaMap areas;
    vertical.InitializeAxisElementAreas(&areas, L"Left");
    horizontal.InitializeAxisElementAreas(&areas, L"");
    EXPECT_EQ(areas.size(), 10u);
    for (const auto& c : cases)
    {
        const GXElementArea& v = areas[c.name + L"Left"];
        const GXElementArea& h = areas[c.name];
        EXPECT_EQ(v.GetCursorType(), c.vertical);
        EXPECT_EQ(h.GetCursorType(), c.horizontal);
        EXPECT_EQ(v.GetElementLayer(), c.layer);
        EXPECT_EQ(v.GetActionToTake(), kActionElementHandlesMouse);
        EXPECT_EQ(h.GetActionToTake(), kActionElementHandlesMouse);
    }
}

TEST(AxisTicks, TheShowAllColumnCountsOnlyWhileItsObjectExists)
{
    GAxis axis;
    EXPECT_FALSE(axis.IsShowAllValuesAsMajorTicks());
    auto column = std::make_unique<GStdObject>(kColumnType, nullptr);
    const StdIDT id = column->GetID();
    axis.SetShowAllValuesAsMajorTicksID(id);
    EXPECT_TRUE(axis.IsShowAllValuesAsMajorTicks());
    column.reset();
    EXPECT_FALSE(axis.IsShowAllValuesAsMajorTicks());
    EXPECT_EQ(axis.GetShowAllValuesAsMajorTicksID(), id);
}
}  // namespace InAxisConversionTest
