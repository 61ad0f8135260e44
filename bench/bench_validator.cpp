// The numeric format validator on long pasted entries. A whole real number must cost about what
// the C library's reading of the same text costs, whatever its length (the fitted complexity
// reads O(N)); each run times wcstod on the same text as the reference and reports the ratio
// ("vs_wcstod") beside it. A long paste of slashes, checked as a date being typed, is timed
// against one plain scan ("vs_scan").

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cwchar>

#include "dialogs/GNumericFormatValidator.h"

namespace
{
using Clock = std::chrono::steady_clock;

// "1.777...7e-777...7": the mantissa and the exponent share the length.
cppstring LongReal(std::size_t length)
{
    return L"1." + cppstring(length / 2, L'7') + L"e-" + cppstring(length / 2, L'7');
}

void BM_WholeRealAgainstWcstod(benchmark::State& state)
{
    const cppstring text = LongReal(static_cast<std::size_t>(state.range(0)));
    GNumericFormatValidator* validator = GNumericFormatValidator::GetNumericValidator();
    double validatorSeconds = 0;
    double referenceSeconds = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        const EMatchResult result = validator->ValidatePartialOrComplete(text, kValidateReal, nullptr, false, true, true);
        const auto validated = Clock::now();
        benchmark::DoNotOptimize(result);

        wchar_t* end = nullptr;
        const double value = std::wcstod(text.c_str(), &end);
        const auto read = Clock::now();
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(end);

        const double seconds = std::chrono::duration<double>(validated - start).count();
        validatorSeconds += seconds;
        referenceSeconds += std::chrono::duration<double>(read - validated).count();
        state.SetIterationTime(seconds);
    }
    state.SetComplexityN(static_cast<int64_t>(text.size()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["vs_wcstod"] = referenceSeconds > 0 ? validatorSeconds / referenceSeconds : 0;
}

// "//...//1": a partly typed date whose only acceptable part stands at the very end, so the
// search tries every position.
void BM_PartialDateAgainstScan(benchmark::State& state)
{
    const cppstring text = cppstring(static_cast<std::size_t>(state.range(0)), L'/') + L"1";
    GNumericFormatValidator* validator = GNumericFormatValidator::GetNumericValidator();
    double validatorSeconds = 0;
    double referenceSeconds = 0;
    for (auto _ : state)
    {
        cppstring kept;
        const auto start = Clock::now();
        const EMatchResult result = validator->ValidatePartialOrComplete(text, kValidateDate0, &kept, true, false, false);
        const auto validated = Clock::now();
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(kept.data());

        // The reference: copy the text once and look at every character once.
        cppstring copy(text);
        const auto slashes = std::count(copy.begin(), copy.end(), L'/');
        const auto scanned = Clock::now();
        benchmark::DoNotOptimize(slashes);

        const double seconds = std::chrono::duration<double>(validated - start).count();
        validatorSeconds += seconds;
        referenceSeconds += std::chrono::duration<double>(scanned - validated).count();
        state.SetIterationTime(seconds);
    }
    state.SetComplexityN(static_cast<int64_t>(text.size()));
    state.counters["vs_scan"] = referenceSeconds > 0 ? validatorSeconds / referenceSeconds : 0;
}
}  // namespace

BENCHMARK(BM_WholeRealAgainstWcstod)->RangeMultiplier(8)->Range(1 << 6, 1 << 20)->UseManualTime()->Complexity();
BENCHMARK(BM_PartialDateAgainstScan)->RangeMultiplier(8)->Range(1 << 6, 1 << 20)->UseManualTime()->Complexity();

BENCHMARK_MAIN();
