// Rates of periodic signals: repetitions per unit of time or per minute, the period in a sliding
// window and the range per window. Every function works window by window over time and places a
// window's value at the row that closes it, with NaN before.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "formula/GDataWindow.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeValue.h"
#include "objects/GStdObject.h"
#include "text/GRealNumbers.h"
#include "units/GTimeUtils.h"

namespace
{
using GRealNumbers::kNaN;

// A valid entry: finite, as GUtils::OSIsValidNumber has it, inline for the walks over every row.
using GRealNumbers::IsValid;

struct ArgumentForm
{
    const GTreeValue* value;
    bool column;  // a column wanted, else a real
    const wchar_t* ordinalKey;
};

// Checks the arguments in the order given and reports the first of the wrong form; true when
// all fit.
bool ArgumentsFit(std::initializer_list<ArgumentForm> arguments, const wchar_t* functionKey)
{
    for (const ArgumentForm& argument : arguments)
    {
        if (argument.column == !argument.value->IsReal())
            continue;
        GMathEngine::ReportArgumentError(argument.column ? L"IDSX_ARGUMENT_SHOULD_BE_COLUMN"
                                                         : L"IDSX_ARGUMENT_SHOULD_BE_REAL",
                                         argument.ordinalKey, functionKey);
        return false;
    }
    return true;
}

// The rows where signal and time both hold valid numbers, in row order, as two parallel lists.
// When every row is valid and the columns are equally long the lists are the columns themselves,
// so the common case copies nothing.
class Pairs
{
public:
    Pairs(const std::vector<double>& signal, const std::vector<double>& time)
    {
        const std::size_t rows = std::min(signal.size(), time.size());
        std::size_t row = 0;
        while (row < rows && IsValid(signal[row]) && IsValid(time[row]))
            ++row;
        if (row == rows && signal.size() == time.size())
        {
            m_pSignal = &signal;
            m_pTime = &time;
            return;
        }
        m_ownSignal.reserve(rows);
        m_ownTime.reserve(rows);
        m_ownSignal.assign(signal.begin(), signal.begin() + static_cast<std::ptrdiff_t>(row));
        m_ownTime.assign(time.begin(), time.begin() + static_cast<std::ptrdiff_t>(row));
        for (; row < rows; ++row)
        {
            if (IsValid(signal[row]) && IsValid(time[row]))
            {
                m_ownSignal.push_back(signal[row]);
                m_ownTime.push_back(time[row]);
            }
        }
    }
    Pairs(const Pairs&) = delete;
    Pairs& operator=(const Pairs&) = delete;

    const std::vector<double>& Signal() const { return *m_pSignal; }
    const std::vector<double>& Time() const { return *m_pTime; }

private:
    std::vector<double> m_ownSignal;
    std::vector<double> m_ownTime;
    const std::vector<double>* m_pSignal = &m_ownSignal;
    const std::vector<double>* m_pTime = &m_ownTime;
};

// The largest value of rows first to last (both there) less the smallest, which goes to smallest.
// Shaped for speed: std::min and std::max compile to no branch, where the comparisons of a signal
// follow no pattern the processor could guess; they keep what a test of < or > would, NaN too.
double WindowRange(const std::vector<double>& values, std::size_t first, std::size_t last, double* smallest)
{
    double least = values[first];
    double most = values[first];
    for (std::size_t i = first + 1; i <= last; ++i)
    {
        least = std::min(least, values[i]);
        most = std::max(most, values[i]);
    }
    *smallest = least;
    return most - least;
}

// The window width that the pairs allow: the asked width, or a tenth of the time span when it is
// 0 or less. NaN when no window fits: no pairs, a width that is not a positive number, or one
// beyond the time span.
double FittingWidth(const std::vector<double>& times, double width)
{
    if (times.empty())
        return kNaN;
    const double least = GUtils::Min(times, nullptr);
    const double most = GUtils::Max(times, nullptr);
    if (width <= 0.0)
        width = std::fabs(most - least) / 10.0;
    if (!(width > 0.0) || width > most - least)
        return kNaN;
    return width;
}

// The first row after from whose time differs from the time at from by at least distance; the
// row count when none does.
std::size_t FirstRowApart(const std::vector<double>& times, std::size_t from, double distance)
{
    std::size_t row = from + 1;
    while (row < times.size() && !(std::fabs(times[row] - times[from]) >= distance))
        ++row;
    return row;
}

// The windows of rate and amplitude: each starts at a pair s and ends before the first pair j at
// least the width later in time; value(s, j - 1) goes to index j (or the next free one), NaN
// fills the indices before. Windows are consecutive (the row at j belongs to none) unless a step
// is given, when each starts the step's time after the previous start. Windows stop where the
// last time lies less than a width beyond the start. The width must be positive.
template <typename WindowValue>
std::vector<double> WalkWindows(const std::vector<double>& times, double width, bool stepMode, double step,
                                WindowValue value)
{
    std::vector<double> result;
    const std::size_t n = times.size();
    if (n == 0)
        return result;
    const double lastTime = times.back();
    // At most one entry per pair in the usual case: one allocation.
    result.reserve(n);
    std::size_t s = 0;
    while (s < n && width <= lastTime - times[s])
    {
        // The last pair lies at least the width away, so j exists.
        const std::size_t j = FirstRowApart(times, s, width);
        if (j >= n)
            break;
        const double v = value(s, j - 1);
        if (result.size() < j)
            result.resize(j, kNaN);
        result.push_back(v);
        s = stepMode ? FirstRowApart(times, s, step) : j + 1;
    }
    return result;
}

GTreeValue RateColumn(std::vector<double> values)
{
    GTreeValue result;
    result.m_vfVector = std::move(values);
    result.m_bIsReal = false;
    return result;
}

// rate over the signal and times once the arguments' forms are checked.
GTreeValue RateOf(const std::vector<double>& signal, const std::vector<double>& time, double width, double percentA,
                  double percentB, double minRange, double step)
{
    const Pairs pairs(signal, time);
    width = FittingWidth(pairs.Time(), width);
    if (std::isnan(width))
        return RateColumn({});
    // A step that is not a number fails the comparison and leaves step mode off.
    const bool stepMode = step != 0.0 && width > step;
    return RateColumn(WalkWindows(pairs.Time(), width, stepMode, step, [&](std::size_t first, std::size_t last) {
        return GMathEngine::FindRateOnInterval(pairs.Signal(), pairs.Time(), percentA, percentB, minRange, first, last);
    }));
}
}  // namespace

