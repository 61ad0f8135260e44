#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "objects/GStdObject.h"
#include "objects/tests/GStdObjectTestSupport.h"
#include "objects/GMsg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGStdObjectTest
{
using namespace ObjectTest;

namespace
{
// Checks, while the child is being destroyed, that its parent no longer lists it.
class ListedCheck : public GStdObject
{
public:
    ListedCheck(GStdObject* parent, std::vector<bool>* stillListed) : GStdObject(kColumnType, parent), m_out(stillListed) {}
    ~ListedCheck() override
    {
        const auto& siblings = GetParent()->GetChildPtrList();
        m_out->push_back(std::find(siblings.begin(), siblings.end(), this) != siblings.end());
    }

private:
    std::vector<bool>* m_out;
};

std::vector<SStdIDPair> PairsSince(std::size_t start)
{
    const std::vector<SStdIDPair> all = GStdObject::GetDuplicateIDPairs();
    return std::vector<SStdIDPair>(all.begin() + static_cast<std::ptrdiff_t>(start), all.end());
}
}  // namespace

TEST(GStdObject, DynamicIDsComeFromTheCounterAndSingletonsTakeTheirKind)
{
    GStdObject a(kColumnType, nullptr);
    GStdObject b(kPageType, nullptr);
    EXPECT_GE(a.GetID(), GStdObject::kFirstDynamicID);
    EXPECT_EQ(b.GetID(), a.GetID() + 1);
    EXPECT_EQ(GStdObject::NextID(kDataWorldType), 6u);

    GStdObject world(kDataWorldType, nullptr);
    EXPECT_EQ(world.GetID(), 6u);

    // A kind-less object is not registered under 0, which means "no object".
    GStdObject kindless(kNoObjectType, nullptr);
    EXPECT_GE(kindless.GetID(), GStdObject::kFirstDynamicID);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(0), nullptr);
}

TEST(GStdObject, ANewObjectHasTheStartingStateOfEveryObject)
{
    GStdObject parent(kDataSetType, nullptr);
    GStdObject object(kColumnType, &parent);
    EXPECT_EQ(object.GetParent(), &parent);
    EXPECT_EQ(parent.GetNumChildren(), 0u);  // the creator appends, not the constructor
    EXPECT_EQ(object.GetBroadcastingEnabled(), 0);
    EXPECT_FALSE(object.IsBroadcastingEnabled());
    EXPECT_TRUE(object.IsAcceptingBroadcasts());
    EXPECT_FALSE(object.IsTagged());
    EXPECT_FALSE(object.IsAboutToBeDeleted());
    EXPECT_TRUE(object.IsVisible());
    EXPECT_TRUE(object.GetBroadcastingToList().empty());
}

TEST(GStdObject, RegistryFindsLivingObjectsOnly)
{
    StdIDT id = 0;
    {
        GStdObject column(kColumnType, nullptr);
        id = column.GetID();
        EXPECT_EQ(GStdObject::GetStdObjectPtr(id), &column);
        EXPECT_EQ(GStdObject::GetStdObjectType(id), kColumnType);
    }
    EXPECT_EQ(GStdObject::GetStdObjectPtr(id), nullptr);
    EXPECT_EQ(GStdObject::GetStdObjectType(id), kNoObjectType);
    EXPECT_EQ(GStdObject::GetStdObjectType(0), kNoObjectType);
}

TEST(GStdObject, SecondSingletonTakesTheEntryAndEitherDestructionClearsIt)
{
    auto first = std::make_unique<GStdObject>(kDocumentType, nullptr);
    auto second = std::make_unique<GStdObject>(kDocumentType, nullptr);
    EXPECT_EQ(first->GetID(), 5u);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(5), second.get());
    first.reset();
    EXPECT_EQ(GStdObject::GetStdObjectPtr(5), nullptr);
}

