// Photogate and event timing: the gate scans on small records whose answers are known, a long
// alternating record against the intervals read off it directly, two gates, unusable states,
// argument errors (the counting functions' refusals of calls that would hang or exhaust memory
// among them), and the event counts against numpy.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "FormulaTestKit.h"
#include "OutsideTools.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeNode.h"
#include "formula/GTreeValue.h"
#include "text/GRealNumbers.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTimingTest
{
namespace
{
using FormulaTest::Col;

using GRealNumbers::kNaN;
using GRealNumbers::kInf;

// NaN matches NaN; numbers must be equal.
void ExpectEntries(const GTreeValue& value, const std::vector<double>& expected, const std::string& what)
{
    ASSERT_FALSE(value.IsReal()) << what;
    ASSERT_EQ(value.m_vfVector.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        if (std::isnan(expected[i]))
            EXPECT_TRUE(std::isnan(value.m_vfVector[i])) << what << " row " << i << ": " << value.m_vfVector[i];
        else
            EXPECT_DOUBLE_EQ(value.m_vfVector[i], expected[i]) << what << " row " << i;
    }
}

using GateFunction = GTreeValue (*)(const GTreeValue&, const GTreeValue&, const GTreeValue&);

struct Gate
{
    const char* name;
    GateFunction function;
};

const Gate kGates[] = {
    {"BlockedToBlocked", GMathEngine::tv_BlockedToBlocked},
    {"BlockedToUnblocked", GMathEngine::tv_BlockedToUnblocked},
    {"UnblockedToBlocked", GMathEngine::tv_UnblockedToBlocked},
    {"UnblockedToUnblocked", GMathEngine::tv_UnblockedToUnblocked},
    {"BlockedMidTimes", GMathEngine::tv_BlockedMidTimes},
    {"BlockedToUnblockedMidTimes", GMathEngine::tv_BlockedToUnblockedMidTimes},
    {"UnblockedToBlockedMidTimes", GMathEngine::tv_UnblockedToBlockedMidTimes},
    {"UnblockedMidTimes", GMathEngine::tv_UnblockedMidTimes},
};

// The message of an argument error as the user reads it.
std::string Message(const wchar_t* templateKey, const char* ordinal, const char* function)
{
    std::string text = FormulaTest::Narrow(QLBResourceStrings::StringValueForKey(templateKey));
    text.replace(text.find("^N"), 2, ordinal);
    text.replace(text.find("^W"), 2, function);
    return text;
}

std::vector<double> Values(const GTreeValue& value)
{
    std::vector<double> values;
    for (double v : value.m_vfVector)
        if (!std::isnan(v))
            values.push_back(v);
    return values;
}
}  // namespace

TEST(Timing, GateScansOnKnownRecords)
{
    struct Case
    {
        const char* what;
        GateFunction function;
        std::vector<double> times;
        std::vector<double> states;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"BlockedToBlocked", GMathEngine::tv_BlockedToBlocked, {0, 1, 3, 4, 7}, {1, 0, 1, 0, 1}, {kNaN, kNaN, 3, kNaN, 4}},
        // A closing row that opens nothing gives its value and a NaN: five entries for four rows.
        {"BlockedToUnblocked", GMathEngine::tv_BlockedToUnblocked, {0, 1, 3, 4}, {1, 0, 1, 0}, {kNaN, 1, kNaN, 1, kNaN}},
        {"BlockedMidTimes", GMathEngine::tv_BlockedMidTimes, {0, 1, 4}, {1, 0, 1}, {kNaN, kNaN, 2}},
        {"UnblockedToBlocked", GMathEngine::tv_UnblockedToBlocked, {0, 1, 3, 4}, {1, 0, 1, 0}, {kNaN, kNaN, 2, kNaN}},
        {"UnblockedToUnblocked", GMathEngine::tv_UnblockedToUnblocked, {0, 1, 3, 4}, {1, 0, 1, 0}, {kNaN, kNaN, kNaN, 3}},
        {"BlockedToUnblockedMidTimes", GMathEngine::tv_BlockedToUnblockedMidTimes, {0, 1, 3, 4}, {1, 0, 1, 0},
         {kNaN, 0.5, kNaN, 3.5, kNaN}},
        {"UnblockedToBlockedMidTimes", GMathEngine::tv_UnblockedToBlockedMidTimes, {0, 1, 3, 4}, {1, 0, 1, 0},
         {kNaN, kNaN, 2, kNaN}},
        {"UnblockedMidTimes", GMathEngine::tv_UnblockedMidTimes, {0, 1, 3, 4}, {1, 0, 1, 0}, {kNaN, kNaN, kNaN, 2.5}},
        // 0.5, NaN and infinity neither open nor close an interval.
        {"unusable states", GMathEngine::tv_BlockedToUnblocked, {0, 1, 2, 3, 4, 5}, {0.5, 1, kNaN, kInf, 0, 1},
         {kNaN, kNaN, kNaN, kNaN, 3, kNaN}},
        // No opening at all: one NaN per row.
        {"never opens", GMathEngine::tv_BlockedToBlocked, {0, 1, 2}, {0, 0, 0}, {kNaN, kNaN, kNaN}},
        // A time column shorter than the states ends the scan.
        {"short time column", GMathEngine::tv_BlockedToUnblocked, {0, 1, 3}, {1, 0, 1, 0, 1}, {kNaN, 1, kNaN}},
    };
    for (const Case& c : cases)
    {
        const GTreeValue states = Col(c.states);
        ExpectEntries(c.function(Col(c.times), states, states), c.expected, c.what);
    }
    // The pendulum passes over the blocking of its way back.
    const GTreeValue swings = Col({1, 0, 1, 0, 1, 0, 1});
    ExpectEntries(GMathEngine::tv_PendulumPeriod(Col({0, 1, 2, 3, 4, 5, 6}), swings),
                  {kNaN, kNaN, kNaN, kNaN, 4, kNaN, kNaN}, "PendulumPeriod");
}

