#include <cmath>
#include <utility>

#include "gx/GXDrawingContext.h"
#include "gx/GXPoints.h"

namespace
{
using GXPoints::kPointsPerInch;
}

// Screen coordinates snap to whole points the way the system does it: in single precision,
// ties to even.
double GXDrawingContext::RoundForScreen(double value) const
{
    if (!IsDrawingToScreen())
        return value;
    return static_cast<double>(std::nearbyintf(static_cast<float>(value)));
}

SSystemPoint GXDrawingContext::OSConvertPointToSystemPoint(const SRealPoint& point) const
{
    return SSystemPoint{RoundForScreen(point.x * kPointsPerInch), RoundForScreen(point.y * kPointsPerInch)};
}

SSystemPoint GXDrawingContext::OSConvertPointToSystemPointInPoints(const SRealPoint& point) const
{
    return OSConvertPointToSystemPoint(point);
}

SSystemRect GXDrawingContext::OSConvertRectToSystemRect(const GRealRect& rect) const
{
    // Each value is rounded on its own: the width is not the difference of the rounded edges.
    return SSystemRect{RoundForScreen(rect.left_ * kPointsPerInch), RoundForScreen(rect.top_ * kPointsPerInch),
                       RoundForScreen((rect.right_ - rect.left_) * kPointsPerInch),
                       RoundForScreen((rect.bottom_ - rect.top_) * kPointsPerInch)};
}

SSystemRect GXDrawingContext::OSConvertRectToSystemRectInPoints(const GRealRect& rect) const
{
    return OSConvertRectToSystemRect(rect);
}

GRealRect GXDrawingContext::OSConvertRectToSystemRectAsRealRect(const GRealRect& rect) const
{
    const SSystemRect r = OSConvertRectToSystemRect(rect);
    return GRealRect(r.x, r.y, r.x + r.width, r.y + r.height);
}

double GXDrawingContext::OSConvertDistanceToSystemDistance(const double& distance) const
{
    return RoundForScreen(distance * kPointsPerInch);
}

double GXDrawingContext::OSConvertDistanceToSystemDistanceInPoints(const double& distance) const
{
    return OSConvertDistanceToSystemDistance(distance);
}

SRealPoint GXDrawingContext::OSConvertSystemPointToLogicalPoint(const SSystemPoint& point) const
{
    return SRealPoint(point.x / kPointsPerInch, point.y / kPointsPerInch);
}

GRealRect GXDrawingContext::OSConvertSystemRectToLogicalRect(const SSystemRect& rect) const
{
    const double left = rect.x / kPointsPerInch;
    const double top = rect.y / kPointsPerInch;
    return GRealRect(left, top, left + rect.width / kPointsPerInch, top + rect.height / kPointsPerInch);
}

double GXDrawingContext::OSConvertSystemDistanceToLogicalDistance(const double& distance) const
{
    return distance / kPointsPerInch;
}

bool GXDrawingContext::OSAreRectsSystemRectEqualSize(const GRealRect& a, const GRealRect& b) const
{
    // The smallest whole-point rectangle holding each one, as the system's integral rectangle.
    const auto integralSize = [](const SSystemRect& r, double* width, double* height)
    {
        double x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
        if (r.width < 0)
            std::swap(x0, x1);
        if (r.height < 0)
            std::swap(y0, y1);
        if (r.width == 0.0 || r.height == 0.0)
        {
            *width = 0.0;
            *height = 0.0;
            return;
        }
        *width = std::ceil(x1) - std::floor(x0);
        *height = std::ceil(y1) - std::floor(y0);
    };
    double aw = 0, ah = 0, bw = 0, bh = 0;
    integralSize(OSConvertRectToSystemRect(a), &aw, &ah);
    integralSize(OSConvertRectToSystemRect(b), &bw, &bh);
    return aw == bw && ah == bh;
}