double GMathEngine::FindRateOnInterval(const std::vector<double>& values, const std::vector<double>& times,
                                       double percentA, double percentB, double minRange, std::size_t first,
                                       std::size_t last, std::vector<std::size_t>* peaks, double* range)
{
    const std::size_t rows = std::min(values.size(), times.size());
    if (rows == 0)
        return 0.0;
    last = std::min(last, rows - 1);
    if (first > last)
        return 0.0;

    double smallest = values[first];
    const double windowRange = WindowRange(values, first, last, &smallest);
    if (!(windowRange > minRange))
        return 0.0;
    const double upper = smallest + windowRange * std::max(percentA, percentB) / 100.0;
    const double lower = smallest + windowRange * std::min(percentA, percentB) / 100.0;

    // Each excursion to the upper threshold counts once, by its highest row (the earliest of
    // equal ones); the next needs a fall to the lower threshold first.
    std::vector<std::size_t> found;
    bool armed = true;
    double peak = 0.0;
    for (std::size_t i = first; i <= last; ++i)
    {
        const double value = values[i];
        if (value >= upper)
        {
            if (armed)
            {
                found.push_back(i);
                peak = value;
                armed = false;
            }
            if (value > peak)
            {
                found.back() = i;
                peak = value;
            }
        }
        else if (value <= lower)
            armed = true;
    }

    double rate = 0.0;
    if (found.size() >= 2)
    {
        const double span = times[found.back()] - times[found.front()];
        if (span != 0.0)
            rate = static_cast<double>(found.size() - 1) / span;
    }
    if (peaks)
        *peaks = std::move(found);
    if (range)
        *range = std::fabs(windowRange);
    return rate;
}

GTreeValue GMathEngine::tv_rate(const GTreeValue& signal, const GTreeValue& time, const GTreeValue& width,
                                const GTreeValue& percentA, const GTreeValue& percentB, const GTreeValue& minRange,
                                const GTreeValue& step)
{
    if (!ArgumentsFit({{&signal, true, L"IDSX_FIRST"},
                       {&time, true, L"IDSX_SECOND_NUM"},
                       {&width, false, L"IDSX_THIRD"},
                       {&percentA, false, L"IDSX_FOURTH"},
                       {&percentB, false, L"IDSX_FIFTH"},
                       {&minRange, false, L"IDSX_SIXTH"},
                       {&step, false, L"IDSX_SEVENTH"}},
                      L"IDSX_rate"))
        return GTreeValue(kNaN);
    return RateOf(signal.m_vfVector, time.m_vfVector, width.m_fReal, percentA.m_fReal, percentB.m_fReal,
                  minRange.m_fReal, step.m_fReal);
}

