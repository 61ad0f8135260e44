#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/GUtils.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeNode.h"
#include "formula/GTreeValue.h"
#include "text/GRealNumbers.h"

// Column statistics and the functions that relate a row to other rows. Invalid entries (NaN,
// infinities) stand for empty cells.

namespace
{
using GRealNumbers::kNaN;

using GRealNumbers::IsValid;
}  // namespace

void GMathEngine::StripOutNANs(const std::vector<double>& x, const std::vector<double>& y, std::vector<double>* keptX,
                               std::vector<double>* keptY, std::vector<std::uint64_t>* gapCounts)
{
    if (!GUtils::AssertPreamble(keptX && keptY && gapCounts, __FILE__, "StripOutNANs", __LINE__, cppstring()))
        return;
    const std::size_t n = std::min(x.size(), y.size());
    std::uint64_t run = 0;
    for (std::size_t i = 0; i < n; ++i)
    {
        if (IsValid(x[i]) && IsValid(y[i]))
        {
            keptX->push_back(x[i]);
            keptY->push_back(y[i]);
            gapCounts->push_back(run);
            run = 0;
        }
        else
            ++run;
    }
}

std::vector<double> GMathEngine::ReinsertNANs(const std::vector<double>& results,
                                              const std::vector<std::uint64_t>& gapCounts)
{
    std::vector<double> column;
    std::uint64_t rows = gapCounts.size();
    for (std::uint64_t gap : gapCounts)
        rows += gap;
    column.reserve(rows);
    for (std::size_t j = 0; j < gapCounts.size(); ++j)
    {
        column.insert(column.end(), gapCounts[j], kNaN);
        column.push_back(j < results.size() ? results[j] : kNaN);
    }
    return column;
}

namespace
{
// A column's entries; a real or a text vector has none.
const std::vector<double>& Entries(const GTreeValue& a)
{
    static const std::vector<double> none;
    return a.IsReal() ? none : a.m_vfVector;
}

GTreeValue ValuesColumn(std::vector<double> values)
{
    GTreeValue result;
    result.m_vfVector = std::move(values);
    result.m_bIsReal = false;
    return result;
}

// The valid entries of a column, in order.
std::vector<double> ValidEntries(const std::vector<double>& values)
{
    std::vector<double> valid;
    valid.reserve(values.size());
    for (double v : values)
        if (IsValid(v))
            valid.push_back(v);
    return valid;
}

bool IsWhole(const GTreeValue& a) { return a.IsReal() && a.m_fReal == std::floor(a.m_fReal); }

}  // namespace

namespace
{
std::vector<double> RunningSum(const std::vector<double>& values)
{
    std::vector<double> sums(values.size());
    double total = 0.0;
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        if (IsValid(values[i]))
            total += values[i];
        sums[i] = total;
    }
    return sums;
}

