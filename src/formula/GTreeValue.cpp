#include "formula/GTreeValue.h"

#include <algorithm>
#include <limits>

namespace
{
template <typename Op>
GTreeValue Combine(const GTreeValue& left, const GTreeValue& right, Op op)
{
    GTreeValue result;
    if (left.IsReal() && right.IsReal())
    {
        result.m_fReal = op(left.m_fReal, right.m_fReal);
        return result;
    }
    result.m_bIsReal = false;
    std::vector<double>& out = result.m_vfVector;
    if (left.IsReal())
    {
        out.reserve(right.m_vfVector.size());
        for (double w : right.m_vfVector)
            out.push_back(op(left.m_fReal, w));
    }
    else if (right.IsReal())
    {
        out.reserve(left.m_vfVector.size());
        for (double v : left.m_vfVector)
            out.push_back(op(v, right.m_fReal));
    }
    else
    {
        const std::size_t n = std::min(left.m_vfVector.size(), right.m_vfVector.size());
        out.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            out.push_back(op(left.m_vfVector[i], right.m_vfVector[i]));
    }
    return result;
}

double Quotient(double a, double b)
{
    // A zero divisor gives no number rather than an infinity.
    return b == 0.0 ? std::numeric_limits<double>::quiet_NaN() : a / b;
}
}  // namespace

GTreeValue GTreeValue::operator+(const GTreeValue& right) const
{
    if (IsStringVector() && right.IsStringVector() && !IsReal() && !right.IsReal())
    {
        GTreeValue result;
        result.m_bIsReal = false;
        result.m_bIsStringVector = true;
        const std::size_t n = std::max(m_vsStringVector.size(), right.m_vsStringVector.size());
        result.m_vsStringVector.resize(n);
        for (std::size_t i = 0; i < n; ++i)
        {
            if (i < m_vsStringVector.size())
                result.m_vsStringVector[i] = m_vsStringVector[i];
            if (i < right.m_vsStringVector.size())
                result.m_vsStringVector[i] += right.m_vsStringVector[i];
        }
        return result;
    }
    return Combine(*this, right, [](double a, double b) { return a + b; });
}

GTreeValue GTreeValue::operator-(const GTreeValue& right) const
{
    return Combine(*this, right, [](double a, double b) { return a - b; });
}

GTreeValue GTreeValue::operator*(const GTreeValue& right) const
{
    return Combine(*this, right, [](double a, double b) { return a * b; });
}

GTreeValue GTreeValue::operator/(const GTreeValue& right) const { return Combine(*this, right, Quotient); }
