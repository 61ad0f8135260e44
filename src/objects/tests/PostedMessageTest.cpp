#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Hooks.h"
#include "MessageHooks.h"
#include "core/GQLBMutex.h"
#include "core/GQLBThread.h"
#include "fileio/GFileRef.h"
#include "objects/GMessenger.h"
#include "objects/SMessage.h"
#include "objects/tests/GStdObjectTestSupport.h"
#include "objects/GMsg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPostedMessageTest
{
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

// Owned data of any kind that count their destructions.
struct Counted
{
    explicit Counted(int* count) : m_count(count) {}
    ~Counted() { ++*m_count; }
    int* m_count;
};

class PostedMessageTest : public ::testing::Test
{
protected:
    void SetUp() override { GMessenger::DeleteAllPendingMessages(); }
    void TearDown() override { GMessenger::DeleteAllPendingMessages(); }

    GraphoniTest::MessageDeliveryScope m_delivery{true};  // tests may hold messages back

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

    // Without an action, GMsg::kRunFunction is dispatched like any other number.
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

namespace
{
int s_ownedFreed = 0;

template <typename T>
void CountingDelete(void* data)
{
    ++s_ownedFreed;
    delete static_cast<T*>(data);
}

// A record owning data of the table's kind, freed through a counting deleter.
template <typename T>
SMessage Owning(StdIDT target, GMsg::EMessage number, T* data)
{
    SMessage record(target, number, data, true);
    record.deleter = &CountingDelete<T>;
    return record;
}
}  // namespace

TEST_F(PostedMessageTest, PostingDropsLaterMessagesWithEqualContents)
{
    struct Case
    {
        const char* what;
        SMessage first;
        SMessage second;
        bool duplicate;
        int owned;  // distinct pieces of owned data in the two records
    };
    auto* sharedID = new StdIDT(42);
    int local = 0;
    int otherLocal = 0;
    const Case cases[] = {
        {"same number and target, no data", SMessage(5, kProbe), SMessage(5, kProbe), true, 0},
        {"other target", SMessage(5, kProbe), SMessage(6, kProbe), false, 0},
        {"other number", SMessage(5, kProbe), SMessage(5, kOther), false, 0},
        {"data against none", SMessage(5, kProbe), SMessage(5, kProbe, &local), false, 0},
        {"text against none", Owning(5, GMsg::kShowMessageBox, new cppstring(L"hi")),
         SMessage(5, GMsg::kShowMessageBox), false, 1},
        {"equal texts", Owning(5, GMsg::kShowMessageBox, new cppstring(L"hi")),
         Owning(5, GMsg::kShowMessageBox, new cppstring(L"hi")), true, 2},
        {"different texts", Owning(5, GMsg::kShowMessageBox, new cppstring(L"hi")),
         Owning(5, GMsg::kShowMessageBox, new cppstring(L"hi ")), false, 2},
        {"equal ID pairs", Owning(5, GMsg::kReplaceBroadcaster, new SStdIDPair(1, 2)),
         Owning(5, GMsg::kReplaceBroadcaster, new SStdIDPair(1, 2)), true, 2},
        {"pairs with other new IDs", Owning(5, GMsg::kReplaceBroadcaster, new SStdIDPair(1, 2)),
         Owning(5, GMsg::kReplaceBroadcaster, new SStdIDPair(1, 3)), false, 2},
        {"deletions of equal IDs in separate records", Owning(5, GMsg::kDeleteObject, new StdIDT(9)),
         Owning(5, GMsg::kDeleteObject, new StdIDT(9)), false, 2},
        {"the very same ID record", SMessage(5, GMsg::kDeleteObject, sharedID),
         Owning(5, GMsg::kDeleteObject, sharedID), true, 1},
        {"one unnamed record", SMessage(5, static_cast<GMsg::EMessage>(531), &local),
         SMessage(5, static_cast<GMsg::EMessage>(531), &local), true, 0},
        {"two closed-helper records", SMessage(5, GMsg::kHelperObjectClosed, &local),
         SMessage(5, GMsg::kHelperObjectClosed, &otherLocal), false, 0},
        {"the same data of a number compared by nothing", SMessage(5, kProbe, &local), SMessage(5, kProbe, &local),
         false, 0},
        {"two ID vectors", Owning(5, GMsg::kDeleteObjects, new std::vector<StdIDT>{1}),
         Owning(5, GMsg::kDeleteObjects, new std::vector<StdIDT>{1}), false, 2},
        {"two data-less runs of a function", SMessage(5, GMsg::kRunFunction), SMessage(5, GMsg::kRunFunction), false,
         0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        s_ownedFreed = 0;
        EXPECT_EQ(GMessenger::AreMessageContentsEqual(c.first, c.second), c.duplicate);
        EXPECT_EQ(GMessenger::AreMessageContentsEqual(c.second, c.first), c.duplicate);
        GMessenger::PostAsyncMessage(c.first, __FILE__, __func__, __LINE__);
        GMessenger::PostAsyncMessage(c.second, __FILE__, __func__, __LINE__);
        const std::list<SMessage> queued = GMessenger::GetPendingMessages();
        ASSERT_EQ(queued.size(), c.duplicate ? 1u : 2u);
        EXPECT_EQ(queued.front().data, c.first.data);  // the first keeps its place
        // A dropped duplicate's own data go at once; data it shares with the first stay.
        const bool sharesData = c.first.data == c.second.data;
        EXPECT_EQ(s_ownedFreed, c.duplicate && c.second.ownsData && !sharesData ? 1 : 0);
        if (c.duplicate && sharesData && c.second.ownsData)
        {
            EXPECT_TRUE(queued.front().ownsData);  // the kept message becomes the owner
        }
        GMessenger::DeleteAllPendingMessages();
        EXPECT_EQ(s_ownedFreed, c.owned);  // every piece exactly once
    }

    // However often a data-less message is posted, one waits.
    for (int i = 0; i < 3; ++i)
        GMessenger::PostAsyncMessage(5, kProbe, __FILE__, __func__, __LINE__);
    EXPECT_EQ(QueuedNumbers(), (std::vector<GMsg::EMessage>{kProbe}));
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

TEST_F(PostedMessageTest, APassRemovesDuplicatesBehindAFrontPostAndDeliversItFirst)
{
    std::vector<SReceived> heard;
    Recorder target(kColumnType, nullptr, &heard);
    GMessenger::PostAsyncMessage(target.GetID(), kProbe, __FILE__, __func__, __LINE__);
    GMessenger::PostAsyncMessage(target.GetID(), kOther, __FILE__, __func__, __LINE__);
    GMessenger::PostFrontAsyncMessage(target.GetID(), kOther, __FILE__, __func__, __LINE__);
    GMessenger::DeliverAllPendingMessages();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].message, kOther);
    EXPECT_EQ(heard[1].message, kProbe);
}

TEST_F(PostedMessageTest, HandlersThatKeepPostingCannotHoldAPassForEver)
{
    Recorder target(kColumnType, nullptr);
    int deliveries = 0;
    int freed = 0;
    // Owned data keep each post apart: no duplicate, no run of repeats.
    auto post = [&] {
        GMessenger::PostAsyncMessage(SMessage::WithOwnedData(target.GetID(), kProbe, std::make_unique<Counted>(&freed)),
                                     __FILE__, __func__, __LINE__);
    };
    target.m_reaction = [&](GMsg::EMessage message, void*) {
        if (message != kProbe)
            return;
        ++deliveries;
        post();
    };
    for (int i = 0; i < 5; ++i)
        post();
    GMessenger::DeliverAllPendingMessages();
    EXPECT_EQ(deliveries, 105);
    EXPECT_EQ(freed, 105);
    EXPECT_EQ(GMessenger::GetPendingMessages().size(), 5u);
    target.m_reaction = nullptr;
    GMessenger::DeleteAllPendingMessages();
    EXPECT_EQ(freed, 110);
}

TEST_F(PostedMessageTest, AdjacentRepeatsWithoutOwnedDataAreDeliveredOnce)
{
    std::vector<SReceived> heard;
    Recorder target(kColumnType, nullptr, &heard);
    Recorder other(kColumnType, nullptr, &heard);
    int a = 0;
    int b = 0;
    int c = 0;
    int freed = 0;
    // Different data pointers: not duplicates, so all stay queued until the pass.
    GMessenger::PostAsyncMessage(SMessage(target.GetID(), kProbe, &a), __FILE__, __func__, __LINE__);
    GMessenger::PostAsyncMessage(SMessage(target.GetID(), kProbe, &b), __FILE__, __func__, __LINE__);
    GMessenger::PostAsyncMessage(SMessage(target.GetID(), kProbe, &c), __FILE__, __func__, __LINE__);
    GMessenger::PostAsyncMessage(SMessage(other.GetID(), kProbe, &a), __FILE__, __func__, __LINE__);
    // A repeat that owns its data is delivered on its own.
    GMessenger::PostAsyncMessage(SMessage::WithOwnedData(other.GetID(), kProbe, std::make_unique<Counted>(&freed)),
                                 __FILE__, __func__, __LINE__);
    // Actions are never collapsed.
    int runs = 0;
    GMessenger::PostAsyncMessage(SMessage::MakeAction([&runs] { ++runs; }), __FILE__, __func__, __LINE__);
    GMessenger::PostAsyncMessage(SMessage::MakeAction([&runs] { ++runs; }), __FILE__, __func__, __LINE__);
    EXPECT_EQ(GMessenger::GetPendingMessages().size(), 7u);

    GMessenger::DeliverAllPendingMessages();
    std::vector<std::pair<StdIDT, void*>> deliveries;
    for (const SReceived& r : heard)
        deliveries.emplace_back(r.receiver, r.data);
    ASSERT_EQ(deliveries.size(), 3u);
    EXPECT_EQ(deliveries[0], std::make_pair(target.GetID(), static_cast<void*>(&a)));
    EXPECT_EQ(deliveries[1], std::make_pair(other.GetID(), static_cast<void*>(&a)));
    EXPECT_EQ(deliveries[2].first, other.GetID());
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(runs, 2);
}

TEST_F(PostedMessageTest, ALowPriorityMessageWaitsForTheLastOfItsNumber)
{
    std::vector<SReceived> heard;
    Recorder first(kColumnType, nullptr, &heard);
    Recorder middle(kColumnType, nullptr, &heard);
    Recorder third(kColumnType, nullptr, &heard);
    GMessenger::PostAsyncMessage(first.GetID(), GMsg::kUpdateToolbar, __FILE__, __func__, __LINE__);
    GMessenger::PostAsyncMessage(middle.GetID(), kProbe, __FILE__, __func__, __LINE__);
    GMessenger::PostAsyncMessage(third.GetID(), GMsg::kUpdateToolbar, __FILE__, __func__, __LINE__);

    // The first toolbar update is superseded; dropping it ends the pass.
    GMessenger::DeliverAllPendingMessages();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(QueuedNumbers(), (std::vector<GMsg::EMessage>{kProbe, GMsg::kUpdateToolbar}));
    GMessenger::DeliverAllPendingMessages();
    EXPECT_EQ(Receivers(heard), (std::vector<StdIDT>{middle.GetID(), third.GetID()}));

    const std::vector<GMsg::EMessage> table = GMessenger::GetLowPriorityMessages();
    EXPECT_EQ(table, (std::vector<GMsg::EMessage>{GMsg::kUpdateToolbar, GMsg::kUpdateSensorDisplays,
                                                  GMsg::kSyncDataBrowser, GMsg::kAutoSetupLiveInterfaces,
                                                  GMsg::kStartReplay, GMsg::kCreateDefaultPageObjects}));
}

TEST_F(PostedMessageTest, ASupersededMessageHasItsOwnedDataFreed)
{
    std::vector<SReceived> heard;
    Recorder player(kColumnType, nullptr, &heard);
    int freed = 0;
    auto* firstOptions = new Counted(&freed);
    GMessenger::PostAsyncMessage(
        SMessage::WithOwnedData(player.GetID(), GMsg::kStartReplay, std::unique_ptr<Counted>(firstOptions)), __FILE__,
        __func__, __LINE__);
    GMessenger::PostAsyncMessage(
        SMessage::WithOwnedData(player.GetID() + 1, GMsg::kStartReplay, std::make_unique<Counted>(&freed)), __FILE__,
        __func__, __LINE__);
    GMessenger::DeliverAllPendingMessages();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(QueuedNumbers(), (std::vector<GMsg::EMessage>{GMsg::kStartReplay}));
    GMessenger::DeliverAllPendingMessages();
    EXPECT_EQ(freed, 2);
    EXPECT_TRUE(GMessenger::GetPendingMessages().empty());
}

TEST_F(PostedMessageTest, ClearingByNumberDropsThatNumberForEveryTarget)
{
    int freed = 0;
    GMessenger::PostAsyncMessage(SMessage(5, GMsg::kShowMessageBox, new cppstring(L"one"), true), __FILE__,
                                 __func__, __LINE__);
    GMessenger::PostAsyncMessage(6, kProbe, __FILE__, __func__, __LINE__);
    GMessenger::PostAsyncMessage(SMessage::WithOwnedData(7, GMsg::kWarnCorruptIncommingData,
                                                         std::make_unique<Counted>(&freed)),
                                 __FILE__, __func__, __LINE__);
    GMessenger::PostAsyncMessage(SMessage::WithOwnedData(8, GMsg::kWarnCorruptIncommingData,
                                                         std::make_unique<Counted>(&freed)),
                                 __FILE__, __func__, __LINE__);
    EXPECT_TRUE(GMessenger::IsMessageInPostedQueue(GMsg::kWarnCorruptIncommingData));
    EXPECT_FALSE(GMessenger::IsMessageInPostedQueue(GMsg::kReadyForDeviceNotifications));

    GMessenger::ClearPendingMessagesByMatchingID(GMsg::kWarnCorruptIncommingData);
    EXPECT_EQ(freed, 2);
    EXPECT_FALSE(GMessenger::IsMessageInPostedQueue(GMsg::kWarnCorruptIncommingData));
    EXPECT_EQ(QueuedNumbers(), (std::vector<GMsg::EMessage>{GMsg::kShowMessageBox, kProbe}));
}

TEST_F(PostedMessageTest, SendingToAVectorStopsAtTheFirstYesUnlessAllAreAsked)
{
    std::vector<SReceived> heard;
    Recorder no(kColumnType, nullptr, &heard, 2);
    Recorder yes(kColumnType, nullptr, &heard, 1);
    Recorder last(kColumnType, nullptr, &heard, 3);
    const std::vector<StdIDT> ids{no.GetID(), yes.GetID(), last.GetID()};

    EXPECT_EQ(GMessenger::DispatchMessage(nullptr, kProbe, nullptr, true), 0);
    EXPECT_EQ(GMessenger::DispatchMessage(&ids, kProbe, nullptr, false), 1);
    EXPECT_EQ(Receivers(heard), (std::vector<StdIDT>{no.GetID(), yes.GetID()}));
    heard.clear();
    EXPECT_EQ(GMessenger::DispatchMessage(&ids, kProbe, nullptr, true), 3);
    EXPECT_EQ(Receivers(heard), ids);

    // Posting to a vector queues one message per ID, in order.
    GMessenger::PostAsyncMessage(ids, kOther, __FILE__, __func__, __LINE__);
    std::vector<StdIDT> targets;
    for (const SMessage& record : GMessenger::GetPendingMessages())
        targets.push_back(record.targetID);
    EXPECT_EQ(targets, ids);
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

    // Any number owns data that carry their deleter. Owned data that nothing says how to free
    // are traced and left alone, never fatal.
    SMessage anyNumber = SMessage::WithOwnedData(5, kProbe, std::make_unique<Counted>(&freed));
    GMessenger::DeletePData(&anyNumber);
    EXPECT_EQ(freed, 2);
    EXPECT_EQ(anyNumber.data, nullptr);
    {
        TraceCapture trace;
        Counted orphan(&freed);
        SMessage unknown(5, kProbe, &orphan, true);
        unknown.file = "poster.cpp";
        GMessenger::DeletePData(&unknown);
        EXPECT_EQ(freed, 2);
        EXPECT_EQ(trace.CountContaining(L"Owned data of posted message 94 have no deleter"), 1u);
    }

    // Data that the message does not own are left alone.
    int borrowedFreed = 0;
    CountedFileRef notOwned(&borrowedFreed);
    SMessage borrowed(5, GMsg::kOpenDocument, &notOwned, false);
    GMessenger::DeletePData(&borrowed);
    EXPECT_EQ(borrowed.data, &notOwned);
    EXPECT_EQ(borrowedFreed, 0);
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
    GraphoniTest::MutexRetryPauseScope countRetries(&CountRetry);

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

    EXPECT_EQ(QueuedNumbers(), (std::vector<GMsg::EMessage>{kProbe}));
    EXPECT_EQ(trace.CountContaining(L"Message queue busy"), 1u);
}
}  // namespace InPostedMessageTest
