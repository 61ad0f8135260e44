// Rates of periodic signals: the one-window peak search, rate and beatsPerMinute window by window,
// period in a sliding window and amplitude per window, with their argument errors and the widths
// that must neither hang nor read past the data.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "FormulaTestKit.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "formula/GDataWindow.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeValue.h"
#include "text/GRealNumbers.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InRateTest
{
namespace
{
using FormulaTest::Col;
using FormulaTest::Show;

using GRealNumbers::kNaN;
using GRealNumbers::kInf;
using GRealNumbers::kPi;

using E = GMathEngine;
using Call = std::function<GTreeValue()>;

// Equal within 1e-12, as rates are quotients of differences; NaN matches NaN.
bool Same(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(std::fabs(a[i] - b[i]) <= 1e-12 || (std::isnan(a[i]) && std::isnan(b[i]))))
            return false;
    return true;
}

std::vector<double> Repeat(double value, std::size_t count) { return std::vector<double>(count, value); }

std::vector<double> Join(std::initializer_list<std::vector<double>> parts)
{
    std::vector<double> all;
    for (const std::vector<double>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<double> Ramp(std::size_t count, double from = 0, double by = 1)
{
    std::vector<double> values;
    for (std::size_t i = 0; i < count; ++i)
        values.push_back(from + static_cast<double>(i) * by);
    return values;
}

// The message an argument error gives: the template with the ordinal and the name put in.
std::string Message(const wchar_t* templateKey, const wchar_t* ordinalKey, const wchar_t* nameKey)
{
    std::string text = FormulaTest::Narrow(QLBResourceStrings::StringValueForKey(templateKey));
    const std::string ordinal = FormulaTest::Narrow(QLBResourceStrings::StringValueForKey(ordinalKey));
    const std::string name = FormulaTest::Narrow(QLBResourceStrings::StringValueForKey(nameKey));
    text.replace(text.find("^N"), 2, ordinal);
    text.replace(text.find("^W"), 2, name);
    return text;
}

struct Windowed
{
    const char* what;
    Call call;
    std::vector<double> expected;
};

// Each call gives a column of exactly the expected entries and reports nothing.
void ExpectColumns(const std::vector<Windowed>& cases)
{
    for (const Windowed& c : cases)
    {
        GTreeNode::ClearError();
        const GTreeValue value = c.call();
        EXPECT_FALSE(value.IsReal()) << c.what;
        EXPECT_EQ(value.m_nID, 0U) << c.what;
        EXPECT_TRUE(Same(value.m_vfVector, c.expected)) << c.what << ": " << Show(value.m_vfVector);
        EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), "") << c.what;
    }
}

struct Refusal
{
    const char* what;
    Call call;
    const wchar_t* templateKey;
    const wchar_t* ordinalKey;
    const wchar_t* nameKey;
    double result;  // the real the refused call gives
};

void ExpectRefusals(const std::vector<Refusal>& cases)
{
    for (const Refusal& c : cases)
    {
        GTreeNode::ClearError();
        const GTreeValue value = c.call();
        EXPECT_TRUE(value.IsReal()) << c.what;
        if (std::isnan(c.result))
        {
            EXPECT_TRUE(std::isnan(value.m_fReal)) << c.what;
        }
        else
        {
            EXPECT_EQ(value.m_fReal, c.result) << c.what;
        }
        EXPECT_TRUE(value.m_vfVector.empty()) << c.what;
        EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), Message(c.templateKey, c.ordinalKey, c.nameKey))
            << c.what;
    }
    GTreeNode::ClearError();
}

// 0, 10, 0, 10 ... 0 at times 0 to 10: a peak every 2 time units.
const GTreeValue& Pulses()
{
    static const GTreeValue pulses = Col({0, 10, 0, 10, 0, 10, 0, 10, 0, 10, 0});
    return pulses;
}
const GTreeValue& Times11()
{
    static const GTreeValue times = Col(Ramp(11));
    return times;
}

