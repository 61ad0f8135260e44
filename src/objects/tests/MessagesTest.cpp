#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/GMessenger.h"
#include "objects/GStdObject.h"
#include "objects/GTemporaryObjects.h"
#include "objects/tests/GStdObjectTestSupport.h"
#include "objects/GMsg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InMessagesTest
{
using namespace ObjectTest;

namespace
{
std::vector<StdIDT> Receivers(const std::vector<SReceived>& heard, GMsg::EMessage message)
{
    std::vector<StdIDT> ids;
    for (const SReceived& r : heard)
    {
        if (r.message == message)
            ids.push_back(r.receiver);
    }
    return ids;
}

std::vector<StdIDT> Listeners(const GStdObject& object)
{
    const StdIDList list = object.GetBroadcastingToList();
    return std::vector<StdIDT>(list.begin(), list.end());
}

constexpr auto kProbe = static_cast<GMsg::EMessage>(94);

class MessagesTest : public ::testing::Test
{
protected:
    void TearDown() override { GMessenger::DeleteAllPendingMessages(); }
    ApplicationStandIn m_brain;
};
}  // namespace

TEST_F(MessagesTest, GenericMessagesSetFlagsAndTheBroadcastingCounter)
{
    GStdObject object(kColumnType, nullptr);
    bool yes = true;
    bool no = false;

    EXPECT_EQ(object.Message(GMsg::kSetTagged, &yes), 0);
    EXPECT_TRUE(object.IsTagged());
    EXPECT_EQ(object.Message(GMsg::kSetWriteOn, &no), 0);
    EXPECT_FALSE(object.IsWriteOn());
    EXPECT_EQ(object.Message(GMsg::kSetVisible, &no), 0);
    EXPECT_FALSE(object.IsVisible());

    EXPECT_EQ(object.Message(GMsg::kEnableBroadcasting, nullptr), 0);
    EXPECT_EQ(object.Message(GMsg::kEnableBroadcasting, nullptr), 0);
    EXPECT_EQ(object.GetBroadcastingEnabled(), 2);
    object.Message(GMsg::kDisableBroadcasting, nullptr);
    object.Message(GMsg::kDisableBroadcasting, nullptr);
    object.Message(GMsg::kDisableBroadcasting, nullptr);
    EXPECT_EQ(object.GetBroadcastingEnabled(), -1);
    object.Message(GMsg::kResetBroadcasting, nullptr);
    EXPECT_TRUE(object.IsBroadcastingEnabled());

    // Numbers the base does not know are ignored.
    EXPECT_EQ(object.Message(kProbe, &yes), 0);
}

TEST_F(MessagesTest, ListenersAreKeptOnceAndReplacedOrRemovedEverywhere)
{
    GStdObject object(kColumnType, nullptr);
    StdIDT seven = 7;
    object.Message(GMsg::kRegisterListener, &seven);
    object.RegisterListener(7);
    object.RegisterListener(StdIDVector{9, 11});
    EXPECT_EQ(Listeners(object), (std::vector<StdIDT>{7, 9, 11}));

    SStdIDPair ninesToSeven(9, 7);
    object.Message(GMsg::kObjectIDChanged, &ninesToSeven);
    EXPECT_EQ(Listeners(object), (std::vector<StdIDT>{7, 7, 11}));
    EXPECT_TRUE(object.IsBroadcastingTo(7));
    EXPECT_FALSE(object.IsBroadcastingTo(9));

    // Nothing to replace with a null pair or an old ID of 0.
    SStdIDPair fromZero(0, 9);
    object.ReplaceBroadcaster(&fromZero);
    object.ReplaceBroadcaster(nullptr);
    object.Message(GMsg::kObjectIDChanged, nullptr);
    EXPECT_EQ(Listeners(object), (std::vector<StdIDT>{7, 7, 11}));

    object.Message(GMsg::kRemoveListener, &seven);
    EXPECT_EQ(Listeners(object), (std::vector<StdIDT>{11}));
    object.RemoveListener(StdIDVector{11, 12});
    EXPECT_TRUE(Listeners(object).empty());
}

TEST_F(MessagesTest, ListenersOfDeletedObjectsArePruned)
{
    GStdObject sender(kColumnType, nullptr);
    GStdObject parent(kPageType, nullptr);
    GStdObject* kept = AddChild(&parent);
    GStdObject* deleted = AddChild(&parent);
    sender.RegisterListener(kept->GetID());
    sender.RegisterListener(deleted->GetID());
    const StdIDT deletedID = deleted->GetID();

    EXPECT_TRUE(GStdObject::DeleteObject(&parent, deletedID));
    EXPECT_EQ(Listeners(sender), (std::vector<StdIDT>{kept->GetID(), deletedID}));  // passed over until pruned
    EXPECT_EQ(sender.Message(GMsg::kRemoveNullListeners, nullptr), 0);
    EXPECT_EQ(Listeners(sender), (std::vector<StdIDT>{kept->GetID()}));
}

TEST_F(MessagesTest, MessageToAllChildrenStopsAtTheFirstAnswerUnlessAllAreAsked)
{
    std::vector<SReceived> heard;
    GStdObject parent(kDataSetType, nullptr);
    std::vector<StdIDT> ids;
    for (long answer : {0L, 5L, 7L})
        ids.push_back(AddChild(&parent, &heard, kColumnType, answer)->GetID());

    EXPECT_EQ(parent.MessageToAllChildren(kProbe, nullptr, false), 5);
    EXPECT_EQ(Receivers(heard, kProbe), (std::vector<StdIDT>{ids[0], ids[1]}));
    heard.clear();
    EXPECT_EQ(parent.MessageToAllChildren(kProbe, nullptr, true), 7);
    EXPECT_EQ(Receivers(heard, kProbe), ids);

    GStdObject childless(kDataSetType, nullptr);
    EXPECT_EQ(childless.MessageToAllChildren(kProbe, nullptr, true), 0);
}

TEST_F(MessagesTest, AHandlerMayDeleteASiblingOrMoveItselfDuringTheWalk)
{
    std::vector<SReceived> heard;
    GStdObject parent(kDataSetType, nullptr);
    GStdObject elsewhere(kDataSetType, nullptr);
    Recorder* first = AddChild(&parent, &heard);
    Recorder* second = AddChild(&parent, &heard);
    Recorder* third = AddChild(&parent, &heard);
    Recorder* fourth = AddChild(&parent, &heard);
    Recorder* fifth = AddChild(&parent, &heard);
    const StdIDT secondID = second->GetID();
    const StdIDT firstID = first->GetID();

    // first deletes the sibling after it; third moves itself to another parent; fourth deletes
    // the sibling before it (already asked) and adds a new child, which this walk does not visit.
    first->m_reaction = [&](GMsg::EMessage message, void*) {
        if (message == kProbe)
            GStdObject::DeleteObject(&parent, secondID);
    };
    third->m_reaction = [&](GMsg::EMessage message, void*) {
        if (message != kProbe)
            return;
        parent.GetChildPtrList().remove(third);
        elsewhere.GetChildPtrList().push_back(third);
        third->SetParent(&elsewhere);
    };
    Recorder* added = nullptr;
    fourth->m_reaction = [&](GMsg::EMessage message, void*) {
        if (message != kProbe)
            return;
        GStdObject::DeleteObject(&parent, firstID);
        added = AddChild(&parent, &heard);
    };

    parent.MessageToAllChildren(kProbe, nullptr, true);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(Receivers(heard, kProbe), (std::vector<StdIDT>{firstID, third->GetID(), fourth->GetID(), fifth->GetID()}));
    EXPECT_EQ(Receivers(heard, GMsg::kWillBeDeleted), (std::vector<StdIDT>{secondID, firstID}));
    EXPECT_EQ(parent.GetChildPtrList(), (StdObjectPtrList{fourth, fifth, added}));
}

TEST_F(MessagesTest, TaggedAndUntaggedWalksVisitWholeSubtreesParentsFirst)
{
    std::vector<SReceived> heard;
    Recorder root(kPageType, nullptr, &heard);
    Recorder* child = AddChild(&root, &heard);
    Recorder* grandchild = AddChild(child, &heard);
    Recorder* sibling = AddChild(&root, &heard);
    root.SetTagged(true);
    grandchild->SetTagged(true);

    EXPECT_EQ(root.MessageToTaggedChildren(kProbe, nullptr), 0);
    EXPECT_EQ(Receivers(heard, kProbe), (std::vector<StdIDT>{root.GetID(), grandchild->GetID()}));
    heard.clear();
    EXPECT_EQ(root.MessageToUnTaggedChildren(kProbe, nullptr), 0);
    EXPECT_EQ(Receivers(heard, kProbe), (std::vector<StdIDT>{child->GetID(), sibling->GetID()}));
}

TEST_F(MessagesTest, DeleteChildObjectFindsTheObjectAnywhereBelow)
{
    std::vector<SReceived> heard;
    GStdObject root(kPageType, nullptr);
    Recorder* child = AddChild(&root, &heard);
    Recorder* grandchild = AddChild(child, &heard);
    std::vector<StdIDT> destroyed;
    grandchild->m_destroyed = &destroyed;
    StdIDT grandchildID = grandchild->GetID();
    StdIDT nowhere = root.GetID() + 100000;

    EXPECT_EQ(root.Message(GMsg::kDeleteChildObject, &grandchildID), 1);
    EXPECT_EQ(destroyed, (std::vector<StdIDT>{grandchildID}));
    EXPECT_EQ(Receivers(heard, GMsg::kWillBeDeleted), (std::vector<StdIDT>{grandchildID}));
    EXPECT_EQ(child->GetNumChildren(), 0u);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(grandchildID), nullptr);

    EXPECT_EQ(root.Message(GMsg::kDeleteChildObject, &nowhere), 0);
    EXPECT_EQ(root.Message(GMsg::kDeleteChildObject, nullptr), -1);
    EXPECT_FALSE(GStdObject::DeleteObject(nullptr, grandchildID));
}

