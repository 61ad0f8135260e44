#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "objects/GStdObject.h"
#include "objects/tests/GStdObjectTestSupport.h"
#include "objects/GMsg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InBroadcastTest
{
using namespace ObjectTest;

namespace
{
constexpr auto kSomeMessage = static_cast<GMsg::EMessage>(94);

class BroadcastTest : public ::testing::Test
{
protected:
    void TearDown() override { GStdObject::SetGlobalBroadcastingEnabled(true); }

    // A sender with counter 1 whose listeners are the given recorders, in order.
    static std::unique_ptr<GStdObject> MakeSender(const std::vector<Recorder*>& listeners)
    {
        auto sender = std::make_unique<GStdObject>(kColumnType, nullptr);
        sender->EnableBroadcasting();
        for (Recorder* listener : listeners)
            sender->RegisterListener(listener->GetID());
        return sender;
    }

    static std::vector<StdIDT> Receivers(const std::vector<SReceived>& heard)
    {
        std::vector<StdIDT> ids;
        for (const SReceived& r : heard)
            ids.push_back(r.receiver);
        return ids;
    }

    ApplicationStandIn m_brain;
};
}  // namespace

TEST_F(BroadcastTest, GoesOutOnlyWhileTheCounterIsExactlyOneAndTheSwitchIsOn)
{
    std::vector<SReceived> heard;
    Recorder listener(kPageGraphCartesianType, nullptr, &heard);
    auto sender = MakeSender({&listener});

    struct Case
    {
        int counter;
        bool globalOn;
        bool delivered;
    };
    for (const Case& c : {Case{1, true, true}, Case{0, true, false}, Case{2, true, false}, Case{-1, true, false},
                          Case{1, false, false}})
    {
        SCOPED_TRACE(::testing::Message() << "counter " << c.counter << " global " << c.globalOn);
        heard.clear();
        sender->SetBroadcastingEnabled(c.counter);
        GStdObject::SetGlobalBroadcastingEnabled(c.globalOn);
        sender->Broadcast(kSomeMessage, nullptr);
        EXPECT_EQ(heard.size(), c.delivered ? 1u : 0u);
    }
    // Nothing is kept back while the switch is off.
    heard.clear();
    sender->SetBroadcastingEnabled(1);
    GStdObject::SetGlobalBroadcastingEnabled(true);
    EXPECT_TRUE(heard.empty());
}

TEST_F(BroadcastTest, EnableAndDisablePairsNest)
{
    std::vector<SReceived> heard;
    Recorder listener(kPageGraphCartesianType, nullptr, &heard);
    auto sender = MakeSender({&listener});
    sender->EnableBroadcasting();  // 2: silent
    sender->Broadcast(kSomeMessage, nullptr);
    sender->DisableBroadcasting();
    sender->DisableBroadcasting();  // a batch bracket: 0
    sender->Broadcast(kSomeMessage, nullptr);
    sender->EnableBroadcasting();  // back at 1
    sender->Broadcast(kSomeMessage, nullptr);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(BroadcastTest, PassesOverListenersThatAreGoneOrNotAccepting)
{
    std::vector<SReceived> heard;
    Recorder first(kPageGraphCartesianType, nullptr, &heard);
    auto gone = std::make_unique<Recorder>(kPageGraphCartesianType, nullptr, &heard);
    Recorder deaf(kPageGraphCartesianType, nullptr, &heard);
    Recorder last(kPageGraphCartesianType, nullptr, &heard);
    deaf.SetAcceptingBroadcasts(false);
    auto sender = MakeSender({&first, gone.get(), &deaf, &last});
    gone.reset();

    int data = 0;
    sender->Broadcast(kSomeMessage, &data);
    ASSERT_EQ(Receivers(heard), (std::vector<StdIDT>{first.GetID(), last.GetID()}));
    EXPECT_EQ(heard[0].data, &data);
    EXPECT_EQ(heard[0].message, kSomeMessage);
}

TEST_F(BroadcastTest, ARepeatOfARunningBroadcastIsRefusedAndTraced)
{
    TraceCapture trace;
    std::vector<SReceived> heard;
    Recorder first(kPageGraphCartesianType, nullptr, &heard);
    Recorder second(kPageGraphCartesianType, nullptr, &heard);
    auto sender = MakeSender({&first, &second});

    int data = 0;
    int otherData = 0;
    std::size_t stackSizeInside = 0;
    first.m_reaction = [&](GMsg::EMessage message, void* d) {
        if (message != kSomeMessage || d != &data)
            return;
        stackSizeInside = GStdObject::GetRunningBroadcasts().size();
        sender->Broadcast(kSomeMessage, &data);  // refused: the same broadcast is running
        sender->Broadcast(kSomeMessage, &otherData);  // other data: nested
        sender->Broadcast(GMsg::kObjectChanged, &data);  // other message: nested
    };
    sender->Broadcast(kSomeMessage, &data);

    std::vector<std::pair<StdIDT, void*>> deliveries;
    for (const SReceived& r : heard)
        deliveries.emplace_back(r.receiver, r.data);
    // first gets the outer broadcast, then the two nested ones reach both listeners, then the
    // outer one goes on to second.
    const std::vector<std::pair<StdIDT, void*>> expected = {
        {first.GetID(), &data},       {first.GetID(), &otherData}, {second.GetID(), &otherData},
        {first.GetID(), &data},       {second.GetID(), &data},     {second.GetID(), &data},
    };
    EXPECT_EQ(deliveries, expected);
    EXPECT_EQ(heard[3].message, GMsg::kObjectChanged);
    EXPECT_EQ(heard[4].message, GMsg::kObjectChanged);
    EXPECT_EQ(heard[5].message, kSomeMessage);

    const std::wstring circular = L"Circular broadcasting ID: " + std::to_wstring(sender->GetID()) +
                                  L" Message: 94 Size: " + std::to_wstring(stackSizeInside);
    EXPECT_EQ(trace.CountContaining(circular), 1u);
    EXPECT_TRUE(GStdObject::GetRunningBroadcasts().empty());
}

TEST_F(BroadcastTest, AListenerMayDestroyTheSenderAndTheOthersStillHearIt)
{
    std::vector<SReceived> heard;
    Recorder first(kPageGraphCartesianType, nullptr, &heard);
    Recorder second(kPageGraphCartesianType, nullptr, &heard);
    auto sender = MakeSender({&first, &second});
    first.m_reaction = [&](GMsg::EMessage message, void*) {
        if (message == kSomeMessage)
        {
            sender->SetBroadcastingEnabled(0);  // its own destruction stays silent
            sender.reset();
        }
    };
    GStdObject* raw = sender.get();
    raw->Broadcast(kSomeMessage, nullptr);
    EXPECT_EQ(sender, nullptr);
    EXPECT_EQ(Receivers(heard), (std::vector<StdIDT>{first.GetID(), second.GetID()}));
}

TEST_F(BroadcastTest, ListenersAddedDuringABroadcastWaitForTheNextOne)
{
    std::vector<SReceived> heard;
    Recorder first(kPageGraphCartesianType, nullptr, &heard);
    Recorder late(kPageGraphCartesianType, nullptr, &heard);
    auto sender = MakeSender({&first});
    first.m_reaction = [&](GMsg::EMessage, void*) { sender->RegisterListener(late.GetID()); };
    sender->Broadcast(kSomeMessage, nullptr);
    EXPECT_EQ(Receivers(heard), (std::vector<StdIDT>{first.GetID()}));
    heard.clear();
    sender->Broadcast(kSomeMessage, nullptr);
    EXPECT_EQ(Receivers(heard), (std::vector<StdIDT>{first.GetID(), late.GetID()}));
}

TEST_F(BroadcastTest, DeepNestingIsTracedButStillDelivered)
{
    TraceCapture trace;
    // A chain in which each object, hearing the message, broadcasts it on to the next.
    constexpr int kChain = 103;
    std::vector<SReceived> heard;
    std::vector<std::unique_ptr<Recorder>> chain;
    for (int i = 0; i < kChain; ++i)
        chain.push_back(std::make_unique<Recorder>(kPageGraphCartesianType, nullptr));
    for (int i = 0; i + 1 < kChain; ++i)
    {
        chain[i]->EnableBroadcasting();
        chain[i]->RegisterListener(chain[i + 1]->GetID());
        Recorder* self = chain[i].get();
        if (i > 0)
            self->m_reaction = [self](GMsg::EMessage message, void* data) { self->Broadcast(message, data); };
    }
    auto* lastOne = new Recorder(kPageGraphCartesianType, nullptr, &heard);
    chain.emplace_back(lastOne);
    chain[kChain - 1]->EnableBroadcasting();
    chain[kChain - 1]->RegisterListener(lastOne->GetID());
    Recorder* beforeLast = chain[kChain - 1].get();
    beforeLast->m_reaction = [beforeLast](GMsg::EMessage message, void* data) { beforeLast->Broadcast(message, data); };

    chain[0]->Broadcast(kSomeMessage, nullptr);
    EXPECT_EQ(heard.size(), 1u);
    // Broadcasts that start with more than 100 deliveries running: those of the last two links.
    EXPECT_EQ(trace.CountContaining(L"Broadcast depth reached 100!"), 2u);
}

TEST_F(BroadcastTest, ANewObjectIsSilentUntilEnabledOnceAndTheCounterIsTakenAsGiven)
{
    std::vector<SReceived> heard;
    Recorder listener(kPageGraphCartesianType, nullptr, &heard);
    GStdObject sender(kColumnType, nullptr);
    sender.RegisterListener(listener.GetID());

    struct Step
    {
        const char* what;
        void (*change)(GStdObject&);
        int counter;
        bool broadcasts;
    };
    const Step steps[] = {
        {"new", [](GStdObject&) {}, 0, false},
        {"enabled once", [](GStdObject& o) { o.EnableBroadcasting(); }, 1, true},
        {"enabled twice", [](GStdObject& o) { o.EnableBroadcasting(); }, 2, false},
        {"one disable", [](GStdObject& o) { o.DisableBroadcasting(); }, 1, true},
        {"set to 5", [](GStdObject& o) { o.SetBroadcastingEnabled(5); }, 5, false},
        {"message 50", [](GStdObject& o) { o.Message(GMsg::kResetBroadcasting, nullptr); }, 1, true},
        {"message 49", [](GStdObject& o) { o.Message(GMsg::kDisableBroadcasting, nullptr); }, 0, false},
        {"message 48", [](GStdObject& o) { o.Message(GMsg::kEnableBroadcasting, nullptr); }, 1, true},
        {"set to -3", [](GStdObject& o) { o.SetBroadcastingEnabled(-3); }, -3, false},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        heard.clear();
        step.change(sender);
        EXPECT_EQ(sender.GetBroadcastingEnabled(), step.counter);
        EXPECT_EQ(sender.IsBroadcastingEnabled(), step.broadcasts);
        sender.Broadcast(kSomeMessage, nullptr);
        EXPECT_EQ(heard.size(), step.broadcasts ? 1u : 0u);
    }
}

TEST_F(BroadcastTest, TheGlobalSwitchLeavesEveryCounterAlone)
{
    std::vector<SReceived> heard;
    Recorder listener(kPageGraphCartesianType, nullptr, &heard);
    auto sender = MakeSender({&listener});
    GStdObject::SetGlobalBroadcastingEnabled(false);
    EXPECT_FALSE(GStdObject::IsGlobalBroadcastingEnabled());
    sender->Broadcast(kSomeMessage, nullptr);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(sender->GetBroadcastingEnabled(), 1);
    GStdObject::SetGlobalBroadcastingEnabled(true);
    sender->Broadcast(kSomeMessage, nullptr);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(BroadcastTest, AListenerListCanBeTakenOverAsACopy)
{
    std::vector<SReceived> heard;
    Recorder first(kPageGraphCartesianType, nullptr, &heard);
    Recorder second(kPageGraphCartesianType, nullptr, &heard);
    auto oldSource = MakeSender({&first, &second});
    auto newSource = MakeSender({});

    // The object's own list changes nothing.
    oldSource->SetBroadcastingToList(oldSource->GetBroadcastingToList());
    EXPECT_EQ(oldSource->GetBroadcastingToList(), (StdIDList{first.GetID(), second.GetID()}));

    newSource->SetBroadcastingToList(oldSource->GetBroadcastingToList());
    oldSource->RemoveListener(first.GetID());  // a copy: the new source keeps its listeners
    newSource->Broadcast(kSomeMessage, nullptr);
    EXPECT_EQ(Receivers(heard), (std::vector<StdIDT>{first.GetID(), second.GetID()}));

    newSource->SetBroadcastingToList(StdIDList());
    EXPECT_TRUE(newSource->GetBroadcastingToList().empty());
}

TEST(ObjectChildren, CountingChildrenByKindCountsDirectChildrenOnly)
{
    GStdObject root(kDataWorldType, nullptr);
    GStdObject* set = AddChild(&root, nullptr, kDataSetType);
    AddChild(&root, nullptr, kDataSetType);
    AddChild(&root, nullptr, kPageType);
    AddChild(set, nullptr, kDataSetType);  // a grandchild
    AddChild(set, nullptr, kColumnType);
    EXPECT_EQ(root.GetNumberOfChildrenByType(kDataSetType), 2u);
    EXPECT_EQ(root.GetNumberOfChildrenByType(kPageType), 1u);
    EXPECT_EQ(root.GetNumberOfChildrenByType(kColumnType), 0u);
    EXPECT_EQ(set->GetNumberOfChildrenByType(kColumnType), 1u);
}

namespace
{
enum ELocalKind : int
{
    kKindA = 0,
    kKindB = 1,
};

// SetMember on a member holding before, given after: its answer and what the member holds then.
template <typename T>
void ExpectSetMember(T before, T after, bool changed)
{
    T member = before;
    EXPECT_EQ(GStdObject::SetMember(after, &member), changed);
    if constexpr (std::is_floating_point_v<T>)
    {
        if (after != after)
        {
            EXPECT_TRUE(member != member);
            return;
        }
    }
    EXPECT_TRUE(member == after);
}
}  // namespace

TEST(ChangeReportingSetter, StoresTheValueAndAnswersWhetherItChanged)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    {
        SCOPED_TRACE("double");
        ExpectSetMember(1.0, 1.0, false);
        ExpectSetMember(1.0, 2.0, true);
        ExpectSetMember(nan, nan, true);  // NaN never equals itself: setting it always reports
        ExpectSetMember(1.0, nan, true);
        ExpectSetMember(nan, 1.0, true);
    }
    {
        SCOPED_TRACE("integers, flags, enumerations");
        ExpectSetMember<std::uint64_t>(7, 7, false);
        ExpectSetMember<std::uint64_t>(7, 8, true);
        ExpectSetMember<std::int32_t>(-1, -1, false);
        ExpectSetMember<std::int32_t>(-1, 1, true);
        ExpectSetMember(true, true, false);
        ExpectSetMember(true, false, true);
        ExpectSetMember(kKindA, kKindA, false);
        ExpectSetMember(kKindA, kKindB, true);
    }
}
}  // namespace InBroadcastTest
