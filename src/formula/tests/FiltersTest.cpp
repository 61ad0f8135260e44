// The signal filters of equations: Butterworth responses (ripple 0) against scipy.signal on time
// columns in seconds, the rows they keep and drop, the sampling rate from the first step, the band
// filters' ripple setting, the time-decay envelope, and the table of argument errors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "FormulaTestKit.h"
#include "OutsideTools.h"
#include "ResourceStringScope.h"
#include "analysis/QLBAnalysisFilters.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeNode.h"
#include "formula/GTreeValue.h"
#include "text/GRealNumbers.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InFiltersTest
{
namespace
{
using FormulaTest::Col;

using GRealNumbers::kNaN;
using GRealNumbers::kInf;

// Times from 0 in equal steps.
std::vector<double> Times(std::size_t n, double step)
{
    std::vector<double> t(n);
    for (std::size_t i = 0; i < n; ++i)
        t[i] = static_cast<double>(i) * step;
    return t;
}

// A few tones on a step, sampled at the given times.
std::vector<double> Tones(const std::vector<double>& t)
{
    std::vector<double> y(t.size());
    for (std::size_t i = 0; i < t.size(); ++i)
        y[i] = std::sin(2 * std::numbers::pi * 2 * t[i]) + 0.5 * std::sin(2 * std::numbers::pi * 15 * t[i]) +
               0.25 * std::cos(2 * std::numbers::pi * 40 * t[i]) + (i >= 30 ? 1.0 : 0.0);
    return y;
}

void ExpectSameRows(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance,
                    const std::string& what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i)
    {
        if (std::isnan(expected[i]))
            EXPECT_TRUE(std::isnan(actual[i])) << what << " row " << i;
        else
            EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " row " << i;
    }
}

// The message of an argument error: the template with the ordinal and the name put in.
std::string Message(const wchar_t* templateKey, const wchar_t* ordinalKey, const wchar_t* nameKey)
{
    std::string text = FormulaTest::Narrow(QLBResourceStrings::StringValueForKey(templateKey));
    const std::string ordinal = FormulaTest::Narrow(QLBResourceStrings::StringValueForKey(ordinalKey));
    const std::string name = FormulaTest::Narrow(QLBResourceStrings::StringValueForKey(nameKey));
    text.replace(text.find("^N"), 2, ordinal);
    text.replace(text.find("^W"), 2, name);
    return text;
}

// A call of one of the five functions, by its own name, on four arguments (timeDecayFilter uses
// the first three).
enum Function
{
    kLow,
    kHigh,
    kBandPass,
    kBandStop,
    kDecay
};

const wchar_t* NameKey(Function f)
{
    static const wchar_t* const kKeys[] = {L"IDSX_lowPassFilter", L"IDSX_highPassFilter", L"IDSX_bandPassFilter",
                                           L"IDSX_bandStopFilter", L"IDSX_timeDecayFilter"};
    return kKeys[f];
}

GTreeValue Call(Function f, const GTreeValue& a, const GTreeValue& b, const GTreeValue& c, const GTreeValue& d)
{
    switch (f)
    {
    case kLow: return GMathEngine::tv_lowhighPassFilter(a, b, c, d, false);
    case kHigh: return GMathEngine::tv_lowhighPassFilter(a, b, c, d, true);
    case kBandPass: return GMathEngine::tv_bandPassFilter(a, b, c, d, false);
    case kBandStop: return GMathEngine::tv_bandPassFilter(a, b, c, d, true);
    case kDecay: return GMathEngine::tv_timeDecayFilter(a, b, c);
    }
    return GTreeValue();
}

// The band filters' ripple tuning held at a value for the scope.
class PassRipple
{
public:
    explicit PassRipple(const cppstring& value) : m_scope(L"IDSX_FILTER_PASS_RIPPLE", value) {}

private:
    GraphoniTest::ResourceStringScope m_scope;
};
}  // namespace

