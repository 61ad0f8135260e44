#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/SRealPoint.h"
#include "formula/GFormulaDocument.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeValue.h"
#include "text/GRealNumbers.h"

// Derivatives, the integral and smoothing of calculated columns.

namespace
{
using GRealNumbers::kNaN;

using GRealNumbers::IsValid;

// The windowed slope over any series that answers x(i) and y(i).
template <typename X, typename Y>
double SlopeAt(std::uint64_t length, std::uint64_t index, std::uint64_t numPoints, X x, Y y)
{
    if (length == 0 || index >= length || numPoints < 3)
        return kNaN;
    const std::uint64_t half = (numPoints - 1) / 2;
    const std::uint64_t last = length - 1;
    double sum = 0.0;
    double weights = 0.0;
    for (std::uint64_t d = 1; d <= half; ++d)
    {
        const std::uint64_t lo = index > d ? index - d : 0;
        const std::uint64_t hi = last - index > d ? index + d : last;
        const double dx = x(hi) - x(lo);
        if (dx == 0.0)
            return kNaN;
        const double quotient = (y(hi) - y(lo)) / dx;
        if (lo == 0 && hi == last)
        {
            // Every farther pair is clamped onto both ends as well: the same quotient with the
            // weights half - d + 1 down to 1, summed at once, so a wide window over a short
            // series costs no more than the series.
            const double remaining = static_cast<double>(half - d + 1);
            const double weight = remaining * (remaining + 1.0) / 2.0;
            sum += weight * quotient;
            weights += weight;
            break;
        }
        const auto weight = static_cast<double>(half - d + 1);
        sum += weight * quotient;
        weights += weight;
    }
    return weights >= 1.0 ? sum / weights : kNaN;
}

// compute(x, y, n) gives one result per pair of the n valid rows it is handed. Where every row
// is valid (the common case) it works on the columns in place; otherwise on the valid rows
// alone, whose results go back to their rows. Either way the column ends at the last valid row.
template <typename Compute>
std::vector<double> OnValidPairs(const std::vector<double>& x, const std::vector<double>& y, Compute compute)
{
    const std::size_t n = std::min(x.size(), y.size());
    bool allValid = true;
    for (std::size_t i = 0; i < n && allValid; ++i)
        allValid = IsValid(x[i]) && IsValid(y[i]);
    if (allValid)
        return compute(x.data(), y.data(), n);
    std::vector<double> keptX;
    std::vector<double> keptY;
    std::vector<std::uint64_t> gaps;
    GMathEngine::StripOutNANs(x, y, &keptX, &keptY, &gaps);
    return GMathEngine::ReinsertNANs(compute(keptX.data(), keptY.data(), keptX.size()), gaps);
}

// The windowed slopes of the valid (x, y) rows, each in its row.
std::vector<double> Slopes(const std::vector<double>& y, const std::vector<double>& x, std::uint64_t numPoints)
{
    return OnValidPairs(x, y, [numPoints](const double* xs, const double* ys, std::size_t n) {
        std::vector<double> slopes(n);
        for (std::size_t k = 0; k < n; ++k)
            slopes[k] = SlopeAt(n, k, numPoints, [xs](std::uint64_t i) { return xs[i]; },
                                [ys](std::uint64_t i) { return ys[i]; });
        return slopes;
    });
}

// Both arguments must be columns: the first that is not is reported. True when both are.
bool BothColumns(const GTreeValue& y, const GTreeValue& x, const wchar_t* functionKey)
{
    if (y.IsReal())
    {
        GMathEngine::ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_FIRST", functionKey);
        return false;
    }
    if (x.IsReal())
    {
        GMathEngine::ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_SECOND_NUM", functionKey);
        return false;
    }
    return true;
}

GTreeValue Column(std::vector<double> values)
{
    GTreeValue result;
    result.m_bIsReal = false;
    result.m_vfVector = std::move(values);
    return result;
}

// The three-point forms over the valid rows; the first and last valid rows, and every step of
// no width, read NaN.
template <typename Formula>
GTreeValue ThreePoint(const GTreeValue& y, const GTreeValue& x, const wchar_t* functionKey, Formula formula)
{
    GTreeValue result(kNaN);
    if (!BothColumns(y, x, functionKey))
        return result;
    result.m_bIsReal = false;
    std::size_t valid = 0;
    std::vector<double> values =
        OnValidPairs(x.m_vfVector, y.m_vfVector, [&](const double* xs, const double* ys, std::size_t n) {
            valid = n;
            std::vector<double> out(n, kNaN);
            for (std::size_t k = 1; k + 1 < n; ++k)
            {
                const double h1 = xs[k] - xs[k - 1];
                const double h2 = xs[k + 1] - xs[k];
                const double h12 = xs[k + 1] - xs[k - 1];
                if (h1 != 0.0 && h2 != 0.0 && h12 != 0.0)
                    out[k] = formula(ys[k] - ys[k - 1], ys[k + 1] - ys[k], h1, h2, h12);
            }
            return out;
        });
    // Fewer than four valid rows give nothing at all.
    if (valid >= 4)
        result.m_vfVector = std::move(values);
    return result;
}

// ---- Smoothing ----

// Rows of the moving average whose window lies wholly inside the column are computed a block
// at a time, the kernel swept over the block, so the inner loop stays in the cache and needs no
// reordering of sums. A row whose sum comes out other than finite has an invalid row (or an
// overflow) in its window and is computed again by the general form, which skips invalid rows.
constexpr std::size_t kSmoothBlock = 1024;

// acc[r] += weight * in[r] over a whole block. Shaped for speed: a fixed count and arrays that
// do not overlap (restrict) let the compiler vectorize it at -O2, with no check of either at run
// time; the sums are the same, row by row, as one at a time.
void AddWeightedBlock(double* __restrict acc, const double* __restrict in, double weight)
{
    for (std::size_t r = 0; r < kSmoothBlock; ++r)
        acc[r] += weight * in[r];
}

// Two kernel entries in one sweep, added in the same order as two sweeps would: half the loads
// and stores of the sums, which bound the loop.
void AddWeightedPairBlock(double* __restrict acc, const double* __restrict in, double first, double second)
{
    for (std::size_t r = 0; r < kSmoothBlock; ++r)
        acc[r] = acc[r] + first * in[r] + second * in[r + 1];
}

// The weighted mean at row i over the window from lo, w rows long.
double WindowMean(const std::vector<double>& v, std::size_t i, std::size_t lo, std::size_t w)
{
    double sum = 0.0;
    double total = 0.0;
    for (std::size_t j = lo; j < lo + w; ++j)
    {
        if (!IsValid(v[j]))
            continue;
        const double weight = static_cast<double>(w) - static_cast<double>(j > i ? j - i : i - j);
        sum += weight * v[j];
        total += weight;
    }
    return total > 0.0 ? sum / total : kNaN;
}

// w is odd, from 3 to the column's length.
std::vector<double> Smooth(const std::vector<double>& v, std::size_t w)
{
    const std::size_t n = v.size();
    const std::size_t half = (w - 1) / 2;
    // Zeros, from which the sums of the centred rows start, made in place.
    std::vector<double> out(n);
    // Rows [half, n - half) have centred windows; near both ends the window is shifted inward,
    // never shortened.
    const std::size_t centredEnd = n - half;
    for (std::size_t i = 0; i < half; ++i)
        out[i] = WindowMean(v, i, 0, w);

    std::vector<double> kernel(w);
    double fullTotal = 0.0;
    for (std::size_t k = 0; k < w; ++k)
    {
        kernel[k] = static_cast<double>(w) - static_cast<double>(k > half ? k - half : half - k);
        fullTotal += kernel[k];
    }
    // The last block's windows run past the column's end: it is swept into sums of its own over
    // a copy padded with zeros, and only the sums of its rows are kept.
    std::vector<double> lastSums;
    std::vector<double> padded;
    for (std::size_t start = half; start < centredEnd; start += kSmoothBlock)
    {
        const std::size_t count = std::min(kSmoothBlock, centredEnd - start);
        double* acc = out.data() + start;
        const double* window = v.data() + (start - half);
        if (count < kSmoothBlock)
        {
            lastSums.assign(kSmoothBlock, 0.0);
            padded.assign(kSmoothBlock + w - 1, 0.0);
            std::copy_n(window, count + w - 1, padded.begin());
            acc = lastSums.data();
            window = padded.data();
        }
        std::size_t k = 0;
        for (; k + 1 < w; k += 2)
            AddWeightedPairBlock(acc, window + k, kernel[k], kernel[k + 1]);
        if (k < w)
            AddWeightedBlock(acc, window + k, kernel[k]);
        // Divided over the whole block, which vectorizes; a quotient is finite exactly when its
        // sum is (the total is at least 1).
        for (std::size_t r = 0; r < kSmoothBlock; ++r)
            acc[r] /= fullTotal;
        double* rows = out.data() + start;
        if (acc != rows)
            std::copy_n(acc, count, rows);
        for (std::size_t r = 0; r < count; ++r)
            if (!IsValid(rows[r]))
                rows[r] = WindowMean(v, start + r, start + r - half, w);
    }

    for (std::size_t i = std::max(centredEnd, half); i < n; ++i)
        out[i] = WindowMean(v, i, n - w, w);
    return out;
}
}  // namespace

