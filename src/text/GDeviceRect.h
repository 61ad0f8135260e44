#pragma once

#include <cstdint>
#include <cstdlib>
#include <istream>
#include <ostream>

#include "text/GXGeometry.h"
#include "text/SDevicePoint.h"

// A rectangle in whole device pixels, stored top, left, bottom, right; constructors and setters
// take left, top, right, bottom.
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
    // The 64-bit coordinates are narrowed to the stored 32 bits.
    void SetRect(const SDevicePoint& topLeft, const SDevicePoint& bottomRight)
    {
        SetRect(static_cast<std::int32_t>(topLeft.x), static_cast<std::int32_t>(topLeft.y),
                static_cast<std::int32_t>(bottomRight.x), static_cast<std::int32_t>(bottomRight.y));
    }
    void assign(const GDeviceRect& other) { *this = other; }

    std::int32_t Width() const { return std::abs(right_ - left_); }
    std::int32_t Height() const { return std::abs(bottom_ - top_); }
    bool IsEmpty() const { return top_ == bottom_ || left_ == right_; }

    void Normalize();
    void Offset(std::int32_t dx, std::int32_t dy);
    void Scale(double sx, double sy);
    void Resize(std::int32_t dx, std::int32_t dy, ERectAnchor anchor);
    bool IsInside(GDeviceRect container) const;
    bool IsInside(SDevicePoint point) const;
    GDeviceRect Union(GDeviceRect other) const;
    // Touching edges count as intersecting; an empty rectangle intersects nothing.
    bool Intersects(const GDeviceRect* other) const;
    SDevicePoint TopLeft() const { return SDevicePoint(left_, top_); }
    SDevicePoint BottomRight() const { return SDevicePoint(right_, bottom_); }

    std::int32_t top_ = 0;
    std::int32_t left_ = 0;
    std::int32_t bottom_ = 0;
    std::int32_t right_ = 0;
};

bool operator==(const GDeviceRect& a, const GDeviceRect& b);
bool operator!=(const GDeviceRect& a, const GDeviceRect& b);

// The text form preferences keep: left, top, right and bottom as decimal integers, separated by
// the IDSX_SPACE text; the reader takes four integers in that order.
std::wostream& operator<<(std::wostream& stream, const GDeviceRect& rect);
std::wistream& operator>>(std::wistream& stream, GDeviceRect& rect);
