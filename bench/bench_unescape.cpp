// Unescaping of tag text on growing inputs. The time per character must stay flat as the text
// grows (the fitted complexity reads O(N)); each run also times one plain copy-and-scan of the
// same text as the reference and reports the ratio ("vs_scan") beside it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "text/GTextUtils.h"

namespace
{
// Unfinished escapes that all share the one ";" at the end: the worst case of a search that starts
// over at every "&#".
cppstring UnfinishedEscapes(std::size_t repetitions)
{
    cppstring text;
    text.reserve(repetitions * 3 + 1);
    for (std::size_t i = 0; i < repetitions; ++i)
        text += L"&#x";
    text += L';';
    return text;
}

// Ordinary tag text: words with a degree escape now and then.
cppstring EscapedText(std::size_t repetitions)
{
    cppstring text;
    const cppstring piece = L"Temperature &#176;C &#38; more ";
    while (text.size() < repetitions * 3)
        text += piece;
    return text;
}

void Unescape(benchmark::State& state, const cppstring& text)
{
    using Clock = std::chrono::steady_clock;
    double unescapeSeconds = 0;
    double scanSeconds = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        cppstring result = GTextUtils::ReplaceCharacterEscapesWithCharacters(text);
        const auto unescaped = Clock::now();
        benchmark::DoNotOptimize(result.data());

        // The reference: copy the text once and look at every character once.
        cppstring copy(text);
        const auto ampersands = std::count(copy.begin(), copy.end(), L'&');
        const auto scanned = Clock::now();
        benchmark::DoNotOptimize(ampersands);

        const double seconds = std::chrono::duration<double>(unescaped - start).count();
        unescapeSeconds += seconds;
        scanSeconds += std::chrono::duration<double>(scanned - unescaped).count();
        state.SetIterationTime(seconds);
    }
    state.SetComplexityN(static_cast<int64_t>(text.size()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["vs_scan"] = scanSeconds > 0 ? unescapeSeconds / scanSeconds : 0;
}

void BM_UnescapeUnfinished(benchmark::State& state)
{
    Unescape(state, UnfinishedEscapes(static_cast<std::size_t>(state.range(0))));
}

void BM_UnescapeOrdinary(benchmark::State& state)
{
    Unescape(state, EscapedText(static_cast<std::size_t>(state.range(0))));
}
}  // namespace

BENCHMARK(BM_UnescapeUnfinished)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->UseManualTime()->Complexity();
BENCHMARK(BM_UnescapeOrdinary)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->UseManualTime()->Complexity();

BENCHMARK_MAIN();