double GMathEngine::FindSlopeAtPoint(const std::vector<double>& x, const std::vector<double>& y, std::uint64_t index,
                                     std::uint64_t numPoints)
{
    return SlopeAt(std::min(x.size(), y.size()), index, numPoints, [&x](std::uint64_t i) { return x[i]; },
                   [&y](std::uint64_t i) { return y[i]; });
}

double GMathEngine::FindSlopeAtPoint(const std::vector<SRealPoint>& points, std::uint64_t index, std::uint64_t numPoints)
{
    return SlopeAt(points.size(), index, numPoints, [&points](std::uint64_t i) { return points[i].x; },
                   [&points](std::uint64_t i) { return points[i].y; });
}

GTreeValue GMathEngine::tv_derivative(const GTreeValue& y, const GTreeValue& x)
{
    GTreeValue result(kNaN);
    if (!BothColumns(y, x, L"IDSX_derivative"))
        return result;
    return Column(Slopes(y.m_vfVector, x.m_vfVector, GFormulaDocument::NumDerivativePoints()));
}

GTreeValue GMathEngine::tv_secondDerivative(const GTreeValue& y, const GTreeValue& x)
{
    GTreeValue result(kNaN);
    if (!BothColumns(y, x, L"IDSX_secondDerivative"))
        return result;
    const std::uint64_t points = GFormulaDocument::NumDerivativePoints();
    // Rows whose first slope is NaN drop out of the second pass with the invalid ones.
    return Column(Slopes(Slopes(y.m_vfVector, x.m_vfVector, points), x.m_vfVector, points));
}

