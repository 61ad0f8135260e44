#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <thread>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "core/GPriorityMutex.h"
#include "core/GQLBThread.h"
#include "Hooks.h"
#include "core/tests/ThreadTestSupport.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InThreadPriorityTest
{
using ThreadTest::Eventually;
using ThreadTest::Latch;
using GraphoniTest::TraceCapture;
using ThreadTest::Narrow;

// Levels are niceness values of the calling thread. Each case runs on a thread of its own, so
// the test binary's main thread keeps its priority (lowering it could not be undone without a
// privilege).
namespace
{
int OwnNice()
{
    errno = 0;
    return ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
}

void OnFreshThread(const std::function<void()>& work) { std::thread(work).join(); }

// Takes the calling thread's right to raise priorities (root has it) and keeps the process's
// soft niceness limit at none, so that raising a level is refused here as it is for an
// ordinary user. Capabilities belong to the thread: other threads keep theirs.
void DropPriorityPrivilege()
{
    struct CapHeader
    {
        std::uint32_t version;
        int pid;
    } header{0x20080522u /* version 3 */, 0};
    struct CapData
    {
        std::uint32_t effective, permitted, inheritable;
    } data[2] = {};
    constexpr int kCapSysNice = 23;
    ASSERT_EQ(::syscall(SYS_capget, &header, data), 0);
    data[0].effective &= ~(1u << kCapSysNice);
    ASSERT_EQ(::syscall(SYS_capset, &header, data), 0);
}

// Whether this process may raise a thread's priority: tried on a thread that is then thrown away.
bool CanRaisePriority()
{
    bool raised = false;
    OnFreshThread([&] {
        const int base = OwnNice();
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), base + 5);
        raised = ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), base) == 0;
    });
    return raised;
}

class ThreadPriorityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(OwnNice(), 0) << "the thread tests expect to run at the system's default priority";
        ASSERT_EQ(::getrlimit(RLIMIT_NICE, &m_niceLimit), 0);
        rlimit none = m_niceLimit;
        none.rlim_cur = 0;
        ASSERT_EQ(::setrlimit(RLIMIT_NICE, &none), 0);
    }
    void TearDown() override { ::setrlimit(RLIMIT_NICE, &m_niceLimit); }

private:
    rlimit m_niceLimit{};
};
}  // namespace

TEST(ThreadPriorityMapping, LevelsAreNicenessStepsBelowTheDefaultAndReadBackToTheLowerLevel)
{
    const int niceOfLevel[] = {12, 9, 6, 3, 0};
    for (int level = 0; level <= 4; ++level)
    {
        EXPECT_EQ(GQLBThread::OSNiceValueForPriority(static_cast<EThreadPriority>(level)), niceOfLevel[level]);
        EXPECT_EQ(GQLBThread::OSPriorityForNiceValue(niceOfLevel[level]), level);
    }
    struct Case
    {
        int nice;
        int level;
    };
    for (const Case c : {Case{-20, 4}, Case{-1, 4}, Case{1, 3}, Case{2, 3}, Case{4, 2}, Case{8, 1}, Case{10, 0},
                         Case{13, 0}, Case{19, 0}})
        EXPECT_EQ(GQLBThread::OSPriorityForNiceValue(c.nice), c.level) << "nice " << c.nice;
}

TEST_F(ThreadPriorityTest, AThreadAtTheDefaultPriorityReadsAsLevel4AndReadsBackEveryLevelItSets)
{
    OnFreshThread([] {
        EXPECT_EQ(GQLBThread::OSGetCurrentThreadPriority(), kThreadPriorityHighest);
        // Downwards only: going back up would take a privilege.
        for (int level = 4; level >= 0; --level)
        {
            GQLBThread::OSSetCurrentThreadPriority(static_cast<EThreadPriority>(level));
            EXPECT_EQ(GQLBThread::OSGetCurrentThreadPriority(), level);
            EXPECT_EQ(OwnNice(), GQLBThread::OSNiceValueForPriority(static_cast<EThreadPriority>(level)));
        }
    });
    EXPECT_EQ(OwnNice(), 0);
}

namespace
{
struct LevelProbe
{
    std::atomic<int> seen{-1};
    Latch ran;
    static long Body(void* p)
    {
        auto& probe = *static_cast<LevelProbe*>(p);
        probe.seen = GQLBThread::OSGetCurrentThreadPriority();
        probe.ran.Set();
        return 0;
    }
};
}  // namespace

