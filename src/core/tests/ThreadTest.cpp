#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Hooks.h"
#include "core/GQLBRunLoop.h"
#include "core/GQLBThread.h"
#include "core/GSimpleThread.h"
#include "core/GUtils.h"
#include "core/tests/ThreadTestSupport.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InThreadTest
{
using ThreadTest::Eventually;
using ThreadTest::Latch;
using GraphoniTest::TraceCapture;
using ThreadTest::Narrow;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace
{
// What a worker's callbacks do and what they saw. The body's answers come from a script; past
// its end the body answers 0.
struct Script
{
    GQLBThread* thread = nullptr;
    std::vector<long> answers;
    bool throwInBody = false;
    bool lockWaitsForEndRequest = false;
    std::function<void(Script&)> onBody;  // runs inside the body on the worker thread

    std::mutex mutex;
    std::vector<std::string> events;
    std::atomic<int> bodyCalls{0};
    Latch thirdBody;
    Latch unlocked;

    void Record(const std::string& event)
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(event);
    }
    std::vector<std::string> Events()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }
};

long Body(void* p)
{
    auto& s = *static_cast<Script*>(p);
    s.Record("body");
    const int call = ++s.bodyCalls;
    if (call == 3)
        s.thirdBody.Set();
    if (s.onBody)
        s.onBody(s);
    if (s.throwInBody)
        throw std::runtime_error("boom");
    return call <= static_cast<int>(s.answers.size()) ? s.answers[call - 1] : 0;
}
long Stop(void* p)
{
    static_cast<Script*>(p)->Record("stop");
    return 0;
}
long Start(void* p)
{
    static_cast<Script*>(p)->Record("start");
    return 0;
}
long Lock(void* p)
{
    auto& s = *static_cast<Script*>(p);
    s.Record("lock");
    if (s.lockWaitsForEndRequest)
    {
        EXPECT_TRUE(Eventually([&] { return s.thread->IsKillThread(); }));
    }
    return 1;
}
long Unlock(void* p)
{
    auto& s = *static_cast<Script*>(p);
    s.Record("unlock");
    s.unlocked.Set();
    return 1;
}

// Counts the pauses between passes instead of waiting 30 ms.
std::atomic<int> s_pauses{0};
void CountingPause(GQLBThread&) { ++s_pauses; }

class ThreadTest : public ::testing::Test
{
protected:
    void SetUp() override { s_pauses = 0; }

    // A worker with every callback, the body given or none.
    static std::unique_ptr<GQLBThread> MakeWorker(Script& script, bool oneShot, bool withBody = true)
    {
        auto worker = std::make_unique<GQLBThread>(withBody ? &Body : nullptr, &Stop, &Start, &Lock, &Unlock,
                                                   &script, nullptr, oneShot);
        script.thread = worker.get();
        return worker;
    }

private:
    GraphoniTest::PassPauseScope m_pause{&CountingPause};
};
}  // namespace

TEST_F(ThreadTest, AOneShotWorkerServesPendingRequestsRunsItsBodyOnceAndEndsByItself)
{
    Script script;
    auto worker = MakeWorker(script, true);
    EXPECT_TRUE(worker->IsThreadAlive());  // alive from construction
    worker->SetStop(true);
    worker->SetStart(true);
    ASSERT_TRUE(worker->OSStartThread(kThreadPriorityLow));
    EXPECT_TRUE(worker->HasThreadHandle());

    EXPECT_TRUE(Eventually([&] { return !worker->IsThreadAlive(); }));
    EXPECT_THAT(script.Events(), ElementsAre("lock", "stop", "start", "body", "unlock"));
    EXPECT_FALSE(worker->IsStop());
    EXPECT_FALSE(worker->IsStart());
    EXPECT_EQ(s_pauses.load(), 0);
    worker->OSStopThread();
    EXPECT_FALSE(worker->HasThreadHandle());
}

TEST_F(ThreadTest, ALoopingWorkerRunsUntilStoppedAndStopWaitsForTheLoopToEnd)
{
    Script script;
    auto worker = MakeWorker(script, false);
    ASSERT_TRUE(worker->OSStartThread(kThreadPriorityLow));
    ASSERT_TRUE(script.thirdBody.Wait());
    worker->OSStopThread();

    // Everything the loop did is finished once the stop returns.
    EXPECT_FALSE(worker->IsThreadAlive());
    EXPECT_FALSE(worker->HasThreadHandle());
    EXPECT_TRUE(worker->IsKillThread());
    const auto events = script.Events();
    ASSERT_GE(events.size(), 5u);
    EXPECT_EQ(events.front(), "lock");
    EXPECT_EQ(events.back(), "unlock");
    EXPECT_EQ(static_cast<int>(events.size()), script.bodyCalls.load() + 2);
    EXPECT_TRUE(script.unlocked.IsSet());
}