// The valid entries ranked low and low + 1 among them (0-based, low + 1 below the count), into
// *lower and *upper, when a pass over the column can narrow the search: entries spread evenly
// through the column, a sample, give two bounds that should hold both ranks between them; one
// pass counts the entries below the lower bound and keeps those between, and only those are
// searched. False, with nothing found, when the bounds missed the ranks.
// Shaped for speed: a selection over the whole column moves every entry several times; this
// reads it twice and moves a few percent of it.
bool RanksBySample(const std::vector<double>& values, std::size_t valid, std::size_t low, double* lower, double* upper)
{
    // About valid^(2/3) entries in the sample, and bounds a few standard deviations of the
    // sample's rank either side of where the ranks should fall in it.
    const auto size = static_cast<std::size_t>(std::pow(static_cast<double>(valid), 2.0 / 3.0));
    const std::size_t step = std::max<std::size_t>(1, values.size() / size);
    std::vector<double> sample;
    sample.reserve(values.size() / step + 1);
    for (std::size_t i = 0; i < values.size(); i += step)
        if (IsValid(values[i]))
            sample.push_back(values[i]);
    if (sample.size() < 64)
        return false;
    const double where = static_cast<double>(low) / static_cast<double>(valid) * static_cast<double>(sample.size());
    const double margin = 4.0 * std::sqrt(static_cast<double>(sample.size())) + 8.0;
    const auto rankOfLow = static_cast<std::ptrdiff_t>(std::max(0.0, where - margin));
    const auto rankOfHigh = static_cast<std::ptrdiff_t>(std::min(static_cast<double>(sample.size() - 1), where + margin));
    std::nth_element(sample.begin(), sample.begin() + rankOfLow, sample.end());
    const double lowBound = sample[static_cast<std::size_t>(rankOfLow)];
    std::nth_element(sample.begin() + rankOfLow, sample.begin() + rankOfHigh, sample.end());
    const double highBound = sample[static_cast<std::size_t>(rankOfHigh)];

    // Half the entries lie on either side of the lower bound, in no order the processor could
    // guess, so this pass has no branch: those below are counted, and every entry is written
    // after those kept between the bounds but kept only by moving their end on (NaN and the
    // infinities fail both tests, as the bounds are finite). Room is made a block at a time.
    std::size_t below = 0;
    std::vector<double> between;
    std::size_t kept = 0;
    constexpr std::size_t kBlock = 4096;
    for (std::size_t start = 0; start < values.size(); start += kBlock)
    {
        const std::size_t end = std::min(values.size(), start + kBlock);
        between.resize(kept + (end - start));
        for (std::size_t i = start; i < end; ++i)
        {
            const double v = values[i];
            below += static_cast<std::size_t>(IsValid(v) & (v < lowBound));
            between[kept] = v;
            kept += static_cast<std::size_t>((v >= lowBound) & (v <= highBound));
        }
    }
    between.resize(kept);
    // In order, the entries below the bounds come first, then those between: both ranks must
    // fall among the latter.
    if (below > low || below + between.size() <= low + 1)
        return false;
    const auto upperAt = between.begin() + static_cast<std::ptrdiff_t>(low + 1 - below);
    std::nth_element(between.begin(), upperAt, between.end());
    *upper = *upperAt;
    *lower = *std::max_element(between.begin(), upperAt);
    return true;
}

double Median(const std::vector<double>& values)
{
    // Counted without a branch: gaps may lie anywhere.
    std::size_t n = 0;
    for (const double v : values)
        n += static_cast<std::size_t>(IsValid(v));
    if (n == 0)
        return kNaN;
    // Long columns narrow the search first (ranks n/2 - 1 and n/2 hold the middle, or the
    // latter alone for an odd count).
    constexpr std::size_t kNarrowedFrom = 1 << 15;
    double lower = kNaN;
    double upper = kNaN;
    if (n < kNarrowedFrom || !RanksBySample(values, n, n / 2 - 1, &lower, &upper))
    {
        std::vector<double> valid = ValidEntries(values);
        // A selection finds the middle without sorting the whole column.
        const auto middle = valid.begin() + static_cast<std::ptrdiff_t>(n / 2);
        std::nth_element(valid.begin(), middle, valid.end());
        upper = *middle;
        if (n % 2 == 1)
            return upper;
        // The entry below the middle is the largest of the lower half.
        lower = *std::max_element(valid.begin(), middle);
    }
    if (n % 2 == 1)
        return upper;
    const double mean = (lower + upper) / 2.0;
    return IsValid(mean) ? mean : lower / 2.0 + upper / 2.0;
}
}  // namespace

GTreeValue GMathEngine::ColumnStatistic(int nodeType, const std::vector<double>& values)
{
    switch (nodeType)
    {
    case kNodeSum: return ValuesColumn(RunningSum(values));
    case kNodeMean: return GTreeValue(GUtils::ComputeMean(values));
    case kNodeMedian: return GTreeValue(Median(values));
    // NaN with fewer than two valid entries.
    case kNodeStddev: return GTreeValue(std::sqrt(GUtils::ComputeStdDeviationSquared(GUtils::ComputeMean(values), values)));
    case kNodeMin: return GTreeValue(GUtils::Min(values, nullptr));
    case kNodeMax: return GTreeValue(GUtils::Max(values, nullptr));
    case kNodeCollapse: return ValuesColumn(ValidEntries(values));
    default: return GTreeValue(kNaN);
    }
}

