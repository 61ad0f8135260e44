// Histograms and spectra of value lists: the bin rule's cases, the refusals (among them bin counts
// too large to hold), the histogram against numpy.histogram on the same edges, and the spectrum
// against numpy.fft.rfft after the same mean removal, window and scaling.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cwchar>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Hooks.h"
#include "OutsideTools.h"
#include "ResourceStringScope.h"
#include "formula/GMathEngine.h"
#include "formula/S2Vectors.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InSpectrumTest
{
namespace
{
using GRealNumbers::kNaN;
using GRealNumbers::kInf;

// The system-log lines the test's trace capture has kept, as UTF-8.
std::vector<std::string> SystemLog()
{
    std::vector<std::string> lines;
    for (const cppstring& line : GraphoniTest::TraceCapture::Lines())
        lines.push_back(GUTF8Text::Narrow(line));
    return lines;
}

std::vector<double> ReadNumbers(std::istream& in, std::size_t count)
{
    std::vector<double> values(count);
    for (double& v : values)
        in >> v;
    return values;
}

std::string Joined(const std::vector<double>& values)
{
    std::ostringstream out;
    out.precision(17);
    for (double v : values)
        out << v << ' ';
    return out.str();
}

struct SHistogramCase
{
    const char* name;
    double width;
    double start;
    std::vector<double> values;
    std::vector<double> centres;
    std::vector<double> counts;
};

TEST(HistogramTest, BinRule)
{
    const SHistogramCase cases[] = {
        {"maximum on an edge gets its own bin", 1, 0, {1, 2, 3}, {1.5, 2.5, 3.5}, {1, 1, 1}},
        {"values inside bins", 1, 0, {0.5, 1.5}, {0.5, 1.5}, {1, 1}},
        {"negative width is its magnitude", -1, 0, {1, 2, 3}, {1.5, 2.5, 3.5}, {1, 1, 1}},
        {"the start shifts the grid", 1, 0.5, {0.2, 0.7}, {0, 1}, {1, 1}},
        {"one value on an edge", 2, 0, {4}, {5}, {1}},
        {"one value inside a bin", 2, 0, {4.5}, {5}, {1}},
        {"empty bins in between and invalid values skipped", 1, 0, {0.1, kNaN, 3.2, kInf, 0.9},
         {0.5, 1.5, 2.5, 3.5}, {2, 0, 0, 1}},
        {"negative values below the start", 10, 5, {-7, -5, 4.9}, {-10, 0}, {1, 2}},
        {"a value a hair below an edge counts above it", 1, 0, {0.5, 2.0 - 1e-12}, {0.5, 1.5, 2.5}, {1, 0, 1}},
    };
    for (const SHistogramCase& c : cases)
    {
        const S2Vectors result = GMathEngine::histogram(c.width, c.start, c.values);
        ASSERT_EQ(result.x.size(), c.centres.size()) << c.name;
        ASSERT_EQ(result.y.size(), c.counts.size()) << c.name;
        for (std::size_t i = 0; i < c.centres.size(); ++i)
        {
            EXPECT_NEAR(result.x[i], c.centres[i], 1e-12) << c.name << " bin " << i;
            EXPECT_EQ(result.y[i], c.counts[i]) << c.name << " bin " << i;
        }
    }
}

// Everything that gives no histogram, silently. A range needing 2^32 + 3 bins used to wrap to 3
// bins and then count values far past them.
TEST(HistogramTest, RefusedArguments)
{
    const struct
    {
        const char* name;
        double width;
        double start;
        std::vector<double> values;
    } cases[] = {
        {"NaN width", kNaN, 0, {1, 2}},
        {"infinite width", kInf, 0, {1, 2}},
        {"NaN start", 1, kNaN, {1, 2}},
        {"infinite start", 1, -kInf, {1, 2}},
        {"zero width", 0, 0, {1, 2}},
        {"negative zero width", -0.0, 0, {1, 2}},
        {"empty list", 1, 0, {}},
        {"no valid value", 1, 0, {kNaN, kInf, -kInf}},
        {"exactly the bin limit", 1, 0, {0.5, 100000.5}},
        {"past the limit", 1e-6, 0, {0, 1}},
        {"a count that wraps 32 bits", 1, 0, {0.5, 4294967298.5}},
        {"a count that wraps 64 bits", 1e-300, 0, {0, 1e20}},
        {"a range that overflows", 1, 0, {-1.7e308, 1.7e308}},
        {"the lowest edge overflows", 1e-300, 1e300, {-1e300}},
    };
    for (const auto& c : cases)
    {
        const S2Vectors result = GMathEngine::histogram(c.width, c.start, c.values);
        EXPECT_TRUE(result.x.empty()) << c.name;
        EXPECT_TRUE(result.y.empty()) << c.name;
    }
    // Just below the limit is still computed: 99,999 bins.
    const S2Vectors most = GMathEngine::histogram(1, 0, {0.5, 99998.5});
    EXPECT_EQ(most.x.size(), 99999u);
    EXPECT_EQ(most.y.front(), 1.0);
    EXPECT_EQ(most.y.back(), 1.0);
}

// Values off the edges, so that numpy's closed last bin cannot differ: the counts on the same
// edges must be numpy's, the centres the edges' midpoints.
TEST(HistogramTest, MatchesNumpyHistogram)
{
    std::mt19937_64 generator(20261217);
    std::normal_distribution<double> normal(3.7, 2.5);
    const struct
    {
        double width;
        double start;
    } grids[] = {{0.25, 0.1}, {1.0, 0.0}, {3.0, -1.3}, {0.01, 2.005}};
    std::ostringstream input;
    input.precision(17);
    std::vector<S2Vectors> results;
    std::vector<double> values(5000);
    for (double& v : values)
        v = normal(generator);
    values[17] = kNaN;
    for (const auto& grid : grids)
    {
        results.push_back(GMathEngine::histogram(grid.width, grid.start, values));
        const S2Vectors& r = results.back();
        ASSERT_FALSE(r.x.empty());
        const double low = r.x.front() - grid.width / 2.0;
        input << r.x.size() << ' ' << low << ' ' << grid.width << '\n' << Joined(values) << '\n';
    }
    const std::string script = R"(
import sys, numpy as np
lines = open(sys.argv[1]).read().split('\n')
for i in range(0, len(lines) - 1, 2):
    n, low, w = lines[i].split()
    n, low, w = int(n), float(low), float(w)
    v = np.array([float(t) for t in lines[i + 1].split()])
    v = v[np.isfinite(v)]
    edges = low + w * np.arange(n + 1)
    counts, _ = np.histogram(v, bins=edges)
    print(len(counts), ' '.join(str(c) for c in counts), ' '.join(repr(e) for e in (edges[:-1] + edges[1:]) / 2))
)";
    std::istringstream output(GraphoniTest::RunPython(script, input.str()));
    for (std::size_t g = 0; g < results.size(); ++g)
    {
        std::size_t n = 0;
        output >> n;
        ASSERT_EQ(n, results[g].y.size()) << g;
        const std::vector<double> counts = ReadNumbers(output, n);
        const std::vector<double> centres = ReadNumbers(output, n);
        double total = 0.0;
        for (std::size_t i = 0; i < n; ++i)
        {
            EXPECT_EQ(results[g].y[i], counts[i]) << "grid " << g << " bin " << i;
            EXPECT_NEAR(results[g].x[i], centres[i], 1e-9) << "grid " << g << " bin " << i;
            total += results[g].y[i];
        }
        EXPECT_EQ(total, static_cast<double>(values.size() - 1)) << g;
    }
}

class SpectrumTest : public ::testing::Test
{
protected:
    // The strings load first: their loading traces.
    void SetUp() override
    {
        QLBResourceStrings::LoadResourceStrings();
        GraphoniTest::TraceCapture::Clear();
    }
    GraphoniTest::TraceCapture m_systemLog;
};

// Every filter combination and window word on an even and an odd count with an offset: the
// spectrum is numpy's rfft of the mean-removed, windowed signal, scaled to amplitude by the
// window's sum (the DC and Nyquist bins once, the others twice), at the rfft frequencies.
TEST_F(SpectrumTest, MatchesNumpyRfft)
{
    std::mt19937_64 generator(17);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    const wchar_t* const windows[] = {L"Hann", L"Bartlett", L"Welch"};
    const int windowKinds[] = {1, 2, 3};
    struct SRun
    {
        std::size_t n;
        unsigned filter;
        int window;
        S2Vectors result;
    };
    std::vector<SRun> runs;
    std::ostringstream input;
    for (std::size_t n : {256u, 1001u})
    {
        std::vector<double> x(n);
        std::vector<double> y(n + 3);  // longer: only the first n pairs count
        for (std::size_t k = 0; k < n; ++k)
            x[k] = 2.0 + 0.01 * static_cast<double>(k);
        for (std::size_t k = 0; k < y.size(); ++k)
            y[k] = 5.0 + 3.0 * std::sin(2.0 * 3.141592653589793 * 12.5 * 0.01 * static_cast<double>(k)) + noise(generator);
        for (unsigned filter = 0; filter < 4; ++filter)
            for (int w = 0; w < 3; ++w)
            {
                if ((filter & GMathEngine::kFFTWindow) == 0 && w > 0)
                    continue;  // the window word matters only with the window bit
                GraphoniTest::ResourceStringScope word(L"IDSX_FFT_WINDOW_TYPE", windows[w]);
                const int kind = (filter & GMathEngine::kFFTWindow) ? windowKinds[w] : 0;
                runs.push_back({n, filter, kind, GMathEngine::FFT(x, y, filter)});
                input << n << ' ' << (filter & 1) << ' ' << kind << '\n' << Joined(x) << '\n' << Joined(y) << '\n';
            }
    }
    const std::string script = R"(
import sys, numpy as np
lines = open(sys.argv[1]).read().split('\n')
for i in range(0, len(lines) - 1, 3):
    n, hp, kind = (int(t) for t in lines[i].split())
    x = np.array([float(t) for t in lines[i + 1].split()])[:n]
    y = np.array([float(t) for t in lines[i + 2].split()])[:n]
    if hp: y = y - y.mean()
    k = np.arange(n)
    w = [np.ones(n), np.hanning(n), np.bartlett(n), 1 - (2 * k / (n - 1) - 1) ** 2][kind]
    a = np.abs(np.fft.rfft(y * w)) * 2 / w.sum()
    a[0] /= 2
    if n % 2 == 0: a[-1] /= 2
    f = np.fft.rfftfreq(n, abs(x[-1] - x[0]) / (n - 1))
    print(len(a), ' '.join(repr(v) for v in f), ' '.join(repr(v) for v in a))
)";
    std::istringstream output(GraphoniTest::RunPython(script, input.str()));
    for (const SRun& run : runs)
    {
        const std::string label = "n " + std::to_string(run.n) + " filter " + std::to_string(run.filter) +
                                  " window " + std::to_string(run.window);
        std::size_t bins = 0;
        output >> bins;
        ASSERT_EQ(bins, run.n / 2 + 1) << label;
        const std::vector<double> f = ReadNumbers(output, bins);
        const std::vector<double> a = ReadNumbers(output, bins);
        ASSERT_EQ(run.result.x.size(), bins) << label;
        ASSERT_EQ(run.result.y.size(), bins) << label;
        for (std::size_t k = 0; k < bins; ++k)
        {
            EXPECT_NEAR(run.result.x[k], f[k], 1e-9) << label << " bin " << k;
            EXPECT_NEAR(run.result.y[k], a[k], 1e-10) << label << " bin " << k;
        }
    }
    EXPECT_TRUE(SystemLog().empty());
}

