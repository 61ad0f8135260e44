// The signal filters of the calculated-column language: the analysis library's recursive
// Chebyshev filters and the time-decay envelope, each over the valid (x, y) rows of a column.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "analysis/QLBAnalysisFilters.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeValue.h"
#include "text/GRealNumbers.h"
#include "text/QLBResourceStrings.h"

namespace
{
// The band filters' ripple when the tuning key is missing, not a number or out of range.
constexpr double kDefaultPassRipple = 0.5;

// A check of the argument forms, in their order: y and x columns, the rest reals. Reports the
// first failure and answers false.
bool FormsAreRight(const GTreeValue* const* arguments, int count, const wchar_t* functionKey)
{
    static const wchar_t* const kOrdinals[] = {L"IDSX_FIRST", L"IDSX_SECOND_NUM", L"IDSX_THIRD", L"IDSX_FORTH"};
    for (int i = 0; i < count; ++i)
    {
        const bool column = i < 2;
        if (arguments[i]->IsReal() == column)
        {
            GMathEngine::ReportArgumentError(column ? L"IDSX_ARGUMENT_SHOULD_BE_COLUMN" : L"IDSX_ARGUMENT_SHOULD_BE_REAL",
                                             kOrdinals[i], functionKey);
            return false;
        }
    }
    return true;
}

bool UsableRipple(double ripple) { return ripple >= 0.0 && ripple < 100.0; }

using GRealNumbers::IsValid;
using GRealNumbers::kNaN;

// The valid rows of one call, those where x and y are both valid, over the shorter of the two.
// Their y values are packed at the start of the column that becomes the result: the only large
// block a call asks for, since at a million rows a fresh block costs more in first touches of its
// pages than the filtering does.
struct KeptRows
{
    KeptRows(const std::vector<double>& xs, const std::vector<double>& ys) : x(xs), y(ys) {}

    const std::vector<double>& x;
    const std::vector<double>& y;
    std::vector<double> column;  // the kept y values, one after the other
    std::size_t end = 0;         // one past the last kept row, where the result column ends
    double firstX = 0;           // the x of the first two, which give the sampling rate
    double secondX = 0;

