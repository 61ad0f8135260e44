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

double GUtils::RestrictReal(double x) { return GRealNumbers::Restrict(x); }

bool GUtils::RealEquivalence(double tolerance, double reference, double value)
{
    return reference - tolerance < value && value < reference + tolerance;
}