GTreeValue GMathEngine::tv_beatsPerMinute(const GTreeValue& signal, const GTreeValue& time, const GTreeValue& width,
                                          const GTreeValue& percentA, const GTreeValue& percentB,
                                          const GTreeValue& minRange, const GTreeValue& step)
{
    if (!ArgumentsFit({{&signal, true, L"IDSX_FIRST"},
                       {&time, true, L"IDSX_SECOND_NUM"},
                       {&width, false, L"IDSX_THIRD"},
                       {&percentA, false, L"IDSX_FOURTH"},
                       {&percentB, false, L"IDSX_FIFTH"},
                       {&minRange, false, L"IDSX_SIXTH"},
                       {&step, false, L"IDSX_SEVENTH"}},
                      L"IDSX_beatsPerMinute"))
        return GTreeValue(kNaN);
    // The time column's own unit decides how its values become seconds.
    const auto* column = dynamic_cast<const GColumn*>(GStdObject::GetStdObjectPtr(time.m_nID));
    if (!column)
        return GTreeValue(kNaN);
    // One time per row, NaN where the cell holds no number, so that each signal row keeps its own
    // time; rate then drops the rows where either is missing.
    std::vector<double> seconds = column->GetValueCellVectorWithNANs();
    const ETimeUnit unit = GTimeUtils::GetTimeUnitFromString(column->GetUnits(), false);
    if (unit != kTimeUnitSeconds)
        for (double& t : seconds)
            t = GTimeUtils::ConvertTimeToSeconds(t, unit);
    GTreeValue result = RateOf(signal.m_vfVector, seconds, width.m_fReal, percentA.m_fReal, percentB.m_fReal,
                               minRange.m_fReal, step.m_fReal);
    for (double& perSecond : result.m_vfVector)
        perSecond *= 60.0;
    return result;
}

GTreeValue GMathEngine::tv_period(const GTreeValue& signal, const GTreeValue& time, const GTreeValue& lowPercent,
                                  const GTreeValue& highPercent, const GTreeValue& width)
{
    GTreeValue result;
    if (!ArgumentsFit({{&signal, true, L"IDSX_FIRST"},
                       {&time, true, L"IDSX_SECOND_NUM"},
                       {&width, false, L"IDSX_FIFTH"},
                       {&highPercent, false, L"IDSX_FOURTH"},
                       {&lowPercent, false, L"IDSX_THIRD"}},
                      L"IDSX_period"))
        return result;
    const std::vector<double>& values = signal.m_vfVector;
    const std::vector<double>& times = time.m_vfVector;
    if (values.empty() || values.size() != times.size())
        return GTreeValue(kNaN);
    result.m_bIsReal = false;
    // A width that is not above 0 would make the window's row count wrap (below 0) or let the
    // window step past the last row (0 with equal leading times, NaN): no window, as for the
    // call that gives no width.
    if (!(width.m_fReal > 0.0))
        return result;

    GDataWindow window(values, times);
    window.SetTimeInterval(width.m_fReal);
    const std::uint64_t leading = window.CurrentPointsInWindow();
    if (leading == 0)
        return result;
    result.m_vfVector.reserve(values.size());
    result.m_vfVector.assign(leading, kNaN);
    const double lowFraction = lowPercent.m_fReal / 100.0;
    const double highFraction = highPercent.m_fReal / 100.0;
    window.Start();
    while (!window.IsAtEnd())
    {
        result.m_vfVector.push_back(window.PeriodInWindow(lowFraction, highFraction));
        // A last time that is not a number (an empty trailing cell) never ends the walk by time.
        if (window.GetStartIndex() + 1 >= values.size())
            break;
        window.Next();
    }
    return result;
}

GTreeValue GMathEngine::tv_amplitude(const GTreeValue& signal, const GTreeValue& time, const GTreeValue& lowPercent,
                                     const GTreeValue& highPercent, const GTreeValue& width)
{
    if (!ArgumentsFit({{&signal, true, L"IDSX_FIRST"},
                       {&time, true, L"IDSX_SECOND_NUM"},
                       {&width, false, L"IDSX_FIFTH"},
                       {&highPercent, false, L"IDSX_FOURTH"},
                       {&lowPercent, false, L"IDSX_THIRD"}},
                      L"IDSX_amplitude"))
        return GTreeValue(kNaN);
    const Pairs pairs(signal.m_vfVector, time.m_vfVector);
    const double fitting = FittingWidth(pairs.Time(), width.m_fReal);
    if (std::isnan(fitting))
        return RateColumn({});
    // The range of each window, as FindRateOnInterval gives it, without its walk for peaks.
    return RateColumn(WalkWindows(pairs.Time(), fitting, false, 0.0, [&](std::size_t first, std::size_t last) {
        // A flat window has no range above 0 to hand out: its amplitude is 0.
        double smallest = 0.0;
        const double range = WindowRange(pairs.Signal(), first, last, &smallest);
        return range > 0.0 ? std::fabs(range) : 0.0;
    }));
}
