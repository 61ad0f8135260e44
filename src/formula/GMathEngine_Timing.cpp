#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "core/GUtils.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeValue.h"
#include "text/GRealNumbers.h"

// Photogate and event timing. A photogate (or any digital sensor) records one row per change of
// state: its time and the new state, 1 for blocked and 0 for unblocked.

namespace
{
using GRealNumbers::kNaN;

// A state entry counts only when it is exactly the code: 0.5 or NaN is no state at all.
bool IsState(double value, int state) { return GRealNumbers::IsValid(value) && value == static_cast<double>(state); }

// Whether the row is an event of the counting functions: its time is valid and its state exactly 1
// (which a NaN never is). Both tests are made, with no branch between them.
bool IsEvent(double time, double state) { return GRealNumbers::IsValid(time) & (state == 1.0); }

// The first of the arguments that is a single real, as its ordinal key; null when none is.
const wchar_t* FirstRealArgument(const GTreeValue& a, const GTreeValue& b, const GTreeValue& c)
{
    if (a.IsReal())
        return L"IDSX_FIRST";
    if (b.IsReal())
        return L"IDSX_SECOND_NUM";
    if (c.IsReal())
        return L"IDSX_THIRD";
    return nullptr;
}

// The events of the counting functions: rows, below both columns' ends, whose time is valid and
// whose state is exactly 1.
template <typename Visit>
void ForEachEvent(const std::vector<double>& times, const std::vector<double>& states, Visit visit)
{
    const std::size_t n = std::min(times.size(), states.size());
    for (std::size_t i = 0; i < n; ++i)
        if (IsEvent(times[i], states[i]))
            visit(times[i]);
}

// The checks both counting functions share; the interval when they pass, else the report is made
// and NaN returned. A NaN interval slips past the positive test but no bin can be computed from it.
double CheckedInterval(const GTreeValue& time, const GTreeValue& states, const GTreeValue& interval,
                       const wchar_t* functionKey)
{
    const wchar_t* templateKey = nullptr;
    const wchar_t* ordinalKey = nullptr;
    if (time.IsReal())
    {
        templateKey = L"IDSX_ARGUMENT_SHOULD_BE_COLUMN";
        ordinalKey = L"IDSX_FIRST";
    }
    else if (states.IsReal())
    {
        templateKey = L"IDSX_ARGUMENT_SHOULD_BE_COLUMN";
        ordinalKey = L"IDSX_SECOND_NUM";
    }
    else if (!interval.IsReal())
    {
        templateKey = L"IDSX_ARGUMENT_SHOULD_BE_REAL";
        ordinalKey = L"IDSX_THIRD";
    }
    else if (interval.m_fReal < GUtils::kRealMin)
    {
        templateKey = L"IDSX_ARGUMENT_SHOULD_BE_POSITIVE";
        ordinalKey = L"IDSX_THIRD";
    }
    else if (std::isnan(interval.m_fReal))
    {
        templateKey = L"IDSX_ARGUMENT_OUT_OF_RANGE";
        ordinalKey = L"IDSX_THIRD";
    }
    if (!templateKey)
        return interval.m_fReal;
    GMathEngine::ReportArgumentError(templateKey, ordinalKey, functionKey);
    return kNaN;
}

// Whether the number of whole intervals in span is more than the counting functions make. The
// quotient is tested as a real, before any conversion: a huge one (or an infinite span) would not
// survive the conversion to a count.
bool TooManyIntervals(double span, double interval)
{
    return !(span / interval < static_cast<double>(GMathEngine::kMostGeneratedRows));
}
}  // namespace

