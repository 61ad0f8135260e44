#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "core/GQLBMutex.h"
#include "core/GQLBThread.h"
#include "fileio/GFileRef.h"
#include "objects/GMessenger.h"
#include "objects/SMessage.h"
#include "objects/tests/GStdObjectTestSupport.h"

using namespace ObjectTest;

namespace
{
constexpr auto kProbe = static_cast<GMsg::EMessage>(94);
constexpr auto kOther = static_cast<GMsg::EMessage>(95);

// A file reference that counts its destructions, to see owned data freed.
class CountedFileRef : public GFileRef
{
public:
    explicit CountedFileRef(int* count) : m_count(count) {}
    ~CountedFileRef() override { ++*m_count; }

private:
    int* m_count;
};

class PostedMessageTest : public ::testing::Test
{
protected:
    void SetUp() override { GMessenger::DeleteAllPendingMessages(); }
    void TearDown() override
    {
        GMessenger::SetDeliveringMessages(true);
        GMessenger::DeleteAllPendingMessages();
    }

    static std::vector<GMsg::EMessage> QueuedNumbers()
    {
        std::vector<GMsg::EMessage> numbers;
        for (const SMessage& record : GMessenger::GetPendingMessages())
            numbers.push_back(record.message);
        return numbers;
    }
    static std::vector<StdIDT> Receivers(const std::vector<SReceived>& heard)
    {
        std::vector<StdIDT> ids;
        for (const SReceived& r : heard)
            ids.push_back(r.receiver);
        return ids;
    }
};
}  // namespace

TEST_F(PostedMessageTest, ADefaultRecordIsEmptyAndCopiesShareTheData)
{
    const SMessage empty;
    EXPECT_EQ(empty.targetID, 0u);
    EXPECT_EQ(empty.message, GMsg::kNoMessage);
    EXPECT_EQ(empty.data, nullptr);
    EXPECT_FALSE(empty.ownsData);
    EXPECT_TRUE(empty.file.empty());
    EXPECT_TRUE(empty.function.empty());
    EXPECT_EQ(empty.line, 0);
    EXPECT_FALSE(empty.action);

    int count = 0;
    auto* ref = new CountedFileRef(&count);
    {
        SMessage owner(5, GMsg::kOpenDocument, ref, true);
        owner.file = "poster.cpp";
        SMessage copy(owner);
        SMessage assigned;
        assigned = owner;
        for (const SMessage* r : {&copy, &assigned})
        {
            EXPECT_EQ(r->data, ref);
            EXPECT_TRUE(r->ownsData);
            EXPECT_EQ(r->file, "poster.cpp");
        }
    }
    EXPECT_EQ(count, 0);  // records never free their data
    delete ref;
}

TEST_F(PostedMessageTest, PostingStampsThePosterUnlessTheRecordNamesOne)
{
    SMessage named(7, kProbe);
    named.file = "origin.cpp";
    named.function = "Origin";
    named.line = 12;
    GMessenger::PostAsyncMessage(named, "here.cpp", "Here", 99);
    GMessenger::PostAsyncMessage(8, kProbe, "here.cpp", "Here", 100);

    const std::list<SMessage> queued = GMessenger::GetPendingMessages();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued.front().file, "origin.cpp");
    EXPECT_EQ(queued.front().function, "Origin");
    EXPECT_EQ(queued.front().line, 12);
    EXPECT_EQ(queued.back().targetID, 8u);
    EXPECT_EQ(queued.back().file, "here.cpp");
    EXPECT_EQ(queued.back().function, "Here");
    EXPECT_EQ(queued.back().line, 100);
    EXPECT_EQ(queued.back().data, nullptr);
}