// 0, 7, 10, 7, 0, -7, -10, -7 three times and a final 0 at times 0 to 24: period 8, range 20.
const GTreeValue& Wave()
{
    static const GTreeValue wave = [] {
        std::vector<double> values;
        for (int k = 0; k < 3; ++k)
            values.insert(values.end(), {0, 7, 10, 7, 0, -7, -10, -7});
        values.push_back(0);
        return Col(values);
    }();
    return wave;
}
const GTreeValue& Times25()
{
    static const GTreeValue times = Col(Ramp(25));
    return times;
}
}  // namespace

TEST(Rate, OneWindowCountsEachExcursionByItsHighestPoint)
{
    // Thresholds at 4 and 6 of the range 0..10: the excursion 6, 9, 9, 7 counts once, at its first
    // 9; the dip to 5 does not re-arm; the NaN changes nothing.
    const std::vector<double> values = {0, 6, 9, 9, 7, 5, 8, 2, kNaN, 10, 0};
    const std::vector<double> times = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<std::size_t> peaks;
    double range = -1;
    EXPECT_DOUBLE_EQ(E::FindRateOnInterval(values, times, 40, 60, 0, 0, 10, &peaks, &range), 1.0 / 7.0);
    EXPECT_EQ(peaks, (std::vector<std::size_t>{2, 9}));
    EXPECT_EQ(range, 10);
    // The percentages in either order.
    EXPECT_DOUBLE_EQ(E::FindRateOnInterval(values, times, 60, 40, 0, 0, 10), 1.0 / 7.0);
    // Only rows first to last: one peak left gives 0, the range still handed out.
    peaks.clear();
    EXPECT_EQ(E::FindRateOnInterval(values, times, 40, 60, 0, 0, 7, &peaks, &range), 0.0);
    EXPECT_EQ(peaks, (std::vector<std::size_t>{2}));
    EXPECT_EQ(range, 9);
    // A range not above the minimum: 0, and the out-values untouched.
    peaks = {42};
    range = -1;
    EXPECT_EQ(E::FindRateOnInterval(values, times, 40, 60, 10, 0, 10, &peaks, &range), 0.0);
    EXPECT_EQ(peaks, (std::vector<std::size_t>{42}));
    EXPECT_EQ(range, -1);
    // Two peaks at the same time: no span, no rate.
    EXPECT_EQ(E::FindRateOnInterval({0, 10, 0, 10}, {0, 1, 1, 1}, 40, 60, 0, 0, 3), 0.0);
    // A last row past the data is held to the data.
    EXPECT_DOUBLE_EQ(E::FindRateOnInterval(values, times, 40, 60, 0, 0, 1000), 1.0 / 7.0);
}

TEST(Rate, WindowsPlaceTheirRateAtTheClosingRow)
{
    const GTreeValue& y = Pulses();
    const GTreeValue& t = Times11();
    const std::vector<double> stepped = Join({Repeat(kNaN, 5), Repeat(0.5, 6)});
    std::vector<double> onePoint;
    for (int i = 0; i < 10; ++i)
        onePoint.push_back(i % 2 ? 0.0 : kNaN);
    const GTreeValue gap = Col({0, 10, kNaN, 10, 0, 10, 0, 10, 0, 10, 0});
    ExpectColumns({
        {"width 5", [&] { return E::tv_rate(y, t, 5, 40, 60, 0, 0); }, Join({Repeat(kNaN, 5), {0.5}})},
        {"percentages swapped", [&] { return E::tv_rate(y, t, 5, 60, 40, 0, 0); }, Join({Repeat(kNaN, 5), {0.5}})},
        {"step 1", [&] { return E::tv_rate(y, t, 5, 40, 60, 0, 1); }, stepped},
        {"negative step moves one row", [&] { return E::tv_rate(y, t, 5, 40, 60, 0, -1); }, stepped},
        {"step not below the width: consecutive", [&] { return E::tv_rate(y, t, 5, 40, 60, 0, 5); },
         Join({Repeat(kNaN, 5), {0.5}})},
        {"NaN step: consecutive", [&] { return E::tv_rate(y, t, 5, 40, 60, 0, kNaN); },
         Join({Repeat(kNaN, 5), {0.5}})},
        {"width 0: a tenth of the span", [&] { return E::tv_rate(y, t, 0, 40, 60, 0, 0); }, onePoint},
        {"range not above the minimum", [&] { return E::tv_rate(y, t, 5, 40, 60, 10, 0); },
         Join({Repeat(kNaN, 5), {0}})},
        // The row with no signal goes, the later ones move down: the window of times 0 to 4 now
        // ends at index 4, and the pulses at times 1 and 3 make one excursion.
        {"invalid signal row dropped", [&] { return E::tv_rate(gap, t, 5, 40, 60, 0, 0); },
         Join({Repeat(kNaN, 4), {0}})},
        {"width beyond the span", [&] { return E::tv_rate(y, t, 10.5, 40, 60, 0, 0); }, {}},
        {"NaN width", [&] { return E::tv_rate(y, t, kNaN, 40, 60, 0, 0); }, {}},
        {"infinite width", [&] { return E::tv_rate(y, t, kInf, 40, 60, 0, 0); }, {}},
        {"empty columns", [] { return E::tv_rate(Col({}), Col({}), 5, 40, 60, 0, 0); }, {}},
        {"no valid pair", [] { return E::tv_rate(Col({kNaN, 1}), Col({0, kNaN}), 0, 40, 60, 0, 0); }, {}},
        {"one time only", [] { return E::tv_rate(Col({1, 2, 3}), Col({4, 4, 4}), 0, 40, 60, 0, 0); }, {}},
        {"text vector as a column", [&] {
             GTreeValue names;
             names.m_bIsReal = false;
             names.m_bIsStringVector = true;
             names.m_vsStringVector = {L"Run 1"};
             return E::tv_rate(names, t, 5, 40, 60, 0, 0);
         }, {}},
    });
}