TEST_F(MessagesTest, DeleteTaggedChildrenCleansEachSubtreeBeforeItsRoot)
{
    std::vector<SReceived> heard;
    std::vector<StdIDT> destroyed;
    Recorder root(kPageType, nullptr, &heard);
    root.SetTagged(true);  // never deleted by its own call
    Recorder* child = AddChild(&root, &heard);
    Recorder* taggedGrandchild = AddChild(child, &heard);
    Recorder* untaggedGrandchild = AddChild(child, &heard);
    Recorder* keptChild = AddChild(&root, &heard);
    for (Recorder* r : {child, taggedGrandchild, untaggedGrandchild, keptChild})
        r->m_destroyed = &destroyed;
    child->SetTagged(true);
    taggedGrandchild->SetTagged(true);
    const StdIDT c = child->GetID(), tg = taggedGrandchild->GetID(), ug = untaggedGrandchild->GetID();

    EXPECT_EQ(root.Message(GMsg::kDeleteTaggedChildren, nullptr), 0);
    EXPECT_EQ(Receivers(heard, GMsg::kWillBeDeleted), (std::vector<StdIDT>{tg, c}));
    EXPECT_EQ(destroyed, (std::vector<StdIDT>{tg, c, ug}));  // c's own destructor runs before its children go
    EXPECT_EQ(root.GetChildPtrList(), (StdObjectPtrList{keptChild}));
}