TEST_F(PostedMessageTest, DeliveryDispatchesInOrderAndFreesOwnedData)
{
    std::vector<SReceived> heard;
    Recorder first(kColumnType, nullptr, &heard);
    Recorder second(kColumnType, nullptr, &heard);
    int freed = 0;
    GMessenger::PostAsyncMessage(SMessage(second.GetID(), GMsg::kOpenDocument, new CountedFileRef(&freed), true),
                                 __FILE__, __func__, __LINE__);
    GMessenger::PostAsyncMessage(first.GetID(), kProbe, __FILE__, __func__, __LINE__);
    // A target that is gone gets nothing, but the data are still freed.
    GMessenger::PostAsyncMessage(SMessage(first.GetID() + 100000, GMsg::kOpenDocument, new CountedFileRef(&freed), true),
                                 __FILE__, __func__, __LINE__);

    GMessenger::DeliverAllPendingMessages();
    EXPECT_EQ(Receivers(heard), (std::vector<StdIDT>{second.GetID(), first.GetID()}));
    EXPECT_EQ(freed, 2);
    EXPECT_TRUE(GMessenger::GetPendingMessages().empty());
}

TEST_F(PostedMessageTest, AnActionRunsInsteadOfADispatchAndItsDataStayAlone)
{
    std::vector<SReceived> heard;
    Recorder target(kColumnType, nullptr, &heard);
    int runs = 0;
    int freed = 0;
    CountedFileRef kept(&freed);
    SMessage withAction = SMessage::MakeAction([&runs] { ++runs; });
    withAction.targetID = target.GetID();
    withAction.data = &kept;
    withAction.ownsData = true;
    EXPECT_EQ(GMessenger::DeliverPendingMessage(withAction), 0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(freed, 0);
    EXPECT_TRUE(heard.empty());

    // Without an action, 646 is dispatched like any other number.
    GMessenger::DeliverPendingMessage(SMessage(target.GetID(), GMsg::kRunFunction));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].message, GMsg::kRunFunction);

    // Two actions are never duplicates of each other.
    GMessenger::PostAsyncMessage(SMessage::MakeAction([&runs] { ++runs; }), __FILE__, __func__, __LINE__);
    GMessenger::PostAsyncMessage(SMessage::MakeAction([&runs] { ++runs; }), __FILE__, __func__, __LINE__);
    GMessenger::DeliverAllPendingMessages();
    EXPECT_EQ(runs, 3);
}

TEST_F(PostedMessageTest, TheSwitchHoldsMessagesBackAndTheLastCallWins)
{
    std::vector<SReceived> heard;
    Recorder target(kColumnType, nullptr, &heard);
    GMessenger::SetDeliveringMessages(false);
    GMessenger::SetDeliveringMessages(false);
    EXPECT_FALSE(GMessenger::IsDeliveringMessages());

    GMessenger::PostAsyncMessage(target.GetID(), kProbe, __FILE__, __func__, __LINE__);
    GMessenger::PostAsyncMessage(target.GetID(), kOther, __FILE__, __func__, __LINE__);
    GMessenger::DeliverAllPendingMessages();
    GMessenger::ClearPendingMessages();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(QueuedNumbers(), (std::vector<GMsg::EMessage>{kProbe, kOther}));

    GMessenger::SetDeliveringMessages(true);
    EXPECT_TRUE(GMessenger::IsDeliveringMessages());
    GMessenger::DeliverAllPendingMessages();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].message, kProbe);
    EXPECT_EQ(heard[1].message, kOther);
}

TEST_F(PostedMessageTest, AHandlerThatSwitchesDeliveryOffLeavesTheRestQueued)
{
    std::vector<SReceived> heard;
    Recorder target(kColumnType, nullptr, &heard);
    target.m_reaction = [](GMsg::EMessage message, void*) {
        if (message == kProbe)
            GMessenger::SetDeliveringMessages(false);
    };
    GMessenger::PostAsyncMessage(target.GetID(), kProbe, __FILE__, __func__, __LINE__);
    GMessenger::PostAsyncMessage(target.GetID(), kOther, __FILE__, __func__, __LINE__);
    GMessenger::DeliverAllPendingMessages();
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(QueuedNumbers(), (std::vector<GMsg::EMessage>{kOther}));
}