GTreeValue GMathEngine::tv_sum(const GTreeValue& a)
{
    return a.IsReal() ? GTreeValue(a.m_fReal) : ColumnStatistic(kNodeSum, a.m_vfVector);
}

GTreeValue GMathEngine::tv_mean(const GTreeValue& a)
{
    return a.IsReal() ? GTreeValue(a.m_fReal) : ColumnStatistic(kNodeMean, a.m_vfVector);
}

GTreeValue GMathEngine::tv_median(const GTreeValue& a)
{
    return a.IsReal() ? GTreeValue(a.m_fReal) : ColumnStatistic(kNodeMedian, a.m_vfVector);
}

GTreeValue GMathEngine::tv_stddev(const GTreeValue& a)
{
    if (a.IsReal())
    {
        ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_FIRST", L"IDSX_stddev");
        return GTreeValue(kNaN);
    }
    return ColumnStatistic(kNodeStddev, a.m_vfVector);
}

GTreeValue GMathEngine::tv_min(const GTreeValue& a)
{
    if (a.IsReal())
    {
        ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_FIRST", L"IDSX_min");
        return GTreeValue(kNaN);
    }
    return ColumnStatistic(kNodeMin, a.m_vfVector);
}

GTreeValue GMathEngine::tv_max(const GTreeValue& a)
{
    if (a.IsReal())
    {
        ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_FIRST", L"IDSX_max");
        return GTreeValue(kNaN);
    }
    return ColumnStatistic(kNodeMax, a.m_vfVector);
}

GTreeValue GMathEngine::tv_numRows(const GTreeValue& a)
{
    if (a.IsReal())
        return GTreeValue(1.0);
    return GTreeValue(a.m_vfVector.empty() ? kNaN : static_cast<double>(a.m_vfVector.size()));
}

GTreeValue GMathEngine::tv_delta(const GTreeValue& a)
{
    const std::vector<double>& values = Entries(a);
    if (values.empty())
        return GTreeValue(kNaN);
    std::vector<double> deltas(values.size(), kNaN);
    double previous = values[0];
    for (std::size_t i = 1; i < values.size(); ++i)
    {
        const double v = values[i];
        if (IsValid(v) && IsValid(previous))
            deltas[i] = v - previous;
        if (IsValid(v))
            previous = v;
    }
    return ValuesColumn(std::move(deltas));
}

GTreeValue GMathEngine::tv_Value(const GTreeValue& offset, const GTreeValue& column)
{
    if (!IsWhole(offset))
    {
        ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_INTEGER", L"IDSX_FIRST", L"IDSX_Value");
        return GTreeValue();
    }
    if (column.IsReal())
    {
        ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_SECOND_NUM", L"IDSX_Value");
        return GTreeValue();
    }
    const std::vector<double>& values = column.m_vfVector;
    const std::size_t n = values.size();
    std::vector<double> shifted(n, kNaN);
    // Row and offset in 64 bits; an offset as long as the column or longer (an infinity too)
    // reaches no row, and is never converted.
    const double length = static_cast<double>(n);
    if (std::fabs(offset.m_fReal) < length)
    {
        const auto step = static_cast<std::int64_t>(offset.m_fReal);
        const auto rows = static_cast<std::int64_t>(n);
        const std::int64_t from = std::max<std::int64_t>(0, -step);
        const std::int64_t to = std::min(rows, rows - step);
        for (std::int64_t i = from; i < to; ++i)
            shifted[static_cast<std::size_t>(i)] = values[static_cast<std::size_t>(i + step)];
    }
    return ValuesColumn(std::move(shifted));
}