    std::size_t Count() const { return column.size(); }
    bool IsKept(std::size_t row) const { return IsValid(x[row]) && IsValid(y[row]); }
};

KeptRows Keep(const GTreeValue& y, const GTreeValue& x)
{
    KeptRows kept(x.m_vfVector, y.m_vfVector);
    const std::size_t rows = std::min(x.m_vfVector.size(), y.m_vfVector.size());
    kept.column.reserve(rows);
    for (std::size_t row = 0; row < rows; ++row)
    {
        if (!kept.IsKept(row))
            continue;
        if (kept.column.empty())
            kept.firstX = kept.x[row];
        else if (kept.column.size() == 1)
            kept.secondX = kept.x[row];
        kept.column.push_back(kept.y[row]);
        kept.end = row + 1;
    }
    return kept;
}

// The packed results moved out to their rows, NaN in the rows between. From the end, since a
// result's row is never before its place in the packing.
GTreeValue Realigned(KeptRows&& kept)
{
    std::vector<double>& column = kept.column;
    std::size_t next = column.size();
    column.resize(kept.end);
    for (std::size_t row = kept.end; row-- > 0;)
        column[row] = kept.IsKept(row) ? column[--next] : kNaN;
    GTreeValue result;
    result.m_vfVector = std::move(column);
    result.m_bIsReal = false;
    return result;
}

GTreeValue EmptyColumn()
{
    GTreeValue result;
    result.m_bIsReal = false;
    return result;
}

// The sampling rate from the first two valid rows, or NaN (reported against x) when it is not a
// positive finite number: a repeated, falling or infinitely close first step has no filter.
double SamplingRate(const KeptRows& kept, const wchar_t* functionKey)
{
    const double rate = 1.0 / (kept.secondX - kept.firstX);
    if (std::isfinite(rate) && rate > 0.0)
        return rate;
    GMathEngine::ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_INCREASE", L"IDSX_SECOND_NUM", functionKey);
    return kNaN;
}

// A frequency as a fraction of the sampling rate; false (reported) unless strictly between 0 and
// one half, where the designs exist.
bool Normalize(double frequency, double rate, const wchar_t* ordinalKey, const wchar_t* functionKey, double* normalized)
{
    *normalized = frequency / rate;
    if (*normalized > 0.0 && *normalized < 0.5)
        return true;
    GMathEngine::ReportArgumentError(L"IDSX_FREQUENCY_OUT_OF_RANGE", ordinalKey, functionKey);
    return false;
}

// The library takes its sample count as a signed 32-bit number.
bool FitsTheLibrary(const KeptRows& kept, const wchar_t* functionKey)
{
    if (kept.Count() <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return true;
    GMathEngine::ReportArgumentError(L"IDSX_ARGUMENT_OUT_OF_RANGE", L"IDSX_FIRST", functionKey);
    return false;
}
}  // namespace

GTreeValue GMathEngine::tv_lowhighPassFilter(const GTreeValue& y, const GTreeValue& x, const GTreeValue& ripple,
                                             const GTreeValue& cutoff, bool highPass)
{
    const wchar_t* functionKey = highPass ? L"IDSX_highPassFilter" : L"IDSX_lowPassFilter";
    const GTreeValue* arguments[] = {&y, &x, &ripple, &cutoff};
    if (!FormsAreRight(arguments, 4, functionKey))
        return GTreeValue();
    if (!UsableRipple(ripple.m_fReal))
    {
        ReportArgumentError(L"IDSX_RIPPLE_OUT_OF_RANGE", L"IDSX_THIRD", functionKey);
        return GTreeValue();
    }
    KeptRows kept = Keep(y, x);
    if (kept.Count() < 2)
        return EmptyColumn();
    const double rate = SamplingRate(kept, functionKey);
    double normalizedCutoff = 0;
    if (std::isnan(rate) || !Normalize(cutoff.m_fReal, rate, L"IDSX_FORTH", functionKey, &normalizedCutoff) ||
        !FitsTheLibrary(kept, functionKey))
        return GTreeValue();
    // The packed samples are the library's output buffer too: it reads each before writing it.
    double* samples = kept.column.data();
    qlb_filter_apply_cheby_2pole_lowhigh(samples, samples, static_cast<std::int32_t>(kept.Count()), highPass ? 1 : 0,
                                         normalizedCutoff, ripple.m_fReal);
    return Realigned(std::move(kept));
}

GTreeValue GMathEngine::tv_bandPassFilter(const GTreeValue& y, const GTreeValue& x, const GTreeValue& firstEdge,
                                          const GTreeValue& secondEdge, bool bandStop)
{
    const wchar_t* functionKey = bandStop ? L"IDSX_bandStopFilter" : L"IDSX_bandPassFilter";
    const GTreeValue* arguments[] = {&y, &x, &firstEdge, &secondEdge};
    if (!FormsAreRight(arguments, 4, functionKey))
        return GTreeValue();
    KeptRows kept = Keep(y, x);
    if (kept.Count() < 2)
        return EmptyColumn();
    const double rate = SamplingRate(kept, functionKey);
    double low = 0;
    double high = 0;
    if (std::isnan(rate) || !Normalize(firstEdge.m_fReal, rate, L"IDSX_THIRD", functionKey, &low) ||
        !Normalize(secondEdge.m_fReal, rate, L"IDSX_FORTH", functionKey, &high))
        return GTreeValue();
    if (!(low < high))
    {
        ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_EXCEED_PREVIOUS", L"IDSX_FORTH", functionKey);
        return GTreeValue();
    }
    if (!FitsTheLibrary(kept, functionKey))
        return GTreeValue();
    // A tuning value the design cannot take is no fault of the user's equation: the default then.
    double ripple = QLBResourceStrings::GetRealFromStringsFile(L"IDSX_FILTER_PASS_RIPPLE", kDefaultPassRipple);
    if (!UsableRipple(ripple))
        ripple = kDefaultPassRipple;
    // The packed samples are the library's output buffer too, as above.
    double* samples = kept.column.data();
    qlb_filter_apply_cheby_4pole_stoppass(samples, samples, static_cast<std::int32_t>(kept.Count()), bandStop ? 1 : 0,
                                          low, high, ripple);
    return Realigned(std::move(kept));
}

GTreeValue GMathEngine::tv_timeDecayFilter(const GTreeValue& y, const GTreeValue& x, const GTreeValue& timeConstant)
{
    const GTreeValue* arguments[] = {&y, &x, &timeConstant};
    if (!FormsAreRight(arguments, 3, L"IDSX_timeDecayFilter"))
        return GTreeValue();
    const std::vector<double>& ys = y.m_vfVector;
    const std::vector<double>& xs = x.m_vfVector;
    const std::size_t rows = std::min(xs.size(), ys.size());
    const double tau = timeConstant.m_fReal;
    // The envelope goes straight into its rows, in one pass; the rows between are NaN and the
    // column ends at the last valid row.
    std::vector<double> column;
    column.reserve(rows);
    std::size_t kept = 0;
    std::size_t end = 0;
    double peak = 0;
    double peakAt = 0;
    for (std::size_t row = 0; row < rows; ++row)
    {
        const double value = ys[row];
        const double at = xs[row];
        if (!IsValid(value) || !IsValid(at))
        {
            column.push_back(kNaN);
            continue;
        }
        if (kept++ == 0)
        {
            peak = value;
            peakAt = at;
        }
        end = row + 1;
        // A value at or above a non-negative peak, later than it, is the new peak whatever the
        // decay, which then never exceeds the peak: no exponential to compute.
        const bool risen = value >= peak && peak >= 0.0 && at >= peakAt && tau > 0.0;
        const double decayed = risen ? value : peak * std::exp(-(at - peakAt) / tau);
        if (decayed > value)
        {
            column.push_back(decayed);
            continue;
        }
        // An equal value takes the new row as the peak.
        peak = value;
        peakAt = at;
        column.push_back(value);
    }
    if (kept < 2)
        return EmptyColumn();
    column.resize(end);
    GTreeValue result;
    result.m_vfVector = std::move(column);
    result.m_bIsReal = false;
    return result;
}
