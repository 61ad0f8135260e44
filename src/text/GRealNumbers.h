#pragma once

#include <cmath>
#include <limits>
#include <numbers>

// The range of reals the program holds, shared by the number texts and the core's number helpers
// (GUtils::kRealMin, GUtils::RestrictReal ... are these).
namespace GRealNumbers
{
// The smallest magnitude treated as different from zero, and the largest a value may have.
inline constexpr double kRealMin = 1.1e-99;
inline constexpr double kRealMax = 1e99;

// Written once for every file that needs them: a file's own copy would clash with another's when
// the build compiles them together in one unity batch.
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kPi = std::numbers::pi;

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
