#pragma once

// A rectangle in logical units, stored top, left, bottom, right.
class GRealRect
{
public:
    GRealRect() = default;
    GRealRect(double left, double top, double right, double bottom)
        : top_(top), left_(left), bottom_(bottom), right_(right)
    {
    }

    double top_ = 0.0;
    double left_ = 0.0;
    double bottom_ = 0.0;
    double right_ = 0.0;
};
