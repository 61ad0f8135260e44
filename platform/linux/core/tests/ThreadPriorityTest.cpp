#include <gtest/gtest.h>

#include <algorithm>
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
// privilege). The cases start from the level the test run was started at (`nice` lowers it) and
// only lower a thread from there.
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

EThreadPriority Level(int level) { return static_cast<EThreadPriority>(level); }

class ThreadPriorityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(::getrlimit(RLIMIT_NICE, &m_niceLimit), 0);
        m_startNice = OwnNice();
        m_startLevel = GQLBThread::OSPriorityForNiceValue(m_startNice);
        if (m_startNice > GQLBThread::OSNiceValueForPriority(kThreadPriorityLowest))
            GTEST_SKIP() << "started at niceness " << m_startNice << ", below the lowest level: every level would raise it";
        rlimit none = m_niceLimit;
        none.rlim_cur = 0;
        ASSERT_EQ(::setrlimit(RLIMIT_NICE, &none), 0);
    }
    void TearDown() override { ::setrlimit(RLIMIT_NICE, &m_niceLimit); }

    // The niceness and level the test run started at: every level at or below it can be set.
    int m_startNice = 0;
    int m_startLevel = kThreadPriorityHighest;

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

// At the system's default priority a thread reads as level 4.
TEST_F(ThreadPriorityTest, AThreadReadsAsTheLevelOfItsNicenessAndReadsBackEveryLevelItSetsBelow)
{
    const int start = m_startLevel;
    OnFreshThread([start] {
        EXPECT_EQ(GQLBThread::OSGetCurrentThreadPriority(), start);
        // Downwards only: going back up would take a privilege.
        for (int level = start; level >= 0; --level)
        {
            GQLBThread::OSSetCurrentThreadPriority(Level(level));
            EXPECT_EQ(GQLBThread::OSGetCurrentThreadPriority(), level);
            EXPECT_EQ(OwnNice(), GQLBThread::OSNiceValueForPriority(Level(level)));
        }
    });
    EXPECT_EQ(OwnNice(), m_startNice);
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
    const EThreadPriority startLevel = Level(std::max(m_startLevel - 2, 0));  // medium from the default
    LevelProbe probe;
    GQLBThread worker(&LevelProbe::Body, nullptr, nullptr, nullptr, nullptr, &probe, nullptr, false);
    ASSERT_TRUE(worker.OSStartThread(startLevel));
    ASSERT_TRUE(probe.ran.Wait());
    EXPECT_EQ(probe.seen.load(), startLevel);
    EXPECT_EQ(worker.OSGetPriority(), startLevel);

    worker.OSSetPriority(kThreadPriorityLowest);
    EXPECT_EQ(worker.OSGetPriority(), kThreadPriorityLowest);
    EXPECT_TRUE(Eventually([&] { return probe.seen.load() == kThreadPriorityLowest; }));
    worker.OSStopThread();
    EXPECT_EQ(worker.OSGetPriority(), kThreadPriorityLow);  // no thread held any more
    EXPECT_EQ(OwnNice(), m_startNice);                      // the owner's own level is untouched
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

// From the default: a thread at level 1 under a mutex of level 4.
TEST_F(ThreadPriorityTest, APriorityMutexLiftsItsHolderAndGivesTheOldLevelBack)
{
    if (m_startLevel < 1)
        GTEST_SKIP() << "no level below the starting one to lift a thread from";
    const EThreadPriority top = Level(m_startLevel);
    const EThreadPriority below = Level(std::max(m_startLevel - 3, 0));
    const bool canRaise = CanRaisePriority();
    for (bool dropped : {false, true})
    {
        TraceCapture log;
        OnFreshThread([&] {
            GQLBThread::OSSetCurrentThreadPriority(below);
            if (dropped)
                DropPriorityPrivilege();
            const int whileHeld = (canRaise && !dropped) ? top : below;
            GPriorityMutex mutex(top, L"ring buffer");
            for (int round = 0; round < 3; ++round)
            {
                EThreadPriority previous = kThreadPriorityHighest;
                ASSERT_TRUE(mutex.TryLockMutex(0, &previous));
                EXPECT_EQ(previous, below);
                EXPECT_EQ(GQLBThread::OSGetCurrentThreadPriority(), whileHeld) << "dropped " << dropped;
                EXPECT_TRUE(mutex.UnlockMutex(previous));
                EXPECT_EQ(GQLBThread::OSGetCurrentThreadPriority(), below);
            }
        });
        // A thread asking again and again for a refused level is traced once.
        EXPECT_EQ(log.CountContaining(L"Could not set thread priority"), (canRaise && !dropped) ? 0u : 1u) << Narrow(log.All());
    }
}

TEST_F(ThreadPriorityTest, AMissedPriorityMutexGivesTheOldLevelBackAtOnce)
{
    if (m_startLevel < 1)
        GTEST_SKIP() << "no level below the starting one to lift a thread from";
    const EThreadPriority below = Level(std::max(m_startLevel - 3, 0));
    GraphoniTest::MutexRetryPauseScope noPause([] {});
    // At this thread's own level, so that holding it leaves this thread as it is.
    GPriorityMutex mutex(Level(m_startLevel), L"ring buffer");
    EThreadPriority ownerLevel = kThreadPriorityLowest;
    ASSERT_TRUE(mutex.TryLockMutex(0, &ownerLevel));  // held by this thread
    OnFreshThread([&] {
        GQLBThread::OSSetCurrentThreadPriority(below);
        EThreadPriority previous = kThreadPriorityHighest;
        EXPECT_FALSE(mutex.TryLockMutex(5, &previous));
        EXPECT_EQ(previous, below);
        EXPECT_EQ(GQLBThread::OSGetCurrentThreadPriority(), below);
    });
    EXPECT_TRUE(mutex.UnlockMutex(ownerLevel));
    EXPECT_EQ(OwnNice(), m_startNice);
}

// From the default: a thread at level 3 under a mutex of level 2.
TEST_F(ThreadPriorityTest, AThreadAlreadyAboveAMutexLevelKeepsItsLevel)
{
    if (m_startLevel < 2)
        GTEST_SKIP() << "fewer than two levels below the starting one";
    const EThreadPriority high = Level(m_startLevel - 1);
    const EThreadPriority low = Level(m_startLevel - 2);
    OnFreshThread([&] {
        GQLBThread::OSSetCurrentThreadPriority(high);
        GPriorityMutex mutex(low, L"low");
        EThreadPriority previous = kThreadPriorityLowest;
        ASSERT_TRUE(mutex.TryLockMutex(0, &previous));
        EXPECT_EQ(previous, high);
        EXPECT_EQ(GQLBThread::OSGetCurrentThreadPriority(), high);
        EXPECT_TRUE(mutex.UnlockMutex(previous));
        EXPECT_EQ(GQLBThread::OSGetCurrentThreadPriority(), high);
    });
}
}  // namespace InThreadPriorityTest
