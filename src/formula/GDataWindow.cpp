#include "formula/GDataWindow.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "core/GUtils.h"

namespace
{
// Where the running extremes start: beyond any value a sensor gives.
constexpr double kLowestStart = -1e99;
constexpr double kHighestStart = 1e99;
}  // namespace

GDataWindow::GDataWindow(const std::vector<double>& values, const std::vector<double>& times)
    : m_pTimes(&times), m_pValues(&values)
{
    GUtils::AssertPreamble(values.size() == times.size() && !values.empty(), __FILE__, "GDataWindow", __LINE__,
                           cppstring());
    if (!times.empty())
        m_fWidth = (times.back() - times.front()) * 0.1;
    UpdateEndIndex();
}

void GDataWindow::SetTimeInterval(double width)
{
    m_fWidth = width;
    UpdateEndIndex();
}

void GDataWindow::Start()
{
    m_nStartIndex = 0;
    UpdateEndIndex();
}

bool GDataWindow::IsAtEnd() const
{
    return m_pTimes->empty() || TimeAtIndex(m_nStartIndex) + m_fWidth > m_pTimes->back();
}

void GDataWindow::Next()
{
    ++m_nStartIndex;
    if (!GUtils::AssertPreamble(m_nStartIndex < m_pTimes->size(), __FILE__, "Next", __LINE__, cppstring()))
        m_nStartIndex = m_pTimes->empty() ? 0 : m_pTimes->size() - 1;
    UpdateEndIndex();
}

void GDataWindow::UpdateEndIndex()
{
    const std::size_t count = std::min(m_pTimes->size(), m_pValues->size());
    double highest = kLowestStart;
    double lowest = kHighestStart;
    if (count == 0)
    {
        m_nEndIndex = m_nStartIndex;
        m_fMax = highest;
        m_fMin = lowest;
        return;
    }
    const double limit = TimeAtIndex(m_nStartIndex) + m_fWidth;
    m_nEndIndex = count - 1;
    for (std::size_t i = m_nStartIndex; i < count; ++i)
    {
        if (TimeAtIndex(i) > limit)
        {
            // The start row itself is past the limit only for a width below 0; the caller keeps
            // such widths away, the window then holds no row.
            m_nEndIndex = i - 1;
            break;
        }
        const double value = ValueAtIndex(i);
        if (value > highest)
            highest = value;
        if (value < lowest)
            lowest = value;
    }
    m_fMax = highest;
    m_fMin = lowest;
}

void GDataWindow::CountPeaksAndValleys(std::vector<std::uint64_t>* valleys, std::vector<std::uint64_t>* peaks,
                                       double lowFraction, double highFraction) const
{
    const double upper = m_fMax - std::fabs(highFraction * m_fMax);
    const double lower = m_fMin + std::fabs(lowFraction * m_fMin);
    enum class State
    {
        kBetween,
        kLow,
        kHigh
    };
    State state = State::kBetween;
    std::uint64_t candidate = 0;
    std::uint64_t entry = 0;
    // A NaN fails both comparisons, so it acts as a value between the thresholds.
    for (std::uint64_t i = m_nStartIndex; i <= m_nEndIndex && i < m_pValues->size(); ++i)
    {
        const double value = ValueAtIndex(i);
        switch (state)
        {
        case State::kBetween:
            if (value >= upper)
            {
                candidate = entry = i;
                state = State::kHigh;
            }
            else if (value <= lower)
            {
                candidate = entry = i;
                state = State::kLow;
            }
            break;
        case State::kLow:
            if (value <= lower)
            {
                if (value < ValueAtIndex(candidate))
                    candidate = i;
                break;
            }
            if (candidate != entry)
                valleys->push_back(candidate);
            if (value >= upper)
            {
                candidate = entry = i;
                state = State::kHigh;
            }
            else
                state = State::kBetween;
            break;
        case State::kHigh:
            if (value >= upper)
            {
                if (value > ValueAtIndex(candidate))
                    candidate = i;
                break;
            }
            if (candidate != entry)
                peaks->push_back(candidate);
            if (value <= lower)
            {
                candidate = entry = i;
                state = State::kLow;
            }
            else
                state = State::kBetween;
            break;
        }
    }
}

double GDataWindow::PeriodInWindow(double lowFraction, double highFraction) const
{
    // period asks once per row: the lists keep their room from one window to the next.
    thread_local std::vector<std::uint64_t> valleys;
    thread_local std::vector<std::uint64_t> peaks;
    valleys.clear();
    peaks.clear();
    CountPeaksAndValleys(&valleys, &peaks, lowFraction, highFraction);
    const std::vector<std::uint64_t>& marks = peaks.size() > valleys.size() ? peaks : valleys;
    if (marks.size() < 2)
        return std::numeric_limits<double>::quiet_NaN();
    double sum = 0.0;
    for (std::size_t k = 1; k < marks.size(); ++k)
        sum += TimeAtIndex(marks[k]) - TimeAtIndex(marks[k - 1]);
    return sum / static_cast<double>(marks.size() - 1);
}