GTreeValue GMathEngine::tv_subset(const GTreeValue& column, const GTreeValue& first, const GTreeValue& step)
{
    if (column.IsReal())
    {
        ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_FIRST", L"IDSX_subset");
        return GTreeValue(kNaN);
    }
    if (!IsWhole(first))
    {
        ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_INTEGER", L"IDSX_SECOND_NUM", L"IDSX_subset");
        return GTreeValue(kNaN);
    }
    if (!step.IsReal())
    {
        ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_REAL", L"IDSX_THIRD", L"IDSX_subset");
        return GTreeValue(kNaN);
    }
    const std::vector<double>& values = column.m_vfVector;
    const std::size_t n = values.size();
    // Ranks beyond the column (an infinite first or step among them) are bounded by its length
    // before they are converted: no rank past it can be met.
    const double length = static_cast<double>(n);
    const double startRank = std::max(0.0, std::floor(std::fabs(first.m_fReal) - 1.0));
    const double strideRank = std::max(1.0, std::floor(std::fabs(step.m_fReal)));
    std::size_t wanted = startRank < length ? static_cast<std::size_t>(startRank) : n;
    const std::size_t stride = strideRank < length ? static_cast<std::size_t>(strideRank) : std::max<std::size_t>(n, 1);
    std::vector<double> picked(n, kNaN);
    std::size_t rank = 0;
    for (std::size_t i = 0; i < n; ++i)
    {
        if (!IsValid(values[i]))
            continue;
        if (rank == wanted)
        {
            picked[i] = values[i];
            wanted += stride;
        }
        ++rank;
    }
    return ValuesColumn(std::move(picked));
}

GTreeValue GMathEngine::tv_collapse(const GTreeValue& a)
{
    if (a.IsReal())
        return GTreeValue(IsValid(a.m_fReal) ? a.m_fReal : kNaN);
    return ColumnStatistic(kNodeCollapse, a.m_vfVector);
}

GTreeValue GMathEngine::tv_collapseIndirect(const GTreeValue& data, const GTreeValue& key)
{
    if (data.IsReal())
    {
        ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_FIRST", L"IDSX_collapseIndirect");
        return GTreeValue(kNaN);
    }
    if (key.IsReal())
    {
        ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_SECOND", L"IDSX_collapseIndirect");
        return GTreeValue(kNaN);
    }
    const std::size_t n = std::min(data.m_vfVector.size(), key.m_vfVector.size());
    std::vector<double> kept;
    for (std::size_t i = 0; i < n; ++i)
        if (IsValid(key.m_vfVector[i]))
            kept.push_back(data.m_vfVector[i]);
    return ValuesColumn(std::move(kept));
}

GTreeValue GMathEngine::tv_interpolate(const GTreeValue& y, const GTreeValue& x)
{
    if (y.IsReal())
    {
        ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_FIRST", L"IDSX_interpolate");
        return GTreeValue(kNaN);
    }
    // Over the row index only when both are the same column: computed values all carry ID 0,
    // and a computed y with its x would otherwise lose the x.
    return Interpolate(y.m_vfVector, Entries(x), y.m_nID != 0 && y.m_nID == x.m_nID);
}

GTreeValue GMathEngine::Interpolate(const std::vector<double>& y, const std::vector<double>& xs, bool overRows)
{
    std::vector<double> filled = y;
    const std::size_t n = filled.size();
    std::size_t first = 0;
    while (first < n && !IsValid(filled[first]))
        ++first;
    if (first == n)
        return GTreeValue(kNaN);
    std::size_t last = n - 1;
    while (!IsValid(filled[last]))
        --last;
    for (std::size_t k = last + 1; k < n; ++k)
        filled[k] = filled[last];
    std::size_t i = first;
    for (std::size_t j = first + 1; j <= last; ++j)
    {
        if (!IsValid(filled[j]))
            continue;
        if (overRows)
        {
            for (std::size_t k = i + 1; k < j; ++k)
                filled[k] = filled[i] + static_cast<double>(k - i) * (filled[j] - filled[i]) / static_cast<double>(j - i);
        }
        else if (j < xs.size())
        {
            for (std::size_t k = i + 1; k < j; ++k)
                filled[k] = filled[i] + (xs[k] - xs[i]) * (filled[j] - filled[i]) / (xs[j] - xs[i]);
        }
        i = j;
    }
    return ValuesColumn(std::move(filled));
}
