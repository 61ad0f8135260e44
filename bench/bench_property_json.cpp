// The JSON text of a million reals, as the data-sharing server sends a long column: written
// from a real array and from an array of values, and read back.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "objects/QLBArray.h"
#include "objects/QLBRealArray.h"
#include "objects/QLBValue.h"

namespace
{
constexpr std::size_t kCount = 1000000;

const std::vector<double>& Reals()
{
    static const std::vector<double> reals = [] {
        std::mt19937_64 random(42);
        std::normal_distribution<double> noise(0.0, 1.0);
        std::vector<double> v(kCount);
        double t = 0.0;
        for (double& x : v)
        {
            x = 20.0 + 5.0 * std::sin(t) + noise(random) * 0.01;
            t += 0.001;
        }
        return v;
    }();
    return reals;
}

void BM_RealArrayJSON(benchmark::State& state)
{
    const QLBRealArray array(Reals());
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        const cppstring text = array.GenerateJSONString();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCount));
    state.counters["chars"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RealArrayJSON)->Unit(benchmark::kMillisecond);

void BM_ValueArrayJSON(benchmark::State& state)
{
    QLBArray array;
    for (const double x : Reals())
        array.PushBack(new QLBValue(x));
    for (auto _ : state)
    {
        const cppstring text = array.GenerateJSONString();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_ValueArrayJSON)->Unit(benchmark::kMillisecond);

void BM_ParseRealsJSON(benchmark::State& state)
{
    const cppstring text = QLBRealArray(Reals()).GenerateJSONString();
    for (auto _ : state)
    {
        std::unique_ptr<QLBProperty> tree(QLBProperty::ParseJSONText(text));
        benchmark::DoNotOptimize(tree.get());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_ParseRealsJSON)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
