#include <QDialog>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/GQLBRunLoop.h"
#include "core/GQLBSimpleTimer.h"
#include "objects/GMsg.h"
#include "objects/GQLBTimer.h"
#include "objects/GStdObject.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTimerTest
{
namespace
{
// The longest any test waits for a condition; reaching it means the test failed.
constexpr int kDeadlineMs = 10000;

// Runs the event loop until done() holds or the deadline passes; true when done() held.
bool RunLoopUntil(const std::function<bool()>& done)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(0);
    QTimer::singleShot(kDeadlineMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

class CountingClient : public GQLBSimpleTimerClient
{
public:
    void TimerFired(GQLBSimpleTimer* timer, void* context) override
    {
        ++m_count;
        m_lastTimer = timer;
        m_lastContext = context;
        if (m_onFire)
            m_onFire(m_count);
    }

    int m_count = 0;
    GQLBSimpleTimer* m_lastTimer = nullptr;
    void* m_lastContext = nullptr;
    std::function<void(int)> m_onFire;
};

class CountingObject : public GStdObject
{
public:
    CountingObject() : GStdObject(static_cast<EStdObjectType>(kFirstDynamicIDType + 500), nullptr) {}

    long Message(GMsg::EMessage message, void* data) override
    {
        ++m_count;
        m_lastMessage = message;
        m_lastData = data;
        if (m_onMessage)
            m_onMessage(m_count);
        return 0;
    }

    int m_count = 0;
    GMsg::EMessage m_lastMessage{};
    void* m_lastData = nullptr;
    std::function<void(int)> m_onMessage;
};
}  // namespace

TEST(SimpleTimer, FiresRepeatedlyWithItselfAndTheContext)
{
    CountingClient client;
    int context = 0;
    GQLBSimpleTimer timer(&client, &context);
    EXPECT_FALSE(timer.IsRunning());
    timer.OSStart(1);
    EXPECT_TRUE(timer.IsRunning());
    ASSERT_TRUE(RunLoopUntil([&] { return client.m_count >= 3; }));
    EXPECT_EQ(client.m_lastTimer, &timer);
    EXPECT_EQ(client.m_lastContext, &context);
    timer.OSStop();
    EXPECT_FALSE(timer.IsRunning());
    timer.OSStop();  // harmless when stopped
}

TEST(SimpleTimer, WithoutAClientAFiringDoesNothing)
{
    GQLBSimpleTimer timer(nullptr, nullptr);
    timer.SimpleTimerFired();

    CountingClient reference;
    GQLBSimpleTimer referenceTimer(&reference, nullptr);
    timer.OSStart(1);
    referenceTimer.OSStart(1);
    EXPECT_TRUE(RunLoopUntil([&] { return reference.m_count >= 3; }));
}

TEST(SimpleTimer, StoppedOrDeletedTimersNeverReachTheirClients)
{
    CountingClient stoppedClient, deletedClient, restartedClient, reference;
    GQLBSimpleTimer stopped(&stoppedClient, nullptr);
    auto deleted = std::make_unique<GQLBSimpleTimer>(&deletedClient, nullptr);
    GQLBSimpleTimer restarted(&restartedClient, nullptr);
    GQLBSimpleTimer referenceTimer(&reference, nullptr);

    stopped.OSStart(1);
    deleted->OSStart(1);
    restarted.OSStart(1);
    restarted.OSStart(1);  // already running: no second platform timer
    referenceTimer.OSStart(1);
    stopped.OSStop();
    deleted.reset();
    restarted.OSStop();  // one stop ends it: had a second timer been made, it would still fire

    ASSERT_TRUE(RunLoopUntil([&] { return reference.m_count >= 5; }));
    EXPECT_EQ(stoppedClient.m_count, 0);
    EXPECT_EQ(deletedClient.m_count, 0);
    EXPECT_EQ(restartedClient.m_count, 0);
}

TEST(SimpleTimer, AClientMayStopAndRestartItsTimerFromTheCallback)
{
    CountingClient client;
    GQLBSimpleTimer timer(&client, nullptr);
    client.m_onFire = [&](int n) {
        timer.OSStop();
        if (n < 3)
            timer.OSStart(1);
    };
    timer.OSStart(1);
    ASSERT_TRUE(RunLoopUntil([&] { return client.m_count >= 3; }));
    EXPECT_FALSE(timer.IsRunning());

    CountingClient reference;
    GQLBSimpleTimer referenceTimer(&reference, nullptr);
    referenceTimer.OSStart(1);
    ASSERT_TRUE(RunLoopUntil([&] { return reference.m_count >= 5; }));
    EXPECT_EQ(client.m_count, 3);
}

TEST(FunctionTimer, AFunctionMayDeleteItsOwnTimer)
{
    int calls = 0;
    auto* timer = new GQLBFunctionTimer([&](GQLBFunctionTimer* self) {
        ++calls;
        self->OSStop();
        delete self;
    });
    timer->OSStart(1);

    CountingClient reference;
    GQLBSimpleTimer referenceTimer(&reference, nullptr);
    referenceTimer.OSStart(1);
    ASSERT_TRUE(RunLoopUntil([&] { return calls == 1 && reference.m_count >= 5; }));
    EXPECT_EQ(calls, 1);
}

TEST(SimpleTimer, KeepsFiringWhileAModalDialogRuns)
{
    QDialog dialog;
    dialog.setModal(true);
    CountingClient client;
    client.m_onFire = [&](int n) {
        if (n == 3)
            dialog.accept();
    };
    GQLBSimpleTimer timer(&client, nullptr);
    timer.OSStart(1);
    QTimer::singleShot(kDeadlineMs, &dialog, &QDialog::reject);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_GE(client.m_count, 3);
}

TEST(MessageTimer, StatusFollowsInitializeStartAndStop)
{
    CountingObject target;
    GQLBTimer timer;
    EXPECT_EQ(timer.GetTimerStatus(), GQLBTimer::kTimerNotInitialized);
    timer.StartTimer();  // not initialised: nothing happens
    EXPECT_EQ(timer.GetTimerStatus(), GQLBTimer::kTimerNotInitialized);
    timer.StopTimer();
    EXPECT_EQ(timer.GetTimerStatus(), GQLBTimer::kTimerNotInitialized);

    timer.Initialize(1, &target, GMsg::kDebugTrace, nullptr);
    EXPECT_EQ(timer.GetTimerStatus(), GQLBTimer::kTimerStopped);
    timer.StopTimer();
    EXPECT_EQ(timer.GetTimerStatus(), GQLBTimer::kTimerStopped);
    timer.StartTimer();
    EXPECT_EQ(timer.GetTimerStatus(), GQLBTimer::kTimerRunning);
    timer.StartTimer();  // already running: no second platform timer
    EXPECT_EQ(timer.GetTimerStatus(), GQLBTimer::kTimerRunning);
    timer.StopTimer();
    EXPECT_EQ(timer.GetTimerStatus(), GQLBTimer::kTimerStopped);

    // Had the second start made another platform timer, it would still be firing.
    CountingClient reference;
    GQLBSimpleTimer referenceTimer(&reference, nullptr);
    referenceTimer.OSStart(1);
    ASSERT_TRUE(RunLoopUntil([&] { return reference.m_count >= 5; }));
    EXPECT_EQ(target.m_count, 0);
}

TEST(MessageTimer, SendsItsMessageAndDataToTheTargetEvenUnderAModalDialog)
{
    CountingObject target;
    int data = 0, otherData = 0;
    GQLBTimer timer;
    timer.Initialize(1, &target, GMsg::kDebugTrace, &data);
    timer.StartTimer();
    ASSERT_TRUE(RunLoopUntil([&] { return target.m_count >= 2; }));
    EXPECT_EQ(target.m_lastMessage, GMsg::kDebugTrace);
    EXPECT_EQ(target.m_lastData, &data);

    timer.SetTimerParam(&otherData);
    QDialog dialog;
    dialog.setModal(true);
    const int before = target.m_count;
    target.m_onMessage = [&](int n) {
        if (n >= before + 3)
            dialog.accept();
    };
    QTimer::singleShot(kDeadlineMs, &dialog, &QDialog::reject);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(target.m_lastData, &otherData);
    target.m_onMessage = nullptr;
    timer.StopTimer();
}

TEST(MessageTimer, ATimerWithoutATargetTicksHarmlessly)
{
    GQLBTimer timer;
    timer.Initialize(1, nullptr, GMsg::kDebugTrace, nullptr);
    timer.StartTimer();
    CountingClient reference;
    GQLBSimpleTimer referenceTimer(&reference, nullptr);
    referenceTimer.OSStart(1);
    EXPECT_TRUE(RunLoopUntil([&] { return reference.m_count >= 3; }));
    // Destroying a running timer stops it.
}

TEST(MessageTimer, TicksNeverReachATargetDeletedWhileTheTimerRuns)
{
    int deletedCalls = 0;
    auto target = std::make_unique<CountingObject>();
    target->m_onMessage = [&](int) { ++deletedCalls; };
    GQLBTimer timer;
    timer.Initialize(1, target.get(), GMsg::kDebugTrace, nullptr);
    timer.StartTimer();
    ASSERT_TRUE(RunLoopUntil([&] { return deletedCalls >= 2; }));
    target.reset();
    const int before = deletedCalls;

    CountingClient reference;
    GQLBSimpleTimer referenceTimer(&reference, nullptr);
    referenceTimer.OSStart(1);
    ASSERT_TRUE(RunLoopUntil([&] { return reference.m_count >= 5; }));
    EXPECT_EQ(deletedCalls, before);
    EXPECT_EQ(timer.GetTimerStatus(), GQLBTimer::kTimerRunning);
}

TEST(FunctionTimer, OneShotRunsOnceOnTheMainLoop)
{
    int calls = 0;
    GQLBFunctionTimer::OneShot(1, [&] { ++calls; });
    EXPECT_EQ(calls, 0);  // never inside the call
    ASSERT_TRUE(GQLBRunLoop::Main().RunUntil([&] { return calls == 1; }, kDeadlineMs));

    CountingClient reference;
    GQLBSimpleTimer referenceTimer(&reference, nullptr);
    referenceTimer.OSStart(1);
    ASSERT_TRUE(RunLoopUntil([&] { return reference.m_count >= 5; }));
    EXPECT_EQ(calls, 1);
}
}  // namespace InTimerTest
