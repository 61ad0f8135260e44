// Rates of periodic signals over 10^6 rows, each against an outside reference in the same run:
// - rate and amplitude with consecutive windows of 1000 rows: linear in the rows (goal: under 50 ms
//   per 10^6 rows). rate's reference is a bare loop that only gathers the valid (signal, time)
//   pairs, the least either function does ("vs_loop"); amplitude's is numpy computing the same
//   window ranges with reshape and ptp ("vs_numpy", goal: at most 1);
// - period, whose window slides one row at a time and is walked afresh at each row: its cost is
//   the rows times the rows per window, stated here as 21 (a 2 s window at 10 samples per second,
//   a 1.2 Hz signal). Reference: the bare loop again.
// Freed memory stays with the allocator (mallopt below), as it does in a program that recomputes
// its columns over and over: otherwise each run pays for fresh pages from the kernel, which on a
// loaded virtual machine cost ten times the computation and land on whichever side allocates
// first.

#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <malloc.h>

#include "formula/GMathEngine.h"
#include "formula/GTreeNode.h"
#include "formula/GTreeValue.h"
#include "text/GRealNumbers.h"
#include "text/QLBResourceStrings.h"

#include "BenchSupport.h"

namespace
{
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

constexpr std::size_t kRows = 1000000;
using GRealNumbers::kPi;

struct Signal
{
    GTreeValue values;
    GTreeValue times;
};

// A 1.2 Hz wave with noise sampled every dt seconds; every gapEvery-th row empty (0: none).
Signal MakeSignal(double dt, std::size_t gapEvery)
{
    std::mt19937_64 random(2026);
    std::normal_distribution<double> noise(0.0, 0.05);
    Signal s;
    s.values.m_bIsReal = false;
    s.times.m_bIsReal = false;
    s.values.m_vfVector.reserve(kRows);
    s.times.m_vfVector.reserve(kRows);
    for (std::size_t i = 0; i < kRows; ++i)
    {
        const double t = static_cast<double>(i) * dt;
        double v = std::sin(2 * kPi * 1.2 * t) + noise(random);
        if (gapEvery && i % gapEvery == gapEvery - 1)
            v = std::nan("");
        s.values.m_vfVector.push_back(v);
        s.times.m_vfVector.push_back(t);
    }
    return s;
}

// The least a windowed function does: gather the rows whose signal and time are both numbers.
double GatherSeconds(const Signal& s)
{
    const auto start = Clock::now();
    std::vector<double> y;
    std::vector<double> t;
    y.reserve(kRows);
    t.reserve(kRows);
    for (std::size_t i = 0; i < kRows; ++i)
    {
        const double v = s.values.m_vfVector[i];
        const double x = s.times.m_vfVector[i];
        if (std::isfinite(v) && std::isfinite(x))
        {
            y.push_back(v);
            t.push_back(x);
        }
    }
    benchmark::DoNotOptimize(y.data());
    benchmark::DoNotOptimize(t.data());
    return Seconds(start);
}

template <typename Function>
void AgainstTheLoop(benchmark::State& state, const Signal& s, Function function)
{
    QLBResourceStrings::LoadResourceStrings();
    double ours = 0;
    double loop = 0;
    std::size_t values = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        const GTreeValue result = function(s);
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        ours += seconds;
        values = 0;
        for (double v : result.m_vfVector)
            values += std::isnan(v) ? 0 : 1;
        state.PauseTiming();
        loop += GatherSeconds(s);
        state.ResumeTiming();
    }
    if (values == 0)
        state.SkipWithError("no window gave a value");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ms_per_1e6_rows"] = 1000 * ours / iterations;
    state.counters["loop_ms"] = 1000 * loop / iterations;
    state.counters["vs_loop"] = loop > 0 ? ours / loop : 0;
    state.counters["windows"] = static_cast<double>(values);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kRows));
}