TEST_F(PostedMessageTest, ClearingDropsEverythingAndFreesOwnedData)
{
    int freed = 0;
    for (int i = 0; i < 3; ++i)
        GMessenger::PostAsyncMessage(SMessage(5, GMsg::kOpenDocument, new CountedFileRef(&freed), true), __FILE__,
                                     __func__, __LINE__);
    GMessenger::ClearPendingMessages();
    EXPECT_EQ(freed, 3);
    EXPECT_TRUE(GMessenger::GetPendingMessages().empty());
}

TEST_F(PostedMessageTest, PostingDropsLaterMessagesWithEqualContents)
{
    struct Case
    {
        const char* what;
        SMessage first;
        SMessage second;
        bool duplicate;
    };
    auto* sharedID = new StdIDT(42);
    const Case cases[] = {
        {"same number and target, no data", SMessage(5, kProbe), SMessage(5, kProbe), true},
        {"other target", SMessage(5, kProbe), SMessage(6, kProbe), false},
        {"data against none", SMessage(5, kProbe), SMessage(5, kProbe, sharedID), false},
        {"equal texts", SMessage(5, GMsg::kShowMessageBox, new cppstring(L"hi"), true),
         SMessage(5, GMsg::kShowMessageBox, new cppstring(L"hi"), true), true},
        {"different texts", SMessage(5, GMsg::kShowMessageBox, new cppstring(L"hi"), true),
         SMessage(5, GMsg::kShowMessageBox, new cppstring(L"ho"), true), false},
        {"equal ID pairs", SMessage(5, GMsg::kObjectIDChanged, new SStdIDPair(1, 2), true),
         SMessage(5, GMsg::kObjectIDChanged, new SStdIDPair(1, 2), true), true},
        {"pairs with other new IDs", SMessage(5, GMsg::kObjectIDChanged, new SStdIDPair(1, 2), true),
         SMessage(5, GMsg::kObjectIDChanged, new SStdIDPair(1, 3), true), false},
        {"deletions of equal IDs in separate records", SMessage(5, GMsg::kDeleteChildObject, new StdIDT(9), true),
         SMessage(5, GMsg::kDeleteChildObject, new StdIDT(9), true), false},
        {"the very same ID record", SMessage(5, GMsg::kDeleteChildObject, sharedID), SMessage(5, GMsg::kDeleteChildObject, sharedID, true),
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GMessenger::AreMessageContentsEqual(c.first, c.second), c.duplicate);
        GMessenger::PostAsyncMessage(c.first, __FILE__, __func__, __LINE__);
        GMessenger::PostAsyncMessage(c.second, __FILE__, __func__, __LINE__);
        const std::list<SMessage> queued = GMessenger::GetPendingMessages();
        ASSERT_EQ(queued.size(), c.duplicate ? 1u : 2u);
        EXPECT_EQ(queued.front().data, c.first.data);  // the first keeps its place
        if (c.first.data == c.second.data && c.first.data != nullptr)
        {
            EXPECT_TRUE(queued.front().ownsData);  // and takes the ownership over
        }
        GMessenger::DeleteAllPendingMessages();
    }
}

TEST_F(PostedMessageTest, FrontPostsGoBeforeEverythingQueued)
{
    GMessenger::PostAsyncMessage(5, kProbe, __FILE__, __func__, __LINE__);
    GMessenger::PostAsyncMessage(5, kOther, __FILE__, __func__, __LINE__);
    GMessenger::PostFrontAsyncMessage(5, kOther, __FILE__, __func__, __LINE__);
    EXPECT_EQ(QueuedNumbers(), (std::vector<GMsg::EMessage>{kOther, kProbe, kOther}));
    // The next ordinary post removes the later equal one.
    GMessenger::PostAsyncMessage(6, kProbe, __FILE__, __func__, __LINE__);
    EXPECT_EQ(QueuedNumbers(), (std::vector<GMsg::EMessage>{kOther, kProbe, kProbe}));
}

