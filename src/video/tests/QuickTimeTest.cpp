// Movies and pictures: arrowheads of annotations on them point into the image, and a new
// photo-distance helper becomes their subordinate.

#include <gtest/gtest.h>

#include "page/tests/SubordinateScene.h"
#include "video/GUIQuickTime.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InQuickTimeTest
{
namespace
{
using SubordinateTest::Scene;

class PictureScene : public Scene
{
protected:
    PictureScene()
    {
        picture->EnableBroadcasting();
        page->GetChildPtrList().push_back(picture);
        picture->SetXBounds(GRealRect(1, 2, 7, 6));
    }

    GUIQuickTime* picture = new GUIQuickTime(kPagePictureType, page);
};

TEST_F(PictureScene, TheLegalRectangleForArrowheadsIsTheImageOnThePage)
{
    const struct
    {
        const char* name;
        GRealRect image;  // in the object's coordinates
        GRealRect legal;  // on the page
    } cases[] = {
        {"image below a control bar", GRealRect(0, 0.5, 6, 4), GRealRect(1, 2.5, 7, 6)},
        {"letterboxed image", GRealRect(1, 0, 5, 4), GRealRect(2, 2, 6, 6)},
    };
    EXPECT_TRUE(picture->GetMovieRect().IsEmpty());
    for (const auto& c : cases)
    {
        picture->SetMovieRect(c.image);
        EXPECT_EQ(picture->GetMovieRect(), c.image) << c.name;
        EXPECT_EQ(picture->XGetLegalRectForArrowheads(), c.legal) << c.name;
    }
}

TEST_F(PictureScene, AnchorsAreFractionsOfTheImageAndFollowIt)
{
    GUIArrowhead arrowhead(page);
    arrowhead.SetXBounds(GRealRect(0, 0, 0.2, 0.2));

    // Without an image there is nothing to point into: the anchor stays.
    arrowhead.SetAnchorPoint(SRealPoint(9, 9));
    EXPECT_FALSE(picture->XSetArrowheadAnchorFromLogicalPoint(&arrowhead, SRealPoint(3, 3)));
    EXPECT_EQ(arrowhead.GetAnchorPoint().x, 9);

    // The image lies from (2, 2.5) to (6, 6) on the page.
    picture->SetMovieRect(GRealRect(1, 0.5, 5, 4));
    EXPECT_TRUE(picture->XSetArrowheadAnchorFromLogicalPoint(&arrowhead, SRealPoint(3, 4.25)));
    EXPECT_DOUBLE_EQ(arrowhead.GetAnchorPoint().x, 0.25);
    EXPECT_DOUBLE_EQ(arrowhead.GetAnchorPoint().y, 0.5);

    // The object moves and its image is laid out anew: the arrowhead keeps its spot on the image.
    picture->SetXBounds(GRealRect(2, 1, 8, 5));
    picture->SetMovieRect(GRealRect(0, 0, 6, 2));
    picture->XSetArrowheadPositionFromAnchor(&arrowhead);
    const GRealRect placed = arrowhead.GetXBounds();
    EXPECT_NEAR((placed.left_ + placed.right_) / 2, 2 + 0.25 * 6, 1e-12);
    EXPECT_NEAR((placed.top_ + placed.bottom_) / 2, 1 + 0.5 * 2, 1e-12);
}

TEST_F(PictureScene, APhotoDistanceHelperBecomesTheObjectsSubordinate)
{
    const StdIDT id = picture->AddPhotoDistance();
    ASSERT_NE(id, 0u);
    auto* helper = dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(id));
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->GetType(), kPageHelperPhotoDistanceType);
    EXPECT_EQ(helper->GetSubordinateToID(), picture->GetID());
    EXPECT_EQ(picture->GetSubordinateObjectIDs(kPageHelperPhotoDistanceType), StdIDVector{id});
    EXPECT_EQ(PageOrder(), (StdIDVector{picture->GetID(), id}));
    const GRealRect ours = picture->GetXBounds();
    const GRealRect its = helper->GetXBounds();
    EXPECT_DOUBLE_EQ(helper->GetXSubordinateOffset().x, its.left_ - ours.left_);
    EXPECT_DOUBLE_EQ(helper->GetXSubordinateOffset().y, its.top_ - ours.top_);
}

TEST_F(PictureScene, NoPhotoDistanceHelperWithoutAPageOnShow)
{
    SubordinateTest::gCurrentPageID = 0;
    EXPECT_EQ(picture->AddPhotoDistance(), 0u);
    EXPECT_TRUE(picture->GetSubordinateObjects().empty());
}
}  // namespace
}  // namespace InQuickTimeTest