TEST(Timing, AlternatingRecordGivesItsIntervals)
{
    // A gate blocked and unblocked 500 times at uneven times: each function's values, in order,
    // are the intervals read straight off the record, each at its closing row.
    std::vector<double> times;
    std::vector<double> states;
    double t = 0.125;
    unsigned seed = 7;
    for (int i = 0; i < 1000; ++i)
    {
        seed = seed * 1103515245U + 12345U;
        t += 0.01 + static_cast<double>((seed >> 8) & 0xFFFF) / 65536.0;
        times.push_back(t);
        states.push_back(i % 2 == 0 ? 1 : 0);
    }
    const GTreeValue time = Col(times);
    const GTreeValue state = Col(states);
    // Rows of the k-th opening and closing for each function: blocked rows are even, unblocked odd.
    struct Expected
    {
        GateFunction function;
        std::size_t firstOpen, closeOffset, step;
        bool middle;
    };
    const Expected expected[] = {
        {GMathEngine::tv_BlockedToBlocked, 0, 2, 2, false},
        {GMathEngine::tv_BlockedToUnblocked, 0, 1, 2, false},
        {GMathEngine::tv_UnblockedToBlocked, 1, 1, 2, false},
        {GMathEngine::tv_UnblockedToUnblocked, 1, 2, 2, false},
        {GMathEngine::tv_BlockedMidTimes, 0, 2, 2, true},
        {GMathEngine::tv_BlockedToUnblockedMidTimes, 0, 1, 2, true},
        {GMathEngine::tv_UnblockedToBlockedMidTimes, 1, 1, 2, true},
        {GMathEngine::tv_UnblockedMidTimes, 1, 2, 2, true},
    };
    for (std::size_t f = 0; f < std::size(expected); ++f)
    {
        const Expected& e = expected[f];
        const GTreeValue result = e.function(time, state, state);
        std::vector<double> intervals;
        for (std::size_t open = e.firstOpen; open + e.closeOffset < times.size(); open += e.step)
        {
            const double a = times[open];
            const double b = times[open + e.closeOffset];
            intervals.push_back(e.middle ? (a + b) / 2 : b - a);
        }
        EXPECT_EQ(Values(result), intervals) << kGates[f].name;
        // The row that ends with an opening row has nothing after it; otherwise one entry more.
        EXPECT_GE(result.m_vfVector.size(), times.size()) << kGates[f].name;
        EXPECT_LE(result.m_vfVector.size(), times.size() + 1) << kGates[f].name;
    }
    // The pendulum: from a blocking to the second one after it, the closing one opening the next.
    std::vector<double> periods;
    for (std::size_t open = 0; open + 4 < times.size(); open += 4)
        periods.push_back(times[open + 4] - times[open]);
    EXPECT_EQ(Values(GMathEngine::tv_PendulumPeriod(time, state)), periods);
}

