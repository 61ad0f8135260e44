#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/GStdObject.h"

namespace
{
// Records the messages it receives and answers what it was told to.
class Recorder : public GStdObject
{
public:
    Recorder(EStdObjectType type, GStdObject* parent, long answer, std::vector<StdIDT>* log)
        : GStdObject(type, parent), m_answer(answer), m_log(log)
    {
    }
    ~Recorder() override
    {
        if (m_destroyed)
            m_destroyed->push_back(GetID());
    }
    long Message(GMsg::EMessage message, void* data) override
    {
        if (m_log)
            m_log->push_back(GetID());
        GStdObject::Message(message, data);
        return m_answer;
    }
    std::vector<StdIDT>* m_destroyed = nullptr;

private:
    long m_answer;
    std::vector<StdIDT>* m_log;
};
}  // namespace

TEST(GStdObject, DynamicIDsComeFromTheCounterAndSingletonsTakeTheirKind)
{
    GStdObject a(static_cast<EStdObjectType>(75), nullptr);
    GStdObject b(static_cast<EStdObjectType>(77), nullptr);
    EXPECT_GE(a.GetID(), 100u);
    EXPECT_EQ(b.GetID(), a.GetID() + 1);
    EXPECT_EQ(GStdObject::NextID(kDataWorldType), 6u);

    GStdObject world(kDataWorldType, nullptr);
    EXPECT_EQ(world.GetID(), 6u);
}

TEST(GStdObject, RegistryFindsLivingObjectsOnly)
{
    StdIDT id = 0;
    {
        GStdObject column(kColumnType, nullptr);
        id = column.GetID();
        EXPECT_EQ(GStdObject::GetStdObjectPtr(id), &column);
        EXPECT_EQ(GStdObject::GetStdObjectType(id), kColumnType);
        EXPECT_EQ(column.GetType(), kColumnType);
    }
    EXPECT_EQ(GStdObject::GetStdObjectPtr(id), nullptr);
    EXPECT_EQ(GStdObject::GetStdObjectType(id), kNoObjectType);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(0), nullptr);
    EXPECT_EQ(GStdObject::GetStdObjectType(0), kNoObjectType);
}

TEST(GStdObject, SecondSingletonTakesTheEntryAndEitherDestructionClearsIt)
{
    auto first = std::make_unique<GStdObject>(kDataWorldType, nullptr);
    auto second = std::make_unique<GStdObject>(kDataWorldType, nullptr);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(6), second.get());
    first.reset();
    EXPECT_EQ(GStdObject::GetStdObjectPtr(6), nullptr);
}

TEST(GStdObject, ParentOwnsAndDestroysItsChildrenInOrder)
{
    std::vector<StdIDT> destroyed;
    StdIDT childIDs[2] = {};
    {
        GStdObject parent(kDataSetType, nullptr);
        for (StdIDT& id : childIDs)
        {
            auto* child = new Recorder(kColumnType, &parent, 0, nullptr);
            child->m_destroyed = &destroyed;
            parent.GetChildPtrList().push_back(child);
            id = child->GetID();
            EXPECT_EQ(child->GetParent(), &parent);
            EXPECT_EQ(child->GetParentID(), parent.GetID());
        }
        EXPECT_EQ(parent.GetNumChildren(), 2u);
        EXPECT_EQ(parent.GetParentID(), 0u);
    }
    EXPECT_EQ(destroyed, (std::vector<StdIDT>{childIDs[0], childIDs[1]}));
    EXPECT_EQ(GStdObject::GetStdObjectPtr(childIDs[0]), nullptr);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(childIDs[1]), nullptr);
}

TEST(GStdObject, MessageToAllChildrenStopsAtTheFirstAnswerUnlessAllAreAsked)
{
    std::vector<StdIDT> asked;
    GStdObject parent(kDataSetType, nullptr);
    std::vector<StdIDT> ids;
    for (long answer : {0L, 5L, 7L})
    {
        auto* child = new Recorder(kColumnType, &parent, answer, &asked);
        parent.GetChildPtrList().push_back(child);
        ids.push_back(child->GetID());
    }
    EXPECT_EQ(parent.MessageToAllChildren(GMsg::kDebugTrace, nullptr, false), 5);
    EXPECT_EQ(asked, (std::vector<StdIDT>{ids[0], ids[1]}));
    asked.clear();
    EXPECT_EQ(parent.MessageToAllChildren(GMsg::kDebugTrace, nullptr, true), 7);
    EXPECT_EQ(asked, ids);

    GStdObject childless(kDataSetType, nullptr);
    EXPECT_EQ(childless.MessageToAllChildren(GMsg::kDebugTrace, nullptr, true), 0);
}
