// The formula engine's speed, each against an outside reference in the same run:
// - a sensor's calibration tree evaluated at x, one sample at a time: "A+B*x" and the quartic
//   "A+B*x+C*x^2+D*x^3+E*x^4" (five coefficients), next to the same formula written as a lambda
//   and called through a function pointer. "ns_per_sample" is ours (goal: under 50),
//   "vs_lambda" our time over the lambda's;
// - a calculated column's equation over two input columns of 10^6 rows, arithmetic and
//   transcendental, next to numpy computing the same expression on the same numbers.
//   "vs_numpy" is our time over numpy's (goal: at most 1 for arithmetic, 2 for transcendental);
// - parsing, with the translation of names that every parse does, 10^4 equations of 30 to 80
//   characters (goal: under 0.5 s in all), and one equation of 1 MB (goal: under 1 s). The
//   reference is copying the same text from wide to narrow characters, the least a parse does.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

GTreeNode::TreeOwner Parse(const std::string& equation)
{
    return GTreeNode::TreeOwner(GParser::ParseString(GTextUtils::ConvertUTF8StringToUTF16WideString(equation)));
}

// ---- Calibration trees at x ----

constexpr std::size_t kSamples = 4096;

// Raw readings as a 12-bit converter gives them, in volts.
const std::vector<double>& Readings()
{
    static const std::vector<double> readings = [] {
        std::mt19937_64 random(2026);
        std::uniform_int_distribution<int> counts(0, 4095);
        std::vector<double> r(kSamples);
        for (double& x : r)
            x = counts(random) * 5.0 / 4096.0;
        return r;
    }();
    return readings;
}

// Where the sums go, so the loops are not optimized away.
volatile double g_sink = 0;

// The same formula as the tree, as a developer would write it by hand.
using Formula = double (*)(double x, const double* c);

void CalibrationVsLambda(benchmark::State& state, const char* equation, const std::vector<double>& coefficients,
                         Formula formula)
{
    QLBResourceStrings::LoadResourceStrings();
    const GTreeNode::TreeOwner tree = Parse(equation);
    if (!tree)
    {
        state.SkipWithError("the calibration does not parse");
        return;
    }
    // Through memory, so the call is not inlined.
    volatile Formula indirect = formula;
    const std::vector<double>& readings = Readings();
    double ours = 0;
    double lambda = 0;
    double difference = 0;
    for (auto _ : state)
    {
        double sum = 0;
        auto start = Clock::now();
        for (double x : readings)
        {
            double result = std::nan("");
            GTreeNode::EvaluateTreeAtX(tree.get(), x, coefficients, &result);
            sum += result;
        }
        g_sink = sum;
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        ours += seconds;

        double reference = 0;
        start = Clock::now();
        const Formula call = indirect;
        for (double x : readings)
            reference += call(x, coefficients.data());
        g_sink = reference;
        lambda += Seconds(start);
        difference = std::max(difference, std::fabs(sum - reference) / std::max(1.0, std::fabs(reference)));
    }
    if (difference > 1e-9)
        state.SkipWithError("the tree and the lambda disagree");
    const double samples = static_cast<double>(state.iterations()) * kSamples;
    state.counters["ns_per_sample"] = 1e9 * ours / samples;
    state.counters["lambda_ns"] = 1e9 * lambda / samples;
    state.counters["vs_lambda"] = lambda > 0 ? ours / lambda : 0;
    state.counters["goal_ms"] = 50e-6 * kSamples;  // 50 ns a sample
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kSamples));
}

void BM_CalibrationLinear(benchmark::State& state)
{
    CalibrationVsLambda(state, "A+B*x", {-2.5, 1.25}, [](double x, const double* c) { return c[0] + c[1] * x; });
}

void BM_CalibrationQuartic(benchmark::State& state)
{
    CalibrationVsLambda(state, "A+B*x+C*x^2+D*x^3+E*x^4", {-2.5, 1.25, 0.03125, -0.004, 0.0002},
                        [](double x, const double* c) {
                            return c[0] + c[1] * x + c[2] * std::pow(x, 2) + c[3] * std::pow(x, 3) +
                                   c[4] * std::pow(x, 4);
                        });
}

