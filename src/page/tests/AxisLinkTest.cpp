// The axis-link lists of page objects: setting, merging groups, closures, removing, unlinking.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SubordinateScene.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace SubordinateTest
{
namespace InAxisLinkTest
{
namespace
{
class LinkScene : public Scene
{
protected:
    PlainObject& A = Add(kPageGraphCartesianType);
    PlainObject& B = Add(kPageGraphCartesianType);
    PlainObject& C = Add(kPageThermometerType);
    PlainObject& D = Add(kPageGaugeType);
    StdIDT a = A.GetID(), b = B.GetID(), c = C.GetID(), d = D.GetID();

    static int Count(const StdIDList& ids, StdIDT id) { return static_cast<int>(std::count(ids.begin(), ids.end(), id)); }
};

TEST_F(LinkScene, SettingLeavesOutTheOwnIDKeepsRepeatsAndListensOnce)
{
    A.SetXLinkIDs({b, a, b});
    EXPECT_EQ(A.GetXLinkIDs(), (StdIDVector{b, b}));
    EXPECT_EQ(Count(A.GetBroadcastingToList(), b), 1);
    EXPECT_EQ(Count(A.GetBroadcastingToList(), a), 0);

    A.SetYLinkIDs({a, c});
    EXPECT_EQ(A.GetYLinkIDs(), (StdIDVector{c}));
    EXPECT_TRUE(A.IsBroadcastingTo(c));
}

TEST_F(LinkScene, TheClosureFollowsLinksOfLinksEachOnce)
{
    A.SetXLinkIDs({b});
    B.SetXLinkIDs({a, c});
    C.SetXLinkIDs({b});
    StdIDVector all;
    A.GetAllXLinks(&all);
    EXPECT_EQ(all, (StdIDVector{a, b, c}));

    // A visited object adds nothing.
    StdIDVector visited{a};
    A.GetAllXLinks(&visited);
    EXPECT_EQ(visited, (StdIDVector{a}));

    C.SetYLinkIDs({b});
    B.SetYLinkIDs({c, a});
    A.SetYLinkIDs({b});
    StdIDVector allY;
    C.GetAllYLinks(&allY);
    EXPECT_EQ(allY, (StdIDVector{c, b, a}));
}

TEST_F(LinkScene, AddingMergesTheOtherGroupIntoThisObjectsListOnly)
{
    A.SetXLinkIDs({b, c});
    B.SetXLinkIDs({a, c});
    C.SetXLinkIDs({a, b});

    A.AddXLinkIDs(StdIDVector{a, d});
    EXPECT_EQ(A.GetXLinkIDs(), (StdIDVector{b, c, d}));
    D.AddXLinkIDs(StdIDVector{a, d});
    EXPECT_EQ(D.GetXLinkIDs(), (StdIDVector{a, b, c}));
    EXPECT_EQ(B.GetXLinkIDs(), (StdIDVector{a, c}));
    EXPECT_EQ(C.GetXLinkIDs(), (StdIDVector{a, b}));
    EXPECT_TRUE(D.IsBroadcastingTo(a));
    EXPECT_TRUE(D.IsBroadcastingTo(c));

    // IDs of objects that do not exist, or are no page objects, add nothing.
    B.AddXLinkIDs(StdIDVector{424242, root.GetID()});
    EXPECT_EQ(B.GetXLinkIDs(), (StdIDVector{a, c}));
}

TEST_F(LinkScene, LinkingTwiceStoresThePartnerTwiceAndOneRemovalTakesBoth)
{
    A.AddXLinkIDs(b);
    A.AddXLinkIDs(b);
    EXPECT_EQ(A.GetXLinkIDs(), (StdIDVector{b, b}));
    EXPECT_TRUE(A.IsXLinked(b));
    EXPECT_TRUE(A.IsXLinked());
    EXPECT_FALSE(A.IsXLinked(c));

    A.RemoveXLinkIDs(b);
    EXPECT_TRUE(A.GetXLinkIDs().empty());
    EXPECT_FALSE(A.IsXLinked());
    EXPECT_FALSE(A.IsBroadcastingTo(b));
}

TEST_F(LinkScene, TheYListIsPrunedWhenRead)
{
    auto* gone = new PlainObject(kPageGaugeType, page);
    const StdIDT goneID = gone->GetID();
    delete gone;
    A.SetYLinkIDs({c, goneID, b, c});
    EXPECT_TRUE(A.IsYLinked());
    EXPECT_EQ(A.GetYLinkIDs(), (StdIDVector{b, c}));
    EXPECT_EQ(A.GetYLinkIDs(), (StdIDVector{b, c}));
}

TEST_F(LinkScene, UnlinkingTakesTheObjectOutOfItsPartnersLists)
{
    A.SetYLinkIDs({b, c});
    B.SetYLinkIDs({a, c});
    C.SetYLinkIDs({a, b});
    A.UnlinkY();
    EXPECT_FALSE(A.IsYLinked());
    EXPECT_EQ(B.GetYLinkIDs(), (StdIDVector{c}));
    EXPECT_EQ(C.GetYLinkIDs(), (StdIDVector{b}));
    EXPECT_FALSE(B.IsBroadcastingTo(a));

    A.SetXLinkIDs({b});
    B.SetXLinkIDs({a, d});
    B.UnlinkX();
    EXPECT_TRUE(A.GetXLinkIDs().empty());
    EXPECT_TRUE(B.GetXLinkIDs().empty());
}

TEST_F(LinkScene, AColumnCountsWhenAYLinkedObjectShowsItOnItsLinkedScale)
{
    C.shownColumn = 40;
    A.SetYLinkIDs({c});
    EXPECT_TRUE(A.IsColumnInYLinks(40));
    EXPECT_FALSE(A.IsColumnInYLinks(41));
    EXPECT_FALSE(C.IsColumnInYLinks(40));
}

TEST_F(LinkScene, AnObjectWithoutAVerticalScaleAnswersNaNAndIgnoresTheSetters)
{
    EXPECT_FALSE(A.IsYLinkable());
    EXPECT_TRUE(std::isnan(A.GetYLinkMin()));
    A.SetYLinkMax(3.0);
    EXPECT_TRUE(std::isnan(A.GetYLinkMax()));
    A.SetYLinkLog(true);
    EXPECT_FALSE(A.IsYLinkLog());
}
}  // namespace
namespace
{
TEST_F(LinkScene, LinkingOnYGivesEveryObjectTheGroupAndTheFirstObjectsScale)
{
    for (PlainObject* object : {&A, &B, &C})
        object->scaled = true;
    A.yMin = -5;
    A.yMax = 50;
    A.yLog = true;
    // C was linked to D before: the group of C comes along.
    C.SetYLinkIDs({d});
    page->YLinkObjects({a, b, c});
    EXPECT_EQ(A.GetYLinkIDs(), (StdIDVector{b, c, d}));
    EXPECT_EQ(B.GetYLinkIDs(), (StdIDVector{a, c, d}));
    EXPECT_EQ(C.GetYLinkIDs(), (StdIDVector{a, b, d}));
    EXPECT_TRUE(D.GetYLinkIDs().empty());
    for (PlainObject* object : {&B, &C})
    {
        EXPECT_EQ(object->yMin, -5);
        EXPECT_EQ(object->yMax, 50);
        EXPECT_TRUE(object->yLog);
    }
    EXPECT_EQ(gUndoTitles.size(), 1u);
}

TEST_F(LinkScene, LinkingNothingOnYStillRecordsItsUndoStep)
{
    page->YLinkObjects({});
    EXPECT_EQ(gUndoTitles, (std::vector<cppstring>{QLBResourceStrings::StringValueForKey(L"IDSX_UNDO_YLINK")}));
    for (PlainObject* object : {&A, &B, &C, &D})
        EXPECT_TRUE(object->GetYLinkIDs().empty());
}

TEST_F(LinkScene, UnlinkingEmptiesTheChosenObjectsAndEveryOtherForgetsThem)
{
    A.SetXLinkIDs({b, c});
    B.SetXLinkIDs({a, c});
    C.SetXLinkIDs({a, b});
    A.SetYLinkIDs({d});
    D.SetYLinkIDs({a, b});
    page->UnlinkObjects({a});
    EXPECT_TRUE(A.GetXLinkIDs().empty());
    EXPECT_FALSE(A.IsYLinked());
    EXPECT_EQ(B.GetXLinkIDs(), (StdIDVector{c}));
    EXPECT_EQ(C.GetXLinkIDs(), (StdIDVector{b}));
    EXPECT_EQ(D.GetYLinkIDs(), (StdIDVector{b}));
    EXPECT_EQ(gUndoTitles.size(), 1u);
}
}  // namespace
}  // namespace InAxisLinkTest
}  // namespace SubordinateTest
