// The signal filters of equations over a column of 10^6 rows (1 % of them empty), each against an
// outside reference in the same run:
// - lowPassFilter (ripple 0) next to scipy's lfilter of the same Butterworth design, and
//   bandPassFilter (its ripple setting at 0) next to scipy's sosfilt, both on the valid samples
//   that numpy picks out of the column. "vs_scipy" is our time over scipy's (goal: at most 1);
//   ours includes dropping the empty rows and putting them back;
// - timeDecayFilter next to a bare loop of the same recurrence over the valid samples, which
//   has no rows to drop or restore. "vs_loop" is our time over the loop's; the goal is linear
//   time under 50 ms per 10^6 rows ("ms_per_million").
// Each call takes about 32 MB of working memory and result at 10^6 rows. glibc gives freed blocks
// that large back to the system, so every call faults its pages in anew; where a page fault is
// slow (some virtual machines: some 40 us per 4 KiB page) that, not the filtering, is most of our
// time, while numpy asks for huge pages. Run with
//   GLIBC_TUNABLES=glibc.malloc.mmap_threshold=268435456:glibc.malloc.trim_threshold=536870912
// to see the time of the calculation itself.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "formula/GMathEngine.h"
#include "formula/GTreeValue.h"
#include "text/QLBResourceStrings.h"

#include "BenchSupport.h"

namespace
{
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

constexpr std::size_t kRows = 1000000;
constexpr double kStep = 0.001;  // 1000 samples per second
constexpr int kScipyRepeats = 5;

struct Inputs
{
    GTreeValue y;
    GTreeValue t;
    std::string file;  // y, as numpy reads it
};

const Inputs& ColumnInputs()
{
    static const Inputs inputs = [] {
        Inputs in;
        std::mt19937_64 random(2026);
        std::normal_distribution<double> noise(0.0, 0.3);
        std::uniform_real_distribution<double> gap(0.0, 1.0);
        std::vector<double> y(kRows);
        std::vector<double> t(kRows);
        for (std::size_t i = 0; i < kRows; ++i)
        {
            t[i] = static_cast<double>(i) * kStep;
            y[i] = std::sin(2 * std::numbers::pi * 3 * t[i]) + 0.5 * std::sin(2 * std::numbers::pi * 120 * t[i]) + noise(random);
            // Empty cells, never among the first two rows, which give the sampling rate.
            if (i > 1 && gap(random) < 0.01)
                y[i] = std::numeric_limits<double>::quiet_NaN();
        }
        in.y.SetValue(y);
        in.t.SetValue(t);
        in.file = GraphoniBench::WriteScratchColumns("y.bin", {y});
        return in;
    }();
    return inputs;
}

// scipy's mean time over a few runs of the statement on the valid samples v, and the sum of its
// result r, to check ours against.
bool ScipySeconds(const std::string& design, const std::string& statement, double* seconds, double* sum)
{
    const std::string script =
        "import sys, time, numpy as np\n"
        "from scipy import signal\n"
        "y = np.fromfile(sys.argv[1], dtype='<f8')\n"
        "d = " + design + "\n"
        "def run():\n"
        "    v = y[np.isfinite(y)]\n"
        "    return " + statement + "\n"
        "r = run()\n"
        "start = time.perf_counter()\n"
        "for _ in range(" + std::to_string(kScipyRepeats) + "):\n"
        "    r = run()\n"
        "print((time.perf_counter() - start) / " + std::to_string(kScipyRepeats) + ", float(np.sum(r)))\n";
    return GraphoniBench::RunPythonReference(script, ColumnInputs().file, seconds, sum);
}

double SumOfValid(const std::vector<double>& values)
{
    double sum = 0;
    for (double v : values)
        if (std::isfinite(v))
            sum += v;
    return sum;
}

template <typename Filter>
void FilterVsScipy(benchmark::State& state, Filter filter, const std::string& design, const std::string& statement)
{
    QLBResourceStrings::LoadResourceStrings();
    // The band filters' ripple at 0, so that scipy's Butterworth design is the same filter.
    std::wistringstream setting(L"IDSX_FILTER_PASS_RIPPLE \"0\"\n");
    QLBResourceStrings::ReadStringsFromStream(setting, L"bench");
    const Inputs& inputs = ColumnInputs();
    double scipy = 0;
    double scipySum = 0;
    if (!ScipySeconds(design, statement, &scipy, &scipySum))
    {
        state.SkipWithError("scipy did not run");
        return;
    }
    // Once untimed, as scipy's script runs its statement once before timing it.
    benchmark::DoNotOptimize(filter(inputs).m_vfVector.data());
    double ours = 0;
    double sum = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        const GTreeValue result = filter(inputs);
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        ours += seconds;
        if (result.IsReal() || result.m_vfVector.empty())
        {
            state.SkipWithError("the column was not filtered");
            return;
        }
        state.PauseTiming();
        sum = SumOfValid(result.m_vfVector);
        state.ResumeTiming();
    }
    if (std::fabs(sum - scipySum) > 1e-8 * std::max(1.0, std::fabs(scipySum)))
        state.SkipWithError("the filter and scipy disagree");
    state.counters["scipy_ms"] = 1000 * scipy;
    state.counters["vs_scipy"] = ours / static_cast<double>(state.iterations()) / scipy;
    state.counters["goal_vs"] = 1;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kRows));
}