// ---- A calculated column over 10^6 rows ----

constexpr std::size_t kRows = 1000000;
constexpr int kNumpyRepeats = 5;

struct Inputs
{
    std::vector<ColumnIDValue> columns;
    std::string file;  // both columns, one after the other, as numpy reads them
};

const Inputs& ColumnInputs()
{
    static const Inputs inputs = [] {
        Inputs in;
        std::mt19937_64 random(2026);
        std::uniform_real_distribution<double> angle(-10, 10);
        std::uniform_real_distribution<double> level(0.5, 100);
        in.columns.resize(2);
        in.columns[0].m_nID = 1;
        in.columns[1].m_nID = 2;
        for (std::size_t row = 0; row < kRows; ++row)
        {
            in.columns[0].m_vfValues.push_back(angle(random));
            in.columns[1].m_vfValues.push_back(level(random));
        }
        in.file =
            GraphoniBench::WriteScratchColumns("columns.bin", {in.columns[0].m_vfValues, in.columns[1].m_vfValues});
        return in;
    }();
    return inputs;
}

// numpy's mean time over a few runs of the expression on the same columns (a and b), and the
// sum of its result, to check ours against.
bool NumpySeconds(const std::string& expression, double* seconds, double* sum)
{
    const std::string script =
        "import sys, time, numpy as np\n"
        "v = np.fromfile(sys.argv[1], dtype='<f8').reshape(2, -1)\n"
        "a, b = v[0].copy(), v[1].copy()\n"
        "r = " + expression + "\n"
        "start = time.perf_counter()\n"
        "for _ in range(" + std::to_string(kNumpyRepeats) + "):\n"
        "    r = " + expression + "\n"
        "print((time.perf_counter() - start) / " + std::to_string(kNumpyRepeats) + ", float(np.sum(r)))\n";
    return GraphoniBench::RunPythonReference(script, ColumnInputs().file, seconds, sum);
}

void ColumnVsNumpy(benchmark::State& state, const char* equation, const std::string& numpyExpression)
{
    QLBResourceStrings::LoadResourceStrings();
    const Inputs& inputs = ColumnInputs();
    const GTreeNode::TreeOwner tree = Parse(equation);
    double numpy = 0;
    double numpySum = 0;
    if (!tree || !NumpySeconds(numpyExpression, &numpy, &numpySum))
    {
        state.SkipWithError(tree ? "numpy did not run" : "the equation does not parse");
        return;
    }
    double ours = 0;
    double sum = 0;
    for (auto _ : state)
    {
        GTreeValue result;
        const auto start = Clock::now();
        GTreeNode::EvaluateTree(tree.get(), inputs.columns, &result);
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        ours += seconds;
        if (result.IsReal() || result.m_vfVector.size() != kRows)
        {
            state.SkipWithError("the column was not computed");
            return;
        }
        state.PauseTiming();
        sum = 0;
        for (double v : result.m_vfVector)
            sum += v;
        state.ResumeTiming();
    }
    if (std::fabs(sum - numpySum) > 1e-9 * std::max(1.0, std::fabs(numpySum)))
        state.SkipWithError("the column and numpy disagree");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["numpy_ms"] = 1000 * numpy;
    state.counters["vs_numpy"] = ours / iterations / numpy;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kRows));
}

void BM_ColumnArithmetic(benchmark::State& state)
{
    ColumnVsNumpy(state, "2.5*!1.+!2./3-1", "2.5*a+b/3-1");
    state.counters["goal_vs"] = 1;
}

void BM_ColumnTranscendental(benchmark::State& state)
{
    ColumnVsNumpy(state, "sin(!1.)+exp(!2./100)*ln(!2.)", "np.sin(a)+np.exp(b/100)*np.log(b)");
    state.counters["goal_vs"] = 2;
}

// ---- Parsing ----

