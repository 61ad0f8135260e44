// The signal filters of the calculated-column language: the analysis library's recursive
// Chebyshev filters and the time-decay envelope, each over the valid (x, y) rows of a column.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "analysis/QLBAnalysisFilters.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeValue.h"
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

// The valid rows of one call and what re-aligns a result to them.
struct KeptRows
{
    std::vector<double> x;
    std::vector<double> y;
    std::vector<std::uint64_t> gaps;
};

KeptRows Keep(const GTreeValue& y, const GTreeValue& x)
{
    KeptRows kept;
    // Room for every row at once: a column of a million rows would otherwise be copied over and
    // over while it grows.
    const std::size_t rows = std::min(x.m_vfVector.size(), y.m_vfVector.size());
    kept.x.reserve(rows);
    kept.y.reserve(rows);
    kept.gaps.reserve(rows);
    GMathEngine::StripOutNANs(x.m_vfVector, y.m_vfVector, &kept.x, &kept.y, &kept.gaps);
    return kept;
}

GTreeValue Realigned(const KeptRows& kept, const std::vector<double>& values)
{
    GTreeValue result;
    result.m_vfVector = GMathEngine::ReinsertNANs(values, kept.gaps);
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
    const double rate = 1.0 / (kept.x[1] - kept.x[0]);
    if (std::isfinite(rate) && rate > 0.0)
        return rate;
    GMathEngine::ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_INCREASE", L"IDSX_SECOND_NUM", functionKey);
    return std::numeric_limits<double>::quiet_NaN();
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
    if (kept.y.size() <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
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
    if (kept.y.size() < 2)
        return EmptyColumn();
    const double rate = SamplingRate(kept, functionKey);
    double normalizedCutoff = 0;
    if (std::isnan(rate) || !Normalize(cutoff.m_fReal, rate, L"IDSX_FORTH", functionKey, &normalizedCutoff) ||
        !FitsTheLibrary(kept, functionKey))
        return GTreeValue();
    // The kept samples are the library's output buffer too: it reads each before writing it.
    qlb_filter_apply_cheby_2pole_lowhigh(kept.y.data(), kept.y.data(), static_cast<std::int32_t>(kept.y.size()),
                                         highPass ? 1 : 0, normalizedCutoff, ripple.m_fReal);
    return Realigned(kept, kept.y);
}

GTreeValue GMathEngine::tv_bandPassFilter(const GTreeValue& y, const GTreeValue& x, const GTreeValue& firstEdge,
                                          const GTreeValue& secondEdge, bool bandStop)
{
    const wchar_t* functionKey = bandStop ? L"IDSX_bandStopFilter" : L"IDSX_bandPassFilter";
    const GTreeValue* arguments[] = {&y, &x, &firstEdge, &secondEdge};
    if (!FormsAreRight(arguments, 4, functionKey))
        return GTreeValue();
    KeptRows kept = Keep(y, x);
    if (kept.y.size() < 2)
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
    qlb_filter_apply_cheby_4pole_stoppass(kept.y.data(), kept.y.data(), static_cast<std::int32_t>(kept.y.size()),
                                          bandStop ? 1 : 0, low, high, ripple);
    return Realigned(kept, kept.y);
}

GTreeValue GMathEngine::tv_timeDecayFilter(const GTreeValue& y, const GTreeValue& x, const GTreeValue& timeConstant)
{
    const GTreeValue* arguments[] = {&y, &x, &timeConstant};
    if (!FormsAreRight(arguments, 3, L"IDSX_timeDecayFilter"))
        return GTreeValue();
    KeptRows kept = Keep(y, x);
    if (kept.y.size() < 2)
        return EmptyColumn();
    const double tau = timeConstant.m_fReal;
    // The envelope replaces the kept samples as it goes; a sample is read before it is replaced.
    double peak = kept.y[0];
    double peakAt = kept.x[0];
    for (std::size_t k = 0; k < kept.y.size(); ++k)
    {
        const double decayed = peak * std::exp(-(kept.x[k] - peakAt) / tau);
        if (decayed > kept.y[k])
        {
            kept.y[k] = decayed;
            continue;
        }
        // An equal value takes the new row as the peak.
        peak = kept.y[k];
        peakAt = kept.x[k];
    }
    return Realigned(kept, kept.y);
}