TEST(Timing, TwoGatesOpenOnTheFirstAndCloseOnTheSecond)
{
    // A cart passes gate A, then gate B, three times: BlockedToBlocked(time, A, B) gives the
    // travel times, at B's rows.
    const GTreeValue time = Col({0.0, 0.1, 0.5, 0.6, 2.0, 2.1, 2.4, 2.5, 4.0, 4.1, 4.7, 4.8});
    const GTreeValue a = Col({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
    const GTreeValue b = Col({0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0});
    const GTreeValue result = GMathEngine::tv_BlockedToBlocked(time, a, b);
    EXPECT_EQ(Values(result), (std::vector<double>{0.5, 2.4 - 2.0, 4.7 - 4.0}));
    ASSERT_GE(result.m_vfVector.size(), 11U);
    EXPECT_DOUBLE_EQ(result.m_vfVector[2], 0.5);
}

TEST(Timing, EmptyColumnsGiveEmptyColumns)
{
    for (const Gate& gate : kGates)
    {
        const GTreeValue result = gate.function(Col({}), Col({1, 0}), Col({1, 0}));
        EXPECT_FALSE(result.IsReal()) << gate.name;
        EXPECT_TRUE(result.m_vfVector.empty()) << gate.name;
    }
    // Text vectors are columns without rows.
    GTreeValue texts;
    texts.m_bIsReal = false;
    texts.m_bIsStringVector = true;
    texts.m_vsStringVector = {L"Run 1"};
    EXPECT_TRUE(GMathEngine::tv_PendulumPeriod(texts, Col({1})).m_vfVector.empty());
    // No event: both counting functions give empty columns.
    for (const auto& states : {std::vector<double>{}, std::vector<double>{0, 0, 0.5, kNaN}})
    {
        const GTreeValue x = GMathEngine::tv_CountEventsOverTimeX(Col({1, 2, 3, 4}), Col(states), GTreeValue(1.0));
        const GTreeValue y = GMathEngine::tv_CountEventsOverTimeY(Col({1, 2, 3, 4}), Col(states), GTreeValue(1.0));
        EXPECT_FALSE(x.IsReal());
        EXPECT_FALSE(y.IsReal());
        EXPECT_TRUE(x.m_vfVector.empty());
        EXPECT_TRUE(y.m_vfVector.empty());
    }
}

TEST(Timing, CountsEventsInIntervals)
{
    const GTreeValue time = Col({0.25, 0.5, 1.0, 1.75});
    const GTreeValue states = Col({1, 1, 0, 1});
    // The largest event time is a start when the running sum reaches it exactly.
    ExpectEntries(GMathEngine::tv_CountEventsOverTimeX(time, states, GTreeValue(0.5)), {0.25, 0.75, 1.25, 1.75}, "X");
    ExpectEntries(GMathEngine::tv_CountEventsOverTimeY(time, states, GTreeValue(0.5)), {2, 0, 0, 1}, "Y");
    // Events with an unusable time do not count; the shorter column bounds the rows.
    ExpectEntries(GMathEngine::tv_CountEventsOverTimeY(Col({0, kNaN, 1, 2, 3}), Col({1, 1, 1, 1}), GTreeValue(1.0)),
                  {1, 1, 1}, "Y with gaps");
    // An event less than one interval before the first in row order counts in the first bin.
    ExpectEntries(GMathEngine::tv_CountEventsOverTimeY(Col({1.0, 0.5, 2.5}), Col({1, 1, 1}), GTreeValue(1.0)),
                  {2, 1}, "Y slightly out of order");
    // Far from 0 an interval too small to move the running sum: one start, one bin, no hang.
    ExpectEntries(GMathEngine::tv_CountEventsOverTimeX(Col({1e20, 1e20}), Col({1, 1}), GTreeValue(1.0)), {1e20},
                  "X far from 0");
    ExpectEntries(GMathEngine::tv_CountEventsOverTimeY(Col({1e20, 1e20}), Col({1, 1}), GTreeValue(1.0)), {2},
                  "Y far from 0");
    // An infinite interval is one bin for everything.
    ExpectEntries(GMathEngine::tv_CountEventsOverTimeX(time, states, GTreeValue(kInf)), {0.25}, "X infinite");
    ExpectEntries(GMathEngine::tv_CountEventsOverTimeY(time, states, GTreeValue(kInf)), {3}, "Y infinite");
}

TEST(Timing, ArgumentErrorsAreReportedAndGiveNaN)
{
    const GTreeValue column = Col({0, 1, 2});
    const GTreeValue real(1.0);
    struct Case
    {
        const char* what;
        GTreeValue (*call)(const GTreeValue&, const GTreeValue&, const GTreeValue&);
        GTreeValue a, b, c;
        const wchar_t* templateKey;
        const char* ordinal;
        const char* function;
    };
    auto pendulum = [](const GTreeValue& a, const GTreeValue& b, const GTreeValue&) {
        return GMathEngine::tv_PendulumPeriod(a, b);
    };
    auto x = GMathEngine::tv_CountEventsOverTimeX;
    auto y = GMathEngine::tv_CountEventsOverTimeY;
    const wchar_t* column_ = L"IDSX_ARGUMENT_SHOULD_BE_COLUMN";
    const wchar_t* positive = L"IDSX_ARGUMENT_SHOULD_BE_POSITIVE";
    const wchar_t* range = L"IDSX_ARGUMENT_OUT_OF_RANGE";
    const GTreeValue events = Col({0, 100});
    const GTreeValue blocked = Col({1, 1});
    const std::vector<Case> cases = {
        {"gate, real time", GMathEngine::tv_BlockedToBlocked, real, column, column, column_, "first", "BlockedToBlocked"},
        {"gate, real opening", GMathEngine::tv_UnblockedMidTimes, column, real, column, column_, "second",
         "UnblockedMidTimes"},
        {"gate, real closing", GMathEngine::tv_BlockedToUnblocked, column, column, real, column_, "third",
         "BlockedToUnblocked"},
        {"gate, all real: the first", GMathEngine::tv_UnblockedToBlocked, real, real, real, column_, "first",
         "UnblockedToBlocked"},
        {"pendulum, real time", pendulum, real, column, column, column_, "first", "PendulumPeriod"},
        {"pendulum, real states", pendulum, column, real, column, column_, "second", "PendulumPeriod"},
        {"X, real time", x, real, column, real, column_, "first", "CountEventsOverTimeX"},
        {"Y, real states", y, column, real, real, column_, "second", "CountEventsOverTimeY"},
        {"X, column interval", x, column, column, column, L"IDSX_ARGUMENT_SHOULD_BE_REAL", "third",
         "CountEventsOverTimeX"},
        {"Y, zero interval (also a left-out one)", y, column, column, GTreeValue(), positive, "third",
         "CountEventsOverTimeY"},
        {"X, negative interval", x, column, column, GTreeValue(-1.0), positive, "third", "CountEventsOverTimeX"},
        {"Y, interval below 1.1e-99", y, column, column, GTreeValue(1e-100), positive, "third", "CountEventsOverTimeY"},
        {"X, interval -infinity", x, column, column, GTreeValue(-kInf), positive, "third", "CountEventsOverTimeX"},
        {"X, NaN interval", x, column, column, GTreeValue(kNaN), range, "third", "CountEventsOverTimeX"},
        {"Y, NaN interval", y, events, blocked, GTreeValue(kNaN), range, "third", "CountEventsOverTimeY"},
        // 10^11 intervals over 100 s: more than a column holds.
        {"X, tiny interval", x, events, blocked, GTreeValue(1e-9), range, "third", "CountEventsOverTimeX"},
        {"Y, tiny interval", y, events, blocked, GTreeValue(1e-9), range, "third", "CountEventsOverTimeY"},
        {"Y, just too many intervals", y, Col({0, 5e6}), blocked, GTreeValue(0.5), range, "third",
         "CountEventsOverTimeY"},
        // Events across the whole range of reals: the span is infinite.
        {"X, infinite span", x, Col({-1e308, 1e308}), blocked, GTreeValue(1.0), range, "third",
         "CountEventsOverTimeX"},
        // An event a whole interval before the first in row order would be a negative bin.
        {"Y, event before the first", y, Col({5, 1, 6}), Col({1, 1, 1}), GTreeValue(1.0), range, "first",
         "CountEventsOverTimeY"},
    };
    for (const Case& c : cases)
    {
        GTreeNode::ClearError();
        const GTreeValue result = c.call(c.a, c.b, c.c);
        EXPECT_TRUE(result.IsReal()) << c.what;
        EXPECT_TRUE(std::isnan(result.m_fReal)) << c.what;
        EXPECT_TRUE(result.m_vfVector.empty()) << c.what;
        EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), Message(c.templateKey, c.ordinal, c.function)) << c.what;
    }
    // Just under the limit the intervals are made, without a message.
    GTreeNode::ClearError();
    const GTreeValue many = GMathEngine::tv_CountEventsOverTimeY(Col({0, 4999999.5}), blocked, GTreeValue(0.5));
    EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), "");
    ASSERT_EQ(many.m_vfVector.size(), 10000000U);
    EXPECT_EQ(many.m_vfVector.front(), 1.0);
    EXPECT_EQ(many.m_vfVector.back(), 1.0);
    GTreeNode::ClearError();
}