// Equations as people type them: coefficients and the variable, numbers, column references and
// functions, joined by operators; each 30 to 80 characters.
std::vector<cppstring> TypedEquations(std::size_t count)
{
    static const char* const kFunctions[] = {"sin", "cos", "exp", "ln", "log", "sqrt", "abs", "arctan", "tanh"};
    static const char* const kNames[] = {"A", "B", "C", "D", "x", "x", "Temp", "k1"};
    static const char* const kOperators[] = {"+", "-", "*", "/", "^"};
    std::mt19937 random(2026);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    auto term = [&]() -> std::string {
        switch (pick(5))
        {
        case 0: return kNames[pick(std::size(kNames))];
        case 1: return std::to_string(pick(1000)) + "." + std::to_string(pick(100));
        case 2: return "!" + std::to_string(1 + pick(300)) + ".";
        case 3:
            return std::string(kFunctions[pick(std::size(kFunctions))]) + "(" + kNames[pick(std::size(kNames))] + "*" +
                   std::to_string(1 + pick(9)) + ")";
        default: return "max2(" + std::string(kNames[pick(std::size(kNames))]) + ", " + std::to_string(pick(50)) + ")";
        }
    };
    std::vector<cppstring> equations;
    while (equations.size() < count)
    {
        std::string text = term();
        const std::size_t length = 30 + pick(51);
        while (text.size() < length)
            text += kOperators[pick(std::size(kOperators))] + (pick(4) == 0 ? "(" + term() + "-" + term() + ")" : term());
        if (text.size() <= 80)
            equations.push_back(GTextUtils::ConvertUTF8StringToUTF16WideString(text));
    }
    return equations;
}

// Terms repeated until the text holds at least bytes characters.
cppstring LongEquation(std::size_t bytes)
{
    static const char* const kTerms[] = {"A*x^2", "sin(B*x)", "3.25*!7./C", "(x-1.5e-3)", "max2(D, 4)", "ln(2+x)"};
    std::string text = "0";
    for (std::size_t i = 0; text.size() < bytes; ++i)
        text += std::string(i % 3 == 0 ? "-" : "+") + kTerms[i % std::size(kTerms)];
    return GTextUtils::ConvertUTF8StringToUTF16WideString(text);
}

// What parsing costs at the least: the text in narrow characters.
double NarrowingSeconds(const std::vector<cppstring>& texts)
{
    const auto start = Clock::now();
    std::size_t bytes = 0;
    for (const cppstring& text : texts)
        bytes += GTextUtils::ConvertUTF16WideStringToUTF8String(text).size();
    benchmark::DoNotOptimize(bytes);
    return Seconds(start);
}

void ParseAll(benchmark::State& state, const std::vector<cppstring>& equations)
{
    double ours = 0;
    double reference = 0;
    for (auto _ : state)
    {
        double seconds = 0;
        for (const cppstring& equation : equations)
        {
            const auto start = Clock::now();
            GTreeNode* root = GParser::ParseString(equation);
            seconds += Seconds(start);
            if (!root)
            {
                state.SkipWithError(("this equation does not parse: " +
                                     GTextUtils::ConvertUTF16WideStringToUTF8String(equation).substr(0, 100))
                                        .c_str());
                return;
            }
            GTreeNode::DeleteTree(root);
        }
        state.SetIterationTime(seconds);
        ours += seconds;
        state.PauseTiming();
        reference += NarrowingSeconds(equations);
        state.ResumeTiming();
    }
    std::size_t characters = 0;
    for (const cppstring& equation : equations)
        characters += equation.size();
    state.counters["vs_narrowing"] = reference > 0 ? ours / reference : 0;
    state.counters["us_per_equation"] = 1e6 * ours / static_cast<double>(state.iterations()) /
                                        static_cast<double>(equations.size());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(characters));
}

void BM_Parse10000TypedEquations(benchmark::State& state)
{
    QLBResourceStrings::LoadResourceStrings();
    ParseAll(state, TypedEquations(10000));
    state.counters["goal_ms"] = 500;
}

void BM_ParseOneMegabyteEquation(benchmark::State& state)
{
    QLBResourceStrings::LoadResourceStrings();
    ParseAll(state, {LongEquation(std::size_t{1} << 20)});
    state.counters["goal_ms"] = 1000;
}
}  // namespace

BENCHMARK(BM_CalibrationLinear)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalibrationQuartic)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColumnArithmetic)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ColumnTranscendental)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Parse10000TypedEquations)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ParseOneMegabyteEquation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) { return GraphoniBench::RunBenchmarks(argc, argv); }
