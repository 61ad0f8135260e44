#pragma once

#include "text/GXGeometry.h"
#include "core/SRealPoint.h"

// A rectangle in logical units, stored top, left, bottom, right; every constructor and setter
// takes left, top, right, bottom. Nothing keeps it normalised: call Normalize where order matters.
class GRealRect
{
public:
    GRealRect() = default;
    GRealRect(double left, double top, double right, double bottom)
        : top_(top), left_(left), bottom_(bottom), right_(right)
    {
    }
    GRealRect(const SRealPoint& topLeft, const SRealPoint& bottomRight)
        : GRealRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y)
    {
    }

    void SetRect(double left, double top, double right, double bottom)
    {
        top_ = top;
        left_ = left;
        bottom_ = bottom;
        right_ = right;
    }
    void SetRect(const SRealPoint& topLeft, const SRealPoint& bottomRight)
    {
        SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    }
    void assign(const GRealRect& other) { *this = other; }
    void DoEmpty() { SetRect(0.0, 0.0, 0.0, 0.0); }
    void SetSize(double width, double height)
    {
        right_ = left_ + width;
        bottom_ = top_ + height;
    }

    double Width() const;
    double Height() const;
    bool IsEmpty() const { return top_ == bottom_ || left_ == right_; }

    void Normalize();
    void Offset(double dx, double dy);
    void Offset(const SRealPoint& delta) { Offset(delta.x, delta.y); }
    void Scale(double sx, double sy);
    void ScaleFromOrigin(double sx, double sy);
    void IndentByMargin(double margin);
    void IndentByMargin(const GRealRect& margins);

    GRealRect Intersect(GRealRect other) const;
    bool IsIntersects(const GRealRect* other) const;
    GRealRect Union(GRealRect other) const;
    bool IsInside(GRealRect container) const;
    bool IsInside(const SRealPoint& point) const;
    SRealPoint Subtract(const GRealRect& other) const;
    SRealPoint Center() const;
    SRealPoint TopLeft() const { return SRealPoint(left_, top_); }
    SRealPoint BottomRight() const { return SRealPoint(right_, bottom_); }

    GRealRect FitRectInsideRect(const GRealRect& bounds) const;
    SRealPoint FitPointInsideRect(SRealPoint p) const;
    GRealRect ResizeAndCenterInsideRect(GRealRect content, GRealRect margins) const;

    void Resize(double dx, double dy, ERectAnchor anchor, double minWidth, double minHeight, bool keepProportion);
    void Resize(double dx, double dy, ERectAnchor anchor, bool keepProportion)
    {
        Resize(dx, dy, anchor, 0.0, 0.0, keepProportion);
    }
    void Resize(const SRealPoint& delta, ERectAnchor anchor, const SRealPoint& minSize, bool keepProportion)
    {
        Resize(delta.x, delta.y, anchor, minSize.x, minSize.y, keepProportion);
    }

    double top_ = 0.0;
    double left_ = 0.0;
    double bottom_ = 0.0;
    double right_ = 0.0;
};

// All four edges exactly equal.
bool operator==(const GRealRect& a, const GRealRect& b);
bool operator!=(const GRealRect& a, const GRealRect& b);