GTreeValue GMathEngine::tv_derivativeTimeShift(const GTreeValue& y, const GTreeValue& x)
{
    return ThreePoint(y, x, L"IDSX_derivativeTimeShift", [](double d1, double d2, double h1, double h2, double h12) {
        return (d1 * h2 / h1 + d2 * h1 / h2) / h12;
    });
}

GTreeValue GMathEngine::tv_secondDerivativeTimeShift(const GTreeValue& y, const GTreeValue& x)
{
    return ThreePoint(y, x, L"IDSX_secondDerivativeTimeShift",
                      [](double d1, double d2, double h1, double h2, double h12) {
                          return 2.0 * (d2 / h2 - d1 / h1) / h12;
                      });
}

GTreeValue GMathEngine::tv_integral(const GTreeValue& y, const GTreeValue& x)
{
    GTreeValue result(kNaN);
    if (!BothColumns(y, x, L"IDSX_integral"))
        return result;
    const std::vector<double>& ys = y.m_vfVector;
    const std::vector<double>& xs = x.m_vfVector;
    if (ys.empty() || xs.empty())
        return result;
    const std::size_t n = std::min(ys.size(), xs.size());
    std::vector<double> out(n);
    double total = 0.0;
    double previousX = kNaN;
    double previousY = kNaN;
    if (IsValid(xs[0]) && IsValid(ys[0]))
    {
        previousX = xs[0];
        previousY = ys[0];
    }
    for (std::size_t i = 0; i < n; ++i)
    {
        if (!IsValid(xs[i]) || !IsValid(ys[i]))
        {
            out[i] = kNaN;
            continue;
        }
        if (IsValid(previousX) && IsValid(previousY))
        {
            total += (ys[i] + previousY) / 2.0 * (xs[i] - previousX);
            out[i] = total;
        }
        else
            out[i] = 0.0;
        previousX = xs[i];
        previousY = ys[i];
    }
    return Column(std::move(out));
}

GTreeValue GMathEngine::tv_smoothAve(const GTreeValue& values)
{
    GTreeValue result;
    if (values.IsReal())
    {
        result.SetValue(values.m_fReal);
        return result;
    }
    const std::vector<double>& v = values.m_vfVector;
    const std::size_t n = v.size();
    std::size_t w = std::min<std::size_t>(GFormulaDocument::NumSmoothingPoints(), n);
    if (w % 2 == 0 && w > 0)
        --w;
    if (n <= 2 || w <= 1)
    {
        if (n == 1)
            return Column({v[0]});
        if (n == 2)
        {
            const double mean = (v[0] + v[1]) / 2.0;
            return Column({mean, mean});
        }
        return Column({kNaN});
    }
    return Column(Smooth(v, w));
}
