// Derivatives, integral, smoothing and analysis over 10^6 rows, each against an outside reference
// in the same run:
// - derivative (7 points), derivativeTimeShift, integral and smoothAve (7 and 97 points) next to
//   numpy computing the same on the same numbers (the windowed forms on the rows whose windows
//   lie inside the column; numpy.gradient; the cumulative trapezoid; numpy.convolve).
//   "vs_numpy" is our time over numpy's (goal: at most 1);
// - analysis over two data sets' same-named columns of 500,000 rows each, next to a bare loop
//   copying the same cells through the same spans (goal: linear, under 50 ms per 10^6 rows). "vs_loop" is our time
//   over the loop's.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "data/GCell.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "formula/GFormulaDocument.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeValue.h"
#include "text/QLBResourceStrings.h"

#include "BenchSupport.h"

namespace
{
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

constexpr std::size_t kRows = 1000000;
constexpr int kNumpyRepeats = 5;

unsigned g_points = 7;

void UsePoints(unsigned points)
{
    g_points = points;
    // Installed once for the run: the answers read g_points.
    static const GHook<SFormulaDocumentQueries>::Token installed = [] {
        SFormulaDocumentQueries queries;
        queries.numDerivativePoints = [] { return g_points; };
        queries.numSmoothingPoints = [] { return g_points; };
        return GHook<SFormulaDocumentQueries>::Install(queries);
    }();
}

struct Inputs
{
    GTreeValue x;  // increasing, unevenly spaced
    GTreeValue y;  // a noisy signal
    std::string file;
};

const Inputs& SignalInputs()
{
    static const Inputs inputs = [] {
        Inputs in;
        std::mt19937_64 random(2026);
        std::uniform_real_distribution<double> step(0.001, 0.003);
        std::normal_distribution<double> noise(0, 0.01);
        std::vector<double> x(kRows), y(kRows);
        double t = 0;
        for (std::size_t i = 0; i < kRows; ++i)
        {
            t += step(random);
            x[i] = t;
            y[i] = std::sin(t) + noise(random);
        }
        in.x.SetValue(x);
        in.y.SetValue(y);
        in.file = GraphoniBench::WriteScratchColumns("signal.bin", {x, y});
        return in;
    }();
    return inputs;
}

// numpy's mean time over a few runs of the expression of x and y (after the setup, which may
// define functions), and the sum of its result's finite entries, to check ours against.
bool NumpySeconds(const std::string& setup, const std::string& expression, double* seconds, double* sum)
{
    const std::string script = "import sys, time, numpy as np\n"
                               "v = np.fromfile(sys.argv[1], dtype='<f8').reshape(2, -1)\n"
                               "x, y = v[0].copy(), v[1].copy()\n" +
                               setup + "r = " + expression + "\nstart = time.perf_counter()\nfor _ in range(" +
                               std::to_string(kNumpyRepeats) + "):\n    r = " + expression +
                               "\nprint((time.perf_counter() - start) / " + std::to_string(kNumpyRepeats) +
                               ", float(np.nansum(r)))\n";
    return GraphoniBench::RunPythonReference(script, SignalInputs().file, seconds, sum);
}

// ours(x, y) computes the column; the sum over rows [skip, size - skip) is checked against numpy's.
template <typename Ours>
void VsNumpy(benchmark::State& state, unsigned points, std::size_t skip, const std::string& setup,
             const std::string& expression, Ours ours)
{
    QLBResourceStrings::LoadResourceStrings();
    UsePoints(points);
    const Inputs& inputs = SignalInputs();
    double numpy = 0;
    double numpySum = 0;
    if (!NumpySeconds(setup, expression, &numpy, &numpySum))
    {
        state.SkipWithError("numpy did not run");
        return;
    }
    // One run before timing, as numpy has: the first touch of fresh memory is not the function's.
    benchmark::DoNotOptimize(ours(inputs.y, inputs.x).m_vfVector.data());
    double total = 0;
    double sum = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        const GTreeValue result = ours(inputs.y, inputs.x);
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        total += seconds;
        if (result.IsReal() || result.m_vfVector.size() != kRows)
        {
            state.SkipWithError("the column was not computed");
            return;
        }
        sum = 0;
        for (std::size_t i = skip; i + skip < kRows; ++i)
            if (std::isfinite(result.m_vfVector[i]))
                sum += result.m_vfVector[i];
    }
    if (std::fabs(sum - numpySum) > 1e-6 * std::max(1.0, std::fabs(numpySum)))
        state.SkipWithError("ours and numpy disagree");
    state.counters["numpy_ms"] = 1000 * numpy;
    state.counters["vs_numpy"] = total / static_cast<double>(state.iterations()) / numpy;
    state.counters["goal_vs"] = 1;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kRows));
}