TEST(Rate, ASampledWaveGivesItsFrequency)
{
    // 1.2 Hz with a small 17 Hz ripple, sampled at 100 Hz for 60 s; windows of 10 s hold twelve
    // whole periods from trough to trough, so every peak lies inside. Each window gives the
    // frequency within what the sampling and the ripple move the peaks.
    std::vector<double> y;
    std::vector<double> t;
    for (int i = 0; i <= 6000; ++i)
    {
        t.push_back(i * 0.01);
        y.push_back(-std::cos(2 * kPi * 1.2 * t.back()) + 0.01 * std::sin(2 * kPi * 17.0 * t.back()));
    }
    GTreeNode::ClearError();
    const GTreeValue rates = E::tv_rate(Col(y), Col(t), 10, 40, 60, 0, 0);
    std::size_t windows = 0;
    for (double r : rates.m_vfVector)
    {
        if (std::isnan(r))
            continue;
        ++windows;
        EXPECT_NEAR(r, 1.2, 0.01);
    }
    EXPECT_EQ(windows, 5U);
}

TEST(Rate, ArgumentsOfTheWrongFormAreReported)
{
    const GTreeValue& y = Pulses();
    const GTreeValue& t = Times11();
    std::vector<Refusal> cases;
    for (const wchar_t* name : {L"IDSX_rate", L"IDSX_beatsPerMinute"})
    {
        const bool perMinute = name == std::wstring(L"IDSX_beatsPerMinute");
        auto call = [perMinute](GTreeValue a, GTreeValue b, GTreeValue c, GTreeValue d, GTreeValue e, GTreeValue f,
                                GTreeValue g) {
            return [=] {
                return perMinute ? E::tv_beatsPerMinute(a, b, c, d, e, f, g) : E::tv_rate(a, b, c, d, e, f, g);
            };
        };
        const wchar_t* column = L"IDSX_ARGUMENT_SHOULD_BE_COLUMN";
        const wchar_t* real = L"IDSX_ARGUMENT_SHOULD_BE_REAL";
        const std::vector<Refusal> forName = {
            {"signal real", call(1, t, 5, 40, 60, 0, 0), column, L"IDSX_FIRST", name, kNaN},
            {"time real", call(y, 1, 5, 40, 60, 0, 0), column, L"IDSX_SECOND_NUM", name, kNaN},
            {"width column", call(y, t, t, 40, 60, 0, 0), real, L"IDSX_THIRD", name, kNaN},
            {"percentage A column", call(y, t, 5, t, 60, 0, 0), real, L"IDSX_FOURTH", name, kNaN},
            {"percentage B column", call(y, t, 5, 40, t, 0, 0), real, L"IDSX_FIFTH", name, kNaN},
            {"minimum range column", call(y, t, 5, 40, 60, t, 0), real, L"IDSX_SIXTH", name, kNaN},
            {"step column", call(y, t, 5, 40, 60, 0, t), real, L"IDSX_SEVENTH", name, kNaN},
            // Only the first failure is reported.
            {"both columns real", call(1, 2, t, 40, 60, 0, 0), column, L"IDSX_FIRST", name, kNaN},
            {"step and width columns", call(y, t, t, 40, 60, 0, t), real, L"IDSX_THIRD", name, kNaN},
        };
        cases.insert(cases.end(), forName.begin(), forName.end());
    }
    ExpectRefusals(cases);
}

