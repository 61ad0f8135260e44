#pragma once

// Comparing lists of numbers in tests.

#include <cmath>
#include <cstddef>
#include <vector>

namespace GraphoniTest
{
// Equal value for value, NaN matching NaN.
inline bool SameNumbers(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i]))))
            return false;
    return true;
}
}  // namespace GraphoniTest