void BM_LowPassVsScipy(benchmark::State& state)
{
    FilterVsScipy(
        state, [](const Inputs& in) { return GMathEngine::tv_lowhighPassFilter(in.y, in.t, 0.0, 20.0, false); },
        "signal.butter(2, 20, 'lowpass', fs=1000)", "signal.lfilter(d[0], d[1], v)");
}

void BM_BandPassVsScipy(benchmark::State& state)
{
    FilterVsScipy(
        state, [](const Inputs& in) { return GMathEngine::tv_bandPassFilter(in.y, in.t, 2.0, 10.0, false); },
        "signal.butter(2, [2, 10], 'bandpass', fs=1000, output='sos')", "signal.sosfilt(d, v)");
}

void BM_TimeDecayVsLoop(benchmark::State& state)
{
    QLBResourceStrings::LoadResourceStrings();
    const Inputs& inputs = ColumnInputs();
    std::vector<double> keptY;
    std::vector<double> keptT;
    for (std::size_t i = 0; i < kRows; ++i)
        if (std::isfinite(inputs.y.m_vfVector[i]))
        {
            keptY.push_back(inputs.y.m_vfVector[i]);
            keptT.push_back(inputs.t.m_vfVector[i]);
        }
    const double tau = 0.05;
    double ours = 0;
    double loop = 0;
    double sum = 0;
    double loopSum = 0;
    benchmark::DoNotOptimize(GMathEngine::tv_timeDecayFilter(inputs.y, inputs.t, tau).m_vfVector.data());
    for (auto _ : state)
    {
        auto start = Clock::now();
        const GTreeValue result = GMathEngine::tv_timeDecayFilter(inputs.y, inputs.t, tau);
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        ours += seconds;

        state.PauseTiming();
        sum = SumOfValid(result.m_vfVector);
        start = Clock::now();
        std::vector<double> envelope(keptY.size());
        double peak = keptY[0];
        double at = keptT[0];
        for (std::size_t k = 0; k < keptY.size(); ++k)
        {
            const double decayed = peak * std::exp(-(keptT[k] - at) / tau);
            if (decayed > keptY[k])
            {
                envelope[k] = decayed;
                continue;
            }
            envelope[k] = peak = keptY[k];
            at = keptT[k];
        }
        loop += Seconds(start);
        loopSum = SumOfValid(envelope);
        state.ResumeTiming();
    }
    if (std::fabs(sum - loopSum) > 1e-9 * std::max(1.0, std::fabs(loopSum)))
        state.SkipWithError("the filter and the loop disagree");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ms_per_million"] = 1000 * ours / iterations * 1e6 / static_cast<double>(kRows);
    state.counters["loop_ms"] = 1000 * loop / iterations;
    state.counters["vs_loop"] = loop > 0 ? ours / loop : 0;
    state.counters["goal_ms"] = 50;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kRows));
}
}  // namespace

BENCHMARK(BM_LowPassVsScipy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BandPassVsScipy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_TimeDecayVsLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) { return GraphoniBench::RunBenchmarks(argc, argv); }
