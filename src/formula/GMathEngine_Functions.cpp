#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "formula/GMathEngine.h"
#include "formula/GTreeValue.h"

// The calculation functions that work entry by entry, and the column statistics. Entries that
// are not valid numbers, and arguments outside a function's domain, give NaN.

namespace
{
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

template <typename F>
GTreeValue Each(const GTreeValue& a, F f)
{
    GTreeValue result;
    if (a.IsReal())
    {
        result.m_fReal = f(a.m_fReal);
        return result;
    }
    result.m_bIsReal = false;
    result.m_vfVector.reserve(a.m_vfVector.size());
    for (double v : a.m_vfVector)
        result.m_vfVector.push_back(f(v));
    return result;
}

// Two arguments, as the arithmetic operators pair them.
template <typename F>
GTreeValue Pair(const GTreeValue& a, const GTreeValue& b, F f)
{
    GTreeValue result;
    if (a.IsReal() && b.IsReal())
    {
        result.m_fReal = f(a.m_fReal, b.m_fReal);
        return result;
    }
    result.m_bIsReal = false;
    if (a.IsReal())
        for (double w : b.m_vfVector)
            result.m_vfVector.push_back(f(a.m_fReal, w));
    else if (b.IsReal())
        for (double v : a.m_vfVector)
            result.m_vfVector.push_back(f(v, b.m_fReal));
    else
        for (std::size_t i = 0; i < std::min(a.m_vfVector.size(), b.m_vfVector.size()); ++i)
            result.m_vfVector.push_back(f(a.m_vfVector[i], b.m_vfVector[i]));
    return result;
}

double Finite(double x) { return std::isfinite(x) ? x : kNaN; }

std::vector<double> ValidEntries(const GTreeValue& a)
{
    std::vector<double> valid;
    if (a.IsReal())
    {
        if (std::isfinite(a.m_fReal))
            valid.push_back(a.m_fReal);
        return valid;
    }
    for (double v : a.m_vfVector)
        if (std::isfinite(v))
            valid.push_back(v);
    return valid;
}

double Truth(double x) { return std::isnan(x) ? kNaN : (x != 0.0 ? 1.0 : 0.0); }
}  // namespace

GTreeValue GMathEngine::tv_pow(const GTreeValue& base, const GTreeValue& exponent)
{
    return Pair(base, exponent, [](double b, double e) { return Finite(std::pow(b, e)); });
}

GTreeValue GMathEngine::tv_sin(const GTreeValue& a) { return Each(a, r_sin); }
GTreeValue GMathEngine::tv_cos(const GTreeValue& a) { return Each(a, r_cos); }
GTreeValue GMathEngine::tv_tan(const GTreeValue& a) { return Each(a, r_tan); }
GTreeValue GMathEngine::tv_asin(const GTreeValue& a) { return Each(a, r_asin); }
GTreeValue GMathEngine::tv_acos(const GTreeValue& a) { return Each(a, r_acos); }
GTreeValue GMathEngine::tv_atan(const GTreeValue& a) { return Each(a, r_atan); }
GTreeValue GMathEngine::tv_sinh(const GTreeValue& a) { return Each(a, r_sinh); }
GTreeValue GMathEngine::tv_cosh(const GTreeValue& a) { return Each(a, r_cosh); }
GTreeValue GMathEngine::tv_tanh(const GTreeValue& a) { return Each(a, r_tanh); }

GTreeValue GMathEngine::tv_atan2(const GTreeValue& y, const GTreeValue& x)
{
    return Pair(y, x, [](double a, double b) {
        const double angle = std::atan2(a, b);
        return std::isfinite(a) && std::isfinite(b) ? (kbRadians ? angle : angle * 180.0 / M_PI) : kNaN;
    });
}

