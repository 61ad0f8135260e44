// Text annotations placed on page objects, and arrowheads that keep their anchors.

#include <gtest/gtest.h>

#include <cmath>
#include <list>

#include "SubordinateScene.h"
#include "objects/SMessage.h"
#include "page/SAxisChange.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace SubordinateTest
{
namespace InAnnotationTest
{
namespace
{
GUITextAnnotation* Annotation(GUIObject& target, std::size_t index)
{
    const StdObjectPtrVector annotations = target.GetSubordinateObjects(kPageTextAnnotationType);
    return index < annotations.size() ? dynamic_cast<GUITextAnnotation*>(annotations[index]) : nullptr;
}

GUIArrowhead* Arrowhead(GUIObject& annotation)
{
    const StdObjectPtrVector arrowheads = annotation.GetSubordinateObjects(kPageArrowheadType);
    return arrowheads.empty() ? nullptr : dynamic_cast<GUIArrowhead*>(arrowheads.front());
}

SRealPoint Centre(const GRealRect& r) { return SRealPoint((r.left_ + r.right_) / 2, (r.top_ + r.bottom_) / 2); }

void ExpectRect(const GRealRect& actual, const GRealRect& expected)
{
    EXPECT_NEAR(actual.left_, expected.left_, 1e-12);
    EXPECT_NEAR(actual.top_, expected.top_, 1e-12);
    EXPECT_NEAR(actual.right_, expected.right_, 1e-12);
    EXPECT_NEAR(actual.bottom_, expected.bottom_, 1e-12);
}

TEST_F(Scene, SuccessiveAnnotationsTakeTheNextFreeSpotOfTheCascade)
{
    PlainObject& target = Add(kPagePictureType, GRealRect(1, 1, 5, 4));
    const SRealPoint spots[] = {{1.75, 1.75}, {2.5, 2.5}, {3.25, 3.25}, {4.0, 4.0}, {3.25, 2.875}, {4.0, 3.625}};
    for (std::size_t index = 0; index < std::size(spots); ++index)
    {
        target.AddTextAnnotationWithOffset();
        GUITextAnnotation* annotation = Annotation(target, index);
        ASSERT_NE(annotation, nullptr) << index;
        EXPECT_DOUBLE_EQ(annotation->GetXBounds().left_, spots[index].x) << index;
        EXPECT_DOUBLE_EQ(annotation->GetXBounds().top_, spots[index].y) << index;
    }
}

TEST_F(Scene, ASubordinateOnTheFirstSpotPushesTheAnnotationOn)
{
    PlainObject& target = Add(kPageGraphCartesianType, GRealRect(1, 1, 5, 4));
    PlainObject& legend = Add(kPageHelperLegendType, GRealRect(1.75, 1.75, 2.5, 2.0));
    Subordinate(target, legend);
    target.AddTextAnnotationWithOffset();
    ASSERT_NE(Annotation(target, 0), nullptr);
    EXPECT_DOUBLE_EQ(Annotation(target, 0)->GetXBounds().left_, 2.5);
    EXPECT_DOUBLE_EQ(Annotation(target, 0)->GetXBounds().top_, 2.5);

    // Overlapping without the same corner does not count as taken.
    PlainObject& other = Add(kPagePictureType, GRealRect(1, 1, 5, 4));
    PlainObject& near = Add(kPageHelperPhotoDistanceType, GRealRect(1.7, 1.75, 3, 3));
    Subordinate(other, near);
    other.AddTextAnnotationWithOffset();
    EXPECT_DOUBLE_EQ(Annotation(other, 0)->GetXBounds().left_, 1.75);
}

TEST_F(Scene, TheNewAnnotationIsPlacedSelectedGivenAnArrowheadAndOpenedForEditing)
{
    PlainObject& target = Add(kPagePictureType, GRealRect(1, 1, 5, 4));
    PlainObject& after = Add(kPageRectangleType);
    target.AddTextAnnotationWithOffset();
    GUITextAnnotation* annotation = Annotation(target, 0);
    ASSERT_NE(annotation, nullptr);

    ExpectRect(annotation->GetXBounds(), GRealRect(1.75, 1.75, 3.75, 2.25));
    EXPECT_DOUBLE_EQ(annotation->GetXSubordinateOffset().x, 0.75);
    EXPECT_DOUBLE_EQ(annotation->GetXSubordinateOffset().y, 0.75);
    EXPECT_TRUE(annotation->IsSelected());
    EXPECT_EQ(annotation->GetParent(), page);

    // The annotation follows its owner, its arrowhead follows the annotation.
    GUIArrowhead* arrowhead = Arrowhead(*annotation);
    ASSERT_NE(arrowhead, nullptr);
    EXPECT_EQ(PageOrder(), (StdIDVector{target.GetID(), annotation->GetID(), arrowhead->GetID(), after.GetID()}));
    EXPECT_EQ(arrowhead->GetAnnotatedObjectPtr(), &target);
    // Its anchor is its centre, as a fraction of the target's bounds.
    const SRealPoint centre = Centre(arrowhead->GetXBounds());
    EXPECT_NEAR(arrowhead->GetAnchorPoint().x, (centre.x - 1.0) / 4.0, 1e-12);
    EXPECT_NEAR(arrowhead->GetAnchorPoint().y, (centre.y - 1.0) / 3.0, 1e-12);

    // Editing starts once the current event is over.
    const std::list<SMessage> pending = GMessenger::GetPendingMessages();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending.front().targetID, annotation->GetID());
    EXPECT_EQ(pending.front().message, GMsg::kResumeLocalEdit);
}

TEST_F(Scene, AnAnnotationNeedsAPageOnShow)
{
    PlainObject& target = Add(kPagePictureType);
    gCurrentPageID = 0;
    target.AddTextAnnotationWithOffset();
    EXPECT_TRUE(target.GetSubordinateObjects(kNoObjectType).empty());
    EXPECT_EQ(PageOrder().size(), 1u);
}

// The default anchor is a fraction of the legal rectangle; a flat rectangle leaves it alone.
TEST_F(Scene, AnchorsAreFractionsOfTheLegalRectangle)
{
    PlainObject& target = Add(kPagePictureType);
    GUIArrowhead arrowhead(page);
    const struct
    {
        GRealRect legal;
        SRealPoint point;
        bool set;
        SRealPoint anchor;
    } cases[] = {
        {GRealRect(1, 2, 5, 4), {2, 3}, true, {0.25, 0.5}},
        {GRealRect(1, 2, 5, 4), {0, 5}, true, {-0.25, 1.5}},
        {GRealRect(1, 2, 1, 4), {2, 3}, false, {9, 9}},
        {GRealRect(1, 2, 5, 2), {2, 3}, false, {9, 9}},
    };
    for (const auto& c : cases)
    {
        target.legal = c.legal;
        arrowhead.SetAnchorPoint(SRealPoint(9, 9));
        EXPECT_EQ(target.XSetArrowheadAnchorFromLogicalPoint(&arrowhead, c.point), c.set);
        EXPECT_DOUBLE_EQ(arrowhead.GetAnchorPoint().x, c.anchor.x);
        EXPECT_DOUBLE_EQ(arrowhead.GetAnchorPoint().y, c.anchor.y);
    }

    target.legal = GRealRect(1, 2, 5, 4);
    arrowhead.SetXBounds(GRealRect(0, 0, 0.2, 0.2));
    arrowhead.SetAnchorPoint(SRealPoint(0.25, 0.5));
    target.XSetArrowheadPositionFromAnchor(&arrowhead);
    ExpectRect(arrowhead.GetXBounds(), GRealRect(1.9, 2.9, 2.1, 3.1));
}

class ArrowheadScene : public Scene
{
protected:
    PlainObject& target = Add(kPagePictureType, GRealRect(1, 2, 5, 4));
    GUITextAnnotation* annotation = nullptr;
    GUIArrowhead* arrowhead = nullptr;

    ArrowheadScene()
    {
        target.AddTextAnnotationWithOffset();
        annotation = Annotation(target, 0);
        arrowhead = annotation ? Arrowhead(*annotation) : nullptr;
    }

    // Points the arrowhead at a spot, as the user does by dragging it there.
    void PointAt(const SRealPoint& spot)
    {
        const GRealRect before = arrowhead->GetXBounds();
        arrowhead->SetXBounds(GRealRect(spot.x - 0.1, spot.y - 0.1, spot.x + 0.1, spot.y + 0.1));
        arrowhead->XUserChangedBounds(before, arrowhead->GetXBounds());
    }
    // The annotated object changes place or size, and says so.
    void Reshape(const GRealRect& bounds)
    {
        target.SetXBounds(bounds);
        StdIDT id = target.GetID();
        target.Broadcast(GMsg::kUserMovedOrResized, &id);
    }
};

TEST_F(ArrowheadScene, ArrowheadsKeepTheirAnchorsWhenTheAnnotatedObjectMovesOrIsResized)
{
    ASSERT_NE(arrowhead, nullptr);
    PointAt(SRealPoint(2, 3));
    EXPECT_DOUBLE_EQ(arrowhead->GetAnchorPoint().x, 0.25);
    EXPECT_DOUBLE_EQ(arrowhead->GetAnchorPoint().y, 0.5);

    Reshape(GRealRect(2, 1.5, 6, 3.5));
    ExpectRect(arrowhead->GetXBounds(), GRealRect(2.9, 2.4, 3.1, 2.6));
    Reshape(GRealRect(2, 1.5, 10, 3.5));
    EXPECT_NEAR(Centre(arrowhead->GetXBounds()).x, 4.0, 1e-12);
    EXPECT_DOUBLE_EQ(arrowhead->GetAnchorPoint().x, 0.25);
    EXPECT_DOUBLE_EQ(arrowhead->GetAnchorPoint().y, 0.5);
}

// Every change of the annotated object's geometry puts the arrowhead back on its anchor: those
// the object broadcasts, and the page's request to all its objects.
TEST_F(ArrowheadScene, EachPlacementMessageBringsTheArrowheadBackToItsAnchor)
{
    ASSERT_NE(arrowhead, nullptr);
    PointAt(SRealPoint(2, 3));
    const GMsg::EMessage broadcasts[] = {GMsg::kDataAreaChanged, GMsg::kAxisRangeChanged, GMsg::kUserMovedOrResized,
                                         GMsg::kOptionsChanged};
    double shift = 0.0;
    for (const GMsg::EMessage message : broadcasts)
    {
        shift += 0.5;
        target.SetXBounds(GRealRect(1 + shift, 2, 5 + shift, 4));
        SAxisRangeChange range{kAxisRangeLeftMax, 1.0, target.GetID()};
        target.Broadcast(message, message == GMsg::kAxisRangeChanged ? static_cast<void*>(&range)
                                                                     : static_cast<void*>(&target));
        EXPECT_NEAR(Centre(arrowhead->GetXBounds()).x, 2 + shift, 1e-12) << message;
    }
    target.SetXBounds(GRealRect(1, 2, 5, 4));
    page->MessageToAllChildren(GMsg::kPlaceArrowheads, nullptr, true);
    EXPECT_NEAR(Centre(arrowhead->GetXBounds()).x, 2, 1e-12);
    // Other messages leave it where it is.
    target.SetXBounds(GRealRect(1.5, 2, 5.5, 4));
    target.Broadcast(GMsg::kRefresh, nullptr);
    EXPECT_NEAR(Centre(arrowhead->GetXBounds()).x, 2, 1e-12);
}

TEST_F(ArrowheadScene, AnArrowheadInsideRefusesAPlaceOutsideTheLegalRectangle)
{
    ASSERT_NE(arrowhead, nullptr);
    PointAt(SRealPoint(2, 3));
    const GRealRect inside = arrowhead->GetXBounds();
    arrowhead->SetAnchorPoint(SRealPoint(-0.25, 0.5));
    target.XSetArrowheadPositionFromAnchor(arrowhead);
    ExpectRect(arrowhead->GetXBounds(), inside);

    // From outside it may go anywhere.
    GUIArrowhead loose(page);
    loose.SetXBounds(GRealRect(0, 0, 0.2, 0.2));
    loose.SetXBounds(GRealRect(-1, -1, -0.8, -0.8));
    EXPECT_DOUBLE_EQ(loose.GetXBounds().left_, -1);
}

TEST_F(Scene, TheGraphOfAnAnnotationOnAPictureOrOfAnOwnerlessObjectIsNone)
{
    PlainObject& picture = Add(kPagePictureType);
    picture.AddTextAnnotationWithOffset();
    ASSERT_NE(Annotation(picture, 0), nullptr);
    EXPECT_EQ(Annotation(picture, 0)->GetGraph(), nullptr);
    EXPECT_EQ(picture.GetGraph(), nullptr);
}
}  // namespace
namespace
{
TEST_F(Scene, TheNewAnnotationCommandAnnotatesTheSelectedGraphsAndPicturesOrElseAllOfThem)
{
    PlainObject& graph = Add(kPageGraphCartesianType);
    PlainObject& fft = Add(kPageGraphFFTType);
    PlainObject& picture = Add(kPagePictureType);
    PlainObject& text = Add(kPageTextType);

    fft.SetSelected(true);
    text.SetSelected(true);
    page->HandleNewTextAnnotation();
    EXPECT_EQ(fft.GetSubordinateObjects(kPageTextAnnotationType).size(), 1u);
    EXPECT_TRUE(graph.GetSubordinateObjects(kNoObjectType).empty());
    EXPECT_TRUE(text.GetSubordinateObjects(kNoObjectType).empty());
    EXPECT_FALSE(fft.IsSelected());
    EXPECT_EQ(gUndoTitles.size(), 1u);

    // With no graph or picture selected, each of them gets one; only the last new one stays
    // selected.
    for (GStdObject* object : page->GetChildPtrList())
        static_cast<GUIObject*>(object)->SetSelected(false);
    page->HandleNewTextAnnotation();
    EXPECT_EQ(graph.GetSubordinateObjects(kPageTextAnnotationType).size(), 1u);
    EXPECT_EQ(fft.GetSubordinateObjects(kPageTextAnnotationType).size(), 2u);
    EXPECT_EQ(picture.GetSubordinateObjects(kPageTextAnnotationType).size(), 1u);
    EXPECT_TRUE(text.GetSubordinateObjects(kNoObjectType).empty());
    EXPECT_EQ(page->GetSelectedObjectIDs(), picture.GetSubordinateObjectIDs(kPageTextAnnotationType));
    EXPECT_EQ(gUndoTitles.size(), 2u);
}
}  // namespace
}  // namespace InAnnotationTest
}  // namespace SubordinateTest