TEST_F(MessagesTest, ObjectDuplicatedExtendsBroadcastsOnlyWhenEverythingHolds)
{
    GStdObject original(kPageGraphCartesianType, nullptr);
    const StdIDT old = original.GetID();
    const StdIDT copy = old + 5000;
    auto gone = std::make_unique<GStdObject>(kPageGraphCartesianType, nullptr);
    const StdIDT goneID = gone->GetID();
    gone.reset();

    struct Case
    {
        const char* what;
        bool wants;
        StdIDT listensTo;
        SStdIDPair pair;
        bool nullPair;
        bool extended;
    };
    const Case cases[] = {
        {"all conditions hold", true, old, {old, copy}, false, true},
        {"class does not want copies", false, old, {old, copy}, false, false},
        {"not a listener of old", true, old + 1, {old, copy}, false, false},
        {"old no longer exists", true, goneID, {goneID, copy}, false, false},
        {"old ID 0", true, 0, {0, copy}, false, false},
        {"null pair", true, old, {}, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Recorder column(kColumnType, nullptr);
        column.m_broadcastToDuplicates = c.wants;
        column.RegisterListener(c.listensTo);
        SStdIDPair pair = c.pair;
        EXPECT_EQ(column.Message(GMsg::kObjectDuplicated, c.nullPair ? nullptr : &pair), 0);
        EXPECT_EQ(column.IsBroadcastingTo(copy), c.extended);
        EXPECT_TRUE(column.IsBroadcastingTo(c.listensTo));
    }
}

TEST_F(MessagesTest, FinishTaggedObjectAnnouncesTheChangeOnce)
{
    std::vector<SReceived> heard;
    Recorder listener(kPageGraphCartesianType, nullptr, &heard);
    GStdObject object(kColumnType, nullptr);
    object.RegisterListener(listener.GetID());

    object.Message(GMsg::kFinishTaggedObject, nullptr);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(object.GetBroadcastingEnabled(), 0);

    object.SetTagged(true);
    object.Message(GMsg::kFinishTaggedObject, nullptr);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].message, GMsg::kObjectChanged);
    EXPECT_EQ(heard[0].data, &object);
    EXPECT_FALSE(object.IsTagged());
    EXPECT_EQ(object.GetBroadcastingEnabled(), 1);
}

