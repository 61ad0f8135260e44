#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "Hooks.h"
#include "core/GUtils.h"
#include "text/GDeviceRect.h"
#include "core/GRealRect.h"
#include "gx/GXPaddingValue.h"
#include "core/SRealPoint.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGeometryTest
{
namespace
{
void ExpectRect(const GRealRect& r, double left, double top, double right, double bottom)
{
    EXPECT_DOUBLE_EQ(r.left_, left);
    EXPECT_DOUBLE_EQ(r.top_, top);
    EXPECT_DOUBLE_EQ(r.right_, right);
    EXPECT_DOUBLE_EQ(r.bottom_, bottom);
}

TEST(Geometry, RectanglesTakeLeftTopRightBottom)
{
    const GRealRect r(1, 2, 3, 4);
    ExpectRect(r, 1, 2, 3, 4);
    EXPECT_EQ(GRealRect(SRealPoint(1, 2), SRealPoint(3, 4)), r);
    GRealRect set;
    set.SetRect(SRealPoint(1, 2), SRealPoint(3, 4));
    EXPECT_EQ(set, r);
    const GDeviceRect d(1, 2, 3, 4);
    EXPECT_EQ(d.left_, 1);
    EXPECT_EQ(d.top_, 2);
    EXPECT_EQ(d.right_, 3);
    EXPECT_EQ(d.bottom_, 4);
    GDeviceRect fromPoints;
    fromPoints.SetRect(SDevicePoint(1, 2), SDevicePoint(3, 4));
    EXPECT_EQ(fromPoints, d);
    EXPECT_EQ(d.TopLeft(), SDevicePoint(1, 2));
    EXPECT_EQ(d.BottomRight(), SDevicePoint(3, 4));

    const GRealRect inverted(5, 0, 2, 1);
    EXPECT_DOUBLE_EQ(inverted.Width(), 3);
    EXPECT_FALSE(inverted.IsEmpty());
    EXPECT_TRUE(GRealRect(0, 1, 5, 1).IsEmpty());
    GRealRect normal = inverted;
    normal.Normalize();
    ExpectRect(normal, 2, 0, 5, 1);
    EXPECT_NE(GRealRect(NAN, 0, 1, 1), GRealRect(NAN, 0, 1, 1));
}

TEST(Geometry, IntersectionUnionAndContainment)
{
    const GRealRect unit(0, 0, 1, 1);
    const GRealRect touching = unit.Intersect(GRealRect(1, 0, 2, 1));
    ExpectRect(touching, 1, 0, 1, 1);
    EXPECT_TRUE(touching.IsEmpty());
    const GRealRect touchingOther(1, 0, 2, 1);
    EXPECT_FALSE(unit.IsIntersects(&touchingOther));
    ExpectRect(unit.Intersect(GRealRect(2, 2, 3, 3)), 0, 0, 0, 0);
    ExpectRect(GRealRect(1, 1, 0, 0).Intersect(GRealRect(0.5, 0.5, 3, 3)), 0.5, 0.5, 1, 1);

    const GDeviceRect dUnit(0, 0, 1, 1), dTouching(1, 0, 2, 1), dEmpty(5, 5, 5, 9), dFar(3, 3, 4, 4);
    EXPECT_TRUE(dUnit.Intersects(&dTouching));
    EXPECT_FALSE(dUnit.Intersects(&dEmpty));
    EXPECT_FALSE(dUnit.Intersects(&dFar));

    ExpectRect(unit.Union(GRealRect(3, 4, 5, 6)), 0, 0, 5, 6);
    ExpectRect(GRealRect(2, 2, 3, 3).Union(GRealRect()), 0, 0, 3, 3);
    EXPECT_EQ(dUnit.Union(GDeviceRect(3, 4, 5, 6)), GDeviceRect(0, 0, 5, 6));
    EXPECT_EQ(GDeviceRect(2, 2, 3, 3).Union(GDeviceRect()), GDeviceRect(0, 0, 3, 3));

    EXPECT_TRUE(unit.IsInside(SRealPoint(1, 0.5)));
    EXPECT_TRUE(SRealPoint(1, 0.5).IsInsideRect(unit));
    EXPECT_FALSE(unit.IsInside(SRealPoint(1.01, 0.5)));
    EXPECT_TRUE(unit.IsInside(unit));
    EXPECT_TRUE(GRealRect(1, 1, 0, 0).IsInside(unit));
    EXPECT_FALSE(GRealRect(0, 0, 1.5, 1).IsInside(unit));
    EXPECT_TRUE(dUnit.IsInside(SDevicePoint(1, 1)));
    EXPECT_TRUE(dUnit.IsInside(dUnit));
    EXPECT_FALSE(dFar.IsInside(dUnit));
}

TEST(Geometry, ScalesOffsetsAndIndents)
{
    GDeviceRect d(1, 1, 4, 4);
    d.Scale(2, 2);
    EXPECT_EQ(d, GDeviceRect(0, 0, 4, 4));

    GRealRect r(0, 0, 2, 4);
    r.Scale(2, 0.5);
    ExpectRect(r, -1, 1, 3, 3);
    r.ScaleFromOrigin(2, 3);
    ExpectRect(r, -2, 3, 6, 9);
    r.Offset(SRealPoint(1, -1));
    ExpectRect(r, -1, 2, 7, 8);
    r.IndentByMargin(1);
    ExpectRect(r, 0, 3, 6, 7);
    r.IndentByMargin(-1);
    ExpectRect(r, -1, 2, 7, 8);
    r.IndentByMargin(GRealRect(1, 2, 3, 4));
    ExpectRect(r, 0, 4, 4, 4);
    r.SetSize(2, 3);
    ExpectRect(r, 0, 4, 2, 7);
    const SRealPoint offset = GRealRect(5, 6, 7, 8).Subtract(GRealRect(1, 1, 2, 2));
    EXPECT_DOUBLE_EQ(offset.x, 4);
    EXPECT_DOUBLE_EQ(offset.y, 5);
}

TEST(Geometry, ResizesAboutEveryAnchor)
{
    struct Case
    {
        GRealRect start;
        double dx, dy;
        ERectAnchor anchor;
        double minWidth, minHeight;
        bool keep;
        GRealRect expected;
    };
    const Case cases[] = {
        {GRealRect(0, 0, 8, 10), -0.25, -0.25, kAnchorCenter, 0, 0, false, GRealRect(0.125, 0.125, 7.875, 9.875)},
        {GRealRect(0, 0, 2, 2), 1, 1, kAnchorTopLeft, 0.5, 0.5, false, GRealRect(0, 0, 3, 3)},
        {GRealRect(0, 0, 2, 2), -3, 0, kAnchorLeftMiddle, 0.5, 0, false, GRealRect(0, 0, 0.5, 2)},
        // An edge handle moves one edge only, unless proportions are kept.
        {GRealRect(0, 0, 2, 4), 1, 5, kAnchorLeftMiddle, 0, 0, false, GRealRect(0, 0, 3, 4)},
        {GRealRect(0, 0, 2, 4), 1, 5, kAnchorLeftMiddle, 0, 0, true, GRealRect(0, -1, 3, 5)},
        {GRealRect(0, 0, 2, 4), 1, 2, kAnchorTopLeft, 0, 0, true, GRealRect(0, 0, 3, 6)},
        // The dragged handle moves the left or top edge: dragging left grows the rectangle.
        {GRealRect(0, 0, 2, 2), -1, 0, kAnchorRightMiddle, 0, 0, false, GRealRect(-1, 0, 2, 2)},
        {GRealRect(0, 0, 2, 2), -1, -1, kAnchorBottomRight, 0, 0, false, GRealRect(-1, -1, 2, 2)},
        {GRealRect(0, 0, 2, 2), 1, -1, kAnchorBottomLeft, 0, 0, false, GRealRect(0, -1, 3, 2)},
        {GRealRect(0, 0, 2, 2), -1, 1, kAnchorTopRight, 0, 0, false, GRealRect(-1, 0, 2, 3)},
        {GRealRect(0, 0, 2, 2), 0, 2, kAnchorTopMiddle, 0, 0, false, GRealRect(0, 0, 2, 4)},
        {GRealRect(0, 0, 2, 2), 0, -2, kAnchorBottomMiddle, 0, 0, false, GRealRect(0, -2, 2, 2)},
    };
    for (const Case& c : cases)
    {
        GRealRect r = c.start;
        r.Resize(c.dx, c.dy, c.anchor, c.minWidth, c.minHeight, c.keep);
        SCOPED_TRACE(static_cast<int>(c.anchor));
        ExpectRect(r, c.expected.left_, c.expected.top_, c.expected.right_, c.expected.bottom_);
    }

    struct DeviceCase
    {
        ERectAnchor anchor;
        GDeviceRect expected;
    };
    const DeviceCase deviceCases[] = {
        {kAnchorTopLeft, GDeviceRect(10, 10, 23, 25)},    {kAnchorCenter, GDeviceRect(9, 8, 21, 22)},
        {kAnchorTopMiddle, GDeviceRect(10, 10, 20, 25)},  {kAnchorLeftMiddle, GDeviceRect(10, 10, 23, 20)},
        {kAnchorBottomMiddle, GDeviceRect(10, 15, 20, 20)}, {kAnchorRightMiddle, GDeviceRect(13, 10, 20, 20)},
        {kAnchorTopRight, GDeviceRect(13, 10, 20, 25)},   {kAnchorBottomLeft, GDeviceRect(10, 15, 23, 20)},
        {kAnchorBottomRight, GDeviceRect(13, 15, 20, 20)}, {static_cast<ERectAnchor>(9), GDeviceRect(10, 10, 20, 20)},
    };
    for (const DeviceCase& c : deviceCases)
    {
        GDeviceRect d(10, 10, 20, 20);
        d.Resize(3, 5, c.anchor);
        EXPECT_EQ(d, c.expected) << c.anchor;
    }
}

TEST(Geometry, FitsAndCentres)
{
    const GRealRect bounds(0, 0, 10, 10);
    EXPECT_EQ(GRealRect(-2, 8, 1, 12).FitRectInsideRect(bounds), GRealRect(0, 6, 3, 10));
    // Larger than the bounds: the right and bottom edges end on the bounds.
    EXPECT_EQ(GRealRect(-5, -5, 15, 15).FitRectInsideRect(bounds), GRealRect(-10, -10, 10, 10));
    const SRealPoint p = bounds.FitPointInsideRect(SRealPoint(-1, 11));
    EXPECT_DOUBLE_EQ(p.x, 0);
    EXPECT_DOUBLE_EQ(p.y, 10);
    const SRealPoint q = GRealRect(10, 10, 0, 0).FitPointInsideRect(SRealPoint(5, 5));
    EXPECT_DOUBLE_EQ(q.x, 0);  // inverted: the right edge wins

    ExpectRect(GRealRect(0, 0, 12, 10).ResizeAndCenterInsideRect(GRealRect(50, 50, 52, 51), GRealRect(1, 1, 1, 1)),
               1, 2.5, 11, 7.5);
    ExpectRect(GRealRect(0, 0, 10, 10).ResizeAndCenterInsideRect(GRealRect(0, 0, 1, 2), GRealRect()), 2.5, 0, 7.5,
               10);
}

TEST(Geometry, PointsAndSegments)
{
    EXPECT_DOUBLE_EQ(SRealPoint(0, 0).GetDistanceFromPoint(SRealPoint(3, 4)), 5);
    const SRealPoint mid = SRealPoint::Midpoint(SRealPoint(1, 2), SRealPoint(3, 6));
    EXPECT_DOUBLE_EQ(mid.x, 2);
    EXPECT_DOUBLE_EQ(mid.y, 4);
    // Beyond b the nearest point is b itself.
    EXPECT_DOUBLE_EQ(SRealPoint::DistanceToSegmentFromPoint(SRealPoint(0, 0), SRealPoint(2, 0), SRealPoint(3, 4)),
                     std::sqrt(17.0));
    EXPECT_DOUBLE_EQ(SRealPoint::DistanceToSegmentFromPoint(SRealPoint(0, 0), SRealPoint(2, 0), SRealPoint(1, -3)), 3);
    EXPECT_DOUBLE_EQ(SRealPoint::DistanceToSegmentFromPoint(SRealPoint(0, 0), SRealPoint(2, 0), SRealPoint(-3, 4)), 5);

    // Caught from the log rather than the alternative destination, which would stay installed
    // for every later test of this program.
    cppstring trace;
    {
        GraphoniTest::TraceCapture log;
        EXPECT_TRUE(std::isnan(SRealPoint::DistanceToSegmentFromPoint(SRealPoint(1, 1), SRealPoint(1, 1), SRealPoint())));
        trace = log.All();
    }
    EXPECT_NE(trace.find(L"Warning: invalid parameters."), cppstring::npos);
    EXPECT_EQ(trace.find(L"Warning", trace.find(L"Warning") + 1), cppstring::npos);

    SRealPoint moved(1, 1);
    moved.Offset(SRealPoint(0.5, -1));
    EXPECT_DOUBLE_EQ(moved.x, 1.5);
    EXPECT_DOUBLE_EQ(moved.y, 0);
    EXPECT_DOUBLE_EQ(GXPaddingValue(0.25), 0.25);
}

TEST(Geometry, DeviceRectTextFormReadsBack)
{
    std::wostringstream out;
    out << GDeviceRect(1, 2, 3, 4);
    EXPECT_EQ(out.str(), L"1 2 3 4");
    std::wistringstream in(L"  -1\t2\n3   4");
    GDeviceRect read;
    in >> read;
    EXPECT_EQ(read, GDeviceRect(-1, 2, 3, 4));
}
}  // namespace
}  // namespace InGeometryTest