// A sine of amplitude 3 on whole periods: its bin holds 3 with and without a window, and the
// mean of 5 fills the DC bin unless the high-pass filter removes it.
TEST_F(SpectrumTest, SineAmplitudeAndMean)
{
    const std::size_t n = 400;
    std::vector<double> t(n);
    std::vector<double> y(n);
    for (std::size_t k = 0; k < n; ++k)
    {
        t[k] = 0.005 * static_cast<double>(k);  // 200 samples per second, 2 s
        y[k] = 5.0 + 3.0 * std::sin(2.0 * 3.141592653589793 * 10.0 * t[k]);
    }
    // Frequencies step by 1 / (n · spacing) = 0.5 Hz: 10 Hz is bin 20.
    const S2Vectors plain = GMathEngine::FFT(t, y, GMathEngine::kFFTNoFilter);
    ASSERT_EQ(plain.x.size(), n / 2 + 1);
    EXPECT_NEAR(plain.x[20], 10.0, 1e-9);
    EXPECT_NEAR(plain.y[20], 3.0, 1e-9);
    EXPECT_NEAR(plain.y[0], 5.0, 1e-9);
    const S2Vectors filtered = GMathEngine::FFT(t, y, GMathEngine::kFFTHighPass);
    EXPECT_NEAR(filtered.y[0], 0.0, 1e-12);
    EXPECT_NEAR(filtered.y[20], 3.0, 1e-9);
    GraphoniTest::ResourceStringScope hann(L"IDSX_FFT_WINDOW_TYPE", L"Hann");
    const S2Vectors windowed = GMathEngine::FFT(t, y, GMathEngine::kFFTHighPass | GMathEngine::kFFTWindow);
    EXPECT_NEAR(windowed.y[20], 3.0, 0.02);  // the symmetric window's sum is one sample short
    EXPECT_LT(windowed.y[25], 1e-3);         // and its leakage falls off fast
}

