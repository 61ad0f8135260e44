// Subordinate page objects: found, tagged, selected, layered and deleted with their owner, and
// always after it in the page's order.

#include <gtest/gtest.h>

#include "ObjectTree.h"
#include "SubordinateScene.h"
#include "page/GPage_Subordinates.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace SubordinateTest
{
namespace InSubordinateObjectTest
{
namespace
{
void ExpectBounds(const GRealRect& actual, const GRealRect& expected)
{
    EXPECT_DOUBLE_EQ(actual.left_, expected.left_);
    EXPECT_DOUBLE_EQ(actual.top_, expected.top_);
    EXPECT_DOUBLE_EQ(actual.right_, expected.right_);
    EXPECT_DOUBLE_EQ(actual.bottom_, expected.bottom_);
}

TEST_F(OwnerScene, DirectSubordinatesAreFoundByKindInPageOrderAndDeepOnesDeepestFirst)
{
    EXPECT_EQ(G.GetSubordinateObjectIDs(kNoObjectType), (StdIDVector{L.GetID(), T.GetID()}));
    EXPECT_EQ(IDs(G.GetSubordinateObjects(kPageHelperLegendType)), (StdIDVector{L.GetID()}));
    EXPECT_TRUE(G.GetSubordinateObjects(kPageArrowheadType).empty());
    EXPECT_EQ(T.GetSubordinateObjectIDs(kNoObjectType), (StdIDVector{A.GetID()}));

    StdObjectPtrVector deep;
    G.GetDeepSubordinateObjects(&deep);
    EXPECT_EQ(IDs(deep), (StdIDVector{A.GetID(), L.GetID(), T.GetID()}));
    EXPECT_EQ(IDsOf(G.GetDeepSubordinateObjects()), (StdIDVector{A.GetID(), L.GetID(), T.GetID()}));

    StdIDVector deepIDs{99999};
    G.GetDeepSubordinateIDs(&deepIDs);
    EXPECT_EQ(deepIDs, (StdIDVector{A.GetID(), L.GetID(), T.GetID()}));

    // What the vector held stays behind the new objects.
    PlainObject& X = Add(kPageRectangleType);
    StdObjectPtrVector withX{&X};
    G.GetDeepSubordinateObjects(&withX);
    EXPECT_EQ(IDs(withX), (StdIDVector{A.GetID(), L.GetID(), T.GetID(), X.GetID()}));

    EXPECT_EQ(T.GetSubordinateToPtr(), &G);
    EXPECT_EQ(G.GetSubordinateToPtr(), nullptr);
}

TEST_F(OwnerScene, AnObjectNamingAnOwnerThatDoesNotHearItIsDetached)
{
    PlainObject& D = Add(kPageHelperDataStatisticsType);
    D.SetSubordinateToID(G.GetID());
    EXPECT_EQ(IDs(G.GetDetachedSubordinateObjects()), (StdIDVector{D.GetID()}));
    EXPECT_EQ(G.GetSubordinateObjectIDs(kNoObjectType), (StdIDVector{L.GetID(), T.GetID()}));

    // An owner ID that names nothing, or no page object, gives no owner.
    D.SetSubordinateToID(root.GetID());
    EXPECT_EQ(D.GetSubordinateToPtr(), nullptr);
    D.SetSubordinateToID(987654321);
    EXPECT_EQ(D.GetSubordinateToPtr(), nullptr);
}

TEST_F(OwnerScene, ANewSubordinateGoesRightAfterTheOwnersLastOne)
{
    auto* H = new PlainObject(kPageHelperDataIntegralType, page);
    G.AddSubordinateObject(H);
    EXPECT_EQ(PageOrder(), (StdIDVector{G.GetID(), L.GetID(), T.GetID(), H->GetID(), A.GetID()}));
    EXPECT_EQ(H->GetSubordinateToID(), G.GetID());
    EXPECT_TRUE(G.IsBroadcastingTo(H->GetID()));

    // Without subordinates the new one goes right after the owner.
    PlainObject& X = Add(kPagePictureType);
    PlainObject& Y = Add(kPageRectangleType);
    auto* P = new PlainObject(kPageHelperPhotoDistanceType, page);
    X.AddSubordinateObject(P);
    const StdIDVector order = PageOrder();
    EXPECT_EQ(StdIDVector(order.end() - 3, order.end()), (StdIDVector{X.GetID(), P->GetID(), Y.GetID()}));

    G.AddSubordinateObject(nullptr);
    EXPECT_EQ(PageOrder().size(), 8u);
}

TEST_F(OwnerScene, AnObjectFromAnotherPageMovesOverInsteadOfBelongingToBoth)
{
    auto* otherPage = new GPage(&root);
    root.GetChildPtrList().push_back(otherPage);
    auto* X = new PlainObject(kPageHelperLegendType, otherPage);
    otherPage->GetChildPtrList().push_back(X);
    G.AddSubordinateObject(X);
    EXPECT_EQ(otherPage->GetNumChildren(), 0u);
    EXPECT_EQ(X->GetParent(), page);
    EXPECT_EQ(PageOrder(), (StdIDVector{G.GetID(), L.GetID(), T.GetID(), X->GetID(), A.GetID()}));
}

TEST_F(OwnerScene, ATaggedSubordinateIsDetachedAndReattachedWhereItLies)
{
    G.TagSubordinate(L.GetID());
    EXPECT_EQ(G.GetSubordinateObjectIDs(kNoObjectType), (StdIDVector{T.GetID()}));
    EXPECT_EQ(IDs(G.GetDetachedSubordinateObjects()), (StdIDVector{L.GetID()}));
    EXPECT_TRUE(L.IsTagged());
    EXPECT_FALSE(T.IsTagged());

    G.AddSubordinateObject(&L);
    EXPECT_EQ(G.GetSubordinateObjectIDs(kNoObjectType), (StdIDVector{L.GetID(), T.GetID()}));
    EXPECT_EQ(PageOrder(), (StdIDVector{G.GetID(), L.GetID(), T.GetID(), A.GetID()}));

    // Tagging everything leaves the subordinates attached; the page's sweep deletes them.
    L.SetTagged(false);
    G.TagAllSubordinates();
    EXPECT_TRUE(L.IsTagged());
    EXPECT_TRUE(T.IsTagged());
    EXPECT_FALSE(A.IsTagged());
    EXPECT_EQ(G.GetSubordinateObjectIDs(kNoObjectType), (StdIDVector{L.GetID(), T.GetID()}));
    page->DeleteTaggedChildren();
    EXPECT_EQ(PageOrder(), (StdIDVector{G.GetID(), A.GetID()}));

    // An ID that names nothing only leaves the listener list.
    G.RegisterListener(424242);
    G.TagSubordinate(424242);
    EXPECT_FALSE(G.IsBroadcastingTo(424242));
}

TEST_F(OwnerScene, SelectingAnOwnersSubordinatesReachesEveryDepth)
{
    G.SelectSubordinateObjects(true);
    EXPECT_TRUE(L.IsSelected());
    EXPECT_TRUE(T.IsSelected());
    EXPECT_TRUE(A.IsSelected());
    EXPECT_FALSE(G.IsSelected());

    bool deselect = false;
    G.Message(GMsg::kSelectSubordinates, &deselect);
    EXPECT_FALSE(L.IsSelected());
    EXPECT_FALSE(A.IsSelected());
}

TEST_F(OwnerScene, LayeringLiftsSubordinatesIntoTemporaryListsAndCollapsesThemInPreOrder)
{
    auto* H = new PlainObject(kPageHelperDataIntegralType, page);
    G.AddSubordinateObject(H);

    G.BuildTempSubordinateList();
    EXPECT_EQ(PageOrder(), (StdIDVector{G.GetID()}));
    EXPECT_EQ(IDsOf(*G.GetTempSubordinateListPtr()), (StdIDVector{L.GetID(), T.GetID(), H->GetID()}));
    EXPECT_EQ(IDsOf(*T.GetTempSubordinateListPtr()), (StdIDVector{A.GetID()}));
    EXPECT_EQ(L.GetParent(), page);

    StdObjectPtrList collapsed;
    G.CollapseTempSubordinateList(&collapsed);
    EXPECT_EQ(IDsOf(collapsed), (StdIDVector{L.GetID(), T.GetID(), A.GetID(), H->GetID()}));
    EXPECT_TRUE(G.GetTempSubordinateListPtr()->empty());
    EXPECT_TRUE(T.GetTempSubordinateListPtr()->empty());

    // Give the page its objects back for the end of the test.
    for (GStdObject* object : collapsed)
        page->GetChildPtrList().push_back(object);
}

TEST_F(OwnerScene, TheListOfIDsGrowsBreadthFirstByEverySubordinate)
{
    auto* H = new PlainObject(kPageHelperDataIntegralType, page);
    G.AddSubordinateObject(H);
    const StdIDT g = G.GetID(), l = L.GetID(), t = T.GetID(), h = H->GetID(), a = A.GetID();
    const struct
    {
        StdIDVector start;
        StdIDVector expected;
    } cases[] = {
        {{g}, {g, l, t, h, a}},
        {{g, t}, {g, t, l, t, h, a, a}},
        {{a}, {a}},
        {{424242}, {424242}},
        {{}, {}},
    };
    for (const auto& c : cases)
    {
        StdIDVector ids = c.start;
        GUIObject::AddAllSubordinateObjects(&ids);
        EXPECT_EQ(ids, c.expected);
    }
}

TEST_F(OwnerScene, AnOwnerIsDeletedWithItsSubordinatesWhichGoFirst)
{
    PlainObject& X = Add(kPageRectangleType);
    const StdIDT g = G.GetID(), l = L.GetID(), t = T.GetID(), a = A.GetID();
    page->DeleteGUIObjects({g, g});
    EXPECT_EQ(PageOrder(), (StdIDVector{X.GetID()}));
    for (const StdIDT id : {g, l, t, a})
        EXPECT_EQ(GStdObject::GetStdObjectPtr(id), nullptr);
    // The application hears of each subordinate, deepest first, and not of the owner.
    EXPECT_EQ(root.closedHelpers, (StdIDVector{a, l, t}));
}

TEST_F(OwnerScene, SubordinatesFollowTheirOwnerAtTheirOffsets)
{
    L.SetXBounds(GRealRect(1.5, 1.25, 2.5, 1.75));
    L.SetXSubordinateOffset(0.5, 0.25);
    T.SetXSubordinateOffset(1.0, 1.0);
    G.SetSelected(true);
    page->XMoveOrResizeInMouseEvent(kActionMove, SRealPoint(3, 3), SRealPoint(2, 2.5), {&G}, false, true);
    ExpectBounds(G.GetXBounds(), GRealRect(2, 1.5, 6, 4.5));
    // The next drawing pass puts each subordinate at its offset from the owner.
    L.SetXBoundsForSubordinate(nullptr);
    T.SetXBoundsForSubordinate(nullptr);
    EXPECT_DOUBLE_EQ(L.GetXBounds().left_, 2.5);
    EXPECT_DOUBLE_EQ(L.GetXBounds().top_, 1.75);
    EXPECT_DOUBLE_EQ(T.GetXBounds().left_, 3.0);
    EXPECT_DOUBLE_EQ(T.GetXBounds().top_, 2.5);
}

TEST_F(OwnerScene, AChildThatIsNoPageObjectYetIsDeletedToo)
{
    GStdObject* gauge = GraphoniTest::AddChild(page, kPageGaugeType);
    const StdIDT id = gauge->GetID();
    page->DeleteGUIObjects({id});
    EXPECT_EQ(GStdObject::GetStdObjectPtr(id), nullptr);
    EXPECT_EQ(PageOrder(), (StdIDVector{G.GetID(), L.GetID(), T.GetID(), A.GetID()}));
    EXPECT_TRUE(root.closedHelpers.empty());
}

TEST_F(OwnerScene, DeletingASubordinateTakesItsOwnSubordinatesOnly)
{
    const StdIDT t = T.GetID(), a = A.GetID();
    page->DeleteGUIObjects({t});
    EXPECT_EQ(PageOrder(), (StdIDVector{G.GetID(), L.GetID()}));
    EXPECT_EQ(root.closedHelpers, (StdIDVector{a, t}));
}

// Page order X, G, L, T, A, Y before each command; an owner always keeps its block behind it.
TEST_F(OwnerScene, LayeringMovesOwnersTogetherWithTheirSubordinates)
{
    PlainObject& X = Add(kPageRectangleType);
    PlainObject& Y = Add(kPageOvalType);
    const StdIDT x = X.GetID(), g = G.GetID(), l = L.GetID(), t = T.GetID(), a = A.GetID(), y = Y.GetID();
    const StdIDVector start{x, g, l, t, a, y};
    const struct
    {
        GMsg::EMessage command;
        std::vector<GUIObject*> selected;
        StdIDVector expected;
    } cases[] = {
        {GMsg::kBringToFront, {&G}, {x, y, g, l, t, a}},
        {GMsg::kSendToBack, {&G}, {g, l, t, a, x, y}},
        {GMsg::kSendToBack, {&Y}, {y, x, g, l, t, a}},
        {GMsg::kBringForward, {&X}, {g, l, t, a, x, y}},
        {GMsg::kSendBackward, {&Y}, {x, y, g, l, t, a}},
        {GMsg::kBringToFront, {&X, &Y}, {g, l, t, a, x, y}},
        // A selected subordinate moves within its owner's block, with its own subordinates.
        {GMsg::kBringToFront, {&L}, {x, g, t, a, l, y}},
        {GMsg::kSendToBack, {&T}, {x, g, t, a, l, y}},
        {GMsg::kSendToBack, {}, {x, g, l, t, a, y}},
    };
    for (const auto& c : cases)
    {
        page->ReorderChildList(start);
        for (GUIObject* object : {static_cast<GUIObject*>(&X), static_cast<GUIObject*>(&G),
                                  static_cast<GUIObject*>(&L), static_cast<GUIObject*>(&T),
                                  static_cast<GUIObject*>(&A), static_cast<GUIObject*>(&Y)})
            object->SetSelected(false);
        for (GUIObject* object : c.selected)
            object->SetSelected(true);
        page->LayerObjects(c.command, false);
        EXPECT_EQ(PageOrder(), c.expected) << "command " << c.command;
        EXPECT_TRUE(G.GetTempSubordinateListPtr()->empty());
        EXPECT_TRUE(T.GetTempSubordinateListPtr()->empty());
    }
}
}  // namespace
namespace
{
TEST_F(OwnerScene, ACopyTakesTheSelectedObjectsSubordinatesAndLeavesOutThoseWithoutTheirOwner)
{
    PlainObject& X = Add(kPageRectangleType);
    G.SetSelected(true);
    page->SelectMissingSubordinates();
    for (GUIObject* object : {static_cast<GUIObject*>(&L), static_cast<GUIObject*>(&T), static_cast<GUIObject*>(&A)})
        EXPECT_TRUE(object->IsSelected());
    EXPECT_FALSE(X.IsSelected());

    const struct
    {
        std::vector<GStdObject*> copied;
        std::vector<GStdObject*> kept;
    } cases[] = {
        {{&G, &L, &T, &A, &X}, {&G, &L, &T, &A, &X}},
        {{&L, &T, &A, &X}, {&X}},
        {{&T, &A}, {}},
        {{&G, &A}, {&G}},
        {{&A, &T, &G}, {&A, &T, &G}},
    };
    for (const auto& c : cases)
    {
        StdObjectPtrList list(c.copied.begin(), c.copied.end());
        PageSubordinates::RemoveDanglingSubordinates(&list);
        EXPECT_EQ(IDsOf(list), IDsOf(c.kept));
    }
}
}  // namespace
}  // namespace InSubordinateObjectTest
}  // namespace SubordinateTest
