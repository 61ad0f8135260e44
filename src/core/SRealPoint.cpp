#include "core/SRealPoint.h"

#include <cmath>
#include <limits>

#include "core/GUtils.h"
#include "core/GRealRect.h"

double SRealPoint::GetDistanceFromPoint(const SRealPoint& p) const
{
    const double dx = x - p.x;
    const double dy = y - p.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool SRealPoint::IsInsideRect(const GRealRect& rect) const { return rect.IsInside(*this); }

SRealPoint SRealPoint::Midpoint(const SRealPoint& a, const SRealPoint& b)
{
    return SRealPoint((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
}

double SRealPoint::DistanceToSegmentFromPoint(const SRealPoint& a, const SRealPoint& b, const SRealPoint& p)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    if (dx == 0.0 && dy == 0.0)
    {
        GSTD_TRACE(cppstring(L"Warning: invalid parameters."));
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    SRealPoint nearest;
    if (t < 0.0)
        nearest = a;
    else if (t > 1.0)
        nearest = b;
    else
        nearest = SRealPoint(a.x + t * dx, a.y + t * dy);
    return nearest.GetDistanceFromPoint(p);
}
