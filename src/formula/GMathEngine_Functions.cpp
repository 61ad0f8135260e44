#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "core/GUtils.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeNode.h"
#include "formula/GTreeValue.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// The calculation functions that work entry by entry: one argument, two paired arguments, and
// the logic functions. Invalid entries (NaN, infinities) stand for empty cells and give NaN.

void GMathEngine::ReportArgumentError(const wchar_t* templateKey, const wchar_t* ordinalKey, const wchar_t* functionKey)
{
    cppstring text = QLBResourceStrings::StringValueForKey(templateKey);
    text = GTextUtils::StringReplace(text, QLBResourceStrings::StringValueForKey(L"IDSX_WRONG_ARGUMENT_NUMBER_SUB"),
                                     QLBResourceStrings::StringValueForKey(ordinalKey));
    text = GTextUtils::StringReplace(text, QLBResourceStrings::StringValueForKey(L"IDSX_WRONG_ARGUMENT_SUB"),
                                     QLBResourceStrings::StringValueForKey(functionKey));
    GTreeNode::SetError(text);
}

namespace
{
using GRealNumbers::kNaN;

using GRealNumbers::IsValid;

template <typename F>
GTreeValue Each(const GTreeValue& a, F f)
{
    GTreeValue result;
    if (a.IsReal())
    {
        result.SetValue(f(a.m_fReal));
        return result;
    }
    const std::size_t n = a.m_vfVector.size();
    result.m_vfVector.resize(n);
    const double* in = a.m_vfVector.data();
    double* out = result.m_vfVector.data();
    for (std::size_t i = 0; i < n; ++i)
        out[i] = f(in[i]);
    result.m_bIsReal = false;
    return result;
}

// Reals and columns paired as the arithmetic pairs them: a column with a column as long as the
// shorter.
template <typename F>
GTreeValue Paired(const GTreeValue& a, const GTreeValue& b, F f)
{
    GTreeValue result(kNaN);
    if (a.IsReal() && b.IsReal())
    {
        result.SetValue(f(a.m_fReal, b.m_fReal));
        return result;
    }
    std::vector<double>& out = result.m_vfVector;
    if (a.IsReal())
        for (double w : b.m_vfVector)
            out.push_back(f(a.m_fReal, w));
    else if (b.IsReal())
        for (double v : a.m_vfVector)
            out.push_back(f(v, b.m_fReal));
    else
        for (std::size_t i = 0; i < std::min(a.m_vfVector.size(), b.m_vfVector.size()); ++i)
            out.push_back(f(a.m_vfVector[i], b.m_vfVector[i]));
    result.m_bIsReal = false;
    return result;
}

double Angle(double t) { return GMathEngine::kbRadians.load(std::memory_order_relaxed) ? t : (180.0 * t) / std::numbers::pi; }

// A logic entry is true only when exactly 1 and false only when exactly 0.
bool IsTruth(double x) { return x == 0.0 || x == 1.0; }

template <typename F>
GTreeValue Logic(const GTreeValue& a, const GTreeValue& b, const wchar_t* functionKey, F table)
{
    GTreeValue result;
    if (a.IsReal())
    {
        GMathEngine::ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_FIRST", functionKey);
        return result;
    }
    if (b.IsReal())
    {
        GMathEngine::ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_SECOND_NUM", functionKey);
        return result;
    }
    result.m_bIsReal = false;
    const std::size_t n = std::max(a.m_vfVector.size(), b.m_vfVector.size());
    for (std::size_t i = 0; i < n; ++i)
    {
        if (i >= a.m_vfVector.size() || i >= b.m_vfVector.size())
        {
            result.m_vfVector.push_back(kNaN);
            continue;
        }
        const double x = a.m_vfVector[i];
        const double y = b.m_vfVector[i];
        const bool known = IsValid(x) && IsValid(y) && IsTruth(x) && IsTruth(y);
        result.m_vfVector.push_back(known ? (table(x == 1.0, y == 1.0) ? 1.0 : 0.0) : kNaN);
    }
    return result;
}

template <bool Smaller>
GTreeValue Extreme(const GTreeValue& a, const GTreeValue& b, const wchar_t* functionKey)
{
    GTreeValue result(kNaN);
    if (a.IsReal())
    {
        GMathEngine::ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_FIRST", functionKey);
        return result;
    }
    // The first argument's entry wins a tie; a NaN real second argument passes every entry.
    auto pick = [](double x, double y) { return (Smaller ? y < x : x < y) ? y : x; };
    if (b.IsReal())
    {
        for (double x : a.m_vfVector)
            result.m_vfVector.push_back(IsValid(x) ? pick(x, b.m_fReal) : kNaN);
    }
    else
    {
        for (std::size_t i = 0; i < std::min(a.m_vfVector.size(), b.m_vfVector.size()); ++i)
        {
            const double x = a.m_vfVector[i];
            const double y = b.m_vfVector[i];
            result.m_vfVector.push_back(IsValid(x) && IsValid(y) ? pick(x, y) : kNaN);
        }
    }
    result.m_bIsReal = false;
    return result;
}
// The entry functions of the calculation functions that work entry by entry.
double SqrtEntry(double x) { return IsValid(x) && x >= 0.0 ? std::sqrt(x) : kNaN; }
double AbsEntry(double x) { return IsValid(x) ? std::fabs(x) : kNaN; }
double LnEntry(double x) { return IsValid(x) && x > 0.0 ? std::log(x) : kNaN; }
// An overflow gives +infinity, which goes into the result.
double ExpEntry(double x) { return IsValid(x) ? std::exp(x) : kNaN; }
double LogEntry(double x) { return IsValid(x) && x > 0.0 ? std::log10(x) : kNaN; }
double CeilingEntry(double x) { return IsValid(x) ? std::ceil(x) : kNaN; }
double FloorEntry(double x) { return IsValid(x) ? std::floor(x) : kNaN; }
// Halves go up, toward +infinity.
double RoundEntry(double x) { return IsValid(x) ? std::floor(x + 0.5) : kNaN; }
// Invalid entries pass unchanged.
double IntegerEntry(double x) { return IsValid(x) ? (x > 0.0 ? std::floor(x) : -std::floor(std::fabs(x))) : x; }
double PowEntry(double b, double e) { return IsValid(b) && IsValid(e) ? std::pow(b, e) : kNaN; }
}  // namespace

