// Throughput of the main-thread action queue: producer threads queue small actions while the
// main thread drains them on a manual loop, as device threads feed the main thread.

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <vector>

#include "core/GQLBManualRunLoop.h"
#include "core/QLBAsyncQueue.h"

namespace
{
void QueueAndDrain(benchmark::State& state)
{
    const int producers = static_cast<int>(state.range(0));
    constexpr int kActionsPerProducer = 2000;
    GQLBManualRunLoop loop;
    for (auto _ : state)
    {
        QLBAsyncQueue queue;
        std::atomic<int> ran{0};
        std::vector<std::thread> threads;
        for (int p = 0; p < producers; ++p)
            threads.emplace_back([&] {
                for (int i = 0; i < kActionsPerProducer; ++i)
                    queue.QueueMainThreadAction([&] { ran.fetch_add(1, std::memory_order_relaxed); }, false);
            });
        while (ran.load() < producers * kActionsPerProducer)
            loop.Drain();
        for (auto& thread : threads)
            thread.join();
        loop.Drain();
    }
    state.SetItemsProcessed(state.iterations() * producers * kActionsPerProducer);
}
}  // namespace

BENCHMARK(QueueAndDrain)->Arg(1)->Arg(2)->Arg(4)->UseRealTime();

BENCHMARK_MAIN();
