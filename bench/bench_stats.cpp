// Column statistics and row functions over a column of 10^6 rows with scattered empty cells,
// each through the evaluator as a calculated column computes it, next to numpy computing the
// same on the same numbers in the same run (numpy's nan functions; interpolate against
// numpy.interp over the valid rows). "vs_numpy" is our time over numpy's (goal: at most 1);
// median finds the middle by selection, not by sorting.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "formula/GParser.h"
#include "formula/GTreeNode.h"
#include "formula/GTreeValue.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

#include "BenchSupport.h"

namespace
{
using Clock = std::chrono::steady_clock;

constexpr std::size_t kRows = 1000000;
constexpr int kNumpyRepeats = 5;

struct Inputs
{
    std::vector<ColumnIDValue> columns;  // !1. the values, !2. increasing times
    std::string file;                    // both, one after the other, as numpy reads them
};

const Inputs& ColumnInputs()
{
    static const Inputs inputs = [] {
        Inputs in;
        std::mt19937_64 random(2026);
        std::normal_distribution<double> level(20.0, 5.0);
        std::uniform_real_distribution<double> spacing(0.01, 0.03);
        std::uniform_int_distribution<int> gap(0, 9);
        in.columns.resize(2);
        in.columns[0].m_nID = 1;
        in.columns[1].m_nID = 2;
        double time = 0;
        for (std::size_t row = 0; row < kRows; ++row)
        {
            in.columns[0].m_vfValues.push_back(gap(random) == 0 ? std::nan("") : level(random));
            time += spacing(random);
            in.columns[1].m_vfValues.push_back(time);
        }
        in.file =
            GraphoniBench::WriteScratchColumns("columns.bin", {in.columns[0].m_vfValues, in.columns[1].m_vfValues});
        return in;
    }();
    return inputs;
}

// numpy's mean time over a few runs of the expression (on a, the values, and x, the times),
// and the sum of the valid entries of its result, to check ours against.
bool NumpySeconds(const std::string& expression, double* seconds, double* check)
{
    const std::string script =
        "import sys, time, numpy as np\n"
        "v = np.fromfile(sys.argv[1], dtype='<f8').reshape(2, -1)\n"
        "a, x = v[0].copy(), v[1].copy()\n"
        "def interp(y, x):\n"
        "    ok = np.isfinite(y)\n"
        "    r = np.interp(x, x[ok], y[ok])\n"
        "    r[:np.argmax(ok)] = np.nan\n"
        "    return r\n"
        "r = " + expression + "\n"
        "start = time.perf_counter()\n"
        "for _ in range(" + std::to_string(kNumpyRepeats) + "):\n"
        "    r = " + expression + "\n"
        "print((time.perf_counter() - start) / " + std::to_string(kNumpyRepeats) + ", repr(float(np.nansum(r))))\n";
    return GraphoniBench::RunPythonReference(script, ColumnInputs().file, seconds, check);
}

double ValidSum(const GTreeValue& value)
{
    if (value.IsReal())
        return std::isfinite(value.m_fReal) ? value.m_fReal : 0.0;
    double sum = 0;
    for (double v : value.m_vfVector)
        if (std::isfinite(v))
            sum += v;
    return sum;
}

void StatisticVsNumpy(benchmark::State& state, const char* equation, const std::string& numpyExpression)
{
    QLBResourceStrings::LoadResourceStrings();
    const Inputs& inputs = ColumnInputs();
    const GTreeNode::TreeOwner tree(GParser::ParseString(GTextUtils::ConvertUTF8StringToUTF16WideString(equation)));
    double numpy = 0;
    double numpyCheck = 0;
    if (!tree || !NumpySeconds(numpyExpression, &numpy, &numpyCheck))
    {
        state.SkipWithError(tree ? "numpy did not run" : "the equation does not parse");
        return;
    }
    // One run before timing, as numpy has: the first touch of fresh memory is not the function's.
    {
        GTreeValue warm;
        GTreeNode::EvaluateTree(tree.get(), inputs.columns, &warm);
    }
    double ours = 0;
    double check = 0;
    for (auto _ : state)
    {
        GTreeValue result;
        const auto start = Clock::now();
        GTreeNode::EvaluateTree(tree.get(), inputs.columns, &result);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        ours += seconds;
        state.PauseTiming();
        check = ValidSum(result);
        state.ResumeTiming();
    }
    // Running sums and interpolated values add up differently by order: a loose check.
    if (std::fabs(check - numpyCheck) > 1e-7 * std::max(1.0, std::fabs(numpyCheck)))
        state.SkipWithError("the result and numpy disagree");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ms"] = 1000 * ours / iterations;
    state.counters["numpy_ms"] = 1000 * numpy;
    state.counters["vs_numpy"] = ours / iterations / numpy;
    state.counters["goal_vs"] = 1;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kRows));
}

void BM_Sum(benchmark::State& state) { StatisticVsNumpy(state, "sum(!1.)", "np.nancumsum(a)"); }
void BM_Mean(benchmark::State& state) { StatisticVsNumpy(state, "mean(!1.)", "np.nanmean(a)"); }
void BM_Median(benchmark::State& state) { StatisticVsNumpy(state, "median(!1.)", "np.nanmedian(a)"); }
void BM_Stddev(benchmark::State& state) { StatisticVsNumpy(state, "stddev(!1.)", "np.nanstd(a, ddof=1)"); }
void BM_Min(benchmark::State& state) { StatisticVsNumpy(state, "min(!1.)", "np.nanmin(a)"); }
void BM_Max(benchmark::State& state) { StatisticVsNumpy(state, "max(!1.)", "np.nanmax(a)"); }
void BM_Collapse(benchmark::State& state) { StatisticVsNumpy(state, "collapse(!1.)", "a[np.isfinite(a)]"); }
void BM_Interpolate(benchmark::State& state) { StatisticVsNumpy(state, "interpolate(!1., !2.)", "interp(a, x)"); }
}  // namespace

BENCHMARK(BM_Sum)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mean)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Median)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stddev)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Min)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Max)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Collapse)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Interpolate)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return GraphoniBench::RunBenchmarks(argc, argv); }
