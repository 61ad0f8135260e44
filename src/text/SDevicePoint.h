#pragma once

#include <cstdint>

// A point in whole device pixels.
struct SDevicePoint
{
    std::int64_t x = 0;
    std::int64_t y = 0;

    SDevicePoint() = default;
    SDevicePoint(std::int64_t inX, std::int64_t inY) : x(inX), y(inY) {}
};

inline bool operator==(const SDevicePoint& a, const SDevicePoint& b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(const SDevicePoint& a, const SDevicePoint& b) { return !(a == b); }
