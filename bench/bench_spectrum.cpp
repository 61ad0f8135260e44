// Spectra and histograms against numpy in the same run:
// - the analysis library's spectrum (mean removal off, no window, amplitude scaling) of 2^20
//   points, of 180,000 (a long collection) and of the prime 1,000,003, plans made beforehand,
//   next to numpy's np.abs(np.fft.rfft(y)) * 2 / n on the same numbers. "vs_numpy" is our time
//   over numpy's (goal: at most 1);
// - a histogram of 10^6 normal values in 0.05-wide bins, next to numpy.histogram on the same
//   edges (goal: at most 1).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "analysis/GQLBAnalysisWrapper.h"
#include "formula/GMathEngine.h"
#include "formula/S2Vectors.h"

#include "BenchSupport.h"

namespace
{
using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

constexpr int kNumpyRepeats = 5;

// n samples of a noisy sine at 1 kHz, written for numpy as raw doubles.
std::vector<double> Signal(std::size_t n, const std::string& file)
{
    std::mt19937_64 random(n);
    std::normal_distribution<double> noise(0.0, 0.3);
    std::vector<double> y(n);
    for (std::size_t k = 0; k < n; ++k)
        y[k] = 2.0 + std::sin(2.0 * 3.141592653589793 * 50.0 * static_cast<double>(k) / 1000.0) + noise(random);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(y.data()), static_cast<std::streamsize>(y.size() * sizeof(double)));
    return y;
}

// numpy's mean time over a few runs of the statement on v (the file's doubles) and the sum of
// checked (an expression of its result r), to check ours against.
bool NumpySeconds(const std::string& file, const std::string& setup, const std::string& statement,
                  const std::string& checked, double* seconds, double* sum)
{
    const std::string script = "import sys, time, numpy as np\n"
                               "v = np.fromfile(sys.argv[1], dtype='<f8')\n" +
                               setup + "\n" + statement + "\n"
                               "start = time.perf_counter()\n"
                               "for _ in range(" + std::to_string(kNumpyRepeats) + "):\n"
                               "    " + statement + "\n"
                               "print((time.perf_counter() - start) / " + std::to_string(kNumpyRepeats) +
                               ", float(np.sum(" + checked + ")))\n";
    return GraphoniBench::RunPythonReference(script, file, seconds, sum);
}

double Sum(const std::vector<double>& values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    return sum;
}

void SpectrumVsNumpy(benchmark::State& state)
{
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::string file = GraphoniBench::ScratchFolder() + "/signal" + std::to_string(n) + ".bin";
    const std::vector<double> y = Signal(n, file);
    std::vector<double> t(n);
    for (std::size_t k = 0; k < n; ++k)
        t[k] = static_cast<double>(k) / 1000.0;
    double numpy = 0;
    double numpySum = 0;
    if (!GQLBAnalysisWrapper::PrepareFFT(n) ||
        !NumpySeconds(file, "", "r = np.abs(np.fft.rfft(v)) * (2.0 / len(v))", "r", &numpy, &numpySum))
    {
        state.SkipWithError("no plan, or numpy did not run");
        return;
    }
    std::vector<double> frequencies;
    std::vector<double> amplitudes;
    double ours = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        const int status =
            GQLBAnalysisWrapper::FFT(t, y, false, kQLBAnalysis_FFTNoWindow, &frequencies, &amplitudes, false);
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        ours += seconds;
        if (status != 0)
        {
            state.SkipWithError("the transform failed");
            return;
        }
    }
    // numpy doubles the DC bin (and an even count's Nyquist bin); the scaling differs only there.
    double sum = Sum(amplitudes) + amplitudes.front();
    if (n % 2 == 0)
        sum += amplitudes.back();
    if (std::fabs(sum - numpySum) > 1e-9 * std::max(1.0, std::fabs(numpySum)))
        state.SkipWithError("the spectrum and numpy disagree");
    state.counters["numpy_ms"] = 1000 * numpy;
    state.counters["vs_numpy"] = ours / static_cast<double>(state.iterations()) / numpy;
    state.counters["goal_vs"] = 1;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}

void BM_HistogramVsNumpy(benchmark::State& state)
{
    constexpr std::size_t kRows = 1000000;
    constexpr double kWidth = 0.05;
    const std::string file = GraphoniBench::ScratchFolder() + "/values.bin";
    std::mt19937_64 random(2026);
    std::normal_distribution<double> normal(10.0, 3.0);
    std::vector<double> values(kRows);
    for (double& v : values)
        v = normal(random);
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(values.data()), static_cast<std::streamsize>(kRows * sizeof(double)));
    }
    // The same grid: edges k · 0.05 from the one at or below the minimum to past the maximum.
    double numpy = 0;
    double numpySum = 0;
    if (!NumpySeconds(file,
                      "lo = np.floor(v.min() / 0.05) * 0.05\n"
                      "e = lo + 0.05 * np.arange(int(np.ceil((v.max() - lo) / 0.05)) + 1)",
                      "r = np.histogram(v, bins=e)[0]", "r * np.arange(len(r))", &numpy, &numpySum))
    {
        state.SkipWithError("numpy did not run");
        return;
    }
    S2Vectors result;
    double ours = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        result = GMathEngine::histogram(kWidth, 0.0, values);
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        ours += seconds;
    }
    // Counts weighted by their bin numbers: the same only when every value is in the same bin.
    double weighted = 0;
    for (std::size_t i = 0; i < result.y.size(); ++i)
        weighted += result.y[i] * static_cast<double>(i);
    if (weighted != numpySum)
        state.SkipWithError("the histogram and numpy disagree");
    state.counters["numpy_ms"] = 1000 * numpy;
    state.counters["vs_numpy"] = ours / static_cast<double>(state.iterations()) / numpy;
    state.counters["goal_vs"] = 1;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kRows));
}
}  // namespace

BENCHMARK(SpectrumVsNumpy)
    ->Name("BM_SpectrumVsNumpy")
    ->Arg(1 << 20)
    ->Arg(180000)
    ->Arg(1000003)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_HistogramVsNumpy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) { return GraphoniBench::RunBenchmarks(argc, argv); }