GMathEngine::EntryFunction GMathEngine::GetEntryFunction(int nodeType)
{
    switch (nodeType)
    {
    case kNodeSin: return r_sin;
    case kNodeCos: return r_cos;
    case kNodeTan: return r_tan;
    case kNodeAsin: return r_asin;
    case kNodeAcos: return r_acos;
    case kNodeAtan: return r_atan;
    case kNodeSinh: return r_sinh;
    case kNodeCosh: return r_cosh;
    case kNodeTanh: return r_tanh;
    case kNodeSqrt: return SqrtEntry;
    case kNodeAbs: return AbsEntry;
    case kNodeLn: return LnEntry;
    case kNodeExp: return ExpEntry;
    case kNodeLog: return LogEntry;
    case kNodeCeil: return CeilingEntry;
    case kNodeFloor: return FloorEntry;
    case kNodeRound: return RoundEntry;
    case kNodeInteger: return IntegerEntry;
    default: return nullptr;
    }
}

// The remainder takes the sign of the divisor.
double GMathEngine::mod(double a, double b) { return IsValid(a) && IsValid(b) && b != 0.0 ? a - std::floor(a / b) * b : kNaN; }

GTreeValue GMathEngine::tv_trig(const GTreeValue& a, double (*f)(double)) { return Each(a, f); }

GMathEngine::PairedEntryFunction GMathEngine::GetPairedEntryFunction(int nodeType)
{
    switch (nodeType)
    {
    case kNodePower: return PowEntry;
    case kNodeModulo: return mod;
    default: return nullptr;
    }
}

GTreeValue GMathEngine::tv_sin(const GTreeValue& a) { return tv_trig(a, r_sin); }
GTreeValue GMathEngine::tv_cos(const GTreeValue& a) { return tv_trig(a, r_cos); }
GTreeValue GMathEngine::tv_tan(const GTreeValue& a) { return tv_trig(a, r_tan); }
GTreeValue GMathEngine::tv_asin(const GTreeValue& a) { return tv_trig(a, r_asin); }
GTreeValue GMathEngine::tv_acos(const GTreeValue& a) { return tv_trig(a, r_acos); }
GTreeValue GMathEngine::tv_atan(const GTreeValue& a) { return tv_trig(a, r_atan); }
GTreeValue GMathEngine::tv_sinh(const GTreeValue& a) { return tv_trig(a, r_sinh); }
GTreeValue GMathEngine::tv_cosh(const GTreeValue& a) { return tv_trig(a, r_cosh); }
GTreeValue GMathEngine::tv_tanh(const GTreeValue& a) { return tv_trig(a, r_tanh); }
GTreeValue GMathEngine::tv_sqrt(const GTreeValue& a) { return Each(a, SqrtEntry); }
GTreeValue GMathEngine::tv_abs(const GTreeValue& a) { return Each(a, AbsEntry); }
GTreeValue GMathEngine::tv_ln(const GTreeValue& a) { return Each(a, LnEntry); }
GTreeValue GMathEngine::tv_exp(const GTreeValue& a) { return Each(a, ExpEntry); }
GTreeValue GMathEngine::tv_log(const GTreeValue& a) { return Each(a, LogEntry); }
GTreeValue GMathEngine::tv_ceiling(const GTreeValue& a) { return Each(a, CeilingEntry); }
GTreeValue GMathEngine::tv_floor(const GTreeValue& a) { return Each(a, FloorEntry); }
GTreeValue GMathEngine::tv_round(const GTreeValue& a) { return Each(a, RoundEntry); }
GTreeValue GMathEngine::tv_integer(const GTreeValue& a) { return Each(a, IntegerEntry); }
GTreeValue GMathEngine::tv_pow(const GTreeValue& base, const GTreeValue& exponent) { return Paired(base, exponent, PowEntry); }
GTreeValue GMathEngine::tv_modulo(const GTreeValue& a, const GTreeValue& b) { return Paired(a, b, mod); }