TEST(Timing, CountsAgreeWithNumpy)
{
    // Clicks of a radiation counter: 20,000 rows of random times in order, 1 for a click and 0
    // (or 0.5, or an empty time) for the other rows. numpy bins the clicks' offsets from the first.
    std::vector<double> times;
    std::vector<double> states;
    unsigned seed = 99;
    double t = 3.0;
    auto next = [&seed]() {
        seed = seed * 1664525U + 1013904223U;
        return static_cast<double>(seed >> 8) / 16777216.0;
    };
    for (int i = 0; i < 20000; ++i)
    {
        t += next() * 0.01;
        const double kind = next();
        times.push_back(kind < 0.02 ? kNaN : t);
        states.push_back(kind < 0.7 ? 1.0 : (kind < 0.9 ? 0.0 : 0.5));
    }
    const double interval = 0.37;
    const GTreeValue starts = GMathEngine::tv_CountEventsOverTimeX(Col(times), Col(states), GTreeValue(interval));
    const GTreeValue counts = GMathEngine::tv_CountEventsOverTimeY(Col(times), Col(states), GTreeValue(interval));

    std::ostringstream input;
    input.precision(17);
    for (std::size_t i = 0; i < times.size(); ++i)
        input << times[i] << ' ' << states[i] << '\n';
    const std::string script = R"(
import sys, numpy as np
d = np.loadtxt(sys.argv[1]).reshape(-1, 2)
t = d[(d[:, 1] == 1) & np.isfinite(d[:, 0]), 0]
bins = np.trunc((t - t[0]) / 0.37).astype(np.int64)
counts = np.bincount(bins)
starts = t.min() + 0.37 * np.arange(len(counts))
print(len(counts))
print(' '.join(str(int(c)) for c in counts))
print(' '.join(repr(float(s)) for s in starts))
)";
    std::istringstream output(GraphoniTest::RunPython(script, input.str()));
    std::size_t bins = 0;
    output >> bins;
    ASSERT_GT(bins, 100U);
    ASSERT_EQ(counts.m_vfVector.size(), bins);
    ASSERT_EQ(starts.m_vfVector.size(), bins);
    for (std::size_t i = 0; i < bins; ++i)
    {
        double count = 0;
        output >> count;
        EXPECT_EQ(counts.m_vfVector[i], count) << i;
    }
    for (std::size_t i = 0; i < bins; ++i)
    {
        double start = 0;
        output >> start;
        // The running sum drifts from the product by rounding only.
        EXPECT_NEAR(starts.m_vfVector[i], start, 1e-9) << i;
    }
}

TEST(Timing, EquationsCallTheFunctions)
{
    const std::vector<ColumnIDValue> columns = {{1, {0, 1, 3, 4}}, {2, {1, 0, 1, 0}}};
    struct Case
    {
        const char* equation;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"BlockedToUnblocked(!1., !2., !2.)", {kNaN, 1, kNaN, 1, kNaN}},
        {"UnblockedToUnblocked(!1., !2., !2.)", {kNaN, kNaN, kNaN, 3}},
        {"PendulumPeriod(!1., !2.)", {kNaN, kNaN, kNaN, kNaN}},
        {"CountEventsOverTimeX(!1., !2., 2)", {0, 2}},
        {"CountEventsOverTimeY(!1., !2., 2)", {1, 1}},
    };
    for (const Case& c : cases)
    {
        const GTreeNode::TreeOwner tree = FormulaTest::Parse(c.equation);
        ASSERT_NE(tree, nullptr) << c.equation;
        GTreeValue result;
        GTreeNode::EvaluateTree(tree.get(), columns, &result);
        ExpectEntries(result, c.expected, c.equation);
    }
}
}  // namespace InTimingTest