TEST_F(ThreadTest, ABodyAnsweringMinusOneOnItsThirdPassEndsTheLoopAfterTwoPauses)
{
    TraceCapture log;
    Script script;
    // Only the low 32 bits count: the first answer reads as 0, the third as -1.
    script.answers = {0x100000000L, 0, 0xFFFFFFFFL};
    auto worker = MakeWorker(script, false);
    ASSERT_TRUE(worker->OSStartThread(kThreadPriorityLow));
    ASSERT_TRUE(script.unlocked.Wait());
    ASSERT_TRUE(Eventually([&] { return !worker->IsThreadAlive(); }));
    worker->OSStopThread();

    EXPECT_EQ(script.bodyCalls.load(), 3);
    EXPECT_EQ(s_pauses.load(), 2);
    EXPECT_EQ(log.CountContaining(L"*** GQLBThread::Main() exited with status -1"), 1u) << Narrow(log.All());
}

TEST_F(ThreadTest, StopAndStartRequestsSetDuringAPassAreServedStopFirstBeforeTheNextPass)
{
    Script script;
    script.onBody = [](Script& s) {
        if (s.bodyCalls.load() == 1)
        {
            s.thread->SetStop(true);
            s.thread->SetStart(true);
        }
    };
    script.answers = {0, -1};
    auto worker = MakeWorker(script, false);
    ASSERT_TRUE(worker->OSStartThread(kThreadPriorityLow));
    ASSERT_TRUE(script.unlocked.Wait());
    worker->OSStopThread();

    EXPECT_THAT(script.Events(), ElementsAre("lock", "body", "stop", "start", "body", "unlock"));
    EXPECT_FALSE(worker->IsStop());
    EXPECT_FALSE(worker->IsStart());
}

TEST_F(ThreadTest, AWorkerWithoutABodyOnlyLocksAndUnlocks)
{
    for (bool oneShot : {false, true})
    {
        Script script;
        auto worker = MakeWorker(script, oneShot, false);
        ASSERT_TRUE(worker->OSStartThread(kThreadPriorityLow));
        ASSERT_TRUE(script.unlocked.Wait());
        worker->OSStopThread();
        EXPECT_THAT(script.Events(), ElementsAre("lock", "unlock")) << "one-shot " << oneShot;
        EXPECT_FALSE(worker->IsThreadAlive());
    }
}

TEST_F(ThreadTest, AWorkerStoppedBeforeItsFirstPassNeverRunsItsBody)
{
    TraceCapture log;
    Script script;
    script.lockWaitsForEndRequest = true;
    auto worker = MakeWorker(script, false);
    ASSERT_TRUE(worker->OSStartThread(kThreadPriorityLow));
    worker->OSStopThread();
    EXPECT_THAT(script.Events(), ElementsAre("lock", "unlock"));
    EXPECT_EQ(log.CountContaining(L"exited with status"), 0u);  // Main answered 0
}

TEST_F(ThreadTest, MainAnswersTheLastBodyResultAndZeroWithoutAWorker)
{
    EXPECT_EQ(GQLBThread::Main(nullptr), 0);

    Script script;
    script.answers = {7};
    auto oneShot = MakeWorker(script, true);
    EXPECT_EQ(GQLBThread::Main(oneShot.get()), 7);  // run on this thread
    EXPECT_FALSE(oneShot->IsThreadAlive());
    EXPECT_THAT(script.Events(), ElementsAre("lock", "body", "unlock"));
}

TEST_F(ThreadTest, AThrowingBodyEndsTheWorkerReleasesItsLockAndStopReturns)
{
    TraceCapture log;
    Script script;
    script.throwInBody = true;
    auto worker = MakeWorker(script, false);
    ASSERT_TRUE(worker->OSStartThread(kThreadPriorityLow));
    ASSERT_TRUE(script.unlocked.Wait());
    EXPECT_TRUE(Eventually([&] { return !worker->IsThreadAlive(); }));
    worker->OSStopThread();  // used to wait forever for a flag nobody cleared
    EXPECT_FALSE(worker->HasThreadHandle());
    EXPECT_THAT(script.Events(), ElementsAre("lock", "body", "unlock"));
    EXPECT_EQ(log.CountContaining(L"*** Worker thread ended by an exception: boom"), 1u) << Narrow(log.All());
}

TEST_F(ThreadTest, StoppingOrPrioritisingAWorkerThatWasNeverStartedDoesNothing)
{
    Script script;
    auto worker = MakeWorker(script, false);
    worker->OSStopThread();
    EXPECT_FALSE(worker->IsKillThread());
    EXPECT_TRUE(worker->IsThreadAlive());
    worker->OSSetPriority(kThreadPriorityHighest);
    EXPECT_EQ(worker->OSGetPriority(), kThreadPriorityLow);
    EXPECT_TRUE(script.Events().empty());
}

