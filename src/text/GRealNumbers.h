#pragma once

#include <cmath>

// The range of reals the program holds, shared by the number texts and the core's number helpers
// (GUtils::kRealMin, GUtils::RestrictReal ... are these).
namespace GRealNumbers
{
// The smallest magnitude treated as different from zero, and the largest a value may have.
inline constexpr double kRealMin = 1.1e-99;
inline constexpr double kRealMax = 1e99;

// Finite: neither NaN nor an infinity.
inline bool IsValid(double x) { return std::isfinite(x); }

// Clamped to +-kRealMax; a non-zero magnitude below kRealMin becomes +kRealMin, so tiny values of
// either sign never read as zero. Zero and NaN pass unchanged.
inline double Restrict(double x)
{
    if (x > kRealMax)
        return kRealMax;
    if (x < -kRealMax)
        return -kRealMax;
    if (x != 0.0 && x < kRealMin && x > -kRealMin)
        return kRealMin;
    return x;
}
}  // namespace GRealNumbers