TEST(GStdObject, SetIDTakesFreeIDsInTheDynamicRangeAndRemapsEverythingElse)
{
    GStdObject holder(kColumnType, nullptr);
    GStdObject document(kDocumentType, nullptr);

    constexpr StdIDT kMax = GStdObject::kMaxStdObjectID;
    struct Case
    {
        const char* what;
        StdIDT requested;
        bool kept;
    };
    const StdIDT held = holder.GetID();
    const Case cases[] = {
        {"free ID read from a document", 987654, true},
        {"lowest ID a document may carry", 18, true},
        {"highest ID below the counter's start", 99, true},
        {"largest ID taken from outside", kMax, true},
        {"ID held by another object", held, false},
        {"zero, which means no object", 0, false},
        {"the application brain's ID", 2, false},
        {"the document's ID", 5, false},
        {"the last singleton ID", 17, false},
        {"just past the largest", kMax + 1, false},
        {"-1 read as unsigned", std::numeric_limits<StdIDT>::max(), false},
        {"-5 read as unsigned", static_cast<StdIDT>(-5), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GStdObject object(kPageGraphCartesianType, nullptr);
        const std::size_t pairsBefore = GStdObject::GetDuplicateIDPairs().size();
        object.SetID(c.requested);
        if (c.kept)
        {
            EXPECT_EQ(object.GetID(), c.requested);
            EXPECT_TRUE(PairsSince(pairsBefore).empty());
        }
        else
        {
            EXPECT_NE(object.GetID(), c.requested);
            EXPECT_GE(object.GetID(), GStdObject::kFirstDynamicID);
            EXPECT_LE(object.GetID(), kMax);
            EXPECT_EQ(PairsSince(pairsBefore), (std::vector<SStdIDPair>{{c.requested, object.GetID()}}));
        }
        EXPECT_EQ(GStdObject::GetStdObjectPtr(object.GetID()), &object);
        // Whatever was asked, the other objects keep their entries.
        EXPECT_EQ(GStdObject::GetStdObjectPtr(held), &holder);
        EXPECT_EQ(GStdObject::GetStdObjectPtr(5), &document);
    }
}

TEST(GStdObject, SetIDWithTheOwnIDChangesNothing)
{
    GStdObject object(kColumnType, nullptr);
    const StdIDT id = object.GetID();
    const std::size_t pairsBefore = GStdObject::GetDuplicateIDPairs().size();
    object.SetID(id);
    EXPECT_EQ(object.GetID(), id);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(id), &object);
    EXPECT_TRUE(PairsSince(pairsBefore).empty());
}

TEST(GStdObject, ASingletonKeepsItsKindAsItsIDWhateverADocumentSays)
{
    GStdObject column(kColumnType, nullptr);
    GStdObject document(kDocumentType, nullptr);
    const std::size_t pairsBefore = GStdObject::GetDuplicateIDPairs().size();

    document.SetID(5);
    EXPECT_TRUE(PairsSince(pairsBefore).empty());

    document.SetID(column.GetID());
    EXPECT_EQ(document.GetID(), 5u);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(column.GetID()), &column);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(5), &document);
    EXPECT_EQ(PairsSince(pairsBefore), (std::vector<SStdIDPair>{{column.GetID(), 5}}));
}

TEST(GStdObject, TheCounterOnlyGrowsAndCannotBePushedToWrap)
{
    const StdIDT next = GStdObject::NextID(kColumnType) + 1;
    GStdObject::SetIDIncrementor(50);
    EXPECT_EQ(GStdObject::NextID(kColumnType), next);

    GStdObject::SetIDIncrementor(next + 400);
    EXPECT_EQ(GStdObject::NextID(kColumnType), next + 400);

    // Values a reader could compute from a refused ID (past the largest, or -1 + 1) change nothing.
    for (StdIDT refused : {GStdObject::kMaxStdObjectID + 2, std::numeric_limits<StdIDT>::max(), StdIDT(0)})
        GStdObject::SetIDIncrementor(refused);
    EXPECT_EQ(GStdObject::NextID(kColumnType), next + 401);
}

