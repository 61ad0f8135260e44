// The display formatter against the C library's printf on the same values.
#include <benchmark/benchmark.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "app/GApplicationBrain.h"
#include "text/GTextUtils.h"

namespace
{
const std::vector<double>& Values()
{
    static const std::vector<double> values = [] {
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> mantissa(1.0, 10.0);
        std::uniform_int_distribution<int> exponent(-8, 12);
        std::vector<double> v(4096);
        for (double& x : v)
            x = mantissa(random) * std::pow(10.0, exponent(random)) * ((random() & 1) ? -1.0 : 1.0);
        return v;
    }();
    return values;
}

// The formatter reads the number locale from the preferences of the brain.
GApplicationBrain& Brain()
{
    static const std::unique_ptr<GApplicationBrain> brain = std::make_unique<GApplicationBrain>();
    return *brain;
}

void BM_RealToCPPString(benchmark::State& state)
{
    Brain();
    const auto style = static_cast<EFloatStyle>(state.range(0));
    const int count = static_cast<int>(state.range(1));
    const auto& values = Values();
    std::size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(GTextUtils::RealToCPPString(values[i], count, style, false));
        i = (i + 1) % values.size();
    }
    state.SetLabel(style == kFloatStyleGeneral            ? "general"
                   : style == kFloatStyleDecimalPlaces    ? "decimal places"
                   : style == kFloatStyleSignificantFigures ? "significant figures"
                                                            : "scientific");
}

void BM_snprintf(benchmark::State& state)
{
    static const char* const formats[] = {"%.*G", "%.*F", "%.*G", "%.*G", "%.*E"};
    const auto style = static_cast<int>(state.range(0));
    const int count = style == kFloatStyleGeneral ? 12 : static_cast<int>(state.range(1));
    const auto& values = Values();
    std::size_t i = 0;
    char buffer[512];
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, formats[style], count, values[i]));
        benchmark::ClobberMemory();
        i = (i + 1) % values.size();
    }
}

void Styles(benchmark::internal::Benchmark* b)
{
    for (const int style : {kFloatStyleGeneral, kFloatStyleDecimalPlaces, kFloatStyleSignificantFigures,
                            kFloatStyleScientific})
        for (const int count : {3, 10})
            b->Args({style, count});
}
}  // namespace

BENCHMARK(BM_RealToCPPString)->Apply(Styles);
BENCHMARK(BM_snprintf)->Apply(Styles);

BENCHMARK_MAIN();