class BeatsPerMinuteTest : public ::testing::Test
{
protected:
    BeatsPerMinuteTest() : m_world(nullptr), m_dataSet(m_world.AddNewDataSet(new GDataSet(&m_world))) {}

    // A column of the data set with the values (NaN: an empty cell) in the unit; the value of a
    // reference to it, as the evaluator hands it over.
    GTreeValue TimeColumn(const std::vector<double>& values, const cppstring& units)
    {
        auto* column = new GColumn(m_dataSet);
        m_dataSet->AddNewColumn(column, false);
        column->SetUnits(units);
        for (double v : values)
        {
            if (std::isnan(v))
                column->AddEmptyCell();
            else
                column->AddValueCell(v);
        }
        GTreeValue value = Col(values);
        value.m_nID = column->GetID();
        return value;
    }

    static cppstring Abbreviation(const wchar_t* key) { return QLBResourceStrings::StringValueForKey(key); }

    GDataWorld m_world;
    GDataSet* m_dataSet;
};

TEST_F(BeatsPerMinuteTest, RatesPerMinuteFromTheTimeColumnsUnit)
{
    const GTreeValue& y = Pulses();
    const GTreeValue seconds = TimeColumn(Ramp(11), Abbreviation(L"IDSX_SECONDS_ABBREVIATION"));
    const GTreeValue minutes = TimeColumn(Ramp(11), Abbreviation(L"IDSX_MINUTES_ABBREVIATION"));
    const GTreeValue milliseconds = TimeColumn(Ramp(11, 0, 1000), Abbreviation(L"IDSX_MILLISECONDS_ABBREVIATION"));
    // Rows 3 of the time column empty: the signal of row 3 goes with it, the others keep their
    // own times. Windows of 5 s: times 0, 1, 2, 4 hold one excursion only (time 1), so 0.
    const GTreeValue gap = TimeColumn({0, 1, 2, kNaN, 4, 5, 6, 7, 8, 9, 10}, Abbreviation(L"IDSX_SECONDS_ABBREVIATION"));
    ExpectColumns({
        {"seconds", [&] { return E::tv_beatsPerMinute(y, seconds, 5, 40, 60, 0, 0); }, Join({Repeat(kNaN, 5), {30}})},
        {"seconds, step 1", [&] { return E::tv_beatsPerMinute(y, seconds, 5, 40, 60, 0, 1); },
         Join({Repeat(kNaN, 5), Repeat(30, 6)})},
        // One peak interval of 2 minutes in the window of 300 s.
        {"minutes", [&] { return E::tv_beatsPerMinute(y, minutes, 300, 40, 60, 0, 0); },
         Join({Repeat(kNaN, 5), {0.5}})},
        {"milliseconds", [&] { return E::tv_beatsPerMinute(y, milliseconds, 5, 40, 60, 0, 0); },
         Join({Repeat(kNaN, 5), {30}})},
        {"an empty time cell keeps rows paired", [&] { return E::tv_beatsPerMinute(y, gap, 5, 40, 60, 0, 0); },
         Join({Repeat(kNaN, 4), {0}})},
    });
    // The same as rate over the rows whose signal and time are both valid, per minute.
    const GTreeValue paired = E::tv_rate(Col({0, 10, 0, 0, 10, 0, 10, 0, 10, 0}), Col({0, 1, 2, 4, 5, 6, 7, 8, 9, 10}),
                                         3, 40, 60, 0, 1);
    const GTreeValue perMinute = E::tv_beatsPerMinute(y, gap, 3, 40, 60, 0, 1);
    ASSERT_EQ(perMinute.m_vfVector.size(), paired.m_vfVector.size());
    for (std::size_t i = 0; i < paired.m_vfVector.size(); ++i)
        EXPECT_TRUE(Same({perMinute.m_vfVector[i]}, {60 * paired.m_vfVector[i]})) << i;
}

