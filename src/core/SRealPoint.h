#pragma once

class GRealRect;

// A point in logical units (inches on the page), y growing downwards.
struct SRealPoint
{
    double x = 0.0;
    double y = 0.0;

    SRealPoint() = default;
    SRealPoint(double inX, double inY) : x(inX), y(inY) {}

    void SetPoint(double inX, double inY)
    {
        x = inX;
        y = inY;
    }
    void Offset(const double& dx, const double& dy)
    {
        x += dx;
        y += dy;
    }
    void Offset(const SRealPoint& delta) { Offset(delta.x, delta.y); }

    double GetDistanceFromPoint(const SRealPoint& p) const;
    bool IsInsideRect(const GRealRect& rect) const;

    static SRealPoint Midpoint(const SRealPoint& a, const SRealPoint& b);
    // The distance from p to the segment a-b; NaN (with a trace) when a and b coincide.
    static double DistanceToSegmentFromPoint(const SRealPoint& a, const SRealPoint& b, const SRealPoint& p);
};