TEST_F(SpectrumTest, WindowWordsAreExact)
{
    std::vector<double> t;
    std::vector<double> y;
    for (int k = 0; k < 64; ++k)
    {
        t.push_back(k);
        y.push_back(std::cos(0.3 * k) + 0.1 * k);
    }
    const S2Vectors none = GMathEngine::FFT(t, y, GMathEngine::kFFTNoFilter);
    for (const wchar_t* word : {L"hann", L"Hann ", L"Blackman", L""})
    {
        GraphoniTest::ResourceStringScope setting(L"IDSX_FFT_WINDOW_TYPE", word);
        const S2Vectors result = GMathEngine::FFT(t, y, GMathEngine::kFFTWindow);
        EXPECT_EQ(result.y, none.y) << std::string(word, word + std::wcslen(word));
    }
    GraphoniTest::ResourceStringScope setting(L"IDSX_FFT_WINDOW_TYPE", L"Welch");
    EXPECT_NE(GMathEngine::FFT(t, y, GMathEngine::kFFTWindow).y, none.y);
}

TEST_F(SpectrumTest, RefusalsGiveEmptyResults)
{
    const struct
    {
        const char* name;
        std::vector<double> x;
        std::vector<double> y;
        const char* logLine;  // null: nothing logged
    } cases[] = {
        {"no points", {}, {}, nullptr},
        {"a single point", {1.0}, {2.0}, nullptr},
        {"one base value", {1.0}, {2.0, 3.0}, nullptr},
        {"all base values equal", {1.0, 1.0, 1.0}, {2.0, 3.0, 4.0}, "Error in FFT 2"},
        {"first and last base equal", {1.0, 2.0, 1.0}, {2.0, 3.0, 4.0}, "Error in FFT 2"},
        {"NaN base", {kNaN, 1.0, 2.0}, {2.0, 3.0, 4.0}, "Error in FFT 2"},
        {"NaN signal", {0.0, 1.0, 2.0}, {2.0, kNaN, 4.0}, "Error in FFT 3"},
        {"infinite signal", {0.0, 1.0, 2.0}, {2.0, 1.0, kInf}, "Error in FFT 3"},
    };
    for (const auto& c : cases)
    {
        GraphoniTest::TraceCapture::Clear();
        const S2Vectors result = GMathEngine::FFT(c.x, c.y, GMathEngine::kFFTHighPass);
        EXPECT_TRUE(result.x.empty()) << c.name;
        EXPECT_TRUE(result.y.empty()) << c.name;
        if (c.logLine == nullptr)
            EXPECT_TRUE(SystemLog().empty()) << c.name;
        else
        {
            ASSERT_EQ(SystemLog().size(), 1u) << c.name;
            EXPECT_NE(SystemLog()[0].find(c.logLine), std::string::npos) << c.name << ": " << SystemLog()[0];
        }
    }
    // Beyond the shorter list nothing counts: the NaN past it does no harm.
    GraphoniTest::TraceCapture::Clear();
    const S2Vectors shorter = GMathEngine::FFT({0.0, 0.5, 1.0, 1.5, kNaN}, {1.0, 0.0, -1.0, 0.0}, 0);
    ASSERT_EQ(shorter.x.size(), 3u);
    EXPECT_NEAR(shorter.x[2], 1.0, 1e-12);  // Nyquist of a 0.5 s spacing
    EXPECT_NEAR(shorter.y[1], 1.0, 1e-12);
    EXPECT_TRUE(SystemLog().empty());
}
}  // namespace
}  // namespace InSpectrumTest
