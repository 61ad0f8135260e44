#pragma once

#include <cstdint>
#include <cstdlib>
#include <istream>
#include <ostream>

// A rectangle in device units, stored top, left, bottom, right.
class GDeviceRect
{
public:
    GDeviceRect() = default;
    GDeviceRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
    {
        SetRect(left, top, right, bottom);
    }

    void SetRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
    {
        top_ = top;
        left_ = left;
        bottom_ = bottom;
        right_ = right;
    }

    std::int32_t Width() const { return std::abs(right_ - left_); }
    std::int32_t Height() const { return std::abs(bottom_ - top_); }

    std::int32_t top_ = 0;
    std::int32_t left_ = 0;
    std::int32_t bottom_ = 0;
    std::int32_t right_ = 0;
};

// The text form preferences keep: left, top, right and bottom as decimal integers, separated by
// the IDSX_SPACE text; the reader takes four integers in that order.
std::wostream& operator<<(std::wostream& stream, const GDeviceRect& rect);
std::wistream& operator>>(std::wistream& stream, GDeviceRect& rect);