TEST(GStdObject, ParentDestroysItsChildrenFirstToLastEachAlreadyOutOfTheList)
{
    std::vector<bool> stillListed;
    std::vector<StdIDT> ids;
    {
        GStdObject parent(kDataSetType, nullptr);
        for (int i = 0; i < 3; ++i)
        {
            auto* child = new ListedCheck(&parent, &stillListed);
            parent.GetChildPtrList().push_back(child);
            ids.push_back(child->GetID());
        }
        parent.GetChildPtrList().push_back(nullptr);  // removed without deletion
        EXPECT_EQ(parent.GetNumChildren(), 4u);
        parent.DestroyAllChildren();
        EXPECT_EQ(parent.GetNumChildren(), 0u);
    }
    EXPECT_EQ(stillListed, (std::vector<bool>{false, false, false}));
    for (StdIDT id : ids)
        EXPECT_EQ(GStdObject::GetStdObjectPtr(id), nullptr);
}

TEST(GStdObject, DestructionAnnouncesChildrenBeforeParentsToEachObjectsListeners)
{
    ApplicationStandIn brain;
    std::vector<SReceived> heard;
    Recorder listener(kPageGraphCartesianType, nullptr, &heard);

    std::vector<StdIDT> expected;
    {
        auto parent = std::make_unique<GStdObject>(kDataSetType, nullptr);
        GStdObject* a = AddChild(parent.get());
        GStdObject* a1 = AddChild(a);
        GStdObject* a2 = AddChild(a);
        GStdObject* b = AddChild(parent.get());
        GStdObject* b1 = AddChild(b);
        for (GStdObject* object : {a1, a2, a, b1, b, parent.get()})
        {
            object->EnableBroadcasting();
            object->RegisterListener(listener.GetID());
            expected.push_back(object->GetID());
        }
        parent.reset();
    }
    std::vector<StdIDT> announced;
    for (const SReceived& r : heard)
    {
        EXPECT_EQ(r.message, GMsg::kObjectDeleted);
        announced.push_back(r.idInData);
    }
    EXPECT_EQ(announced, expected);
}

TEST(GStdObject, OnlyAnObjectWithCounterOneAnnouncesItsDestruction)
{
    ApplicationStandIn brain;
    for (int enables : {0, 1, 2})
    {
        SCOPED_TRACE(enables);
        std::vector<SReceived> heard;
        Recorder listener(kPageGraphCartesianType, nullptr, &heard);
        auto object = std::make_unique<GStdObject>(kColumnType, nullptr);
        for (int i = 0; i < enables; ++i)
            object->EnableBroadcasting();
        object->RegisterListener(listener.GetID());
        object.reset();
        EXPECT_EQ(heard.size(), enables == 1 ? 1u : 0u);
    }
}

TEST(GStdObject, SetMemberAnswersWhetherTheValueChanged)
{
    bool flag = true;
    EXPECT_FALSE(GStdObject::SetMember(true, &flag));
    EXPECT_TRUE(GStdObject::SetMember(false, &flag));
    EXPECT_FALSE(flag);

    double value = 1.5;
    EXPECT_TRUE(GStdObject::SetMember(2.5, &value));
    EXPECT_EQ(value, 2.5);
    EXPECT_FALSE(GStdObject::SetMember(2.5, &value));

    unsigned long id = 7;
    EXPECT_FALSE(GStdObject::SetMember(7ul, &id));
}

TEST(GStdObject, BaseAnswersOfTheSmallVirtuals)
{
    GStdObject object(kColumnType, nullptr);
    EXPECT_EQ(object.GetClassnameString(), "GStdObject");
    EXPECT_FALSE(object.IsEnabledForMessage(GMsg::kDebugTrace));
    EXPECT_FALSE(object.IsDraggable());
    EXPECT_FALSE(object.IsOSInitialized());
    EXPECT_TRUE(object.OSInitialize());
    EXPECT_FALSE(object.IsDependentOnNonPageObjs());
    EXPECT_EQ(object.GetNonPageRefIDs(nullptr), 0);
    EXPECT_FALSE(object.BroadcastToDuplicateObjects(object.GetID()));
}
}  // namespace InGStdObjectTest
