// The calculation functions that make new columns: stepped sequences, a
// repeated value and random numbers. Every result that is not an argument error
// is a column, possibly empty.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "core/GUtils.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeValue.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"

namespace
{
using GRealNumbers::kNaN;
constexpr double kMostRows = static_cast<double>(GMathEngine::kMostGeneratedRows);

using GRealNumbers::IsValid;

GTreeValue SequenceColumn(std::vector<double> values)
{
    GTreeValue result;
    result.m_vfVector = std::move(values);
    result.m_bIsReal = false;
    return result;
}

// An argument error: the message goes to the evaluator, and the result is the
// real NaN.
GTreeValue Refused(const wchar_t* templateKey, const wchar_t* ordinalKey, const wchar_t* functionKey)
{
    GMathEngine::ReportArgumentError(templateKey, ordinalKey, functionKey);
    return GTreeValue(kNaN);
}

// The number of values a count argument asks for: a column's length, or the
// real's whole part; a count that is not finite asks for none.
std::uint64_t CountOf(const GTreeValue& count)
{
    if (!count.IsReal())
        return count.m_vfVector.size();
    return GUtils::ConvertRealToSizeT(std::floor(count.m_fReal));
}

// Checks the count of constant, randInt and randReal: a negative finite count
// and one above the cap are refused (both would otherwise ask for more memory
// than there is). Reports and returns false when refused.
bool CheckCount(const GTreeValue& count, const wchar_t* ordinalKey, const wchar_t* functionKey)
{
    if (!count.IsReal() || !IsValid(count.m_fReal))
        return true;
    if (count.m_fReal < 0.0)
    {
        GMathEngine::ReportArgumentError(L"IDSX_ARGUMENT_CANNOT_BE_NEGATIVE", ordinalKey, functionKey);
        return false;
    }
    if (std::floor(count.m_fReal) > kMostRows)
    {
        GMathEngine::ReportArgumentError(L"IDSX_ARGUMENT_OUT_OF_RANGE", ordinalKey, functionKey);
        return false;
    }
    return true;
}

// A value of a stepped sequence: start + k * increment, written with the given
// decimals and read back, so that steps of 0.1 land on 0.3 and not on the sum
// of the rounding errors. False when the text does not read back (the value is
// not finite): the sequence ends there.
bool SequenceValue(double start, double increment, std::uint64_t k, int places, double* value)
{
    *value = start + static_cast<double>(k) * increment;
    if (places <= 0)
        return true;
    std::string buffer(static_cast<std::size_t>(places) + 400, '\0');
    const std::to_chars_result fixed =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), *value, std::chars_format::fixed, places);
    if (fixed.ec != std::errc())
        return false;
    return GTextUtils::IsEnglishStringRealNumber(cppstring(std::wstring(buffer.data(), fixed.ptr)), value);
}

int PlacesOf(double start, double increment)
{
    return std::max(GUtils::GetDecimalPlacesUsed(start), GUtils::GetDecimalPlacesUsed(increment));
}

// Bounds of the random functions must both be reals.
bool CheckBoundsAreReal(const GTreeValue& a, const GTreeValue& b, const wchar_t* functionKey)
{
    if (!a.IsReal())
    {
        GMathEngine::ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_REAL", L"IDSX_FIRST", functionKey);
        return false;
    }
    if (!b.IsReal())
    {
        GMathEngine::ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_REAL", L"IDSX_SECOND_NUM", functionKey);
        return false;
    }
    return true;
}

// A whole bound of randInt: its floor, which must be a number within 32 bits.
bool IntegerBound(double bound, const wchar_t* ordinalKey, std::int64_t* value)
{
    const double floored = std::floor(bound);
    if (!(floored >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
          floored <= static_cast<double>(std::numeric_limits<std::int32_t>::max())))
    {
        GMathEngine::ReportArgumentError(L"IDSX_ARGUMENT_OUT_OF_RANGE", ordinalKey, L"IDSX_randInt");
        return false;
    }
    *value = static_cast<std::int64_t>(floored);
    return true;
}
} // namespace