TEST_F(ThreadPriorityTest, AWorkerRunsAtItsStartLevelAndItsOwnerCanLowerIt)
{
    GraphoniTest::PassPauseScope pause([](GQLBThread&) { std::this_thread::yield(); });
    LevelProbe probe;
    GQLBThread worker(&LevelProbe::Body, nullptr, nullptr, nullptr, nullptr, &probe, nullptr, false);
    ASSERT_TRUE(worker.OSStartThread(kThreadPriorityMedium));
    ASSERT_TRUE(probe.ran.Wait());
    EXPECT_EQ(probe.seen.load(), kThreadPriorityMedium);
    EXPECT_EQ(worker.OSGetPriority(), kThreadPriorityMedium);

    worker.OSSetPriority(kThreadPriorityLowest);
    EXPECT_EQ(worker.OSGetPriority(), kThreadPriorityLowest);
    EXPECT_TRUE(Eventually([&] { return probe.seen.load() == kThreadPriorityLowest; }));
    worker.OSStopThread();
    EXPECT_EQ(worker.OSGetPriority(), kThreadPriorityLow);  // no thread held any more
    EXPECT_EQ(OwnNice(), 0);                                // the owner's own level is untouched
}

TEST_F(ThreadPriorityTest, ARefusedLevelIsTracedAndTheWorkerRunsAnyway)
{
    TraceCapture log;
    OnFreshThread([] {
        GQLBThread::OSSetCurrentThreadPriority(kThreadPriorityLowest);
        DropPriorityPrivilege();
        LevelProbe probe;
        GQLBThread worker(&LevelProbe::Body, nullptr, nullptr, nullptr, nullptr, &probe, nullptr, true);
        // Used to answer "not started" while the thread ran on, unstoppable.
        ASSERT_TRUE(worker.OSStartThread(kThreadPriorityHighest));
        ASSERT_TRUE(probe.ran.Wait());
        EXPECT_EQ(probe.seen.load(), kThreadPriorityLowest);  // the level it inherited
        worker.OSStopThread();
        EXPECT_FALSE(worker.IsThreadAlive());
    });
    EXPECT_EQ(log.CountContaining(L"*** Could not set thread priority, result 0xd!"), 1u) << Narrow(log.All());  // EACCES
}

TEST_F(ThreadPriorityTest, APriorityMutexLiftsItsHolderAndGivesTheOldLevelBack)
{
    const bool canRaise = CanRaisePriority();
    for (bool dropped : {false, true})
    {
        TraceCapture log;
        OnFreshThread([&] {
            GQLBThread::OSSetCurrentThreadPriority(kThreadPriorityLow);
            if (dropped)
                DropPriorityPrivilege();
            const int whileHeld = (canRaise && !dropped) ? kThreadPriorityHighest : kThreadPriorityLow;
            GPriorityMutex mutex(kThreadPriorityHighest, L"ring buffer");
            for (int round = 0; round < 3; ++round)
            {
                EThreadPriority previous = kThreadPriorityHighest;
                ASSERT_TRUE(mutex.TryLockMutex(0, &previous));
                EXPECT_EQ(previous, kThreadPriorityLow);
                EXPECT_EQ(GQLBThread::OSGetCurrentThreadPriority(), whileHeld) << "dropped " << dropped;
                EXPECT_TRUE(mutex.UnlockMutex(previous));
                EXPECT_EQ(GQLBThread::OSGetCurrentThreadPriority(), kThreadPriorityLow);
            }
        });
        // A thread asking again and again for a refused level is traced once.
        EXPECT_EQ(log.CountContaining(L"Could not set thread priority"), (canRaise && !dropped) ? 0u : 1u) << Narrow(log.All());
    }
}

TEST_F(ThreadPriorityTest, AMissedPriorityMutexGivesTheOldLevelBackAtOnce)
{
    GraphoniTest::MutexRetryPauseScope noPause([] {});
    GPriorityMutex mutex(kThreadPriorityHighest, L"ring buffer");
    EThreadPriority ownerLevel = kThreadPriorityLowest;
    ASSERT_TRUE(mutex.TryLockMutex(0, &ownerLevel));  // held by this thread
    OnFreshThread([&] {
        GQLBThread::OSSetCurrentThreadPriority(kThreadPriorityLow);
        EThreadPriority previous = kThreadPriorityHighest;
        EXPECT_FALSE(mutex.TryLockMutex(5, &previous));
        EXPECT_EQ(previous, kThreadPriorityLow);
        EXPECT_EQ(GQLBThread::OSGetCurrentThreadPriority(), kThreadPriorityLow);
    });
    EXPECT_TRUE(mutex.UnlockMutex(ownerLevel));
}

TEST_F(ThreadPriorityTest, AThreadAlreadyAboveAMutexLevelKeepsItsLevel)
{
    OnFreshThread([] {
        GQLBThread::OSSetCurrentThreadPriority(kThreadPriorityHigh);
        GPriorityMutex mutex(kThreadPriorityMedium, L"low");
        EThreadPriority previous = kThreadPriorityLowest;
        ASSERT_TRUE(mutex.TryLockMutex(0, &previous));
        EXPECT_EQ(previous, kThreadPriorityHigh);
        EXPECT_EQ(GQLBThread::OSGetCurrentThreadPriority(), kThreadPriorityHigh);
        EXPECT_TRUE(mutex.UnlockMutex(previous));
        EXPECT_EQ(GQLBThread::OSGetCurrentThreadPriority(), kThreadPriorityHigh);
    });
}
}  // namespace InThreadPriorityTest
