#include "core/GUtils.h"

bool GUtils::IsBetween(double bound1, double value, double bound2)
{
    // Broken values never exclude anything.
    if (!OSIsValidNumber(bound1) || !OSIsValidNumber(value) || !OSIsValidNumber(bound2))
        return true;
    if (bound1 <= bound2)
        return bound1 <= value && value <= bound2;
    return bound1 >= value && value >= bound2;
}

double GUtils::RestrictReal(double x)
{
    if (x > kRealMax)
        return kRealMax;
    if (x < -kRealMax)
        return -kRealMax;
    // Tiny values of either sign become the positive limit, so they never read as zero.
    if (x != 0.0 && x < kRealMin && x > -kRealMin)
        return kRealMin;
    return x;
}

bool GUtils::RealEquivalence(double tolerance, double reference, double value)
{
    return reference - tolerance < value && value < reference + tolerance;
}
