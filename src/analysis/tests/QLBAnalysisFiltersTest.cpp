// The analysis library's recursive Chebyshev filters: every design against scipy.signal on the same
// samples (Butterworth for ripple 0, Chebyshev type I otherwise), short inputs, refused parameters,
// and the stability of narrow bands at low frequencies.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "OutsideTools.h"
#include "analysis/QLBAnalysisFilters.h"
#include "text/GRealNumbers.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InQLBAnalysisFiltersTest
{
namespace
{
using GRealNumbers::kNaN;

enum Kind
{
    kLowPass = 0,
    kHighPass = 1,
    kBandPass = 2,
    kBandStop = 3
};

struct Design
{
    Kind kind;
    double first;   // cutoff, or the lower band edge
    double second;  // the upper band edge
    double ripple;  // percent
};

std::vector<double> Apply(const Design& d, const std::vector<double>& input)
{
    std::vector<double> output(input.size(), -1.0);
    const auto count = static_cast<std::int32_t>(input.size());
    const int status = d.kind <= kHighPass
                           ? qlb_filter_apply_cheby_2pole_lowhigh(input.data(), output.data(), count, d.kind, d.first, d.ripple)
                           : qlb_filter_apply_cheby_4pole_stoppass(input.data(), output.data(), count, d.kind - 2, d.first,
                                                                   d.second, d.ripple);
    EXPECT_EQ(status, 0);
    return output;
}

// Noise on a step, so that both the transient from rest and the steady response count.
std::vector<double> Signal(std::size_t n)
{
    std::vector<double> x(n);
    unsigned state = 7;
    for (std::size_t i = 0; i < n; ++i)
    {
        state = state * 1103515245U + 12345U;
        x[i] = static_cast<double>((state >> 8) & 0xFFFFU) / 65535.0 - 0.5 + (i >= 20 ? 1.0 : 0.0);
    }
    return x;
}
}  // namespace

TEST(AnalysisFilters, DesignsAgreeWithScipy)
{
    const std::vector<Design> designs = {
        {kLowPass, 0.05, 0, 0},      {kLowPass, 0.3, 0, 0},        {kLowPass, 0.001, 0, 0},
        {kHighPass, 0.05, 0, 0},     {kHighPass, 0.45, 0, 0},      {kLowPass, 0.05, 0, 0.5},
        {kLowPass, 0.2, 0, 10},      {kHighPass, 0.1, 0, 0.5},     {kHighPass, 0.35, 0, 20},
        {kLowPass, 0.1, 0, 40},      {kHighPass, 0.1, 0, 75},      {kBandPass, 0.1, 0.2, 0},
        {kBandStop, 0.1, 0.2, 0},    {kBandPass, 0.002, 0.004, 0}, {kBandStop, 0.3, 0.45, 0},
        {kBandPass, 0.1, 0.2, 0.5},  {kBandStop, 0.05, 0.1, 0.5},  {kBandPass, 0.01, 0.03, 10},
        {kBandStop, 0.2, 0.4, 40},
    };
    const std::vector<double> input = Signal(500);
    std::ostringstream text;
    text.precision(17);
    for (double v : input)
        text << v << ' ';
    text << '\n';
    for (const Design& d : designs)
        text << d.kind << ' ' << d.first << ' ' << d.second << ' ' << d.ripple << '\n';

    // The reference designs: the percent ripple as dB, 20 log10(100 / (100 - PR)). Our cutoff is
    // where epsilon * T_2 reaches 1 (the Butterworth half-power point for ripple 0); scipy's
    // Chebyshev edge is where the ripple band ends, which lies at 1/k of it on the prewarped
    // frequency axis, k = cosh(acosh(1/eps)/2) (cos(acos(1/eps)/2) past eps = 1). An even-order
    // Chebyshev starts at the bottom of its ripple at zero frequency; ours is scaled up to unit
    // gain there, so scipy's gain is raised by the ripple's factor 100 / (100 - PR). Two-pole
    // designs run by lfilter, band designs as sections by sosfilt, both from rest.
    const std::string script = R"(
import sys
import numpy as np
from scipy import signal
lines = open(sys.argv[1]).read().split('\n')
x = np.array([float(v) for v in lines[0].split()])
for line in lines[1:]:
    if not line.strip():
        continue
    kind, f1, f2, pr = line.split()
    kind, f1, f2, pr = int(kind), float(f1), float(f2), float(pr)
    if pr == 0:
        k, rp = 1.0, 0.0
    else:
        eps = np.sqrt((100 / (100 - pr)) ** 2 - 1)
        k = np.cosh(np.arccosh(1 / eps) / 2) if eps <= 1 else np.cos(np.arccos(1 / eps) / 2)
        rp = 20 * np.log10(100 / (100 - pr))
    def design(n, wn, btype, output):
        if pr == 0:
            return signal.butter(n, wn, btype, output=output)
        return signal.cheby1(n, rp, wn, btype, output=output)
    if kind <= 1:
        t = np.tan(np.pi * f1)
        edge = 2 * np.arctan(t / k if kind == 0 else t * k) / np.pi
        b, a = design(2, edge, 'lowpass' if kind == 0 else 'highpass', 'ba')
        y = signal.lfilter(b * (100 / (100 - pr)), a, x)
    else:
        o1, o2 = np.tan(np.pi * f1), np.tan(np.pi * f2)
        width, centre2 = o2 - o1, o1 * o2
        w = width / k if kind == 2 else width * k
        high = (w + np.sqrt(w * w + 4 * centre2)) / 2
        low = centre2 / high
        sos = design(2, [2 * np.arctan(low) / np.pi, 2 * np.arctan(high) / np.pi],
                     'bandpass' if kind == 2 else 'bandstop', 'sos')
        sos[0, :3] *= 100 / (100 - pr)
        y = signal.sosfilt(sos, x)
    print(' '.join(repr(float(v)) for v in y))
)";
    std::istringstream judged(GraphoniTest::RunPython(script, text.str()));
    for (const Design& d : designs)
    {
        std::string line;
        ASSERT_TRUE(std::getline(judged, line)) << "scipy gave no line for kind " << d.kind;
        std::istringstream values(line);
        const std::vector<double> ours = Apply(d, input);
        double largest = 0;
        std::vector<double> reference;
        for (double v = 0; values >> v;)
        {
            reference.push_back(v);
            largest = std::max(largest, std::fabs(v));
        }
        ASSERT_EQ(reference.size(), ours.size());
        for (std::size_t i = 0; i < ours.size(); ++i)
            ASSERT_NEAR(ours[i], reference[i], 1e-10 * largest)
                << "kind " << d.kind << " " << d.first << "-" << d.second << " ripple " << d.ripple << " row " << i;
    }
}