void BM_RateConsecutiveWindows(benchmark::State& state)
{
    // 1 kHz, windows of 1 s (1000 rows), a row in a thousand empty.
    static const Signal s = MakeSignal(0.001, 1000);
    AgainstTheLoop(state, s, [](const Signal& in) {
        return GMathEngine::tv_rate(in.values, in.times, 1.0, 40, 60, 0, 0);
    });
    state.counters["goal_ms"] = 50;
}

void BM_PeriodWindowOf21Rows(benchmark::State& state)
{
    static const Signal s = MakeSignal(0.1, 0);
    AgainstTheLoop(state, s, [](const Signal& in) {
        return GMathEngine::tv_period(in.values, in.times, 30, 30, 2.0);
    });
}

// numpy's mean time over a few runs of the same column, and the sum of its ranges: the rows whose
// signal and time are both finite, the ranges of windows of w rows with one row between them, and
// the result column of NaN with each range at the row after its window.
bool NumpyRanges(const std::string& file, std::size_t window, double* seconds, double* sum)
{
    const std::string script =
        "import sys, time, numpy as np\n"
        "v = np.fromfile(sys.argv[1], dtype='<f8').reshape(2, -1)\n"
        "w = " + std::to_string(window) + "\n"
        "def column():\n"
        "    ok = np.isfinite(v[0]) & np.isfinite(v[1])\n"
        "    y = v[0][ok]\n"
        "    m = (y.size - 1 - w) // (w + 1) + 1\n"
        "    r = np.ptp(y[:m * (w + 1)].reshape(m, w + 1)[:, :w], axis=1)\n"
        "    out = np.full(m * (w + 1), np.nan)\n"
        "    out[w::w + 1] = r\n"
        "    return out\n"
        "r = column()\n"
        "start = time.perf_counter()\n"
        "for _ in range(5): r = column()\n"
        "print((time.perf_counter() - start) / 5, repr(float(np.nansum(r))))\n";
    return GraphoniBench::RunPythonReference(script, file, seconds, sum);
}

void BM_AmplitudeVsNumpy(benchmark::State& state)
{
    QLBResourceStrings::LoadResourceStrings();
    // Whole-number times and a width of 1000: each window holds 1000 rows and the row after it
    // belongs to none, as numpy's reshape lays them out.
    static const Signal s = MakeSignal(1.0, 0);
    const std::string file = GraphoniBench::ScratchFolder() + "/signal.bin";
    {
        std::ofstream out(file, std::ios::binary);
        for (const GTreeValue* column : {&s.values, &s.times})
            out.write(reinterpret_cast<const char*>(column->m_vfVector.data()),
                      static_cast<std::streamsize>(kRows * sizeof(double)));
    }
    double numpy = 0;
    double numpySum = 0;
    if (!NumpyRanges(file, 1000, &numpy, &numpySum))
    {
        state.SkipWithError("numpy did not run");
        return;
    }
    double ours = 0;
    double sum = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        const GTreeValue result = GMathEngine::tv_amplitude(s.values, s.times, 0, 0, 1000);
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        ours += seconds;
        sum = 0;
        for (double v : result.m_vfVector)
            sum += std::isnan(v) ? 0 : v;
    }
    if (std::fabs(sum - numpySum) > 1e-9 * std::max(1.0, std::fabs(numpySum)))
        state.SkipWithError("the ranges and numpy's disagree");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ms_per_1e6_rows"] = 1000 * ours / iterations;
    state.counters["numpy_ms"] = 1000 * numpy;
    state.counters["vs_numpy"] = ours / iterations / numpy;
    state.counters["goal_vs"] = 1;
    state.counters["goal_ms"] = 50;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kRows));
}
}  // namespace

BENCHMARK(BM_RateConsecutiveWindows)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AmplitudeVsNumpy)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeriodWindowOf21Rows)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ::mallopt(M_MMAP_THRESHOLD, INT_MAX);
    ::mallopt(M_TRIM_THRESHOLD, INT_MAX);
    return GraphoniBench::RunBenchmarks(argc, argv);
}