TEST_F(PostedMessageTest, HandlersThatKeepPostingCannotHoldAPassForEver)
{
    Recorder target(kColumnType, nullptr);
    int deliveries = 0;
    target.m_reaction = [&](GMsg::EMessage message, void* data) {
        if (message != kProbe)
            return;
        ++deliveries;
        delete static_cast<StdIDT*>(data);
        // A fresh ID record each time, so that no post is a duplicate of another.
        GMessenger::PostAsyncMessage(SMessage(target.GetID(), kProbe, new StdIDT(1), false), __FILE__, __func__,
                                     __LINE__);
    };
    for (int i = 0; i < 5; ++i)
        GMessenger::PostAsyncMessage(SMessage(target.GetID(), kProbe, new StdIDT(1), false), __FILE__, __func__,
                                     __LINE__);
    GMessenger::DeliverAllPendingMessages();
    EXPECT_EQ(deliveries, 105);
    EXPECT_EQ(GMessenger::GetPendingMessages().size(), 5u);
    target.m_reaction = nullptr;
    for (const SMessage& record : GMessenger::GetPendingMessages())
        delete static_cast<StdIDT*>(record.data);
}

TEST_F(PostedMessageTest, DeletePDataFreesByNumberAndClearsThePointer)
{
    int freed = 0;
    SMessage records[] = {
        SMessage(5, GMsg::kDeleteChildObject, new StdIDT(1), true),
        SMessage(5, GMsg::kDeleteObjects, new std::vector<StdIDT>{1, 2}, true),
        SMessage(5, GMsg::kShowMessageBox, new cppstring(L"text"), true),
        SMessage(5, GMsg::kActivateUIObject, new cppstring(L"text"), true),
        SMessage(5, GMsg::kObjectIDChanged, new SStdIDPair(1, 2), true),
        SMessage(5, GMsg::kOpenRemoteDocument, new CountedFileRef(&freed), true),
    };
    for (SMessage& record : records)
    {
        GMessenger::DeletePData(&record);
        EXPECT_EQ(record.data, nullptr);
    }
    EXPECT_EQ(freed, 1);

    // Data that the message does not own are left alone.
    CountedFileRef notOwned(&freed);
    SMessage borrowed(5, GMsg::kOpenDocument, &notOwned, false);
    GMessenger::DeletePData(&borrowed);
    EXPECT_EQ(borrowed.data, &notOwned);
    EXPECT_EQ(freed, 1);
}

namespace
{
// Lets the test see how often a poster retried the busy queue, without any clock.
std::mutex s_retryLock;
std::condition_variable s_retryChanged;
long s_retries = 0;

void CountRetry()
{
    std::lock_guard<std::mutex> hold(s_retryLock);
    ++s_retries;
    s_retryChanged.notify_all();
}
}  // namespace

TEST_F(PostedMessageTest, PostingWaitsForABusyQueueInsteadOfEndingTheProgram)
{
    TraceCapture trace;
    s_retries = 0;
    const GQLBThread::RetryPause previous = GQLBThread::OSSetMutexRetryPause(&CountRetry);

    ASSERT_TRUE(GMessenger::QueueMutex().Lock());
    std::thread poster([] { GMessenger::PostAsyncMessage(5, kProbe, __FILE__, "Poster", __LINE__); });
    {
        // The poster has given up its 2 s of tries (2001 pauses of its try-lock) and now waits.
        std::unique_lock<std::mutex> hold(s_retryLock);
        s_retryChanged.wait(hold, [] { return s_retries >= 2001; });
    }
    EXPECT_TRUE(GMessenger::GetPendingMessages().empty());
    GMessenger::QueueMutex().Unlock();
    poster.join();
    GQLBThread::OSSetMutexRetryPause(previous);

    EXPECT_EQ(QueuedNumbers(), (std::vector<GMsg::EMessage>{kProbe}));
    EXPECT_EQ(trace.CountContaining(L"Message queue busy"), 1u);
}