TEST_F(ThreadTest, AWorkerStartsOnceAndDeletingItStopsItFirst)
{
    Script script;
    auto worker = MakeWorker(script, false);
    ASSERT_TRUE(worker->OSStartThread(kThreadPriorityLow));
    EXPECT_FALSE(worker->OSStartThread(kThreadPriorityLow));  // a second thread would be lost
    ASSERT_TRUE(script.thirdBody.Wait());
    worker.reset();  // waits for the loop rather than leaving it running on freed memory
    EXPECT_TRUE(script.unlocked.IsSet());
    EXPECT_EQ(script.Events().back(), "unlock");
}

TEST_F(ThreadTest, AWorkerMayAskItsOwnLoopToEnd)
{
    Script script;
    script.onBody = [](Script& s) {
        if (s.bodyCalls.load() == 2)
            s.thread->OSStopThread();  // cannot wait for itself: the loop ends after this pass
    };
    auto worker = MakeWorker(script, false);
    ASSERT_TRUE(worker->OSStartThread(kThreadPriorityLow));
    ASSERT_TRUE(script.unlocked.Wait());
    EXPECT_TRUE(Eventually([&] { return !worker->IsThreadAlive(); }));
    EXPECT_EQ(script.bodyCalls.load(), 2);
    EXPECT_TRUE(worker->IsKillThread());
    EXPECT_TRUE(worker->HasThreadHandle());  // the owner still stops it
    worker->OSStopThread();
    EXPECT_FALSE(worker->HasThreadHandle());
}

namespace
{
class CountingSimpleThread : public GSimpleThread
{
public:
    ~CountingSimpleThread() override { Stop(); }
    void ThreadEntry() override
    {
        if (++m_passes == 3)
            m_thirdPass.Set();
    }
    std::atomic<int> m_passes{0};
    Latch m_thirdPass;
};
}  // namespace

TEST_F(ThreadTest, ASimpleThreadCallsItsEntryOnEveryPassUntilStopped)
{
    CountingSimpleThread thread;
    EXPECT_EQ(thread.GetThreadParam(), static_cast<void*>(&thread));
    EXPECT_FALSE(thread.IsOneShot());
    thread.Start();
    ASSERT_TRUE(thread.m_thirdPass.Wait());
    thread.Stop();
    const int passes = thread.m_passes.load();
    EXPECT_GE(passes, 3);
    EXPECT_FALSE(thread.IsThreadAlive());
    EXPECT_EQ(MainThreadFunction(nullptr), 0);
}

TEST_F(ThreadTest, ASimpleThreadWithoutItsOwnEntryTracesOnEveryPass)
{
    TraceCapture log;
    GSimpleThread thread;
    thread.Start();
    ASSERT_TRUE(Eventually([&] { return log.CountContaining(L"*** default ThreadEntry() called. Please override this method. Thanks.") >= 3; }));
    thread.Stop();
}

// A failing lock or unlock callback is a failed assertion, which ends the program: each case
// runs in a child process whose main loop turns so that the report can be shown.
TEST(ThreadDeathTest, AFailingLockOrUnlockCallbackIsAFailedAssertionFromMain)
{
    struct Case
    {
        const char* name;
        GQLBThreadFunction lock;
        GQLBThreadFunction unlock;
        const char* expected;
    };
    static std::atomic<bool> s_bodyRan{false};
    const Case cases[] = {
        {"lock", [](void*) -> long { return 0; }, [](void*) -> long { return 1; }, "worker's lock callback failed.*BODY=0"},
        {"unlock", [](void*) -> long { return 1; }, [](void*) -> long { return 0; }, "worker's unlock callback failed.*BODY=1"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EXIT(
            {
                GraphoniTest::AlertResponderScope responder([](const GUtils::SAlertRequest&) {
                    std::fprintf(stderr, "BODY=%d\n", s_bodyRan.load());
                    return 0;
                });
                GQLBThread worker([](void*) -> long {
                    s_bodyRan = true;
                    return 0;
                }, nullptr, nullptr, c.lock, c.unlock, nullptr, nullptr, true);
                worker.OSStartThread(kThreadPriorityLow);
                GQLBRunLoop::Main().RunUntil([] { return false; }, ::ThreadTest::kDeadlineMs);
                std::fprintf(stderr, "NOT ENDED body=%d\n", s_bodyRan.load());
                worker.OSStopThread();
            },
            ::testing::ExitedWithCode(1),
            ::testing::AllOf(HasSubstr("Source file: GQLBThread.cpp\nFunction: Main-Line"),
                             ::testing::ContainsRegex(c.expected), ::testing::Not(HasSubstr("NOT ENDED"))))
            << c.name;
    }
}
}  // namespace InThreadTest