TEST(Filters, ButterworthResponsesAgreeWithScipy)
{
    // 200 samples per second; frequencies in hertz.
    const std::vector<double> t = Times(600, 0.005);
    const std::vector<double> y = Tones(t);
    const PassRipple flat(L"0");
    struct Case
    {
        Function f;
        double first, second;
        const char* scipy;  // the design, in scipy's terms (fs = 200)
    };
    const Case cases[] = {
        {kLow, 5, 0, "signal.butter(2, 5, 'lowpass', fs=200)"},
        {kLow, 60, 0, "signal.butter(2, 60, 'lowpass', fs=200)"},
        {kHigh, 10, 0, "signal.butter(2, 10, 'highpass', fs=200)"},
        {kBandPass, 10, 20, "signal.butter(2, [10, 20], 'bandpass', fs=200)"},
        {kBandStop, 8, 30, "signal.butter(2, [8, 30], 'bandstop', fs=200)"},
        {kBandPass, 0.5, 3, "signal.butter(2, [0.5, 3], 'bandpass', fs=200)"},
    };
    std::ostringstream input;
    input.precision(17);
    for (double v : y)
        input << v << ' ';
    input << '\n';
    for (const Case& c : cases)
        input << c.scipy << '\n';
    // Each design as numerator and denominator, run by lfilter from rest.
    const std::string script = R"(
import sys
import numpy as np
from scipy import signal
lines = open(sys.argv[1]).read().split('\n')
y = np.array([float(v) for v in lines[0].split()])
for line in lines[1:]:
    if line.strip():
        b, a = eval(line)
        print(' '.join(repr(float(v)) for v in signal.lfilter(b, a, y)))
)";
    std::istringstream judged(GraphoniTest::RunPython(script, input.str()));
    for (const Case& c : cases)
    {
        std::string line;
        ASSERT_TRUE(std::getline(judged, line)) << c.scipy;
        std::istringstream values(line);
        std::vector<double> reference;
        for (double v = 0; values >> v;)
            reference.push_back(v);
        GTreeNode::ClearError();
        const GTreeValue result = Call(c.f, Col(y), Col(t), GTreeValue(c.f <= kHigh ? 0.0 : c.first),
                                       GTreeValue(c.f <= kHigh ? c.first : c.second));
        EXPECT_TRUE(GTreeNode::GetError().empty()) << FormulaTest::Narrow(GTreeNode::GetError());
        ASSERT_FALSE(result.IsReal()) << c.scipy;
        ExpectSameRows(result.m_vfVector, reference, 1e-9, c.scipy);
    }
}

TEST(Filters, InvalidRowsCloseUpAndReadNaN)
{
    // Rows 0, 3 and 6 are empty in one column or the other and row 9 onwards has no x: the valid
    // samples are filtered as neighbours, the empty rows read NaN, and the result ends with the
    // last valid row.
    const std::vector<double> x = {kNaN, 0.0, 0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, kNaN, kNaN};
    const std::vector<double> y = {1.0, 2.0, 3.0, kNaN, 5.0, 4.0, kInf, 2.0, 1.0, 0.0, 7.0};
    const std::vector<double> keptY = {2.0, 3.0, 5.0, 4.0, 2.0, 1.0};
    // Row 3 drops and closes up: after the first step the x spacing does not matter.
    for (Function f : {kLow, kHigh, kBandPass, kBandStop})
    {
        const PassRipple ripple(L"0.5");
        std::vector<double> filtered(keptY.size());
        const auto n = static_cast<std::int32_t>(keptY.size());
        if (f <= kHigh)
            qlb_filter_apply_cheby_2pole_lowhigh(keptY.data(), filtered.data(), n, f == kHigh, 0.1, 2.0);
        else
            qlb_filter_apply_cheby_4pole_stoppass(keptY.data(), filtered.data(), n, f == kBandStop, 0.1, 0.3, 0.5);
        const std::vector<double> expected = {kNaN, filtered[0], filtered[1], kNaN, filtered[2], filtered[3],
                                              kNaN, filtered[4], filtered[5]};
        // 10 Hz at 100 samples per second (0.1); the band from 10 to 30 Hz.
        const GTreeValue result = Call(f, Col(y), Col(x), GTreeValue(f <= kHigh ? 2.0 : 10.0),
                                       GTreeValue(f <= kHigh ? 10.0 : 30.0));
        ExpectSameRows(result.m_vfVector, expected, 0.0, "function " + std::to_string(f));
    }
}