GTreeValue GMathEngine::tv_StateToState(int fromState, int toState, bool measure, int passOver, const GTreeValue& time,
                                        const GTreeValue& openingStates, const GTreeValue& closingStates,
                                        const wchar_t* functionKey)
{
    GTreeValue result(kNaN);
    if (const wchar_t* ordinal = FirstRealArgument(time, openingStates, closingStates))
    {
        ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", ordinal, functionKey);
        return result;
    }
    result.m_bIsReal = false;
    const std::vector<double>& t = time.m_vfVector;
    const std::vector<double>& opening = openingStates.m_vfVector;
    const std::vector<double>& closing = closingStates.m_vfVector;
    std::vector<double>& out = result.m_vfVector;
    if (t.empty() || opening.empty() || closing.empty())
        return result;
    out.reserve(t.size() + 1);

    // Every pass either moves to the next row or turns from closing to opening, which is always
    // followed by a move: the scan ends within two passes per row.
    std::size_t row = 0;
    bool seekingOpening = true;
    bool noOpeningYet = true;
    double openingTime = 0.0;
    int passOversLeft = passOver;
    for (;;)
    {
        if (seekingOpening)
        {
            if (row >= t.size() || row >= opening.size())
                break;
            if (IsState(opening[row], fromState))
            {
                openingTime = t[row];
                seekingOpening = false;
                // The row that closed the previous interval has its entry already.
                if (noOpeningYet)
                {
                    out.push_back(kNaN);
                    noOpeningYet = false;
                }
            }
            else
                out.push_back(kNaN);
            ++row;
            continue;
        }
        if (row >= t.size() || row >= closing.size())
            break;
        if (!IsState(closing[row], toState))
        {
            out.push_back(kNaN);
            ++row;
        }
        else if (passOversLeft > 0)
        {
            out.push_back(kNaN);
            ++row;
            --passOversLeft;
        }
        else
        {
            out.push_back(measure ? t[row] - openingTime : (t[row] + openingTime) / 2.0);
            passOversLeft = passOver;
            // The closing row may open the next interval: it is looked at again.
            seekingOpening = true;
        }
    }
    return result;
}

GTreeValue GMathEngine::tv_BlockedToBlocked(const GTreeValue& time, const GTreeValue& opening,
                                            const GTreeValue& closing)
{
    return tv_StateToState(1, 1, true, 0, time, opening, closing, L"IDSX_BlockedToBlocked");
}

GTreeValue GMathEngine::tv_BlockedToUnblocked(const GTreeValue& time, const GTreeValue& opening,
                                              const GTreeValue& closing)
{
    return tv_StateToState(1, 0, true, 0, time, opening, closing, L"IDSX_BlockedToUnblocked");
}

GTreeValue GMathEngine::tv_UnblockedToBlocked(const GTreeValue& time, const GTreeValue& opening,
                                              const GTreeValue& closing)
{
    return tv_StateToState(0, 1, true, 0, time, opening, closing, L"IDSX_UnblockedToBlocked");
}

GTreeValue GMathEngine::tv_UnblockedToUnblocked(const GTreeValue& time, const GTreeValue& opening,
                                                const GTreeValue& closing)
{
    return tv_StateToState(0, 0, true, 0, time, opening, closing, L"IDSX_UnblockedToUnblocked");
}

GTreeValue GMathEngine::tv_BlockedMidTimes(const GTreeValue& time, const GTreeValue& opening, const GTreeValue& closing)
{
    return tv_StateToState(1, 1, false, 0, time, opening, closing, L"IDSX_BlockedMidTimes");
}

GTreeValue GMathEngine::tv_BlockedToUnblockedMidTimes(const GTreeValue& time, const GTreeValue& opening,
                                                      const GTreeValue& closing)
{
    return tv_StateToState(1, 0, false, 0, time, opening, closing, L"IDSX_BlockedToUnblockedMidTimes");
}

GTreeValue GMathEngine::tv_UnblockedToBlockedMidTimes(const GTreeValue& time, const GTreeValue& opening,
                                                      const GTreeValue& closing)
{
    return tv_StateToState(0, 1, false, 0, time, opening, closing, L"IDSX_UnblockedToBlockedMidTimes");
}

GTreeValue GMathEngine::tv_UnblockedMidTimes(const GTreeValue& time, const GTreeValue& opening,
                                             const GTreeValue& closing)
{
    return tv_StateToState(0, 0, false, 0, time, opening, closing, L"IDSX_UnblockedMidTimes");
}

GTreeValue GMathEngine::tv_PendulumPeriod(const GTreeValue& time, const GTreeValue& states)
{
    // A pendulum blocks the gate twice per swing: the blocking after the next one ends the period.
    return tv_StateToState(1, 1, true, 1, time, states, states, L"IDSX_PendulumPeriod");
}