TEST_F(BeatsPerMinuteTest, ATimeThatIsNoColumnOfTheDocumentGivesNaN)
{
    for (const GTreeValue& time : {Times11(), [] {
             GTreeValue unknown = Times11();
             unknown.m_nID = 987654321;
             return unknown;
         }()})
    {
        GTreeNode::ClearError();
        const GTreeValue value = E::tv_beatsPerMinute(Pulses(), time, 5, 40, 60, 0, 0);
        EXPECT_TRUE(value.IsReal() && std::isnan(value.m_fReal));
        EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), "");
    }
    // A data set's ID names no column either.
    GTreeValue dataSet = Times11();
    dataSet.m_nID = m_dataSet->GetID();
    const GTreeValue value = E::tv_beatsPerMinute(Pulses(), dataSet, 5, 40, 60, 0, 0);
    EXPECT_TRUE(value.IsReal() && std::isnan(value.m_fReal));
}

TEST(DataWindow, SlidesOverTheRowsWithinItsWidth)
{
    const std::vector<double> values = {3, kNaN, -2, 8, 1, 4};
    const std::vector<double> times = {0, 1, 2, 3, 4, 5};
    GDataWindow window(values, times);
    // A tenth of the span at first: the start row alone.
    EXPECT_EQ(window.CurrentPointsInWindow(), 0U);
    window.SetTimeInterval(2);
    EXPECT_EQ(window.GetEndIndex(), 2U);
    EXPECT_EQ(window.GetMax(), 3);
    EXPECT_EQ(window.GetMin(), -2);
    window.Next();
    EXPECT_EQ(window.GetStartIndex(), 1U);
    EXPECT_EQ(window.CurrentPointsInWindow(), 2U);
    EXPECT_EQ(window.GetMax(), 8);
    EXPECT_FALSE(window.IsAtEnd());
    window.Next();
    window.Next();
    EXPECT_FALSE(window.IsAtEnd());  // 3 + 2 is the last time
    window.Next();
    EXPECT_TRUE(window.IsAtEnd());
    window.Start();
    EXPECT_EQ(window.GetStartIndex(), 0U);
    EXPECT_EQ(window.GetEndIndex(), 2U);
}

TEST(DataWindow, PeaksAndValleysNeedMoreThanOneSampleBeyondTheirThreshold)
{
    const std::vector<double>& wave = Wave().m_vfVector;
    const std::vector<double>& times = Times25().m_vfVector;
    GDataWindow window(wave, times);
    window.SetTimeInterval(16);
    std::vector<std::uint64_t> valleys;
    std::vector<std::uint64_t> peaks;
    window.CountPeaksAndValleys(&valleys, &peaks, 0.5, 0.5);
    EXPECT_EQ(peaks, (std::vector<std::uint64_t>{2, 10}));
    // The valley at row 14 closes at row 16, the window's last row.
    EXPECT_EQ(valleys, (std::vector<std::uint64_t>{6, 14}));
    EXPECT_EQ(window.PeriodInWindow(0.5, 0.5), 8);
    valleys.clear();
    peaks.clear();
    // Thresholds at 8 and -8: each extreme is a single sample.
    window.CountPeaksAndValleys(&valleys, &peaks, 0.2, 0.2);
    EXPECT_TRUE(peaks.empty());
    EXPECT_TRUE(valleys.empty());
    EXPECT_TRUE(std::isnan(window.PeriodInWindow(0.2, 0.2)));
}

