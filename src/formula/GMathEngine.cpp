#include "formula/GMathEngine.h"

#include <cmath>
#include <limits>
#include <numbers>

std::atomic<bool> GMathEngine::kbRadians{true};

namespace
{
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double AngleIn(double x) { return GMathEngine::kbRadians.load(std::memory_order_relaxed) ? x : x * std::numbers::pi / 180.0; }
double AngleOut(double y) { return GMathEngine::kbRadians.load(std::memory_order_relaxed) ? y : y * 180.0 / std::numbers::pi; }

template <double (*F)(double)>
double OfAngle(double x)
{
    return std::isfinite(x) ? F(AngleIn(x)) : kNaN;
}

template <double (*F)(double)>
double AngleOf(double x)
{
    return std::isfinite(x) ? AngleOut(F(x)) : kNaN;
}

double Sin(double x) { return std::sin(x); }
double Cos(double x) { return std::cos(x); }
double Tan(double x) { return std::tan(x); }
double Sinh(double x) { return std::sinh(x); }
double Cosh(double x) { return std::cosh(x); }
double Tanh(double x) { return std::tanh(x); }
double Asin(double x) { return std::asin(x); }
double Acos(double x) { return std::acos(x); }
double Atan(double x) { return std::atan(x); }
}  // namespace

double GMathEngine::r_sin(double x) { return OfAngle<Sin>(x); }
double GMathEngine::r_cos(double x) { return OfAngle<Cos>(x); }
double GMathEngine::r_tan(double x) { return OfAngle<Tan>(x); }
double GMathEngine::r_sinh(double x) { return OfAngle<Sinh>(x); }
double GMathEngine::r_cosh(double x) { return OfAngle<Cosh>(x); }
double GMathEngine::r_tanh(double x) { return OfAngle<Tanh>(x); }
double GMathEngine::r_asin(double x) { return AngleOf<Asin>(x); }
double GMathEngine::r_acos(double x) { return AngleOf<Acos>(x); }
double GMathEngine::r_atan(double x) { return AngleOf<Atan>(x); }
