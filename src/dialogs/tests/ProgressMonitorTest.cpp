// The progress monitor's own state: the start time, the time remaining and its defaults.
#include <gtest/gtest.h>

#include <cstdint>

#include "Hooks.h"
#include "core/GProgressMonitor.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InProgressMonitorTest
{
namespace
{
std::uint32_t s_now = 0;
std::uint32_t Now() { return s_now; }

class ProgressMonitorClock : public ::testing::Test
{
protected:
    GraphoniTest::ProgressTimeStampScope m_clock{&Now};
};

TEST_F(ProgressMonitorClock, StartsAsDocumented)
{
    GProgressMonitor monitor(false);
    EXPECT_EQ(monitor.GetMonitorMaxValue(), 100u);
    EXPECT_EQ(monitor.GetMonitorProgress(), 0u);
    EXPECT_TRUE(monitor.IsUpdateNeeded());
    EXPECT_TRUE(monitor.IsForceDraw());
    EXPECT_EQ(monitor.GetStartTimeStamp(), 0u);
    EXPECT_TRUE(monitor.GetMonitorMainText().empty());
    EXPECT_TRUE(monitor.GetTimeRemainingString(42).empty());
}

TEST_F(ProgressMonitorClock, TheFirstProgressSetsTheStartTime)
{
    GProgressMonitor monitor(false);
    s_now = 1000;
    monitor.SetMonitorProgress(5);
    EXPECT_EQ(monitor.GetStartTimeStamp(), 1000u);
    s_now = 4000;
    monitor.SetMonitorProgress(0);
    monitor.IncrementMonitorProgress(3);
    monitor.SetMonitorProgress(0);
    EXPECT_EQ(monitor.GetStartTimeStamp(), 1000u) << "later progress, also back to 0, keeps it";
    EXPECT_EQ(monitor.GetMonitorProgress(), 0u);
}

TEST_F(ProgressMonitorClock, TimeRemainingScalesTheElapsedTimeByTheShareDone)
{
    struct Case
    {
        std::uint32_t start, now, value, maximum, seconds;
    } cases[] = {
        {1000, 6000, 25, 100, 15},             // a quarter done in 5 s: 15 s to go
        {1000, 6000, 0, 100, 495},             // nothing done counts as one step
        {1000, 6000, 100, 100, 0},             // done
        {1000, 3999, 50, 100, 2},              // 2.999 s truncates
        {0xFFFFF000u, 0x00000388u, 1, 2, 5},   // the clock wrapped: 5 s elapsed, half done
        {1000, 6000, 200, 100, 0},             // beyond the maximum: no time left, not a wrapped number
    };
    for (const Case& c : cases)
    {
        GProgressMonitor monitor(false);
        monitor.SetMonitorMaxValue(c.maximum);
        s_now = c.start;
        monitor.SetMonitorProgress(c.value);
        s_now = c.now;
        EXPECT_EQ(monitor.CalculateTimeRemaining(), c.seconds) << c.start << " " << c.now << " " << c.value;
    }
}
}  // namespace
}  // namespace InProgressMonitorTest