TEST(Period, SlidesOneRowAtATime)
{
    const GTreeValue& y = Wave();
    const GTreeValue& t = Times25();
    std::vector<double> alternate;
    for (int i = 0; i < 25; ++i)
        alternate.push_back(i % 2 ? 10 : 0);
    ExpectColumns({
        {"period 8", [&] { return E::tv_period(y, t, 50, 50, 16); }, Join({Repeat(kNaN, 16), Repeat(8, 9)})},
        {"single-sample extremes", [&] { return E::tv_period(y, t, 20, 20, 16); }, Repeat(kNaN, 25)},
        {"alternating rows", [&] { return E::tv_period(Col(alternate), t, 50, 50, 10); }, Repeat(kNaN, 25)},
        {"first window of one row", [&] { return E::tv_period(y, Col({0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                                                      17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}),
                                                              50, 50, 4); },
         {}},
        // Widths that would wrap the row count, or step past the last row, give no window.
        {"only the two columns", [&] { return E::tv_period(y, t, 0, 0, 0); }, {}},
        {"zero width, equal leading times", [&] { return E::tv_period(Col({1, 2, 3, 4}), Col({0, 0, 1, 2}), 50, 50, 0); },
         {}},
        {"negative width", [&] { return E::tv_period(y, t, 50, 50, -3); }, {}},
        {"NaN width", [&] { return E::tv_period(y, t, 50, 50, kNaN); }, {}},
        {"minus infinite width", [&] { return E::tv_period(y, t, 50, 50, -kInf); }, {}},
        // A width beyond the data: every row in the first window, no window closes.
        {"infinite width", [&] { return E::tv_period(y, t, 50, 50, kInf); }, Repeat(kNaN, 24)},
    });
    // No rows, or rows that do not pair: the real NaN, no error.
    for (const auto& [signal, time] : {std::pair{Col({}), Col({})}, std::pair{Col({1, 2}), Col({1, 2, 3})}})
    {
        GTreeNode::ClearError();
        const GTreeValue value = E::tv_period(signal, time, 50, 50, 1);
        EXPECT_TRUE(value.IsReal() && std::isnan(value.m_fReal));
        EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), "");
    }
}

TEST(Period, TimesThatAreNotNumbersNeverStepPastTheData)
{
    // An empty last time never lets the window reach the end by time; an empty first time makes
    // the first window hold every row.
    std::vector<double> lastEmpty = Times25().m_vfVector;
    lastEmpty.back() = kNaN;
    std::vector<double> firstEmpty = Times25().m_vfVector;
    firstEmpty.front() = kNaN;
    for (const std::vector<double>& times : {lastEmpty, firstEmpty})
    {
        GTreeNode::ClearError();
        const GTreeValue value = E::tv_period(Wave(), Col(times), 50, 50, 16);
        ASSERT_FALSE(value.IsReal());
        EXPECT_LT(value.m_vfVector.size(), 2 * times.size());
        EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), "");
    }
    const GTreeValue value = E::tv_period(Wave(), Col(lastEmpty), 50, 50, 16);
    // The windows that close inside the data are those of the evenly spaced times.
    EXPECT_TRUE(Same({value.m_vfVector.begin(), value.m_vfVector.begin() + 25}, Join({Repeat(kNaN, 16), Repeat(8, 9)})));
}

TEST(Amplitude, RangesOfConsecutiveWindows)
{
    const GTreeValue& y = Wave();
    const GTreeValue& t = Times25();
    std::vector<double> tenths(24, kNaN);
    for (std::size_t row : {3, 7, 11, 15, 19, 23})
        tenths[row] = 10;
    ExpectColumns({
        {"width 8", [&] { return E::tv_amplitude(y, t, 50, 50, 8); },
         Join({Repeat(kNaN, 8), {20}, Repeat(kNaN, 8), {20}})},
        {"width 0: a tenth of the span", [&] { return E::tv_amplitude(y, t, 50, 50, 0); }, tenths},
        {"only the two columns", [&] { return E::tv_amplitude(y, t, 0, 0, 0); }, tenths},
        {"flat windows", [] { return E::tv_amplitude(Col(Repeat(4, 7)), Col(Ramp(7)), 0, 0, 2); },
         {kNaN, kNaN, 0, kNaN, kNaN, 0}},
        {"invalid rows dropped", [] { return E::tv_amplitude(Col({1, kNaN, 5, 2, 9, 3}), Col({0, 1, 2, kInf, 3, 4}), 0, 0, 3); },
         {kNaN, kNaN, 4}},
        {"width beyond the span", [&] { return E::tv_amplitude(y, t, 50, 50, 25); }, {}},
        {"NaN width", [&] { return E::tv_amplitude(y, t, 50, 50, kNaN); }, {}},
        {"no valid pair", [] { return E::tv_amplitude(Col({kNaN}), Col({1}), 50, 50, 1); }, {}},
    });
}