TEST(Filters, TheFirstStepGivesTheSamplingRate)
{
    // x in steps of 0.01 for the first two valid rows and 0.02 afterwards: the rate is 100
    // throughout, so a cutoff of 5 is the normalized 0.05.
    std::vector<double> x = {0.0, 0.01};
    for (int i = 1; i < 50; ++i)
        x.push_back(0.01 + 0.02 * i);
    std::vector<double> y(x.size());
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = std::sin(0.3 * static_cast<double>(i)) + 1.0;
    std::vector<double> expected(y.size());
    qlb_filter_apply_cheby_2pole_lowhigh(y.data(), expected.data(), static_cast<std::int32_t>(y.size()), 0, 0.05, 1.0);
    const GTreeValue result = GMathEngine::tv_lowhighPassFilter(Col(y), Col(x), GTreeValue(1.0), GTreeValue(5.0), false);
    ExpectSameRows(result.m_vfVector, expected, 0.0, "uneven spacing");
}

TEST(Filters, ConstantSettlesOnItselfOrOnZero)
{
    const std::vector<double> t = Times(2000, 0.001);
    const std::vector<double> constant(t.size(), 3.0);
    const GTreeValue low = GMathEngine::tv_lowhighPassFilter(Col(constant), Col(t), 0.0, 20.0, false);
    const GTreeValue high = GMathEngine::tv_lowhighPassFilter(Col(constant), Col(t), 0.0, 20.0, true);
    ASSERT_EQ(low.m_vfVector.size(), t.size());
    ASSERT_EQ(high.m_vfVector.size(), t.size());
    // From rest: the first output is a small part of the step, the last the settled value.
    EXPECT_LT(low.m_vfVector.front(), 0.1);
    EXPECT_NEAR(low.m_vfVector.back(), 3.0, 1e-12);
    EXPECT_NEAR(high.m_vfVector.back(), 0.0, 1e-12);
}

TEST(Filters, ShortColumnsAreNoError)
{
    struct Case
    {
        Function f;
        std::vector<double> y;
        std::size_t zeros;  // 0: an empty column
    };
    const std::vector<Case> cases = {
        {kLow, {}, 0},          {kLow, {5}, 0},      {kHigh, {kNaN, 5, kNaN}, 0}, {kLow, {5, 6}, 2},
        {kBandPass, {5}, 0},    {kBandPass, {5, 6}, 2}, {kBandStop, {5, 6, 7}, 3}, {kDecay, {5}, 0},
    };
    for (const Case& c : cases)
    {
        const PassRipple ripple(L"0.5");
        GTreeNode::ClearError();
        const std::vector<double> x = Times(c.y.size(), 0.01);
        const GTreeValue result = Call(c.f, Col(c.y), Col(x), GTreeValue(c.f <= kHigh ? 0.5 : 10.0), GTreeValue(20.0));
        EXPECT_TRUE(GTreeNode::GetError().empty()) << FormulaTest::Narrow(GTreeNode::GetError());
        EXPECT_FALSE(result.IsReal()) << c.f << " of " << c.y.size();
        EXPECT_EQ(result.m_vfVector, std::vector<double>(c.zeros, 0.0)) << c.f << " of " << c.y.size();
    }
}

TEST(Filters, BandRippleComesFromTheSetting)
{
    const std::vector<double> t = Times(300, 0.01);
    const std::vector<double> y = Tones(t);
    auto band = [&] { return GMathEngine::tv_bandPassFilter(Col(y), Col(t), 5.0, 20.0, false).m_vfVector; };
    auto direct = [&](double ripple) {
        std::vector<double> out(y.size());
        qlb_filter_apply_cheby_4pole_stoppass(y.data(), out.data(), static_cast<std::int32_t>(y.size()), 0, 0.05, 0.2,
                                              ripple);
        return out;
    };
    struct Case
    {
        const wchar_t* setting;
        double ripple;
    };
    // Not a number, or a ripple no design has, falls back on 0.5.
    const Case cases[] = {{L"3", 3.0}, {L"0", 0.0}, {L"0.5", 0.5}, {L"fine", 0.5}, {L"100", 0.5}, {L"-2", 0.5}};
    for (const Case& c : cases)
    {
        const PassRipple ripple(c.setting);
        GTreeNode::ClearError();
        EXPECT_EQ(band(), direct(c.ripple)) << FormulaTest::Narrow(c.setting);
        EXPECT_TRUE(GTreeNode::GetError().empty());
    }
}

