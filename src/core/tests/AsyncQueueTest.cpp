#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Hooks.h"
#include "core/GQLBManualRunLoop.h"
#include "core/GQLBThread.h"
#include "core/GUtils.h"
#include "core/QLBAsyncQueue.h"
#include "core/tests/ThreadTestSupport.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAsyncQueueTest
{
using ThreadTest::Latch;
using GraphoniTest::TraceCapture;
using ThreadTest::Narrow;
using ::testing::ElementsAre;

// The queue's logic on a manual main loop: the loop turns only when the test says so.
namespace
{
// What ran, in order, and whether it ran on the main thread.
class RunLog
{
public:
    std::function<void()> Action(const std::string& name)
    {
        return [this, name] {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ran.push_back(name);
            m_allOnMain = m_allOnMain && GUtils::OSIsMainThread();
        };
    }
    std::vector<std::string> Ran()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ran;
    }
    bool AllOnMainThread()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_allOnMain;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_ran;
    bool m_allOnMain = true;
};

void NoPause() {}
}  // namespace

TEST(AsyncQueue, ActionsFromAWorkerRunOnTheMainThreadInOneBatchInOrder)
{
    GQLBManualRunLoop loop;
    QLBAsyncQueue queue;
    RunLog log;
    std::thread([&] {
        for (const char* name : {"a", "b", "c"})
            queue.QueueMainThreadAction(log.Action(name), true);  // not the main thread: queued
    }).join();
    EXPECT_TRUE(log.Ran().empty());
    EXPECT_EQ(loop.PostedCount(), 3u);  // one drain each

    EXPECT_EQ(loop.RunPosted(), 3);  // the first drain runs all three, the others find nothing
    EXPECT_THAT(log.Ran(), ElementsAre("a", "b", "c"));
    EXPECT_TRUE(log.AllOnMainThread());
    loop.Drain();
    EXPECT_EQ(log.Ran().size(), 3u);
}

TEST(AsyncQueue, OnTheMainThreadAnActionRunsAtOnceOnlyWhenAskedTo)
{
    GQLBManualRunLoop loop;
    QLBAsyncQueue queue;
    RunLog log;
    queue.QueueMainThreadAction(log.Action("now"), true);
    EXPECT_THAT(log.Ran(), ElementsAre("now"));
    EXPECT_EQ(loop.PostedCount(), 0u);

    queue.QueueMainThreadAction(log.Action("later"), false);
    EXPECT_THAT(log.Ran(), ElementsAre("now"));  // never inside the caller's own call
    loop.Drain();
    EXPECT_THAT(log.Ran(), ElementsAre("now", "later"));
}

TEST(AsyncQueue, AnActionQueuedByAnActionRunsAfterTheWholeBatchInALaterDrain)
{
    GQLBManualRunLoop loop;
    QLBAsyncQueue queue;
    RunLog log;
    const auto first = log.Action("first");
    queue.QueueMainThreadAction(
        [&] {
            first();
            queue.QueueMainThreadAction(log.Action("queued by first"), false);
        },
        false);
    queue.QueueMainThreadAction(log.Action("second"), false);
    loop.Drain();
    EXPECT_THAT(log.Ran(), ElementsAre("first", "second", "queued by first"));
}

TEST(AsyncQueue, PerformActionsDrainsOnlyOnTheMainThread)
{
    GQLBManualRunLoop loop;
    QLBAsyncQueue queue;
    RunLog log;
    queue.QueueMainThreadAction(log.Action("a"), false);
    queue.QueueMainThreadAction(log.Action("b"), false);
    std::thread([&] { queue.PerformActions(); }).join();
    EXPECT_TRUE(log.Ran().empty());
    queue.PerformActions();  // without the loop turning
    EXPECT_THAT(log.Ran(), ElementsAre("a", "b"));
}

TEST(AsyncQueue, AThrowingActionIsTracedAndTheRestOfTheBatchStillRuns)
{
    GQLBManualRunLoop loop;
    QLBAsyncQueue queue;
    RunLog log;
    TraceCapture trace;
    queue.QueueMainThreadAction(log.Action("before"), false);
    queue.QueueMainThreadAction([] { throw std::runtime_error("boom"); }, false);
    queue.QueueMainThreadAction([] { throw 42; }, false);
    queue.QueueMainThreadAction(log.Action("after"), false);
    loop.RunPosted();
    EXPECT_THAT(log.Ran(), ElementsAre("before", "after"));
    EXPECT_EQ(trace.CountContaining(L"*** A main-thread action threw: boom"), 1u) << Narrow(trace.All());
    EXPECT_EQ(trace.CountContaining(L"*** A main-thread action threw"), 2u) << Narrow(trace.All());
}

TEST(AsyncQueue, ADrainThatMissesTheLockIsPlacedAgainSoNothingStalls)
{
    GraphoniTest::MutexRetryPauseScope noPause(&NoPause);
    GQLBManualRunLoop loop;
    QLBAsyncQueue queue;
    RunLog log;
    queue.QueueMainThreadAction(log.Action("a"), false);

    // Another thread holds the queue's lock while the drain runs.
    Latch holding, release;
    std::thread holder([&] {
        queue.GetLockedActions().Access([&](QLBAsyncQueue::ActionList&) {
            holding.Set();
            release.Wait();
        });
    });
    ASSERT_TRUE(holding.Wait());
    EXPECT_EQ(loop.RunPosted(), 1);  // the drain gives up
    EXPECT_TRUE(log.Ran().empty());
    EXPECT_EQ(loop.PostedCount(), 1u);  // and is placed again, with no further producer needed
    release.Set();
    holder.join();

    loop.Drain();
    EXPECT_THAT(log.Ran(), ElementsAre("a"));
}

TEST(AsyncQueue, ManyProducersWhileTheMainThreadDrainsEachActionRunsOnceInItsProducersOrder)
{
    constexpr int kProducers = 4, kActions = 500;
    GQLBManualRunLoop loop;
    QLBAsyncQueue queue;
    std::vector<std::vector<int>> seen(kProducers);  // touched on the main thread only
    std::atomic<int> ran{0};
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p)
        producers.emplace_back([&, p] {
            for (int i = 0; i < kActions; ++i)
                queue.QueueMainThreadAction(
                    [&, p, i] {
                        seen[p].push_back(i);
                        ++ran;
                    },
                    false);
        });
    // The main loop turns while the producers queue.
    const bool all = ThreadTest::Eventually([&] {
        loop.Drain();
        return ran.load() == kProducers * kActions;
    });
    for (auto& producer : producers)
        producer.join();
    loop.Drain();
    EXPECT_TRUE(all);
    for (int p = 0; p < kProducers; ++p)
    {
        ASSERT_EQ(seen[p].size(), static_cast<size_t>(kActions)) << p;
        for (int i = 0; i < kActions; ++i)
            ASSERT_EQ(seen[p][i], i) << p;
    }
}

TEST(AsyncQueue, TheSharedQueueIsMadeOnceForAllThreads)
{
    std::vector<QLBAsyncQueue*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] { seen[t] = QLBAsyncQueue::SharedQueue(); });
    for (auto& thread : threads)
        thread.join();
    for (QLBAsyncQueue* queue : seen)
        EXPECT_EQ(queue, QLBAsyncQueue::SharedQueue());
}
}  // namespace InAsyncQueueTest