GTreeValue GMathEngine::tv_atan2(const GTreeValue& y, const GTreeValue& x)
{
    std::vector<double> ys;
    std::vector<double> xs;
    if (y.IsReal() && x.IsReal())
    {
        ys = {y.m_fReal};
        xs = {x.m_fReal};
    }
    else if (y.IsReal())
    {
        xs = x.m_vfVector;
        ys.assign(xs.size(), y.m_fReal);
    }
    else if (x.IsReal())
    {
        ys = y.m_vfVector;
        xs.assign(ys.size(), x.m_fReal);
    }
    else
    {
        ys = y.m_vfVector;
        xs = x.m_vfVector;
        const std::size_t n = std::max(ys.size(), xs.size());
        ys.resize(n, kNaN);
        xs.resize(n, kNaN);
    }
    GTreeValue result;
    if (ys.size() == 1)
    {
        result.SetValue(IsValid(ys[0]) && IsValid(xs[0]) ? Angle(std::atan2(ys[0], xs[0])) : kNaN);
        return result;
    }
    for (std::size_t i = 0; i < ys.size(); ++i)
    {
        const double b = ys[i];
        const double a = xs[i];
        if (!IsValid(b) || !IsValid(a) || a == 0.0)
        {
            result.m_vfVector.push_back(kNaN);
            continue;
        }
        double t = std::atan(std::fabs(b / a));
        if (b > 0.0 && a < 0.0)
            t = std::numbers::pi - t;
        else if (b < 0.0 && a < 0.0)
            t = t - std::numbers::pi;
        else if (b < 0.0 && a > 0.0)
            t = -t;
        else if (b == 0.0 && a < 0.0)
            t = std::signbit(b) ? -std::numbers::pi : std::numbers::pi;
        result.m_vfVector.push_back(Angle(t));
    }
    result.m_bIsReal = false;
    return result;
}

GTreeValue GMathEngine::tv_min2(const GTreeValue& a, const GTreeValue& b) { return Extreme<true>(a, b, L"IDSX_min2"); }
GTreeValue GMathEngine::tv_max2(const GTreeValue& a, const GTreeValue& b) { return Extreme<false>(a, b, L"IDSX_max2"); }

GTreeValue GMathEngine::tv_AND(const GTreeValue& a, const GTreeValue& b)
{
    return Logic(a, b, L"IDSX_AND", [](bool x, bool y) { return x && y; });
}

GTreeValue GMathEngine::tv_OR(const GTreeValue& a, const GTreeValue& b)
{
    return Logic(a, b, L"IDSX_OR", [](bool x, bool y) { return x || y; });
}

GTreeValue GMathEngine::tv_XOR(const GTreeValue& a, const GTreeValue& b)
{
    return Logic(a, b, L"IDSX_XOR", [](bool x, bool y) { return x != y; });
}

GTreeValue GMathEngine::tv_NOT(const GTreeValue& a)
{
    GTreeValue result;
    if (a.IsReal())
    {
        GMathEngine::ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_FIRST", L"IDSX_NOT");
        return result;
    }
    result.m_bIsReal = false;
    for (double x : a.m_vfVector)
        result.m_vfVector.push_back(!IsValid(x) ? kNaN : x == 1.0 ? 0.0 : x == 0.0 ? 1.0 : kNaN);
    return result;
}

GTreeValue GMathEngine::tv_TTest(const GTreeValue&, const GTreeValue&, const GTreeValue&, const GTreeValue&)
{
    return GTreeValue(0.0);
}