GTreeValue GMathEngine::tv_CountEventsOverTimeX(const GTreeValue& time, const GTreeValue& states,
                                                const GTreeValue& interval)
{
    constexpr const wchar_t* kFunction = L"IDSX_CountEventsOverTimeX";
    GTreeValue result(kNaN);
    const double step = CheckedInterval(time, states, interval, kFunction);
    if (std::isnan(step))
        return result;

    bool any = false;
    double first = 0.0;
    double last = 0.0;
    ForEachEvent(time.m_vfVector, states.m_vfVector, [&](double t) {
        first = any ? std::min(first, t) : t;
        last = any ? std::max(last, t) : t;
        any = true;
    });
    if (any && TooManyIntervals(last - first, step))
    {
        ReportArgumentError(L"IDSX_ARGUMENT_OUT_OF_RANGE", L"IDSX_THIRD", kFunction);
        return result;
    }
    result.m_bIsReal = false;
    if (!any)
        return result;
    // The running sum, as the starts have always been made (its rounding included). Far from 0 a
    // small interval may no longer move it: then the one start stands for the rest. The count
    // bound only guards against rounding that makes steps shorter than the interval.
    std::vector<double>& starts = result.m_vfVector;
    for (double start = first; start <= last && starts.size() <= kMostGeneratedRows;)
    {
        starts.push_back(start);
        const double next = start + step;
        if (!(next > start))
            break;
        start = next;
    }
    return result;
}

GTreeValue GMathEngine::tv_CountEventsOverTimeY(const GTreeValue& time, const GTreeValue& states,
                                                const GTreeValue& interval)
{
    constexpr const wchar_t* kFunction = L"IDSX_CountEventsOverTimeY";
    GTreeValue result(kNaN);
    const double step = CheckedInterval(time, states, interval, kFunction);
    if (std::isnan(step))
        return result;

    // The bins are measured from the first event in row order. One more than an interval before
    // it would be a negative bin (the time column is out of order there), and far after it more
    // bins than a column holds: both are refused before anything is counted.
    // Shaped for speed: the event times are gathered in row order without a branch per row (every
    // time is written, only an event's kept), as whether a row is an event follows no pattern the
    // processor could guess; the passes over the events alone then test nothing.
    const std::vector<double>& times = time.m_vfVector;
    const std::vector<double>& clicks = states.m_vfVector;
    const std::size_t n = std::min(times.size(), clicks.size());
    const auto events = std::make_unique_for_overwrite<double[]>(n);
    std::size_t count = 0;
    for (std::size_t i = 0; i < n; ++i)
    {
        events[count] = times[i];
        count += IsEvent(times[i], clicks[i]) ? 1 : 0;
    }
    const bool any = count > 0;
    const double reference = any ? events[0] : 0.0;
    double earliest = reference;
    double latest = reference;
    for (std::size_t k = 0; k < count; ++k)
    {
        earliest = std::min(earliest, events[k]);
        latest = std::max(latest, events[k]);
    }
    if (any && (reference - earliest) / step >= 1.0)
    {
        ReportArgumentError(L"IDSX_ARGUMENT_OUT_OF_RANGE", L"IDSX_FIRST", kFunction);
        return result;
    }
    if (any && TooManyIntervals(latest - reference, step))
    {
        ReportArgumentError(L"IDSX_ARGUMENT_OUT_OF_RANGE", L"IDSX_THIRD", kFunction);
        return result;
    }
    result.m_bIsReal = false;
    if (!any)
        return result;
    // Truncated toward zero: an event less than an interval before the reference is in bin 0.
    // The bin never falls as the time grows, so the latest event's is the last bin.
    auto binOf = [reference, step](double t) { return static_cast<std::size_t>(std::trunc((t - reference) / step)); };
    std::vector<double>& counts = result.m_vfVector;
    counts.assign(binOf(latest) + 1, 0.0);
    for (std::size_t k = 0; k < count; ++k)
        counts[binOf(events[k])] += 1.0;
    return result;
}