// The windowed slope on the rows whose windows lie inside: the same weighted difference quotients.
const char* const kWindowedSlope = "def slopes(x, y, H):\n"
                                   "    n = len(x); S = np.zeros(n - 2 * H); W = 0\n"
                                   "    for d in range(1, H + 1):\n"
                                   "        w = H - d + 1; a = slice(H + d, n - H + d); b = slice(H - d, n - H - d)\n"
                                   "        S += w * (y[a] - y[b]) / (x[a] - x[b]); W += w\n"
                                   "    return S / W\n";

std::string Convolution(unsigned points)
{
    const std::string half = std::to_string((points - 1) / 2);
    return "(np.convolve(y, k, 'same') / k.sum())[" + half + ":-" + half + "]";
}

std::string Kernel(unsigned points)
{
    const std::string half = std::to_string((points - 1) / 2);
    return "k = " + std::to_string(points) + " - np.abs(np.arange(" + std::to_string(points) + ") - " + half + ")\n";
}

void BM_Derivative7(benchmark::State& state)
{
    VsNumpy(state, 7, 3, kWindowedSlope, "slopes(x, y, 3)",
            [](const GTreeValue& y, const GTreeValue& x) { return GMathEngine::tv_derivative(y, x); });
}

void BM_DerivativeTimeShift(benchmark::State& state)
{
    VsNumpy(state, 7, 1, "", "np.gradient(y, x)[1:-1]",
            [](const GTreeValue& y, const GTreeValue& x) { return GMathEngine::tv_derivativeTimeShift(y, x); });
}

void BM_Integral(benchmark::State& state)
{
    VsNumpy(state, 7, 0, "", "np.concatenate(([0.0], np.cumsum((y[1:] + y[:-1]) / 2 * np.diff(x))))",
            [](const GTreeValue& y, const GTreeValue& x) { return GMathEngine::tv_integral(y, x); });
}

void BM_SmoothAve7(benchmark::State& state)
{
    VsNumpy(state, 7, 3, Kernel(7), Convolution(7),
            [](const GTreeValue& y, const GTreeValue&) { return GMathEngine::tv_smoothAve(y); });
}

void BM_SmoothAve97(benchmark::State& state)
{
    VsNumpy(state, 97, 48, Kernel(97), Convolution(97),
            [](const GTreeValue& y, const GTreeValue&) { return GMathEngine::tv_smoothAve(y); });
}

// ---- analysis over two data sets ----

void BM_AnalysisOverTwoDataSets(benchmark::State& state)
{
    QLBResourceStrings::LoadResourceStrings();
    GDataWorld world(nullptr);
    constexpr std::size_t kHalf = kRows / 2;
    GraphoniBench::AddNumericRun(&world, 2, kHalf, [](std::size_t row, std::size_t column) {
        return static_cast<double>(row) * 0.5 + static_cast<double>(column);
    });
    GDataSet* second = GraphoniBench::AddNumericRun(&world, 2, kHalf, [](std::size_t row, std::size_t) {
        return static_cast<double>(row);
    });
    second->SetName(L"Run 2");
    std::vector<GColumn*> sameNamed;
    for (GColumn* column : world.GetAllColumnPtrs())
        if (column->GetName() == L"Column 0")
            sameNamed.push_back(column);
    const std::uint64_t id = sameNamed.front()->GetID();
    double ours = 0;
    double loop = 0;
    std::size_t rows = 0;
    for (auto _ : state)
    {
        auto start = Clock::now();
        const GTreeValue result = GMathEngine::tv_analysis(id, GTreeValue(1.0), GTreeValue(0.0));
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        ours += seconds;
        rows = result.m_vfVector.size();

        // The bare loop: the same cells through the same bulk spans, into a vector of the size.
        start = Clock::now();
        std::vector<double> copied(kRows);
        double* out = copied.data();
        for (const GColumn* column : sameNamed)
        {
            const auto numbers = column->GetCellNumbers();
            const auto states = column->GetCellStates();
            const auto types = column->GetCellTypes();
            for (std::size_t row = 0; row < numbers.size(); ++row)
                *out++ = states[row] == kCellValid && types[row] == kCellNumber && std::isfinite(numbers[row])
                             ? numbers[row]
                             : std::nan("");
        }
        loop += Seconds(start);
        benchmark::DoNotOptimize(copied.data());
    }
    if (rows != kRows)
        state.SkipWithError("analysis did not read both columns");
    state.counters["loop_ms"] = 1000 * loop / static_cast<double>(state.iterations());
    state.counters["vs_loop"] = loop > 0 ? ours / loop : 0;
    state.counters["goal_ms"] = 50;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kRows));
}
}  // namespace

BENCHMARK(BM_Derivative7)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DerivativeTimeShift)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Integral)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SmoothAve7)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SmoothAve97)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AnalysisOverTwoDataSets)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) { return GraphoniBench::RunBenchmarks(argc, argv); }