GTreeValue GMathEngine::tv_step(const GTreeValue& start, const GTreeValue& increment, const GTreeValue& count,
                                const GTreeValue& firstRow, const GTreeValue& emptyRows)
{
    constexpr const wchar_t* kName = L"IDSX_step";
    if (!start.IsReal())
        return Refused(L"IDSX_ARGUMENT_SHOULD_BE_REAL", L"IDSX_FIRST", kName);
    if (!increment.IsReal())
        return Refused(L"IDSX_ARGUMENT_SHOULD_BE_REAL", L"IDSX_SECOND_NUM", kName);
    if (increment.m_fReal == 0.0)
        return Refused(L"IDSX_ARGUMENT_CANNOT_BE_ZERO", L"IDSX_SECOND_NUM", kName);
    if (count.IsReal() && count.m_fReal <= 0.0)
        return Refused(L"IDSX_ARGUMENT_SHOULD_BE_POSITIVE", L"IDSX_THIRD", kName);
    if (count.IsReal() && IsValid(count.m_fReal) && count.m_fReal > kMostRows)
        return Refused(L"IDSX_ARGUMENT_OUT_OF_RANGE", L"IDSX_THIRD", kName);
    if (!firstRow.IsReal() || firstRow.m_fReal <= 0.0)
        return Refused(L"IDSX_ARGUMENT_SHOULD_BE_POSITIVE", L"IDSX_FOURTH", kName);
    if (firstRow.m_fReal > kMostRows)
        return Refused(L"IDSX_ARGUMENT_OUT_OF_RANGE", L"IDSX_FOURTH", kName);
    if (!emptyRows.IsReal() || emptyRows.m_fReal < 0.0)
        return Refused(L"IDSX_ARGUMENT_CANNOT_BE_NEGATIVE", L"IDSX_FIFTH", kName);
    if (emptyRows.m_fReal > kMostRows)
        return Refused(L"IDSX_ARGUMENT_OUT_OF_RANGE", L"IDSX_FIFTH", kName);

    // Leading rows: a first row of 3 (or 2.5) leaves two empty rows. NaN leaves
    // none.
    const double first = firstRow.m_fReal;
    const std::uint64_t leading = first > 1.0 ? static_cast<std::uint64_t>(std::ceil(first)) - 1 : 0;
    // After each value: 0.5 empty rows make one, 2 make two.
    const double between = emptyRows.m_fReal;
    const std::uint64_t after = between > 0.0 ? static_cast<std::uint64_t>(std::ceil(between)) : 0;
    const std::uint64_t values = CountOf(count);
    // Each of the three is within the cap; together they may not exceed it either
    // (a column as count with many empty rows after each value).
    if (static_cast<double>(values) * static_cast<double>(after + 1) + static_cast<double>(leading) > kMostRows)
        return Refused(L"IDSX_ARGUMENT_OUT_OF_RANGE", L"IDSX_THIRD", kName);

    std::vector<double> out(leading, kNaN);
    out.reserve(leading + values * (after + 1));
    const int places = PlacesOf(start.m_fReal, increment.m_fReal);
    for (std::uint64_t k = 0; k < values; ++k)
    {
        double value = kNaN;
        if (!SequenceValue(start.m_fReal, increment.m_fReal, k, places, &value))
            break;
        out.push_back(value);
        out.insert(out.end(), after, kNaN);
    }
    return SequenceColumn(std::move(out));
}

