#pragma once

#include <cstdint>
#include <vector>

// A window of a given time width over parallel time and value vectors, as `period` slides it one
// row at a time: the window holds its start row and every later row whose time is at most the
// start time plus the width. It counts the peaks and valleys inside. The vectors are not owned and
// must outlive the window.
class GDataWindow
{
public:
    // Both vectors equally long and not empty (asserted). The width starts as a tenth of the time
    // from the first to the last row; the window starts at row 0.
    GDataWindow(const std::vector<double>& values, const std::vector<double>& times);

    void SetTimeInterval(double width);
    // Back to row 0.
    void Start();
    // True once the start time plus the width lies beyond the last time.
    bool IsAtEnd() const;
    // One row on; the start must stay inside the data (asserted).
    void Next();
    // The end row minus the start row: one less than the number of rows in the window.
    std::uint64_t CurrentPointsInWindow() const { return m_nEndIndex - m_nStartIndex; }
    std::uint64_t GetStartIndex() const { return m_nStartIndex; }
    std::uint64_t GetEndIndex() const { return m_nEndIndex; }

    double TimeAtIndex(std::uint64_t index) const { return (*m_pTimes)[index]; }
    double ValueAtIndex(std::uint64_t index) const { return (*m_pValues)[index]; }
    double GetMax() const { return m_fMax; }
    double GetMin() const { return m_fMin; }

    // Appends the rows of the window's valleys and peaks. The thresholds scale the extremes
    // themselves: upper = max - |highFraction * max|, lower = min + |lowFraction * min|. An
    // excursion beyond a threshold is recorded by its most extreme row, and only when it closes
    // inside the window and its extreme is not its first row, so a lone sample never counts.
    void CountPeaksAndValleys(std::vector<std::uint64_t>* valleys, std::vector<std::uint64_t>* peaks,
                              double lowFraction, double highFraction) const;
    // The mean spacing in time of the peaks, or of the valleys when there are not more peaks than
    // valleys; NaN with fewer than two.
    double PeriodInWindow(double lowFraction, double highFraction) const;

private:
    // Finds the end row and the window's extremes from the start row and the width.
    void UpdateEndIndex();

    const std::vector<double>* m_pTimes;
    const std::vector<double>* m_pValues;
    double m_fWidth = 0.0;
    double m_fMax = 0.0;
    double m_fMin = 0.0;
    std::uint64_t m_nStartIndex = 0;
    std::uint64_t m_nEndIndex = 0;
};