GTreeValue GMathEngine::tv_exp(const GTreeValue& a) { return Each(a, [](double x) { return Finite(std::exp(x)); }); }
GTreeValue GMathEngine::tv_ln(const GTreeValue& a)
{
    return Each(a, [](double x) { return x > 0.0 ? std::log(x) : kNaN; });
}
GTreeValue GMathEngine::tv_log(const GTreeValue& a)
{
    return Each(a, [](double x) { return x > 0.0 ? std::log10(x) : kNaN; });
}
GTreeValue GMathEngine::tv_sqrt(const GTreeValue& a)
{
    return Each(a, [](double x) { return x >= 0.0 ? std::sqrt(x) : kNaN; });
}
GTreeValue GMathEngine::tv_abs(const GTreeValue& a) { return Each(a, [](double x) { return Finite(std::fabs(x)); }); }
GTreeValue GMathEngine::tv_ceiling(const GTreeValue& a) { return Each(a, [](double x) { return Finite(std::ceil(x)); }); }
GTreeValue GMathEngine::tv_floor(const GTreeValue& a) { return Each(a, [](double x) { return Finite(std::floor(x)); }); }
GTreeValue GMathEngine::tv_round(const GTreeValue& a) { return Each(a, [](double x) { return Finite(std::round(x)); }); }
GTreeValue GMathEngine::tv_integer(const GTreeValue& a) { return Each(a, [](double x) { return Finite(std::trunc(x)); }); }

GTreeValue GMathEngine::tv_modulo(const GTreeValue& a, const GTreeValue& b)
{
    return Pair(a, b, [](double x, double y) { return y == 0.0 ? kNaN : Finite(std::fmod(x, y)); });
}

GTreeValue GMathEngine::tv_AND(const GTreeValue& a, const GTreeValue& b)
{
    return Pair(a, b, [](double x, double y) {
        return std::isnan(x) || std::isnan(y) ? kNaN : (Truth(x) * Truth(y));
    });
}

GTreeValue GMathEngine::tv_OR(const GTreeValue& a, const GTreeValue& b)
{
    return Pair(a, b, [](double x, double y) {
        return std::isnan(x) || std::isnan(y) ? kNaN : std::max(Truth(x), Truth(y));
    });
}

GTreeValue GMathEngine::tv_XOR(const GTreeValue& a, const GTreeValue& b)
{
    return Pair(a, b, [](double x, double y) {
        return std::isnan(x) || std::isnan(y) ? kNaN : (Truth(x) != Truth(y) ? 1.0 : 0.0);
    });
}

GTreeValue GMathEngine::tv_NOT(const GTreeValue& a)
{
    return Each(a, [](double x) { return std::isnan(x) ? kNaN : 1.0 - Truth(x); });
}

GTreeValue GMathEngine::tv_sum(const GTreeValue& a)
{
    double sum = 0.0;
    for (double v : ValidEntries(a))
        sum += v;
    return GTreeValue(sum);
}

GTreeValue GMathEngine::tv_mean(const GTreeValue& a)
{
    const std::vector<double> valid = ValidEntries(a);
    if (valid.empty())
        return GTreeValue(kNaN);
    double sum = 0.0;
    for (double v : valid)
        sum += v;
    return GTreeValue(sum / static_cast<double>(valid.size()));
}

GTreeValue GMathEngine::tv_median(const GTreeValue& a)
{
    std::vector<double> valid = ValidEntries(a);
    if (valid.empty())
        return GTreeValue(kNaN);
    std::sort(valid.begin(), valid.end());
    const std::size_t n = valid.size();
    return GTreeValue(n % 2 ? valid[n / 2] : (valid[n / 2 - 1] + valid[n / 2]) / 2.0);
}

GTreeValue GMathEngine::tv_numRows(const GTreeValue& a)
{
    return GTreeValue(a.IsReal() ? 1.0 : static_cast<double>(a.m_vfVector.size()));
}

GTreeValue GMathEngine::tv_TTest(const GTreeValue&, const GTreeValue&, const GTreeValue&, const GTreeValue&)
{
    return GTreeValue(0.0);
}
