#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "core/GQLBSemaphore.h"
#include "core/GQLBThread.h"
#include "core/tests/ThreadTestSupport.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InSemaphoreTest
{
using ThreadTest::Latch;

TEST(Semaphore, PostsWithNobodyWaitingAreCountedAndEachLetsOneWaitThrough)
{
    GQLBSemaphore semaphore;
    ASSERT_NE(semaphore.GetHandle(), 0u);
    EXPECT_FALSE(semaphore.TryWait());  // starts at 0
    semaphore.Post();
    semaphore.Post();
    semaphore.Wait();
    semaphore.Wait();
    EXPECT_FALSE(semaphore.TryWait());  // a third wait would block
}

TEST(Semaphore, APostReleasesAThreadBlockedInWait)
{
    GQLBSemaphore semaphore;
    Latch waiting, passed;
    std::thread waiter([&] {
        waiting.Set();
        semaphore.Wait();
        passed.Set();
    });
    ASSERT_TRUE(waiting.Wait());
    EXPECT_FALSE(passed.IsSet());  // nothing has been posted, so it cannot have passed
    semaphore.Post();
    EXPECT_TRUE(passed.Wait());
    waiter.join();
    EXPECT_FALSE(semaphore.TryWait());  // the one post was taken by the waiter
}

TEST(Semaphore, HandlesAreDistinctAndADestroyedOrMissingOneFails)
{
    std::set<unsigned> handles;
    for (int i = 0; i < 5; ++i)
    {
        const unsigned handle = GQLBThread::OSCreateSemaphore();
        ASSERT_NE(handle, 0u);
        EXPECT_TRUE(handles.insert(handle).second);
    }
    const unsigned gone = *handles.begin();
    for (unsigned handle : handles)
        GQLBThread::OSDestroySemaphore(handle);
    for (unsigned handle : {gone, 0u})
    {
        EXPECT_FALSE(GQLBThread::OSSemPost(handle));
        EXPECT_FALSE(GQLBThread::OSSemWait(handle));
        EXPECT_FALSE(GQLBThread::OSSemTryWait(handle));
    }
    GQLBThread::OSDestroySemaphore(0);  // harmless
}

TEST(Semaphore, EveryPostFromManyThreadsLetsExactlyOneWaitThrough)
{
    constexpr int kThreads = 4, kPosts = 2000;
    GQLBSemaphore semaphore;
    std::atomic<int> taken{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back([&] {
            for (int i = 0; i < kPosts; ++i)
                semaphore.Post();
        });
        threads.emplace_back([&] {
            for (int i = 0; i < kPosts; ++i)
            {
                semaphore.Wait();
                ++taken;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(taken.load(), kThreads * kPosts);
    EXPECT_FALSE(semaphore.TryWait());
}
}  // namespace InSemaphoreTest
