#pragma once

#include <cstdint>
#include <vector>

#include "text/cppstring.h"

// One input column of a column evaluation: its ID and its values.
struct ColumnIDValue
{
    std::uint64_t m_nID = 0;
    std::vector<double> m_vfValues;
};

// The value of a calculated column's equation while it is evaluated: a real, a vector of reals
// (with the ID of the column it came from, 0 for none), or a vector of texts. Fields are public:
// the calculation functions read and write them directly. A value whose real flag is set is a
// real, whatever its vectors still hold.
class GTreeValue
{
public:
    GTreeValue() = default;
    GTreeValue(double x) : m_fReal(x) {}  // NOLINT: a real converts implicitly, as in arithmetic
    GTreeValue(const GTreeValue&) = default;
    GTreeValue& operator=(const GTreeValue&) = default;
    // Declared, since the destructor is: a value of a whole column moves without a copy.
    GTreeValue(GTreeValue&&) noexcept = default;
    GTreeValue& operator=(GTreeValue&&) noexcept = default;
    virtual ~GTreeValue() = default;

    bool IsReal() const { return m_bIsReal; }
    bool IsStringVector() const { return m_bIsStringVector; }
    // The real x; the vectors, the ID and the text flag stay as they are.
    void SetValue(double x)
    {
        m_fReal = x;
        m_bIsReal = true;
    }
    // A vector; the real, the ID and the text flag stay as they are.
    void SetValue(const std::vector<double>& values)
    {
        m_vfVector = values;
        m_bIsReal = false;
    }
    void SetID(unsigned long id) { m_nID = id; }

    // Element-wise; a vector with a vector is as long as the shorter. A zero divisor gives NaN.
    // "+" of two text vectors joins the texts pairwise.
    GTreeValue operator+(const GTreeValue& right) const;
    GTreeValue operator-(const GTreeValue& right) const;
    GTreeValue operator*(const GTreeValue& right) const;
    GTreeValue operator/(const GTreeValue& right) const;

    bool m_bIsReal = true;
    double m_fReal = 0.0;
    std::vector<double> m_vfVector;
    std::uint64_t m_nID = 0;
    bool m_bIsStringVector = false;
    std::vector<cppstring> m_vsStringVector;
};
