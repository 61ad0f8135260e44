// What a page answers about its objects, and the commands that change which are selected.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "SubordinateScene.h"
#include "page/GAccessibility.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace SelectionTest
{
namespace InSelectionTest
{
namespace
{
using SubordinateTest::PlainObject;

class SelectionScene : public SubordinateTest::Scene
{
};

// A, B, C in page order; B a table, A and C graphs of two kinds.
class ThreeObjects : public SubordinateTest::Scene
{
protected:
    PlainObject& A = Add(kPageGraphCartesianType, GRealRect(1, 1, 3, 2));
    PlainObject& B = Add(kPageTableType, GRealRect(2, 3, 4, 5));
    PlainObject& C = Add(kPageGraphFFTType, GRealRect(5, 1, 7, 4));

    void Select(const std::vector<GUIObject*>& objects)
    {
        page->SelectAll(false);
        for (GUIObject* object : objects)
            object->SetSelected(true);
    }
};

TEST_F(SelectionScene, AnEmptyPageAnswersNothingAndItsOwnIDAsTarget)
{
    EXPECT_TRUE(page->GetSelectedUnlockedObjectIDs().empty());
    EXPECT_TRUE(page->GetLockedObjectIDs().empty());
    EXPECT_TRUE(page->GetUnlockedObjectIDs().empty());
    EXPECT_TRUE(page->GetEditActiveObjectIDs().empty());
    EXPECT_TRUE(page->GetSelectedIDsByTypeVector({kPageGraphCartesianType}, true).empty());
    EXPECT_TRUE(page->GetObjectIDsUnderPoint(SRealPoint(1, 1)).empty());
    EXPECT_EQ(page->GetNextObject(), nullptr);
    EXPECT_EQ(page->GetPreviousObject(), nullptr);
    EXPECT_EQ(page->GetFirstSelectedTable(), nullptr);
    EXPECT_EQ(page->GetObjectsUnionRect(), GRealRect(0, 0, 0, 0));
    EXPECT_EQ(page->GetCurrentTargetID(), page->GetID());
    EXPECT_FALSE(page->IsEnabledForMessage(GMsg::kSelectNextObject));
    page->SelectNextOrPreviousObject(true);
    EXPECT_TRUE(page->GetChildPtrList().empty());
}

TEST_F(ThreeObjects, NextAndPreviousSelectExactlyOneObjectAndWrapRound)
{
    // Audio feedback decides only the layering, which this test keeps out of its way.
    GAccessibility accessibility(nullptr);
    accessibility.SetAudioFeedback(true);
    const struct
    {
        std::vector<GUIObject*> selected;
        bool next;
        GUIObject* expected;
    } cases[] = {
        {{&B}, true, &C},      {{&B}, false, &A},     {{&C}, true, &A},  {{&A}, false, &C},
        {{}, true, &B},        {{}, false, &C},       {{&A, &C}, true, &B}, {{&A, &C}, false, &B},
    };
    for (const auto& c : cases)
    {
        Select(c.selected);
        EXPECT_TRUE(page->IsEnabledForMessage(c.next ? GMsg::kSelectNextObject : GMsg::kSelectPreviousObject));
        page->Message(c.next ? GMsg::kSelectNextObject : GMsg::kSelectPreviousObject, nullptr);
        EXPECT_EQ(page->GetSelectedObjectIDs(), StdIDVector{c.expected->GetID()})
            << "next " << c.next << " from " << c.selected.size() << " selected";
        EXPECT_EQ(PageOrder(), (StdIDVector{A.GetID(), B.GetID(), C.GetID()}));
    }
}

TEST_F(SelectionScene, NextAndPreviousOnASingleObjectSelectIt)
{
    PlainObject& only = Add(kPageRectangleType);
    for (const bool next : {true, false})
    {
        page->SelectAll(false);
        page->SelectNextOrPreviousObject(next);
        EXPECT_EQ(page->GetSelectedObjectIDs(), StdIDVector{only.GetID()});
    }
}

TEST_F(ThreeObjects, TheChosenObjectComesToTheFrontUnlessAudioFeedbackIsOn)
{
    GAccessibility accessibility(nullptr);
    accessibility.SetAudioFeedback(false);
    Select({&B});
    page->SelectNextOrPreviousObject(false);  // A
    EXPECT_EQ(PageOrder(), (StdIDVector{B.GetID(), C.GetID(), A.GetID()}));
    EXPECT_TRUE(SubordinateTest::gUndoTitles.empty());

    accessibility.SetAudioFeedback(true);
    page->SelectNextOrPreviousObject(true);  // wraps to B
    EXPECT_TRUE(B.IsSelected());
    EXPECT_EQ(PageOrder(), (StdIDVector{B.GetID(), C.GetID(), A.GetID()}));
}

TEST_F(ThreeObjects, StateQueriesFilterInPageOrder)
{
    A.SetLocked(true);
    C.SetLocked(true);
    Select({&B, &C});
    const StdIDT a = A.GetID(), b = B.GetID(), c = C.GetID();
    EXPECT_EQ(page->GetSelectedUnlockedObjectIDs(), StdIDVector{b});
    EXPECT_EQ(page->GetSelectedLockedObjectIDs(), StdIDVector{c});
    EXPECT_EQ(page->GetUnlockedObjectIDs(), StdIDVector{b});
    EXPECT_EQ(page->GetLockedObjectIDs(), (StdIDVector{a, c}));
    EXPECT_EQ(page->GetSelectedIDsOfType(kNoObjectType), (StdIDVector{b, c}));
    EXPECT_EQ(page->GetSelectedIDsOfType(kPageGraphFFTType), StdIDVector{c});
    EXPECT_EQ(page->GetObjectIDsOfType(kNoObjectType), (StdIDVector{a, b, c}));
    EXPECT_EQ(page->GetObjectIDsByTypeVector({kPageGraphFFTType, kPageGraphCartesianType}), (StdIDVector{a, c}));
    EXPECT_EQ(page->GetFirstSelectedTable(), &B);
    EXPECT_EQ(page->GetCurrentTargetID(), b);
}

TEST_F(ThreeObjects, SelectedKindsFallBackToEveryObjectOfTheKindsOnlyWhenAsked)
{
    const std::vector<EStdObjectType> graphs{kPageGraphCartesianType, kPageGraphHistogramType, kPageGraphFFTType};
    Select({&B});
    EXPECT_TRUE(page->GetSelectedIDsByTypeVector(graphs, false).empty());
    EXPECT_EQ(page->GetSelectedIDsByTypeVector(graphs, true), (StdIDVector{A.GetID(), C.GetID()}));
    Select({&B, &C});
    for (const bool fallBack : {false, true})
        EXPECT_EQ(page->GetSelectedIDsByTypeVector(graphs, fallBack), StdIDVector{C.GetID()});
}

TEST_F(SelectionScene, GraphsOfEveryKindCountAndAnAnimatedDisplayIsNoMeter)
{
    std::vector<StdIDT> ids;
    for (const EStdObjectType type : {kPageGraphCartesianType, kPageAnimatedMeterType, kPageGraphHistogramType,
                                      kPageDigitalMeterType, kPageGraphFFTType, kPageThermometerType, kPageGaugeType,
                                      kPageTableType})
        ids.push_back(Add(type).GetID());
    EXPECT_EQ(page->GetAllGraphs(), (StdIDVector{ids[0], ids[2], ids[4]}));
    EXPECT_EQ(page->GetAllMeters(), (StdIDVector{ids[3], ids[5], ids[6]}));
    EXPECT_EQ(page->GetAllTables(), StdIDVector{ids[7]});
}

TEST_F(ThreeObjects, PointsOnAnEdgeAreUnderTheObject)
{
    const struct
    {
        SRealPoint point;
        StdIDVector expected;
    } cases[] = {
        {{2.5, 1.5}, {A.GetID()}},
        {{3.0, 2.0}, {A.GetID()}},  // A's bottom-right corner
        {{2.0, 3.0}, {B.GetID()}},
        {{5.0, 4.0}, {C.GetID()}},
        {{4.5, 4.5}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(page->GetObjectIDsUnderPoint(c.point), c.expected) << c.point.x << "," << c.point.y;
    EXPECT_EQ(page->GetObjectsUnionRect(), GRealRect(1, 1, 7, 5));
}

TEST_F(ThreeObjects, SelectingInARectangleOnlyAddsObjectsWhollyInside)
{
    C.SetSelected(true);
    // Touches A's edges from inside; B sticks out below by a hair.
    page->SelectInRect(GRealRect(1, 1, 4, 4.999));
    EXPECT_EQ(page->GetSelectedObjectIDs(), (StdIDVector{A.GetID(), C.GetID()}));
    page->SelectInRect(GRealRect(0, 0, 8, 8));
    EXPECT_EQ(page->GetSelectedObjectIDs(), (StdIDVector{A.GetID(), B.GetID(), C.GetID()}));
}

TEST_F(ThreeObjects, DeselectingAllButOneLeavesTheKeptObjectAsItWas)
{
    Select({&A, &C});
    page->DeselectAllButOneObject(C.GetID());
    EXPECT_EQ(page->GetSelectedObjectIDs(), StdIDVector{C.GetID()});
    Select({&A, &C});
    page->DeselectAllButOneObject(B.GetID());
    EXPECT_TRUE(page->GetSelectedObjectIDs().empty());
    EXPECT_FALSE(B.IsSelected());
}

TEST_F(ThreeObjects, ScreenReaderTextsAreAppendedWithTheirSelection)
{
    Select({&B});
    std::vector<cppstring> texts{L"before"};
    std::vector<bool> selected;
    page->GetJAWSStrings(&texts, &selected);
    page->GetJAWSStrings(&texts, &selected);
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts.front(), L"before");
    EXPECT_EQ(texts[2], B.GetJAWSText());
    EXPECT_EQ(texts[2], texts[5]);
    EXPECT_EQ(selected, (std::vector<bool>{false, true, false, false, true, false}));
}

// An object whose in-place edit opens, so that the tests can see when it ends.
class EditableObject : public PlainObject
{
public:
    using PlainObject::PlainObject;
    bool ActivateLocalEdit(cppstring) override { return true; }
};

TEST_F(SelectionScene, EditActiveObjectsAreFound)
{
    auto* editable = new EditableObject(kPageTextType, page);
    page->GetChildPtrList().push_back(editable);
    Add(kPageRectangleType);
    editable->Activate(L"");
    EXPECT_EQ(page->GetEditActiveObjectIDs(), StdIDVector{editable->GetID()});
}
}  // namespace
}  // namespace InSelectionTest
}  // namespace SelectionTest