TEST(AnalysisFilters, UnitGainWhereTheDesignPromisesIt)
{
    // A constant settles on itself through a low-pass and a band-stop and on 0 through a high-pass;
    // an alternating +-1 (half the sampling rate) settles on itself through a high-pass.
    const std::vector<double> constant(3000, 2.5);
    std::vector<double> alternating(3000);
    for (std::size_t i = 0; i < alternating.size(); ++i)
        alternating[i] = i % 2 ? -1.0 : 1.0;
    for (double ripple : {0.0, 0.5, 10.0})
    {
        EXPECT_NEAR(Apply({kLowPass, 0.05, 0, ripple}, constant).back(), 2.5, 1e-12) << ripple;
        EXPECT_NEAR(Apply({kHighPass, 0.05, 0, ripple}, constant).back(), 0.0, 1e-12) << ripple;
        EXPECT_NEAR(Apply({kBandStop, 0.1, 0.2, ripple}, constant).back(), 2.5, 1e-12) << ripple;
        EXPECT_NEAR(Apply({kHighPass, 0.05, 0, ripple}, alternating).back(), -1.0, 1e-12) << ripple;
    }
}

TEST(AnalysisFilters, ShortInputsGiveZeros)
{
    for (std::int32_t count = 0; count < 4; ++count)
    {
        const std::vector<double> input(static_cast<std::size_t>(count), 3.0);
        std::vector<double> output(static_cast<std::size_t>(count) + 1, -1.0);
        EXPECT_EQ(qlb_filter_apply_cheby_4pole_stoppass(input.data(), output.data(), count, 0, 0.1, 0.2, 0.5), 0);
        for (std::int32_t i = 0; i < count; ++i)
            EXPECT_EQ(output[static_cast<std::size_t>(i)], 0.0) << count;
        EXPECT_EQ(output[static_cast<std::size_t>(count)], -1.0) << "written past the count";
        if (count == 3)
        {
            // Three samples are enough for the two-pole filters.
            EXPECT_EQ(qlb_filter_apply_cheby_2pole_lowhigh(input.data(), output.data(), count, 0, 0.1, 0), 0);
            EXPECT_GT(output[0], 0.0);
            continue;
        }
        output.assign(output.size(), -1.0);
        EXPECT_EQ(qlb_filter_apply_cheby_2pole_lowhigh(input.data(), output.data(), count, 1, 0.1, 0), 0);
        for (std::int32_t i = 0; i < count; ++i)
            EXPECT_EQ(output[static_cast<std::size_t>(i)], 0.0) << count;
    }
}

