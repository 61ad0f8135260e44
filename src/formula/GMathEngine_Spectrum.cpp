#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "analysis/GQLBAnalysisWrapper.h"
#include "core/GUtils.h"
#include "formula/GMathEngine.h"
#include "formula/S2Vectors.h"
#include "text/QLBResourceStrings.h"

// Spectra and histograms of value lists, for the FFT and histogram sources.

namespace
{
// The window the setting names; the words are compared exactly, and any other text means none.
QLBAnalysis_FFTFilterType WindowFromSetting()
{
    const cppstring text = QLBResourceStrings::StringValueForKey(L"IDSX_FFT_WINDOW_TYPE");
    if (text == L"Hann")
        return kQLBAnalysis_FFTHann;
    if (text == L"Bartlett")
        return kQLBAnalysis_FFTBartlett;
    if (text == L"Welch")
        return kQLBAnalysis_FFTWelch;
    return kQLBAnalysis_FFTNoWindow;
}
}  // namespace

S2Vectors GMathEngine::FFT(const std::vector<double>& x, const std::vector<double>& y, unsigned filter)
{
    S2Vectors result;
    if (x.size() < 2 || y.size() < 2)
        return result;
    const bool highPass = (filter & kFFTHighPass) != 0;
    const QLBAnalysis_FFTFilterType window =
        ((filter & kFFTWindow) != 0) ? WindowFromSetting() : kQLBAnalysis_FFTNoWindow;
    const int status = GQLBAnalysisWrapper::FFT(x, y, highPass, window, &result.x, &result.y, false);
    if (status != 0)
    {
        const std::string line = "Error in FFT " + std::to_string(status);
        GUtils::OSTrace(cppstring(std::wstring(line.begin(), line.end())));
    }
    return result;
}

S2Vectors GMathEngine::histogram(double binWidth, double binStart, const std::vector<double>& values)
{
    S2Vectors result;
    if (!GUtils::OSIsValidNumber(binWidth) || !GUtils::OSIsValidNumber(binStart) || values.empty())
        return result;
    const double width = std::fabs(binWidth);
    if (width == 0.0)
        return result;

    double lowest = std::numeric_limits<double>::infinity();
    double highest = -std::numeric_limits<double>::infinity();
    bool any = false;
    for (double v : values)
    {
        if (!GUtils::OSIsValidNumber(v))
            continue;
        any = true;
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    if (!any)
        return result;

    // The grid edge at or below the smallest value.
    const double lowEdge = (std::floor((lowest - binStart) / width) * width) + binStart;
    // Compared with positions counted in bins, as it stands: the grid's own tolerance.
    const double tolerance = width / 1e9;

    // The bin count is judged as a real before it becomes a count: a huge range (or one that
    // overflows to infinity) must not wrap to a small number of bins.
    const double span = (highest - lowEdge) / width;
    if (!(span < static_cast<double>(kTooManyBins)) || !(span >= 0.0))
        return result;
    const double spanCeiling = std::ceil(span);
    std::size_t binCount = static_cast<std::size_t>(spanCeiling);
    if (GUtils::RealEquivalence(tolerance, spanCeiling, span))
        ++binCount;  // the largest value on an edge gets a bin of its own
    if (binCount >= kTooManyBins)
        return result;

    result.x.reserve(binCount);
    for (std::size_t i = 0; i < binCount; ++i)
        result.x.push_back(lowEdge + (static_cast<double>(i) * width) + (width / 2.0));
    result.y.assign(binCount, 0.0);

    for (double v : values)
    {
        if (!GUtils::OSIsValidNumber(v))
            continue;
        double position = (v - lowEdge) / width;
        const double ceiling = std::ceil(position);
        if (GUtils::RealEquivalence(tolerance, ceiling, position))
            position = ceiling;
        // Rounding may carry a value just outside the bins made for the extremes: it counts in
        // the nearest one, never past either end.
        std::size_t bin = 0;
        if (position > 0.0)
            bin = std::min(static_cast<std::size_t>(position), binCount - 1);
        result.y[bin] += 1.0;
    }
    GSTD_ASSERT(result.x.size() == result.y.size());
    return result;
}
