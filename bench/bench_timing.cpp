// The photogate, event-counting and blood-pressure functions over 10^6 rows, each against an
// outside reference in the same run:
// - BlockedToUnblocked on a gate record of 10^6 alternating rows, next to a bare loop that takes
//   the differences of the same pairs of rows (the least any scan of the record does).
//   "vs_bare_loop" is our time over the loop's; goal: linear, under 50 ms per 10^6 rows;
// - CountEventsOverTimeY on 10^6 rows of counter clicks, next to numpy binning the same clicks
//   (np.bincount of the truncated offsets). "vs_numpy" is our time over numpy's; goal: at most 1;
// - the blood-pressure analysis (systolic) of a cuff recording of 10^6 rows, next to a bare loop
//   that forms one least-squares line over the rows (the analysis forms one per block, and
//   searches the signal besides). Goal: under 50 ms per 10^6 rows.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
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
constexpr int kNumpyRepeats = 5;

GTreeValue Column(std::vector<double> values)
{
    GTreeValue value;
    value.SetValue(std::move(values));
    return value;
}

// ---- The gate scan ----

void BM_GateScan(benchmark::State& state)
{
    QLBResourceStrings::LoadResourceStrings();
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> gap(0.001, 0.05);
    std::vector<double> times(kRows);
    std::vector<double> states(kRows);
    double t = 0;
    for (std::size_t i = 0; i < kRows; ++i)
    {
        t += gap(random);
        times[i] = t;
        states[i] = i % 2 == 0 ? 1.0 : 0.0;
    }
    const GTreeValue time = Column(times);
    const GTreeValue gate = Column(states);

    // The reference: each blocked row's time to the next row's, into a column of the same length.
    double loop = 0;
    double loopSum = 0;
    for (int repeat = 0; repeat < 5; ++repeat)
    {
        const auto start = Clock::now();
        std::vector<double> out(kRows + 1, std::nan(""));
        for (std::size_t i = 0; i + 1 < kRows; ++i)
            if (states[i] == 1.0 && states[i + 1] == 0.0)
                out[i + 1] = times[i + 1] - times[i];
        loop += Seconds(start);
        loopSum = 0;
        for (double v : out)
            if (!std::isnan(v))
                loopSum += v;
    }
    loop /= 5;

    double ours = 0;
    double sum = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        const GTreeValue result = GMathEngine::tv_BlockedToUnblocked(time, gate, gate);
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        ours += seconds;
        state.PauseTiming();
        sum = 0;
        for (double v : result.m_vfVector)
            if (!std::isnan(v))
                sum += v;
        state.ResumeTiming();
    }
    if (std::fabs(sum - loopSum) > 1e-9 * std::fabs(loopSum))
        state.SkipWithError("the scan and the loop disagree");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["loop_ms"] = 1000 * loop;
    state.counters["vs_bare_loop"] = ours / iterations / loop;
    state.counters["goal_ms"] = 50;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kRows));
}

// ---- Counting events ----

// numpy's mean time to bin the clicks of the file (times, then states), and the number of bins.
bool NumpyBinning(const std::string& file, double interval, double* seconds, double* bins)
{
    const std::string script =
        "import sys, time, numpy as np\n"
        "v = np.fromfile(sys.argv[1], dtype='<f8').reshape(2, -1)\n"
        "t, s = v[0].copy(), v[1].copy()\n"
        "def run():\n"
        "    e = t[(s == 1) & np.isfinite(t)]\n"
        "    return np.bincount(np.trunc((e - e[0]) / " + std::to_string(interval) + ").astype(np.int64))\n"
        "r = run()\n"
        "start = time.perf_counter()\n"
        "for _ in range(" + std::to_string(kNumpyRepeats) + "):\n"
        "    r = run()\n"
        "print((time.perf_counter() - start) / " + std::to_string(kNumpyRepeats) + ", len(r))\n";
    return GraphoniBench::RunPythonReference(script, file, seconds, bins);
}