TEST(Filters, TimeDecayFollowsPeaks)
{
    struct Case
    {
        std::vector<double> y, x;
        double tau;
        std::vector<double> expected;
    };
    const double e = std::exp(1.0);
    const std::vector<Case> cases = {
        {{10, 0, 0, 0}, {0, 1, 2, 3}, 1, {10, 10 / e, 10 / (e * e), 10 / (e * e * e)}},
        {{1, 2, 3, 5}, {0, 1, 2, 3}, 1, {1, 2, 3, 5}},  // a rising signal is its own envelope
        {{10, 0, 8}, {0, 1, 2}, 1, {10, 10 / e, 8}},    // 8 lies above 10 e^-2
        {{10, 9, 0}, {0, 1, 2}, 2, {10, 9, 9 / std::sqrt(e)}},  // a value above the decay is the new peak
        {{4, kNaN, 0, 1}, {0, 1, 2, kNaN}, 2, {4, kNaN, 4 / e}},  // rows with a gap
        {{-5, -3}, {0, 1}, 1, {-5, -5 / e}},  // a negative peak decays upwards
        {{4, 5}, {1, 0}, 1, {4, 4 * e}},      // a step back in time grows the peak
        {{4, 5}, {0, 1}, -1, {4, 4 * e}},     // so does a negative time constant
    };
    for (const Case& c : cases)
    {
        const GTreeValue result = GMathEngine::tv_timeDecayFilter(Col(c.y), Col(c.x), c.tau);
        ASSERT_FALSE(result.IsReal());
        ExpectSameRows(result.m_vfVector, c.expected, 1e-12, "decay");
    }
}

