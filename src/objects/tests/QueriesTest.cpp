#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "ObjectTree.h"
#include "Hooks.h"
#include "core/GUtils.h"
#include "objects/GStdObject.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InQueriesTest
{
namespace
{
using GraphoniTest::AddChild;

template <typename Container>
std::vector<GStdObject*> Ptrs(const Container& c)
{
    return std::vector<GStdObject*>(c.begin(), c.end());
}

template <typename Container>
StdIDVector IDs(const Container& c)
{
    return StdIDVector(c.begin(), c.end());
}

// root (a column, so its own kind is asked for too)
//   A (data set)
//     A1 (column)
//       A1x (column)
//     A2 (column)
//   B (page)
struct Tree
{
    std::unique_ptr<GStdObject> root = std::make_unique<GStdObject>(kColumnType, nullptr);
    GStdObject* A = AddChild(root.get(), kDataSetType);
    GStdObject* A1 = AddChild(A, kColumnType);
    GStdObject* A1x = AddChild(A1, kColumnType);
    GStdObject* A2 = AddChild(A, kColumnType);
    GStdObject* B = AddChild(root.get(), kPageType);
};

int AnswerAlert(const GUtils::SAlertRequest&) { return 0; }
}  // namespace

TEST(QueriesTest, ChildAndSubtreeQueriesByKind)
{
    Tree t;
    using P = std::vector<GStdObject*>;
    // Subtree in depth-first order, parent before its descendants; the root never, whatever its kind.
    EXPECT_EQ(Ptrs(t.root->GetDeepListOfChildPtrsByType(kColumnType)), (P{t.A1, t.A1x, t.A2}));
    EXPECT_EQ(t.root->GetDeepChildIDVectorByType(kColumnType), (StdIDVector{t.A1->GetID(), t.A1x->GetID(), t.A2->GetID()}));
    EXPECT_EQ(t.root->GetDeepChildIDVector(), (StdIDVector{t.A->GetID(), t.A1->GetID(), t.A1x->GetID(), t.A2->GetID(),
                                                           t.B->GetID()}));
    EXPECT_EQ(Ptrs(t.root->GetDeepListOfChildPtrsByType(kNoObjectType)), (P{t.A, t.A1, t.A1x, t.A2, t.B}));
    // The "deep" vectors reach two levels only: A1x lies three levels down.
    EXPECT_EQ(t.root->GetDeepVectorOfChildPtrsByType(kColumnType), (P{t.A1, t.A2}));
    EXPECT_EQ(t.root->GetDeepVectorOfChildPtrsByType(kNoObjectType), (P{t.A, t.A1, t.A2, t.B}));
    // Children only.
    EXPECT_EQ(Ptrs(t.root->GetListOfChildPtrsByType(kPageType)), (P{t.B}));
    EXPECT_EQ(t.root->GetVectorOfChildPtrsByType(kNoObjectType), (P{t.A, t.B}));
    EXPECT_TRUE(t.root->GetVectorOfChildPtrsByType(kColumnType).empty());
    EXPECT_EQ(t.root->GetChildIDVectorByType(kDataSetType), (StdIDVector{t.A->GetID()}));
    EXPECT_EQ(t.root->GetChildIDVector(), (StdIDVector{t.A->GetID(), t.B->GetID()}));
    // Nobody of the kind, and a childless object.
    EXPECT_TRUE(t.root->GetDeepListOfChildPtrsByType(kPageTableType).empty());
    EXPECT_TRUE(t.A1x->GetDeepChildIDVector().empty());
}

TEST(QueriesTest, KindSetsGroupListsByEntryButVectorsByChild)
{
    GStdObject dataSet(kDataSetType, nullptr);
    GStdObject* c1 = AddChild(&dataSet, kColumnType);
    GStdObject* c2 = AddChild(&dataSet, kColumnType);
    GStdObject* m = AddChild(&dataSet, kFunctionModelType);
    GStdObject* c1a = AddChild(c1, kColumnType);
    GStdObject* c1b = AddChild(c1a, kColumnType);  // three levels down
    using P = std::vector<GStdObject*>;
    const std::vector<EStdObjectType> set = {kColumnType, kNoObjectType};

    EXPECT_EQ(Ptrs(dataSet.GetListOfChildPtrsByTypeVector(set)), (P{c1, c2, c1, c2, m}));
    EXPECT_EQ(dataSet.GetVectorOfChildPtrsByTypeVector(set), (P{c1, c1, c2, c2, m}));
    EXPECT_EQ(Ptrs(dataSet.GetDeepListOfChildPtrsByTypeVector(set)), (P{c1, c1a, c1b, c2, c1, c1a, c1b, c2, m}));
    EXPECT_EQ(dataSet.GetDeepVectorOfChildPtrsByTypeVector(set), (P{c1, c1a, c1, c1a, c2, c2, m}));
    EXPECT_TRUE(dataSet.GetListOfChildPtrsByTypeVector({}).empty());
}

TEST(QueriesTest, LookUpsByIDAndPosition)
{
    Tree t;
    EXPECT_EQ(t.root->GetChildPtrByID(t.B->GetID()), t.B);
    EXPECT_EQ(t.root->GetChildPtrByID(t.A1->GetID()), nullptr);  // a grandchild
    EXPECT_EQ(t.root->GetDeepChildPtrByID(t.A1x->GetID()), t.A1x);
    EXPECT_TRUE(t.root->IsDeepChild(t.A1x->GetID()));
    // The object's own ID is never compared.
    EXPECT_EQ(t.root->GetDeepChildPtrByID(t.root->GetID()), nullptr);
    EXPECT_FALSE(t.root->IsDeepChild(t.root->GetID()));
    EXPECT_FALSE(t.root->IsDeepChild(0));

    GStdObject* C = AddChild(t.root.get(), kPageType);
    EXPECT_EQ(t.root->GetChildIndex(C->GetID()), 2);
    EXPECT_EQ(t.root->GetChildIndex(t.A->GetID()), 0);
    EXPECT_EQ(t.root->GetChildIndex(t.A1->GetID()), -1);
    EXPECT_EQ(t.root->GetChildPtrByIndex(1), t.B);
    EXPECT_EQ(t.root->GetChildPtrByIndex(3), nullptr);
    EXPECT_EQ(t.root->GetChildPtrByIndex(~std::uint64_t(0)), nullptr);
}

TEST(QueriesTest, RemoveChildHandsTheChildOverUntouched)
{
    Tree t;
    t.root->RemoveChild(t.A1->GetID());  // a grandchild: nothing happens
    EXPECT_EQ(t.root->GetNumChildren(), 2u);
    EXPECT_EQ(t.A->GetNumChildren(), 2u);

    const StdIDT id = t.B->GetID();
    t.root->RemoveChild(id);
    std::unique_ptr<GStdObject> taken(t.B);
    EXPECT_EQ(t.root->GetChildIDVector(), (StdIDVector{t.A->GetID()}));
    EXPECT_EQ(GStdObject::GetStdObjectPtr(id), taken.get());
    EXPECT_EQ(taken->GetParent(), t.root.get());

    t.root->RemoveChild(999999999);
    EXPECT_EQ(t.root->GetNumChildren(), 1u);
}

TEST(QueriesTest, ReorderChildListPutsTheChildrenInTheGivenOrder)
{
    Tree t;
    GStdObject* C = AddChild(t.root.get(), kPageType);
    t.root->ReorderChildList({C->GetID(), t.A->GetID(), t.B->GetID()});
    EXPECT_EQ(t.root->GetChildIDVector(), (StdIDVector{C->GetID(), t.A->GetID(), t.B->GetID()}));
    EXPECT_EQ(t.A->GetNumChildren(), 2u);
}

TEST(QueriesDeathTest, ReorderChildListMustNameEveryChild)
{
    GraphoniTest::AlertResponderScope answers(&AnswerAlert);
    Tree t;
    const StdIDT a = t.A->GetID();
    const StdIDT b = t.B->GetID();
    const StdIDT grandchild = t.A1->GetID();
    EXPECT_EXIT(t.root->ReorderChildList({b}), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(t.root->ReorderChildList({b, grandchild}), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(t.root->ReorderChildList({b, a, a}), ::testing::ExitedWithCode(1), "");
}

TEST(QueriesTest, GetStdObjectListKeepsAPlaceForEveryID)
{
    GStdObject document(kDocumentType, nullptr);
    GStdObject column(kColumnType, nullptr);
    const StdObjectPtrList found = GStdObject::GetStdObjectList({5, 999999999, column.GetID(), 5});
    EXPECT_EQ(Ptrs(found), (std::vector<GStdObject*>{&document, nullptr, &column, &document}));
    EXPECT_TRUE(GStdObject::GetStdObjectList({}).empty());
}

TEST(QueriesTest, ListenerQueriesPassOverListenersThatAreGone)
{
    GStdObject column(kColumnType, nullptr);
    GStdObject g1(kPageGraphCartesianType, nullptr);
    GStdObject table(kPageTableType, nullptr);
    GStdObject g2(kPageGraphCartesianType, nullptr);
    StdIDT gone = 0;
    {
        GStdObject graph(kPageGraphCartesianType, nullptr);
        gone = graph.GetID();
    }
    for (StdIDT id : {gone, g1.GetID(), table.GetID(), g2.GetID()})
        column.RegisterListener(id);

    EXPECT_EQ(column.GetFirstBroadcastIDOfType(kPageGraphCartesianType), g1.GetID());
    EXPECT_EQ(column.GetBroadcastIDVectorOfType(kPageGraphCartesianType), (StdIDVector{g1.GetID(), g2.GetID()}));
    EXPECT_EQ(IDs(column.GetBroadcastIDListOfType(kPageGraphCartesianType)), (StdIDVector{g1.GetID(), g2.GetID()}));
    const std::vector<EStdObjectType> twice = {kPageGraphCartesianType, kPageGraphCartesianType};
    EXPECT_EQ(column.GetBroadcastIDVectorOfTypes(twice), (StdIDVector{g1.GetID(), g1.GetID(), g2.GetID(), g2.GetID()}));
    const std::vector<EStdObjectType> mixed = {kPageTableType, kPageGraphCartesianType};
    EXPECT_EQ(IDs(column.GetBroadcastIDListOfTypes(mixed)), (StdIDVector{g1.GetID(), table.GetID(), g2.GetID()}));
    EXPECT_EQ(column.GetBroadcastingToVector(), (StdIDVector{gone, g1.GetID(), table.GetID(), g2.GetID()}));

    // Kind 0 matches no listener, and a kind that no listener has gives nothing.
    EXPECT_EQ(column.GetFirstBroadcastIDOfType(kNoObjectType), 0u);
    EXPECT_TRUE(column.GetBroadcastIDVectorOfType(kNoObjectType).empty());
    EXPECT_EQ(column.GetFirstBroadcastIDOfType(kPageGaugeType), 0u);
}

TEST(QueriesTest, MostRecentIDIsTheLargestOfTheKindOtherThanTheOneIgnored)
{
    // Made in the order c1, c2, c3, so their IDs grow in that order; c2 lies a level deeper.
    GStdObject dataSet(kDataSetType, nullptr);
    GStdObject* c1 = AddChild(&dataSet, kColumnType);
    GStdObject* model = AddChild(&dataSet, kFunctionModelType);
    GStdObject* c2 = AddChild(model, kColumnType);
    GStdObject* c3 = AddChild(&dataSet, kColumnType);
    dataSet.ReorderChildList({c3->GetID(), c1->GetID(), model->GetID()});

    EXPECT_EQ(dataSet.GetMostRecentIDByType(0, kColumnType), c3->GetID());
    EXPECT_EQ(dataSet.GetMostRecentIDByType(c3->GetID(), kColumnType), c2->GetID());
    EXPECT_EQ(dataSet.GetMostRecentIDByType(c2->GetID(), kColumnType), c3->GetID());
    EXPECT_EQ(dataSet.GetMostRecentIDByType(0, kPageGaugeType), 0u);
    // The object itself takes part.
    EXPECT_EQ(dataSet.GetMostRecentIDByType(0, kDataSetType), dataSet.GetID());
    EXPECT_EQ(dataSet.GetMostRecentIDByType(dataSet.GetID(), kDataSetType), 0u);
}
}  // namespace InQueriesTest
