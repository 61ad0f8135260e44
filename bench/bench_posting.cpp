// Posting throughput: four threads post into a queue that already holds many messages, as device
// and collect threads do while the main thread is busy. Every post is compared with what waits,
// so the cost grows with the queue's length.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "objects/GMessenger.h"
#include "objects/SMessage.h"

namespace
{
constexpr auto kWork = static_cast<GMsg::EMessage>(94);
constexpr auto kNudge = static_cast<GMsg::EMessage>(95);
constexpr int kThreads = 4;
constexpr int kPostsPerThread = 500;

void PostFromFourThreadsIntoALongQueue(benchmark::State& state)
{
    const auto waiting = static_cast<std::uint64_t>(state.range(0));
    // Nothing is delivered: the queue only grows while the posters run.
    GMessenger::SetDeliveringMessages(false);
    for (auto _ : state)
    {
        state.PauseTiming();
        GMessenger::DeleteAllPendingMessages();
        for (std::uint64_t target = 1; target <= waiting; ++target)
            GMessenger::PostAsyncMessage(target, kWork, __FILE__, __func__, __LINE__);
        state.ResumeTiming();

        std::vector<std::thread> posters;
        for (int t = 0; t < kThreads; ++t)
            posters.emplace_back([t, waiting] {
                for (int i = 0; i < kPostsPerThread; ++i)
                {
                    // Owned work for a target of its own, and a repeat of a waiting message.
                    const std::uint64_t target = waiting + 1 + static_cast<std::uint64_t>(t * kPostsPerThread + i);
                    GMessenger::PostAsyncMessage(SMessage::WithOwnedData(target, kWork, std::make_unique<int>(i)),
                                                 __FILE__, "Poster", __LINE__);
                    GMessenger::PostAsyncMessage(1 + static_cast<std::uint64_t>(i) % waiting, kWork, __FILE__,
                                                 "Poster", __LINE__);
                    if (i % 10 == 0)
                        GMessenger::PostAsyncMessage(target, kNudge, __FILE__, "Poster", __LINE__);
                }
            });
        for (std::thread& poster : posters)
            poster.join();
    }
    GMessenger::DeleteAllPendingMessages();
    GMessenger::SetDeliveringMessages(true);
    state.SetItemsProcessed(state.iterations() * kThreads * kPostsPerThread * 2);
}
}  // namespace

BENCHMARK(PostFromFourThreadsIntoALongQueue)->Arg(100)->Arg(1000)->Arg(10000)->UseRealTime();
BENCHMARK_MAIN();