TEST(Period, ArgumentsOfTheWrongFormAreReported)
{
    const GTreeValue& y = Wave();
    const GTreeValue& t = Times25();
    const wchar_t* column = L"IDSX_ARGUMENT_SHOULD_BE_COLUMN";
    const wchar_t* real = L"IDSX_ARGUMENT_SHOULD_BE_REAL";
    std::vector<Refusal> cases;
    for (const bool isPeriod : {true, false})
    {
        const wchar_t* name = isPeriod ? L"IDSX_period" : L"IDSX_amplitude";
        // period falls back on the real 0, amplitude on NaN.
        const double fallback = isPeriod ? 0.0 : kNaN;
        auto call = [isPeriod](GTreeValue a, GTreeValue b, GTreeValue c, GTreeValue d, GTreeValue e) {
            return [=] { return isPeriod ? E::tv_period(a, b, c, d, e) : E::tv_amplitude(a, b, c, d, e); };
        };
        const std::vector<Refusal> forName = {
            {"signal real", call(1, t, 50, 50, 8), column, L"IDSX_FIRST", name, fallback},
            {"time real", call(y, 1, 50, 50, 8), column, L"IDSX_SECOND_NUM", name, fallback},
            {"low percentage column", call(y, t, t, 50, 8), real, L"IDSX_THIRD", name, fallback},
            {"high percentage column", call(y, t, 50, t, 8), real, L"IDSX_FOURTH", name, fallback},
            {"width column", call(y, t, 50, 50, t), real, L"IDSX_FIFTH", name, fallback},
            // The width is checked before the percentages, the high one before the low one.
            {"all three columns", call(y, t, t, t, t), real, L"IDSX_FIFTH", name, fallback},
            {"both percentages columns", call(y, t, t, t, 8), real, L"IDSX_FOURTH", name, fallback},
        };
        cases.insert(cases.end(), forName.begin(), forName.end());
    }
    ExpectRefusals(cases);
}

TEST(Rate, EquationsCallTheRateFunctions)
{
    auto evaluate = [](const std::string& equation) {
        const GTreeNode::TreeOwner tree = FormulaTest::Parse(equation);
        EXPECT_NE(tree, nullptr) << equation;
        GTreeNode::ClearError();
        GTreeValue result;
        GTreeNode::EvaluateTree(tree.get(), {}, &result);
        EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), "") << equation;
        return result;
    };
    const std::string pulses = "modulo(step(0, 1, 11, 1, 0), 2)*10";
    const std::string time = "step(0, 1, 11, 1, 0)";
    EXPECT_TRUE(Same(evaluate("rate(" + pulses + ", " + time + ", 5, 40, 60, 0, 1)").m_vfVector,
                     Join({Repeat(kNaN, 5), Repeat(0.5, 6)})));
    EXPECT_TRUE(Same(evaluate("amplitude(" + pulses + ", " + time + ", 50, 50, 2)").m_vfVector,
                     {kNaN, kNaN, 10, kNaN, kNaN, 10, kNaN, kNaN, 10}));
    EXPECT_TRUE(Same(evaluate("period(" + pulses + ", " + time + ", 50, 50, 4)").m_vfVector, Repeat(kNaN, 11)));
    // A computed time is no column of the document.
    const GTreeValue perMinute = evaluate("beatsPerMinute(" + pulses + ", " + time + ", 5, 40, 60, 0, 0)");
    EXPECT_TRUE(perMinute.IsReal() && std::isnan(perMinute.m_fReal));
}
}  // namespace InRateTest