TEST_F(MessagesTest, CollectMessagesGatherTaggedOrUntaggedObjects)
{
    GStdObject tagged(kColumnType, nullptr);
    GStdObject untagged(kColumnType, nullptr);
    tagged.SetTagged(true);
    StdObjectPtrVector taggedOnes;
    StdObjectPtrVector untaggedOnes;
    for (GStdObject* object : {&tagged, &untagged})
    {
        object->Message(GMsg::kCollectTaggedObjects, &taggedOnes);
        object->Message(GMsg::kCollectUntaggedObjects, &untaggedOnes);
        object->Message(GMsg::kCollectTaggedObjects, nullptr);
    }
    EXPECT_EQ(taggedOnes, (StdObjectPtrVector{&tagged}));
    EXPECT_EQ(untaggedOnes, (StdObjectPtrVector{&untagged}));
}

TEST_F(MessagesTest, SetChildPtrListDestroysTheOldChildrenSilentlyAndAdoptsTheNew)
{
    std::vector<SReceived> heard;
    Recorder listener(kPageGraphCartesianType, nullptr, &heard);
    GStdObject parent(kDataSetType, nullptr);
    std::vector<StdIDT> destroyed;
    Recorder* old = AddChild(&parent);
    old->m_destroyed = &destroyed;
    old->EnableBroadcasting();
    old->RegisterListener(listener.GetID());
    const StdIDT oldID = old->GetID();

    auto* adopted = new Recorder(kColumnType, nullptr);
    parent.SetChildPtrList(StdObjectPtrList{adopted});
    EXPECT_EQ(destroyed, (std::vector<StdIDT>{oldID}));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(parent.GetChildPtrList(), (StdObjectPtrList{adopted}));
    EXPECT_EQ(adopted->GetParent(), nullptr);  // parent pointers stay the caller's business

    parent.SetChildPtrList(parent.GetChildPtrList());
    EXPECT_EQ(parent.GetNumChildren(), 0u);
}

TEST_F(MessagesTest, DeleteSelfDeletesTheObjectWhenThePostedMessageIsDelivered)
{
    std::vector<SReceived> heard;
    Recorder parent(kDataSetType, nullptr, &heard);
    Recorder* child = AddChild(&parent, &heard);
    const StdIDT childID = child->GetID();
    // The usual case: an object asks for its deletion from inside its own handler.
    child->m_reaction = [child](GMsg::EMessage message, void*) {
        if (message == kProbe)
            child->DeleteSelf();
    };
    parent.MessageToAllChildren(kProbe, nullptr, true);
    EXPECT_EQ(parent.GetNumChildren(), 1u);

    const std::list<SMessage> queued = GMessenger::GetPendingMessages();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued.front().targetID, parent.GetID());
    EXPECT_EQ(queued.front().message, GMsg::kDeleteChildObject);
    EXPECT_TRUE(queued.front().ownsData);
    EXPECT_EQ(queued.front().function, "DeleteSelf");

    GMessenger::DeliverAllPendingMessages();
    EXPECT_EQ(parent.GetNumChildren(), 0u);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(childID), nullptr);
    EXPECT_EQ(Receivers(heard, GMsg::kWillBeDeleted), (std::vector<StdIDT>{childID}));
    EXPECT_TRUE(GMessenger::GetPendingMessages().empty());
}

TEST_F(MessagesTest, DeleteSelfWhoseParentIsGoneDoesNothing)
{
    auto parent = std::make_unique<GStdObject>(kDataSetType, nullptr);
    GStdObject* child = AddChild(parent.get());
    const StdIDT childID = child->GetID();
    child->Message(GMsg::kDeleteSelf, nullptr);
    parent.reset();
    EXPECT_EQ(GStdObject::GetStdObjectPtr(childID), nullptr);
    GMessenger::DeliverAllPendingMessages();
    EXPECT_TRUE(GMessenger::GetPendingMessages().empty());
}

TEST_F(MessagesTest, TemporaryObjectsPassMessagesToTheHeldObjectsUntilOneAnswers)
{
    GTemporaryObjects holder;
    EXPECT_EQ(holder.GetID(), 14u);
    EXPECT_EQ(holder.GetParent(), &m_brain);
    EXPECT_EQ(holder.Message(kProbe, nullptr), 0);

    std::vector<SReceived> heard;
    AddChild(&holder, &heard, kDataSetType, 0);
    Recorder* answering = AddChild(&holder, &heard, kDataSetType, 3);
    AddChild(&holder, &heard, kDataSetType, 4);
    EXPECT_EQ(holder.Message(kProbe, nullptr), 3);
    EXPECT_EQ(heard.back().receiver, answering->GetID());
}

TEST_F(MessagesTest, DispatchMessageOfTheBaseHandlesTheMessageItself)
{
    std::vector<SReceived> heard;
    Recorder object(kColumnType, nullptr, &heard, 9);
    EXPECT_EQ(object.DispatchMessage(object.GetID() + 1, kProbe, nullptr), 9);
    EXPECT_EQ(Receivers(heard, kProbe), (std::vector<StdIDT>{object.GetID()}));
}
}  // namespace InMessagesTest
