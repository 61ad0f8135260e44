// Keeping the computer awake and hearing sleep and wake, against a mocked systemd-logind.

#include <gtest/gtest.h>

#include <QObject>

#include <algorithm>
#include <utility>

#include "LogindMock.h"
#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "app/LogindSleepMonitor.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InLogindSleepMonitorTest
{
namespace
{
using GraphoniTest::LogindMock;
using GraphoniTest::WaitForEvents;

int CountLocks(const LogindMock& logind, const char* what, const char* mode)
{
    const auto locks = logind.Inhibitors();
    return static_cast<int>(std::count(locks.begin(), locks.end(),
                                       std::make_pair(QString::fromLatin1(what), QString::fromLatin1(mode))));
}

class LogindSleep : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_logind.Ready()) << "dbus-daemon and python3-dbusmock must be installed (scripts/install-deps)";
        while (!m_brain->IsSleepOK())
            m_brain->RestoreSleep();
        m_brain->SetAppSleeping(false);
    }
    // The lock count once logind has seen a dropped lock go (it hears of it asynchronously).
    bool LocksBecome(const char* what, const char* mode, int count)
    {
        return WaitForEvents([&] { return CountLocks(m_logind, what, mode) == count; });
    }

    GraphoniTest::BrainScope m_brain;
    LogindMock m_logind;
};

TEST_F(LogindSleep, IdleInhibitorIsHeldExactlyWhileTheCounterIsAboveZero)
{
    LogindSleepMonitor monitor(m_logind.Bus());
    monitor.updateKeepAwakeFromBrain();
    EXPECT_FALSE(monitor.isKeepingAwake());
    EXPECT_EQ(CountLocks(m_logind, "idle", "block"), 0);

    m_brain->PreventSleep();
    m_brain->PreventSleep();
    monitor.updateKeepAwakeFromBrain();
    monitor.updateKeepAwakeFromBrain();
    EXPECT_TRUE(monitor.isKeepingAwake());
    EXPECT_EQ(CountLocks(m_logind, "idle", "block"), 1) << "one lock, however often the tick asks";

    m_brain->RestoreSleep();
    monitor.updateKeepAwakeFromBrain();
    EXPECT_EQ(CountLocks(m_logind, "idle", "block"), 1);

    m_brain->RestoreSleep();
    monitor.updateKeepAwakeFromBrain();
    EXPECT_FALSE(monitor.isKeepingAwake());
    EXPECT_TRUE(LocksBecome("idle", "block", 0));
}

TEST_F(LogindSleep, SleepAndWakeNoticesReachTheBrainAndTheDelayLockFollows)
{
    LogindSleepMonitor monitor(m_logind.Bus());
    EXPECT_TRUE(monitor.isDelayingSleep());
    EXPECT_EQ(CountLocks(m_logind, "sleep", "delay"), 1);
    bool sleepingWhenDelayWasHeld = false;
    QObject::connect(&monitor, &LogindSleepMonitor::systemWillSleep, [&] {
        m_brain->HandleSleepDemand();
        sleepingWhenDelayWasHeld = monitor.isDelayingSleep();
    });
    QObject::connect(&monitor, &LogindSleepMonitor::systemDidWake, [&] { m_brain->HandleWakeup(); });

    ASSERT_TRUE(m_logind.EmitPrepareForSleep(true));
    ASSERT_TRUE(WaitForEvents([&] { return m_brain->IsAppSleeping(); }));
    EXPECT_TRUE(sleepingWhenDelayWasHeld) << "the brain finished before the system was let go";
    EXPECT_FALSE(monitor.isDelayingSleep());
    EXPECT_TRUE(LocksBecome("sleep", "delay", 0));

    ASSERT_TRUE(m_logind.EmitPrepareForSleep(false));
    ASSERT_TRUE(WaitForEvents([&] { return !m_brain->IsAppSleeping(); }));
    EXPECT_TRUE(monitor.isDelayingSleep());
    EXPECT_EQ(CountLocks(m_logind, "sleep", "delay"), 1) << "ready for the next sleep";
}

TEST(LogindSleepWithoutLogind, NothingIsHeldAndNothingFails)
{
    GraphoniTest::BrainScope brain;
    LogindSleepMonitor monitor(QDBusConnection(QStringLiteral("no-such-connection")));
    monitor.setKeepAwake(true);
    EXPECT_FALSE(monitor.isKeepingAwake());
    EXPECT_FALSE(monitor.isDelayingSleep());
    monitor.setKeepAwake(false);
}
}  // namespace
}  // namespace InLogindSleepMonitorTest
