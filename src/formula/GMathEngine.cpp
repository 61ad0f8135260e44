#include "formula/GMathEngine.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "text/GRealNumbers.h"

std::atomic<bool> GMathEngine::kbRadians{true};

namespace
{
using GRealNumbers::kNaN;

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

double GMathEngine::r_trig(double x, double (*f)(double))
{
    if (!std::isfinite(x))
        return kNaN;
    if (!kbRadians.load(std::memory_order_relaxed))
        x = (std::numbers::pi * x) / 180.0;
    return f(x);
}

double GMathEngine::r_arc_trig(double x, double (*f)(double))
{
    if (!std::isfinite(x))
        return kNaN;
    double y = f(x);
    if (!kbRadians.load(std::memory_order_relaxed))
        y = (180.0 * y) / std::numbers::pi;
    return y;
}

double GMathEngine::r_sin(double x) { return r_trig(x, Sin); }
double GMathEngine::r_cos(double x) { return r_trig(x, Cos); }
double GMathEngine::r_tan(double x) { return r_trig(x, Tan); }
double GMathEngine::r_sinh(double x) { return r_trig(x, Sinh); }
double GMathEngine::r_cosh(double x) { return r_trig(x, Cosh); }
double GMathEngine::r_tanh(double x) { return r_trig(x, Tanh); }
double GMathEngine::r_asin(double x) { return r_arc_trig(x, Asin); }
double GMathEngine::r_acos(double x) { return r_arc_trig(x, Acos); }
double GMathEngine::r_atan(double x) { return r_arc_trig(x, Atan); }
