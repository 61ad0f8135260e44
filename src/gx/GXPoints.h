#pragma once

// Page geometry is in points; the printer and screens work in inches.
namespace GXPoints
{
inline constexpr double kPointsPerInch = 72.0;
}  // namespace GXPoints