GTreeValue GMathEngine::tv_stepColumnBased(const GTreeValue& guide, const GTreeValue& start,
                                           const GTreeValue& increment, const GTreeValue& firstPosition,
                                           const GTreeValue& rowsBetween)
{
    constexpr const wchar_t* kName = L"IDSX_stepColumnBased";
    if (guide.IsReal())
        return Refused(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_FIRST", kName);
    if (!start.IsReal())
        return Refused(L"IDSX_ARGUMENT_SHOULD_BE_REAL", L"IDSX_SECOND_NUM", kName);
    if (!increment.IsReal())
        return Refused(L"IDSX_ARGUMENT_SHOULD_BE_REAL", L"IDSX_THIRD", kName);
    if (increment.m_fReal == 0.0)
        return Refused(L"IDSX_ARGUMENT_CANNOT_BE_ZERO", L"IDSX_THIRD", kName);
    // A column has no position to compare with: refused as step refuses it.
    if (!firstPosition.IsReal() || firstPosition.m_fReal <= 0.0)
        return Refused(L"IDSX_ARGUMENT_SHOULD_BE_POSITIVE", L"IDSX_FOURTH", kName);
    if (!rowsBetween.IsReal() || rowsBetween.m_fReal < 0.0)
        return Refused(L"IDSX_ARGUMENT_CANNOT_BE_NEGATIVE", L"IDSX_FIFTH", kName);

    // The result never has more rows than the guide, so no count needs a cap
    // here.
    const std::vector<double>& g = guide.m_vfVector;
    const std::size_t rows = g.size();
    std::vector<double> out;
    out.reserve(rows);
    std::size_t row = 0;
    // Rows before the first value: up to the firstPosition-th valid guide row.
    const double firstLimit = firstPosition.m_fReal - 1.0 + GUtils::kRealMin;
    for (double seen = 0.0; row < rows; ++row)
    {
        if (IsValid(g[row]))
            seen += 1.0;
        if (seen > firstLimit)
            break;
        out.push_back(kNaN);
    }
    const double betweenLimit = rowsBetween.m_fReal + GUtils::kRealMin;
    const int places = PlacesOf(start.m_fReal, increment.m_fReal);
    // The guide's last row receives a value too when the walk lands on it.
    for (std::uint64_t k = 0; row < rows; ++k)
    {
        double value = kNaN;
        if (!SequenceValue(start.m_fReal, increment.m_fReal, k, places, &value))
            break;
        out.push_back(value);
        ++row;
        for (double seen = 0.0; row < rows; ++row)
        {
            if (IsValid(g[row]))
                seen += 1.0;
            if (seen > betweenLimit)
                break;
            out.push_back(kNaN);
        }
    }
    return SequenceColumn(std::move(out));
}

GTreeValue GMathEngine::tv_constant(const GTreeValue& value, const GTreeValue& count)
{
    constexpr const wchar_t* kName = L"IDSX_constant";
    const GTreeValue error(kNaN);
    if (!value.IsReal())
        return Refused(L"IDSX_ARGUMENT_SHOULD_BE_REAL", L"IDSX_FIRST", kName);
    if (!CheckCount(count, L"IDSX_SECOND_NUM", kName))
        return error;
    return SequenceColumn(std::vector<double>(CountOf(count), value.m_fReal));
}

GTreeValue GMathEngine::tv_randInt(const GTreeValue& a, const GTreeValue& b, const GTreeValue& count)
{
    const GTreeValue error(kNaN);
    if (!CheckBoundsAreReal(a, b, L"IDSX_randInt"))
        return error;
    std::int64_t first = 0;
    std::int64_t second = 0;
    if (!IntegerBound(a.m_fReal, L"IDSX_FIRST", &first) || !IntegerBound(b.m_fReal, L"IDSX_SECOND_NUM", &second))
        return error;
    if (!CheckCount(count, L"IDSX_THIRD", L"IDSX_randInt"))
        return error;
    const std::int64_t lo = std::min(first, second);
    // From 1 up to 2^32: in 64 bits it neither overflows nor reaches 0.
    const std::int64_t span = std::max(first, second) - lo + 1;
    constexpr std::int64_t kDraws = static_cast<std::int64_t>(RAND_MAX) + 1;
    const std::uint64_t n = CountOf(count);
    std::vector<double> out;
    out.reserve(n);
    for (std::uint64_t k = 0; k < n; ++k)
    {
        // One draw covers spans up to the generator's range; a wider span takes
        // two, so that its upper half can occur too.
        std::int64_t r = std::rand();
        if (span > kDraws)
            r = r * kDraws + std::rand();
        out.push_back(static_cast<double>(lo + r % span));
    }
    return SequenceColumn(std::move(out));
}

GTreeValue GMathEngine::tv_randReal(const GTreeValue& a, const GTreeValue& b, const GTreeValue& count)
{
    const GTreeValue error(kNaN);
    if (!CheckBoundsAreReal(a, b, L"IDSX_randReal"))
        return error;
    if (!CheckCount(count, L"IDSX_THIRD", L"IDSX_randReal"))
        return error;
    const double lo = std::min(a.m_fReal, b.m_fReal);
    const double hi = std::max(a.m_fReal, b.m_fReal);
    const std::uint64_t n = CountOf(count);
    std::vector<double> out;
    out.reserve(n);
    for (std::uint64_t k = 0; k < n; ++k)
        out.push_back(lo + static_cast<double>(std::rand()) * (hi - lo) / 2147483647.0);
    return SequenceColumn(std::move(out));
}
