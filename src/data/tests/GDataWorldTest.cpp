#include <gtest/gtest.h>

#include <vector>

#include "ObjectTree.h"
#include "data/GDataWorld.h"

namespace
{
using GraphoniTest::AddChild;
}  // namespace

TEST(GDataWorld, IsTheSingletonWithID6)
{
    GDataWorld world(nullptr);
    EXPECT_EQ(world.GetID(), 6u);
    EXPECT_EQ(world.GetType(), kDataWorldType);
    EXPECT_EQ(GStdObject::GetStdObjectPtr(6), &world);
}

TEST(GDataWorld, ObjectsInDataSetAreItsChildrenInOrder)
{
    GDataWorld world(nullptr);
    GStdObject* first = AddChild(&world, kDataSetType);
    GStdObject* second = AddChild(&world, kDataSetType);
    GStdObject* c = AddChild(second, kColumnType);
    GStdObject* f = AddChild(second, kFunctionModelType);
    GStdObject* e = AddChild(second, kColumnType);

    EXPECT_EQ(world.GetObjectsInDataSet(second->GetID()), (std::vector<StdIDT>{c->GetID(), f->GetID(), e->GetID()}));
    EXPECT_TRUE(world.GetObjectsInDataSet(first->GetID()).empty());
    // A column is no data set, and neither is an ID of no object.
    EXPECT_TRUE(world.GetObjectsInDataSet(c->GetID()).empty());
    EXPECT_TRUE(world.GetObjectsInDataSet(e->GetID() + 1000).empty());
    EXPECT_TRUE(world.GetObjectsInDataSet(0).empty());
}

TEST(GDataWorld, DestroyingTheWorldDestroysEveryDataObject)
{
    std::vector<StdIDT> ids;
    {
        GDataWorld world(nullptr);
        GStdObject* dataSet = AddChild(&world, kDataSetType);
        ids = {dataSet->GetID(), AddChild(dataSet, kColumnType)->GetID(),
               AddChild(dataSet, kFunctionModelType)->GetID()};
    }
    for (StdIDT id : ids)
        EXPECT_EQ(GStdObject::GetStdObjectPtr(id), nullptr);
}

TEST(GDataWorld, UnansweredMessagesGoToTheDataSetsUntilOneAnswers)
{
    class Answering : public GStdObject
    {
    public:
        Answering(GStdObject* parent, long answer, int* calls)
            : GStdObject(kDataSetType, parent), m_answer(answer), m_calls(calls)
        {
        }
        long Message(GMsg::EMessage, void*) override
        {
            ++*m_calls;
            return m_answer;
        }

    private:
        long m_answer;
        int* m_calls;
    };

    GDataWorld world(nullptr);
    int calls = 0;
    for (long answer : {0L, 3L, 9L})
        world.GetChildPtrList().push_back(new Answering(&world, answer, &calls));
    EXPECT_EQ(world.Message(static_cast<GMsg::EMessage>(100000), nullptr), 3);
    EXPECT_EQ(calls, 2);
}
