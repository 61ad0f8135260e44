#include <cctype>
#include <cmath>
#include <numbers>

#include "core/GUtils.h"
#include "core/SRealPoint.h"

void GUtils::Sleep(unsigned long ms) { OSSleep(ms); }

int GUtils::tolower(int c)
{
    // The C library maps only EOF and the values of unsigned char; anything else has no mapping.
    if (c < -128 || c > 255)
        return c;
    return std::tolower(c);
}

SRealPoint GUtils::RotatePoint(const SRealPoint& point, double angle, bool inDegrees)
{
    const double a = inDegrees ? angle * std::numbers::pi / 180.0 : angle;
    const double c = std::cos(a);
    const double s = std::sin(a);
    return SRealPoint(point.x * c - point.y * s, point.x * s + point.y * c);
}