TEST(AnalysisFilters, ParametersWithoutADesignAreRefused)
{
    struct Case
    {
        Design design;
        const char* why;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {{kLowPass, 0, 0, 0}, "cutoff 0"},
        {{kLowPass, -0.1, 0, 0}, "negative cutoff"},
        {{kHighPass, 0.5, 0, 0}, "cutoff at half the rate"},
        {{kLowPass, 0.7, 0, 0}, "cutoff beyond half the rate"},
        {{kLowPass, kNaN, 0, 0}, "cutoff NaN"},
        {{kLowPass, 0.1, 0, 100}, "ripple 100"},
        {{kHighPass, 0.1, 0, 250}, "ripple above 100"},
        {{kLowPass, 0.1, 0, -1}, "negative ripple"},
        {{kLowPass, 0.1, 0, kNaN}, "ripple NaN"},
        {{kBandPass, 0.2, 0.1, 0.5}, "edges reversed"},
        {{kBandStop, 0.1, 0.1, 0.5}, "edges equal"},
        {{kBandPass, 0, 0.1, 0.5}, "lower edge 0"},
        {{kBandStop, 0.1, 0.5, 0.5}, "upper edge at half the rate"},
        {{kBandPass, 0.1, inf, 0.5}, "upper edge infinite"},
        {{kBandPass, 0.1, 0.2, 100}, "band ripple 100"},
    };
    const std::vector<double> input = Signal(10);
    for (const Case& c : cases)
    {
        std::vector<double> output(input.size(), 1.0);
        const auto count = static_cast<std::int32_t>(input.size());
        const Design& d = c.design;
        const int status =
            d.kind <= kHighPass
                ? qlb_filter_apply_cheby_2pole_lowhigh(input.data(), output.data(), count, d.kind, d.first, d.ripple)
                : qlb_filter_apply_cheby_4pole_stoppass(input.data(), output.data(), count, d.kind - 2, d.first,
                                                        d.second, d.ripple);
        EXPECT_EQ(status, -1) << c.why;
        for (double v : output)
            EXPECT_TRUE(std::isnan(v)) << c.why;
    }
    double a[3] = {7, 7, 7};
    double b[3] = {7, 7, 7};
    EXPECT_EQ(qlb_filter_calculate_coeffs(0.6, 0, 0, a, b), -1);
    EXPECT_EQ(a[0], 7.0);
    // A negative count writes nothing.
    double out = 5;
    EXPECT_EQ(qlb_filter_apply_cheby_2pole_lowhigh(&out, &out, -1, 0, 0.1, 0), -1);
    EXPECT_EQ(qlb_filter_apply_cheby_4pole_stoppass(&out, &out, -4, 0, 0.1, 0.2, 0), -1);
    EXPECT_EQ(out, 5.0);
}

TEST(AnalysisFilters, InputStaysAndOneBufferServesBoth)
{
    const std::vector<double> input = Signal(200);
    for (const Design& d : {Design{kLowPass, 0.1, 0, 0.5}, Design{kBandPass, 0.05, 0.15, 0.5}})
    {
        std::vector<double> copy = input;
        const std::vector<double> separate = Apply(d, copy);
        EXPECT_EQ(copy, input);
        const auto count = static_cast<std::int32_t>(copy.size());
        if (d.kind == kLowPass)
            qlb_filter_apply_cheby_2pole_lowhigh(copy.data(), copy.data(), count, 0, d.first, d.ripple);
        else
            qlb_filter_apply_cheby_4pole_stoppass(copy.data(), copy.data(), count, 0, d.first, d.second, d.ripple);
        EXPECT_EQ(copy, separate);
    }
}

TEST(AnalysisFilters, NarrowLowBandsStayStable)
{
    // A band of a thousandth of the sampling rate: one fourth-order recursion would round its
    // poles off the unit disc; the sections keep the impulse response decaying.
    std::vector<double> impulse(20000, 0.0);
    impulse[0] = 1.0;
    for (const Design& d : {Design{kBandPass, 0.0005, 0.0015, 0.5}, Design{kBandStop, 0.0005, 0.0015, 0.5}})
    {
        const std::vector<double> response = Apply(d, impulse);
        double tail = 0;
        for (std::size_t i = response.size() - 1000; i < response.size(); ++i)
            tail = std::max(tail, std::fabs(response[i]));
        EXPECT_LT(tail, 1e-12) << d.kind;
    }
}
}  // namespace InQLBAnalysisFiltersTest
