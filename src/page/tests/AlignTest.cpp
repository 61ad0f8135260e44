// Aligning, tiling and sizing selected objects alike; locking; which objects the link commands take.

#include <gtest/gtest.h>

#include <vector>

#include "PageHooks.h"
#include "SubordinateScene.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace AlignTest
{
namespace InAlignTest
{
namespace
{
using SubordinateTest::PlainObject;

void ExpectRect(const GRealRect& actual, const GRealRect& expected, const char* what)
{
    EXPECT_NEAR(actual.left_, expected.left_, 1e-9) << what;
    EXPECT_NEAR(actual.top_, expected.top_, 1e-9) << what;
    EXPECT_NEAR(actual.right_, expected.right_, 1e-9) << what;
    EXPECT_NEAR(actual.bottom_, expected.bottom_, 1e-9) << what;
}

class AlignScene : public SubordinateTest::Scene
{
protected:
    void SelectOnly(const std::vector<GUIObject*>& objects)
    {
        page->SelectAll(false);
        for (GUIObject* object : objects)
            object->SetSelected(true);
    }
};

class AlignOwnerScene : public SubordinateTest::OwnerScene
{
};

// P, Q, R in page order; their joint rectangle is (1, 1) to (5, 6.5).
TEST_F(AlignScene, EveryCommandMovesOrSizesTheSelectedObjects)
{
    const GRealRect p0(1, 1, 3, 2), q0(4, 3, 5, 5), r0(2, 6, 4, 6.5);
    PlainObject& P = Add(kPageRectangleType, p0);
    PlainObject& Q = Add(kPageOvalType, q0);
    PlainObject& R = Add(kPageTextType, r0);
    const struct
    {
        GMsg::EMessage command;
        const char* name;
        GRealRect p, q, r;
    } cases[] = {
        {GMsg::kAlignTop, "top", {1, 1, 3, 2}, {4, 1, 5, 3}, {2, 1, 4, 1.5}},
        {GMsg::kAlignLeft, "left", {1, 1, 3, 2}, {1, 3, 2, 5}, {1, 6, 3, 6.5}},
        {GMsg::kAlignRight, "right", {3, 1, 5, 2}, {4, 3, 5, 5}, {3, 6, 5, 6.5}},
        {GMsg::kAlignBottom, "bottom", {1, 5.5, 3, 6.5}, {4, 4.5, 5, 6.5}, {2, 6, 4, 6.5}},
        {GMsg::kAlignHorizontalCenters, "h centres", {2, 1, 4, 2}, {2.5, 3, 3.5, 5}, {2, 6, 4, 6.5}},
        {GMsg::kAlignVerticalCenters, "v centres", {1, 3.25, 3, 4.25}, {4, 2.75, 5, 4.75}, {2, 3.5, 4, 4}},
        // Cells of (4 - 2 * 0.05) / 3 across, in the order of the left edges: P, R, Q.
        {GMsg::kAlignSpaceAcross, "across", {1, 1, 2.3, 6.5}, {3.7, 1, 5, 6.5}, {2.35, 1, 3.65, 6.5}},
        // Cells of (5.5 - 2 * 0.05) / 3 down, in the order of the top edges: P, Q, R.
        {GMsg::kAlignSpaceDown, "down", {1, 1, 5, 2.8}, {1, 2.85, 5, 4.65}, {1, 4.7, 5, 6.5}},
        {GMsg::kAlignSameWidth, "width", {1, 1, 3, 2}, {4, 3, 6, 5}, {2, 6, 4, 6.5}},
        {GMsg::kAlignSameHeight, "height", {1, 1, 3, 2}, {4, 3, 5, 4}, {2, 6, 4, 7}},
    };
    for (const auto& c : cases)
    {
        P.SetXBounds(p0);
        Q.SetXBounds(q0);
        R.SetXBounds(r0);
        SelectOnly({&P, &Q, &R});
        ASSERT_TRUE(page->IsEnabledForMessage(c.command));
        page->Message(c.command, nullptr);
        ExpectRect(P.GetXBounds(), c.p, c.name);
        ExpectRect(Q.GetXBounds(), c.q, c.name);
        ExpectRect(R.GetXBounds(), c.r, c.name);
    }
    ASSERT_EQ(SubordinateTest::gUndoTitles.size(), std::size(cases));
    EXPECT_EQ(SubordinateTest::gUndoTitles.back(), QLBResourceStrings::StringValueForKey(L"IDSX_ALIGNOBJECTS"));
}

TEST_F(AlignScene, TilingFollowsTheLeftEdgesWhateverThePageOrder)
{
    PlainObject& right = Add(kPageRectangleType, GRealRect(3.0, 1, 4.1, 2));
    PlainObject& left = Add(kPageRectangleType, GRealRect(1.0, 2, 1.5, 3));
    PlainObject& middle = Add(kPageRectangleType, GRealRect(2.0, 0.5, 2.2, 1.5));
    SelectOnly({&right, &left, &middle});
    page->AlignObjects(GMsg::kAlignSpaceAcross);
    ExpectRect(left.GetXBounds(), GRealRect(1.0, 0.5, 2.0, 3), "left");
    ExpectRect(middle.GetXBounds(), GRealRect(2.05, 0.5, 3.05, 3), "middle");
    ExpectRect(right.GetXBounds(), GRealRect(3.1, 0.5, 4.1, 3), "right");
}

TEST_F(AlignScene, WithOneObjectTheEdgesLeaveItAndTilingGivesItTheRectangle)
{
    PlainObject& only = Add(kPageRectangleType, GRealRect(1, 1, 3, 2));
    only.SetSelected(true);
    for (int command = GMsg::kAlignTop; command <= GMsg::kAlignSameHeight; ++command)
    {
        page->AlignObjects(static_cast<GMsg::EMessage>(command));
        ExpectRect(only.GetXBounds(), GRealRect(1, 1, 3, 2), "one object");
    }
}

TEST_F(AlignScene, LockedObjectsCountButNeverMove)
{
    // The locked one sticks out of the page; what moves to its edge comes back onto the page.
    PlainObject& locked = Add(kPageRectangleType, GRealRect(-1, 1, 1, 2));
    PlainObject& free = Add(kPageOvalType, GRealRect(3, 3, 4, 4));
    locked.SetLocked(true);
    SelectOnly({&locked, &free});
    page->AlignObjects(GMsg::kAlignLeft);
    ExpectRect(locked.GetXBounds(), GRealRect(-1, 1, 1, 2), "locked");
    ExpectRect(free.GetXBounds(), GRealRect(0, 3, 1, 4), "free");
    // The backmost member gives the width, locked or not.
    page->AlignObjects(GMsg::kAlignSameWidth);
    ExpectRect(free.GetXBounds(), GRealRect(0, 3, 2, 4), "same width");
    ExpectRect(locked.GetXBounds(), GRealRect(-1, 1, 1, 2), "locked");
}

TEST_F(AlignOwnerScene, SubordinatesAlignAmongThemselvesOnlyWithFewerThanTwoOwners)
{
    G.SetXBounds(GRealRect(1, 1, 5, 4));
    L.SetXBounds(GRealRect(1.5, 1.5, 2.5, 2));
    T.SetXBounds(GRealRect(3, 2, 4, 3));
    G.SetSelected(true);
    L.SetSelected(true);
    T.SetSelected(true);
    page->AlignObjects(GMsg::kAlignLeft);
    ExpectRect(G.GetXBounds(), GRealRect(1, 1, 5, 4), "owner");
    ExpectRect(T.GetXBounds(), GRealRect(1.5, 2, 2.5, 3), "annotation");
    EXPECT_NEAR(T.GetXSubordinateOffset().x, 0.5, 1e-9);
    EXPECT_NEAR(T.GetXSubordinateOffset().y, 1.0, 1e-9);

    // With a second owner selected, only the owners align.
    PlainObject& X = Add(kPageRectangleType, GRealRect(6, 0.5, 7, 1.5));
    X.SetSelected(true);
    page->AlignObjects(GMsg::kAlignTop);
    ExpectRect(G.GetXBounds(), GRealRect(1, 0.5, 5, 3.5), "owner");
    ExpectRect(X.GetXBounds(), GRealRect(6, 0.5, 7, 1.5), "other owner");
    ExpectRect(T.GetXBounds(), GRealRect(1.5, 2, 2.5, 3), "annotation");
}

TEST_F(AlignScene, LockAndUnlockRecordOneStepOfOneName)
{
    PlainObject& A = Add(kPageRectangleType);
    PlainObject& B = Add(kPageOvalType);
    A.SetSelected(true);
    page->Message(GMsg::kLockObjects, nullptr);
    EXPECT_TRUE(A.IsLocked());
    EXPECT_FALSE(B.IsLocked());
    page->Message(GMsg::kUnlockObjects, nullptr);
    EXPECT_FALSE(A.IsLocked());
    const cppstring title = QLBResourceStrings::StringValueForKey(L"IDSX_LOCKUNLOCK");
    EXPECT_EQ(SubordinateTest::gUndoTitles, (std::vector<cppstring>{title, title}));
}

TEST_F(AlignScene, TheLinkCommandsTakeTheSelectedOrEveryObjectAsEachAsks)
{
    PlainObject& graph1 = Add(kPageGraphCartesianType);
    PlainObject& table = Add(kPageTableType);
    PlainObject& graph2 = Add(kPageGraphHistogramType);
    graph1.scaled = graph2.scaled = true;
    StdIDVector linked{0};
    GraphoniTest::BaseAxisLinkerScope linker{[&linked](GPage*, const StdIDVector& ids) { linked = ids; }};

    table.SetSelected(true);
    EXPECT_TRUE(page->GetAllSelectedGraphs(false).empty());
    EXPECT_EQ(page->GetAllSelectedGraphs(true), (StdIDVector{graph1.GetID(), graph2.GetID()}));
    // Something that cannot link is selected: no fall-back to the page's objects.
    EXPECT_TRUE(page->GetAllSelectedYLinkableObjects(true).empty());
    EXPECT_FALSE(page->IsEnabledForMessage(GMsg::kLinkYAxes));
    page->Message(GMsg::kLinkXAxes, nullptr);
    EXPECT_EQ(linked, (StdIDVector{graph1.GetID(), graph2.GetID()}));

    page->SelectAll(false);
    EXPECT_EQ(page->GetAllSelectedYLinkableObjects(true), (StdIDVector{graph1.GetID(), graph2.GetID()}));
    EXPECT_TRUE(page->GetAllSelectedYLinkableObjects(false).empty());
    EXPECT_TRUE(page->IsEnabledForMessage(GMsg::kLinkYAxes));

    graph2.SetSelected(true);
    EXPECT_EQ(page->GetAllSelectedGraphs(true), StdIDVector{graph2.GetID()});
    graph1.yMin = -3.0;
    graph1.yMax = 7.0;
    graph1.SetSelected(true);
    page->Message(GMsg::kLinkYAxes, nullptr);
    EXPECT_EQ(graph2.yMin, -3.0);
    EXPECT_EQ(graph2.yMax, 7.0);
    EXPECT_TRUE(graph2.IsYLinked());
    page->Message(GMsg::kUnlink, nullptr);
    EXPECT_FALSE(graph1.IsYLinked());
    EXPECT_FALSE(graph2.IsYLinked());
    EXPECT_EQ(graph2.yMax, 7.0);
}
}  // namespace
}  // namespace InAlignTest
}  // namespace AlignTest
