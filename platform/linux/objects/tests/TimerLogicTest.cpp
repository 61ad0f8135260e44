#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "Hooks.h"
#include "core/MCBlockTimer.h"
#include "core/GQLBManualRunLoop.h"
#include "core/GQLBSimpleTimer.h"
#include "objects/GQLBTimer.h"
#include "core/GUtils.h"
#include "core/tests/ThreadTestSupport.h"
#include "objects/GStdObject.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTimerLogicTest
{
// The timers' logic on a manual main loop with a virtual clock: ticks happen at exact virtual
// times and the tests never wait.
namespace
{
// What a target received; kept outside the target so that calls after its deletion show.
struct Received
{
    int count = 0;
    GMsg::EMessage message{};
    void* data = nullptr;
    std::vector<std::int64_t> times;
};

class Target : public GStdObject
{
public:
    Target(Received& received, const GQLBManualRunLoop& loop)
        : GStdObject(static_cast<EStdObjectType>(kFirstDynamicIDType + 500), nullptr), m_received(received), m_loop(loop)
    {
    }
    long Message(GMsg::EMessage message, void* data) override
    {
        ++m_received.count;
        m_received.message = message;
        m_received.data = data;
        m_received.times.push_back(m_loop.Now());
        return 0;
    }

private:
    Received& m_received;
    const GQLBManualRunLoop& m_loop;
};

class Client : public GQLBSimpleTimerClient
{
public:
    explicit Client(const GQLBManualRunLoop& loop) : m_loop(loop) {}
    void TimerFired(GQLBSimpleTimer* timer, void* context) override
    {
        m_timer = timer;
        m_context = context;
        m_times.push_back(m_loop.Now());
    }
    const GQLBManualRunLoop& m_loop;
    GQLBSimpleTimer* m_timer = nullptr;
    void* m_context = nullptr;
    std::vector<std::int64_t> m_times;
};

const auto kMessage = static_cast<GMsg::EMessage>(307);

using Times = std::vector<std::int64_t>;
}  // namespace

TEST(MessageTimerLogic, TicksAtEachIntervalWithItsMessageUntilStopped)
{
    GQLBManualRunLoop loop;
    Received received;
    Target target(received, loop);
    GQLBTimer timer;
    timer.Initialize(500, &target, kMessage, nullptr);
    timer.StartTimer();
    loop.Advance(999);
    EXPECT_EQ(received.times, Times({500}));
    loop.Advance(1);
    EXPECT_EQ(received.times, Times({500, 1000}));
    EXPECT_EQ(received.message, kMessage);
    EXPECT_EQ(received.data, nullptr);

    timer.StopTimer();
    EXPECT_EQ(timer.GetTimerStatus(), GQLBTimer::kTimerStopped);
    EXPECT_EQ(loop.RunningTimerCount(), 0u);
    loop.Advance(5000);
    EXPECT_EQ(received.count, 2);

    // A stopped timer is reused: started again, it counts its interval from now.
    timer.StartTimer();
    loop.Advance(500);
    EXPECT_EQ(received.times, Times({500, 1000, 6500}));
}

TEST(MessageTimerLogic, StatusFollowsInitializeStartAndStopAndASecondStartMakesNoSecondTimer)
{
    GQLBManualRunLoop loop;
    Received received;
    Target target(received, loop);
    GQLBTimer timer;
    EXPECT_EQ(timer.GetTimerStatus(), GQLBTimer::kTimerNotInitialized);
    timer.StartTimer();
    timer.StopTimer();
    EXPECT_EQ(timer.GetTimerStatus(), GQLBTimer::kTimerNotInitialized);
    EXPECT_EQ(loop.RunningTimerCount(), 0u);

    timer.Initialize(10, &target, kMessage, nullptr);
    EXPECT_EQ(timer.GetTimerStatus(), GQLBTimer::kTimerStopped);
    timer.StartTimer();
    timer.StartTimer();
    EXPECT_EQ(timer.GetTimerStatus(), GQLBTimer::kTimerRunning);
    EXPECT_EQ(loop.RunningTimerCount(), 1u);
    loop.Advance(100);
    EXPECT_EQ(received.count, 10);
}

TEST(MessageTimerLogic, NewDataReachesTheFollowingTicks)
{
    GQLBManualRunLoop loop;
    Received received;
    Target target(received, loop);
    int first = 0, second = 0;
    GQLBTimer timer;
    timer.Initialize(10, &target, kMessage, &first);
    timer.StartTimer();
    loop.Advance(10);
    EXPECT_EQ(received.data, &first);
    timer.SetTimerParam(&second);
    loop.Advance(10);
    EXPECT_EQ(received.data, &second);
}

TEST(MessageTimerLogic, ATimerWhoseTargetIsGoneOrMissingTicksHarmlessly)
{
    GQLBManualRunLoop loop;
    Received received;
    auto target = std::make_unique<Target>(received, loop);
    GQLBTimer timer, noTarget;
    timer.Initialize(10, target.get(), kMessage, nullptr);
    noTarget.Initialize(10, nullptr, kMessage, nullptr);
    timer.StartTimer();
    noTarget.StartTimer();
    loop.Advance(20);
    EXPECT_EQ(received.count, 2);

    // The timer used to keep the deleted object's address and call it.
    target.reset();
    loop.Advance(100);
    EXPECT_EQ(received.count, 2);
    EXPECT_EQ(timer.GetTimerStatus(), GQLBTimer::kTimerRunning);
}

TEST(MessageTimerLogic, DestroyingARunningTimerStopsIt)
{
    GQLBManualRunLoop loop;
    Received received;
    Target target(received, loop);
    {
        GQLBTimer timer;
        timer.Initialize(10, &target, kMessage, nullptr);
        timer.StartTimer();
        EXPECT_EQ(loop.RunningTimerCount(), 1u);
    }
    EXPECT_EQ(loop.RunningTimerCount(), 0u);
    loop.Advance(100);
    EXPECT_EQ(received.count, 0);
}

TEST(SimpleTimerLogic, StartingARunningTimerKeepsItsFirstInterval)
{
    GQLBManualRunLoop loop;
    Client client(loop);
    int context = 0;
    GQLBSimpleTimer timer(&client, &context);
    timer.OSStart(100);
    timer.OSStart(10);
    loop.Advance(250);
    EXPECT_EQ(client.m_times, Times({100, 200}));
    EXPECT_EQ(client.m_timer, &timer);
    EXPECT_EQ(client.m_context, &context);
}

TEST(SimpleTimerLogic, TimersDueTogetherFireInTheOrderTheyWereStarted)
{
    GQLBManualRunLoop loop;
    std::vector<int> order;
    GQLBFunctionTimer a([&](GQLBFunctionTimer*) { order.push_back(1); });
    GQLBFunctionTimer b([&](GQLBFunctionTimer*) { order.push_back(2); });
    GQLBFunctionTimer c([&](GQLBFunctionTimer*) { order.push_back(3); });
    b.OSStart(20);
    a.OSStart(10);
    c.OSStart(20);
    loop.Advance(20);
    EXPECT_EQ(order, std::vector<int>({1, 2, 1, 3}));
}

TEST(SimpleTimerLogic, ATimerMayBeStartedOnAGivenLoop)
{
    GQLBManualRunLoop outer;
    GQLBManualRunLoop inner;  // now the loop in use
    Client client(outer);
    GQLBSimpleTimer timer(&client, nullptr);
    timer.OSStart(10, &outer);
    EXPECT_EQ(outer.RunningTimerCount(), 1u);
    EXPECT_EQ(inner.RunningTimerCount(), 0u);
    outer.Advance(10);
    EXPECT_EQ(client.m_times.size(), 1u);
    timer.OSStop();
    EXPECT_EQ(outer.RunningTimerCount(), 0u);
}

TEST(FunctionTimerLogic, OneShotRunsItsFunctionOnceAfterTheDelayAndFreesItsTimer)
{
    GQLBManualRunLoop loop;
    GQLBFunctionTimer::OneShot(100, nullptr);
    EXPECT_EQ(loop.RunningTimerCount(), 0u);

    Times calls;
    GQLBFunctionTimer::OneShot(100, [&] { calls.push_back(loop.Now()); });
    EXPECT_EQ(loop.RunningTimerCount(), 1u);
    loop.Advance(99);
    EXPECT_TRUE(calls.empty());
    loop.Advance(1);
    EXPECT_EQ(calls, Times({100}));
    EXPECT_EQ(loop.RunningTimerCount(), 0u);
    loop.Advance(1000);
    EXPECT_EQ(calls.size(), 1u);
}

TEST(FunctionTimerLogic, AFunctionMayStopAndDeleteItsOwnTimer)
{
    GQLBManualRunLoop loop;
    int calls = 0;
    auto* timer = new GQLBFunctionTimer([&](GQLBFunctionTimer* self) {
        if (++calls == 3)
            delete self;
    });
    timer->OSStart(5);
    loop.Advance(100);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(loop.RunningTimerCount(), 0u);
}

TEST(BlockTimerLogic, ANonRepeatingTimerInvokedAtOnceRunsItsBlockNowAndOnceMore)
{
    GQLBManualRunLoop loop;
    Times calls;
    std::weak_ptr<MCBlockTimer> weak;
    {
        auto timer = MCBlockTimer::scheduledTimerWithTimeInterval(1.0, false, true, [&](MCBlockTimer* t) {
            calls.push_back(loop.Now());
            EXPECT_DOUBLE_EQ(t->timeInterval(), 1.0);
        });
        weak = timer;
        EXPECT_EQ(calls, Times({0}));
        EXPECT_TRUE(timer->isValid());
    }
    EXPECT_FALSE(weak.expired());  // the loop keeps a scheduled timer
    loop.Advance(1000);
    EXPECT_EQ(calls, Times({0, 1000}));
    EXPECT_TRUE(weak.expired());  // and lets it go after its one tick
    loop.Advance(5000);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(loop.RunningTimerCount(), 0u);
}

TEST(BlockTimerLogic, ARepeatingTimerRunsUntilItsBlockInvalidatesIt)
{
    GQLBManualRunLoop loop;
    Times calls;
    auto timer = MCBlockTimer::scheduledTimerWithTimeInterval(0.25, true, [&](MCBlockTimer* t) {
        calls.push_back(loop.Now());
        if (calls.size() == 3)
            t->invalidate();
    });
    EXPECT_TRUE(calls.empty());
    loop.Advance(2000);
    EXPECT_EQ(calls, Times({250, 500, 750}));
    EXPECT_FALSE(timer->isValid());
    EXPECT_EQ(loop.RunningTimerCount(), 0u);
}

TEST(ManualRunLoop, RunUntilMovesTheClockToEachTickUntilTheConditionHolds)
{
    GQLBManualRunLoop loop;
    int ticks = 0;
    GQLBFunctionTimer timer([&](GQLBFunctionTimer*) { ++ticks; });
    timer.OSStart(30);
    EXPECT_TRUE(loop.RunUntil([&] { return ticks == 4; }, 1000));
    EXPECT_EQ(loop.Now(), 120);
    EXPECT_FALSE(loop.RunUntil([] { return false; }, 50));
    EXPECT_EQ(loop.Now(), 170);
}

// A worker thread has no loop: starting a timer there is a programming error, reported as a
// failed assertion that ends the program.
TEST(TimerDeathTest, StartingATimerOnAWorkerThreadIsAFailedAssertion)
{
    EXPECT_EXIT(
        {
            GraphoniTest::AlertResponderScope responder([](const GUtils::SAlertRequest&) { return 0; });
            std::thread([] {
                GQLBSimpleTimer timer(nullptr, nullptr);
                timer.OSStart(10);
            }).detach();
            GQLBRunLoop::Main().RunUntil([] { return false; }, ThreadTest::kDeadlineMs);
        },
        ::testing::ExitedWithCode(1), "Timers run on the main thread only");
}
}  // namespace InTimerLogicTest
