#pragma once

// A point in logical units.
struct SRealPoint
{
    double x = 0.0;
    double y = 0.0;

    SRealPoint() = default;
    SRealPoint(double inX, double inY) : x(inX), y(inY) {}
};