TEST(Filters, ArgumentErrorsAreReportedAndGiveZero)
{
    const GTreeValue y = Col({1, 2, 3, 4, 5, 6});
    const GTreeValue t = Col({0, 0.01, 0.02, 0.03, 0.04, 0.05});  // 100 samples per second
    const GTreeValue column = Col({1, 2});
    struct Case
    {
        Function f;
        GTreeValue a, b, c, d;
        const wchar_t* templateKey;
        const wchar_t* ordinalKey;
        const char* why;
    };
    const double tiny = std::numeric_limits<double>::denorm_min();
    const std::vector<Case> cases = {
        // Forms, in their order.
        {kLow, 3.0, t, 0.0, 10.0, L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_FIRST", "y real"},
        {kHigh, y, 3.0, 0.0, 10.0, L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_SECOND_NUM", "x real"},
        {kBandPass, y, t, column, 20.0, L"IDSX_ARGUMENT_SHOULD_BE_REAL", L"IDSX_THIRD", "first edge a column"},
        {kBandStop, y, t, 10.0, column, L"IDSX_ARGUMENT_SHOULD_BE_REAL", L"IDSX_FORTH", "second edge a column"},
        {kLow, y, t, column, column, L"IDSX_ARGUMENT_SHOULD_BE_REAL", L"IDSX_THIRD", "third named first"},
        {kDecay, 1.0, 2.0, 1.0, 0.0, L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_FIRST", "both real"},
        {kDecay, y, 2.0, 1.0, 0.0, L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_SECOND_NUM", "decay x real"},
        {kDecay, y, t, column, 0.0, L"IDSX_ARGUMENT_SHOULD_BE_REAL", L"IDSX_THIRD", "time constant a column"},
        // Ripple.
        {kLow, y, t, 100.0, 10.0, L"IDSX_RIPPLE_OUT_OF_RANGE", L"IDSX_THIRD", "ripple 100"},
        {kHigh, y, t, 1e6, 10.0, L"IDSX_RIPPLE_OUT_OF_RANGE", L"IDSX_THIRD", "ripple far above 100"},
        {kLow, y, t, -0.5, 10.0, L"IDSX_RIPPLE_OUT_OF_RANGE", L"IDSX_THIRD", "negative ripple"},
        {kLow, y, t, kNaN, 10.0, L"IDSX_RIPPLE_OUT_OF_RANGE", L"IDSX_THIRD", "ripple NaN"},
        // Sampling rate from the first step.
        {kLow, y, Col({0, 0, 1, 2, 3, 4}), 0.0, 10.0, L"IDSX_ARGUMENT_SHOULD_INCREASE", L"IDSX_SECOND_NUM", "no first step"},
        {kBandPass, y, Col({5, 4, 3, 2, 1, 0}), 1.0, 2.0, L"IDSX_ARGUMENT_SHOULD_INCREASE", L"IDSX_SECOND_NUM", "falling"},
        {kHigh, y, Col({0, tiny, 1, 2, 3, 4}), 0.0, 10.0, L"IDSX_ARGUMENT_SHOULD_INCREASE", L"IDSX_SECOND_NUM", "infinite rate"},
        // Frequencies against half the sampling rate (50 Hz).
        {kLow, y, t, 0.0, 0.0, L"IDSX_FREQUENCY_OUT_OF_RANGE", L"IDSX_FORTH", "cutoff 0"},
        {kLow, y, t, 0.0, -5.0, L"IDSX_FREQUENCY_OUT_OF_RANGE", L"IDSX_FORTH", "negative cutoff"},
        {kHigh, y, t, 0.0, 50.0, L"IDSX_FREQUENCY_OUT_OF_RANGE", L"IDSX_FORTH", "cutoff at half the rate"},
        {kLow, y, t, 0.0, 70.0, L"IDSX_FREQUENCY_OUT_OF_RANGE", L"IDSX_FORTH", "cutoff above half the rate"},
        {kLow, y, t, 0.0, kNaN, L"IDSX_FREQUENCY_OUT_OF_RANGE", L"IDSX_FORTH", "cutoff NaN"},
        {kBandPass, y, t, 0.0, 20.0, L"IDSX_FREQUENCY_OUT_OF_RANGE", L"IDSX_THIRD", "first edge 0"},
        {kBandStop, y, t, 10.0, 55.0, L"IDSX_FREQUENCY_OUT_OF_RANGE", L"IDSX_FORTH", "second edge too high"},
        {kBandStop, y, t, kInf, 20.0, L"IDSX_FREQUENCY_OUT_OF_RANGE", L"IDSX_THIRD", "first edge infinite"},
        // Band edges in order.
        {kBandPass, y, t, 20.0, 10.0, L"IDSX_ARGUMENT_SHOULD_EXCEED_PREVIOUS", L"IDSX_FORTH", "edges reversed"},
        {kBandStop, y, t, 15.0, 15.0, L"IDSX_ARGUMENT_SHOULD_EXCEED_PREVIOUS", L"IDSX_FORTH", "edges equal"},
    };
    for (const Case& c : cases)
    {
        const PassRipple ripple(L"0.5");
        GTreeNode::ClearError();
        const GTreeValue result = Call(c.f, c.a, c.b, c.c, c.d);
        EXPECT_TRUE(result.IsReal()) << c.why;
        EXPECT_EQ(result.m_fReal, 0.0) << c.why;
        EXPECT_TRUE(result.m_vfVector.empty()) << c.why;
        EXPECT_EQ(FormulaTest::Narrow(GTreeNode::GetError()), Message(c.templateKey, c.ordinalKey, NameKey(c.f))) << c.why;
    }
    GTreeNode::ClearError();
}

TEST(Filters, EquationsCallTheFunctions)
{
    const std::vector<double> t = Times(100, 0.01);
    const std::vector<double> y = Tones(t);
    const std::vector<ColumnIDValue> columns = {{1, y}, {2, t}};
    const PassRipple ripple(L"0.5");
    struct Case
    {
        const char* equation;
        std::function<GTreeValue()> direct;
    };
    const Case cases[] = {
        {"lowPassFilter(!1., !2., 0.5, 10)", [&] { return GMathEngine::tv_lowhighPassFilter(Col(y), Col(t), 0.5, 10.0, false); }},
        {"highPassFilter(!1., !2., 0, 10)", [&] { return GMathEngine::tv_lowhighPassFilter(Col(y), Col(t), 0.0, 10.0, true); }},
        {"bandPassFilter(!1., !2., 5, 20)", [&] { return GMathEngine::tv_bandPassFilter(Col(y), Col(t), 5.0, 20.0, false); }},
        {"bandStopFilter(!1., !2., 5, 20)", [&] { return GMathEngine::tv_bandPassFilter(Col(y), Col(t), 5.0, 20.0, true); }},
        {"timeDecayFilter(!1., !2., 0.1)", [&] { return GMathEngine::tv_timeDecayFilter(Col(y), Col(t), 0.1); }},
    };
    for (const Case& c : cases)
    {
        const GTreeNode::TreeOwner tree = FormulaTest::Parse(c.equation);
        ASSERT_NE(tree, nullptr) << c.equation;
        GTreeValue result;
        GTreeNode::EvaluateTree(tree.get(), columns, &result);
        EXPECT_FALSE(result.IsReal()) << c.equation;
        EXPECT_EQ(result.m_vfVector, c.direct().m_vfVector) << c.equation;
        EXPECT_EQ(result.m_vfVector.size(), y.size()) << c.equation;
    }
}
}  // namespace InFiltersTest