void BM_CountEvents(benchmark::State& state)
{
    QLBResourceStrings::LoadResourceStrings();
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> gap(0.0, 0.002);
    std::uniform_real_distribution<double> kind(0.0, 1.0);
    std::vector<double> times(kRows);
    std::vector<double> states(kRows);
    double t = 0;
    for (std::size_t i = 0; i < kRows; ++i)
    {
        t += gap(random);
        times[i] = t;
        states[i] = kind(random) < 0.6 ? 1.0 : 0.0;
    }
    const double interval = 0.25;
    const std::string file = GraphoniBench::WriteScratchColumns("clicks.bin", {times, states});
    double numpy = 0;
    double numpyBins = 0;
    if (!NumpyBinning(file, interval, &numpy, &numpyBins))
    {
        state.SkipWithError("numpy did not run");
        return;
    }
    const GTreeValue time = Column(times);
    const GTreeValue clicks = Column(states);
    // One run before timing, as numpy has: the first touch of fresh memory is not the function's.
    benchmark::DoNotOptimize(
        GMathEngine::tv_CountEventsOverTimeY(time, clicks, GTreeValue(interval)).m_vfVector.data());
    double ours = 0;
    std::size_t bins = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        const GTreeValue result = GMathEngine::tv_CountEventsOverTimeY(time, clicks, GTreeValue(interval));
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        ours += seconds;
        bins = result.m_vfVector.size();
    }
    if (static_cast<double>(bins) != numpyBins)
        state.SkipWithError("the counts and numpy disagree");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["numpy_ms"] = 1000 * numpy;
    state.counters["vs_numpy"] = ours / iterations / numpy;
    state.counters["goal_vs"] = 1;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kRows));
}

// ---- Blood pressure ----

void BM_BloodPressure(benchmark::State& state)
{
    QLBResourceStrings::LoadResourceStrings();
    // A long, slow deflation sampled at 100 per second, with beats whose size rises and falls.
    constexpr double kPi = 3.141592653589793;
    std::vector<double> times(kRows);
    std::vector<double> pressures(kRows);
    const double duration = kRows / 100.0;
    for (std::size_t i = 0; i < kRows; ++i)
    {
        const double t = static_cast<double>(i) / 100.0;
        const double cuff = t < 2 ? 20 + 80 * t : 180 - 110 * (t - 2) / duration;
        const double period = 60.0 / 72.0;
        const double phase = std::fmod(t, period);
        const double size = 3 * std::sin(kPi * t / duration);
        times[i] = t;
        pressures[i] = cuff + (t > 5 && phase < 0.4 ? size * std::pow(std::sin(kPi * phase / 0.4), 2) : 0.0);
    }
    const GTreeValue time = Column(times);
    const GTreeValue pressure = Column(pressures);

    double loop = 0;
    double slope = 0;
    for (int repeat = 0; repeat < 5; ++repeat)
    {
        const auto start = Clock::now();
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (std::size_t i = 0; i < kRows; ++i)
        {
            sx += times[i];
            sy += pressures[i];
            sxx += times[i] * times[i];
            sxy += times[i] * pressures[i];
        }
        const double n = static_cast<double>(kRows);
        slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
        loop += Seconds(start);
    }
    loop /= 5;
    benchmark::DoNotOptimize(slope);

    double ours = 0;
    double systolic = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        systolic = GMathEngine::tv_systolic(pressure, time).m_fReal;
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        ours += seconds;
    }
    if (std::isnan(systolic))
        state.SkipWithError("the analysis found no systolic pressure");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["loop_ms"] = 1000 * loop;
    state.counters["vs_bare_loop"] = ours / iterations / loop;
    state.counters["goal_ms"] = 50;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kRows));
}
}  // namespace

BENCHMARK(BM_GateScan)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CountEvents)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BloodPressure)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) { return GraphoniBench::RunBenchmarks(argc, argv); }
