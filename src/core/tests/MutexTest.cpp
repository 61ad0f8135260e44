#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "Hooks.h"
#include "core/GQLBMutex.h"
#include "core/GQLBThread.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InMutexTest
{
namespace
{
// Counts the pauses of OSTryLockMutex instead of sleeping; each pause follows one failed try.
std::atomic<int> s_pauses{0};
std::function<void(int)> s_onPause;  // set by a test to act at a given pause

void CountingPause()
{
    const int n = ++s_pauses;
    if (s_onPause)
        s_onPause(n);
}

class MutexTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_pauses = 0;
        s_onPause = nullptr;
    }
    void TearDown() override { s_onPause = nullptr; }

private:
    GraphoniTest::MutexRetryPauseScope m_pause{&CountingPause};
};

// Another thread that takes a lock and holds it until told to let go.
class Holder
{
public:
    explicit Holder(std::function<void()> lock, std::function<void()> unlock)
    {
        m_thread = std::thread([this, lock, unlock] {
            lock();
            Set(m_held, true);
            Wait(m_release);
            unlock();
            Set(m_released, true);
            Wait(m_finish);
        });
        Wait(m_held);
    }
    ~Holder()
    {
        Release();
        Set(m_finish, true);
        m_thread.join();
    }
    // Returns once the holder has unlocked.
    void Release()
    {
        Set(m_release, true);
        Wait(m_released);
    }

private:
    void Set(bool& flag, bool value)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            flag = value;
        }
        m_changed.notify_all();
    }
    void Wait(bool& flag)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return flag; });
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false, m_release = false, m_released = false, m_finish = false;
    std::thread m_thread;
};
}  // namespace

TEST_F(MutexTest, TryLockMakesLimitPlusOneTriesOnAMutexHeldElsewhere)
{
    void* mutex = GQLBThread::OSCreateMutex(L"test");
    ASSERT_NE(mutex, nullptr);
    {
        Holder holder([&] { GQLBThread::OSLockMutex(mutex); }, [&] { GQLBThread::OSUnlockMutex(mutex); });
        struct Case
        {
            long limit;
            int tries;
        };
        for (const Case c : {Case{0, 1}, Case{-5, 1}, Case{10, 11}, Case{1, 2}})
        {
            s_pauses = 0;
            EXPECT_FALSE(GQLBThread::OSTryLockMutex(mutex, c.limit)) << c.limit;
            EXPECT_EQ(s_pauses.load(), c.tries) << "limit " << c.limit;  // a pause after every failed try
        }
    }
    GQLBThread::OSDestroyMutex(mutex);
    EXPECT_EQ(mutex, nullptr);
}

TEST_F(MutexTest, TryLockSucceedsOnTheTryAfterTheHolderLetsGo)
{
    GQLBMutex mutex(L"mutex");
    Holder holder([&] { mutex.Lock(); }, [&] { mutex.Unlock(); });
    s_onPause = [&](int n) {
        if (n == 3)
            holder.Release();
    };
    EXPECT_TRUE(mutex.TryLock(100));
    EXPECT_EQ(s_pauses.load(), 3);
    mutex.Unlock();
}

TEST_F(MutexTest, TryLockOnAFreeMutexOrOneAlreadyHeldTakesOneTry)
{
    GQLBMutex mutex(L"mutex");
    EXPECT_TRUE(mutex.TryLock(-5));
    EXPECT_TRUE(mutex.TryLock(0));  // recursive: the holder gets it again at once
    EXPECT_EQ(s_pauses.load(), 0);
    EXPECT_TRUE(mutex.Unlock());
    EXPECT_TRUE(mutex.Unlock());
}

TEST_F(MutexTest, ARecursiveHolderMustUnlockAsOftenAsItLocked)
{
    GQLBMutex mutex(L"mutex");
    std::atomic<bool> otherGotIt{true};
    auto otherTries = [&] {
        std::thread t([&] {
            otherGotIt = mutex.TryLock(0);
            if (otherGotIt)
                mutex.Unlock();
        });
        t.join();
        return otherGotIt.load();
    };

    ASSERT_TRUE(mutex.Lock());
    ASSERT_TRUE(mutex.Lock());
    EXPECT_FALSE(otherTries());
    mutex.Unlock();
    EXPECT_FALSE(otherTries());  // still held once
    mutex.Unlock();
    EXPECT_TRUE(otherTries());
}

TEST_F(MutexTest, DestroyingANullHandleDoesNothing)
{
    void* none = nullptr;
    GQLBThread::OSDestroyMutex(none);
    GQLBThread::OSDestroyMutex(&none);
    GQLBThread::OSDestroyMutex(static_cast<void**>(nullptr));
    EXPECT_EQ(none, nullptr);

    void* mutex = GQLBThread::OSCreateMutex(cppstring());
    GQLBThread::OSDestroyMutex(&mutex);
    EXPECT_EQ(mutex, nullptr);
}

TEST_F(MutexTest, LockKeepsConcurrentUpdatesWhole)
{
    GQLBMutex mutex(L"mutex");
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i)
            {
                ASSERT_TRUE(mutex.Lock());
                ++counter;
                mutex.Unlock();
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(counter, 4 * 20000);
}
}  // namespace InMutexTest
