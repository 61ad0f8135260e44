// Linked graphs keep one scale: range, log and autoscale changes travel along chains of links to
// the graphs that list the sender, and stop where every member holds the value.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "DataHooks.h"
#include "MessageHooks.h"
#include "PageHooks.h"
#include "data/GColumn.h"
#include "graph/GUIGraphCartesian.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAxisLinkGraphTest
{
namespace
{
StdIDT gCurrentPageID = 0;
StdIDT CurrentPageID() { return gCurrentPageID; }

class GraphLinkScene : public ::testing::Test
{
protected:
    GraphLinkScene()
    {
        gCurrentPageID = page->GetID();
        SDataApplicationServices services = m_services.Previous();
        services.currentPageID = &CurrentPageID;
        m_services.Install(services);
        for (auto*& graph : graphs)
        {
            graph = new GUIGraphCartesian(page.get());
            graph->EnableBroadcasting();
            page->GetChildPtrList().push_back(graph);
        }
    }
    ~GraphLinkScene() override { gCurrentPageID = 0; }

    GStdObject application{kApplicationBrainType, nullptr};
    GraphoniTest::ApplicationObjectScope m_application{&application};
    GraphoniTest::DataApplicationServicesScope m_services;
    GraphoniTest::BaseAxisLinkerScope m_linker{&GUIGraph2D::LinkOnBaseAxes};
    std::unique_ptr<GPage> page = std::make_unique<GPage>(&application);
    GUIGraph2D* graphs[4] = {};
    GUIGraph2D*& A = graphs[0];
    GUIGraph2D*& B = graphs[1];
    GUIGraph2D*& C = graphs[2];
    GUIGraph2D*& D = graphs[3];
};

// A chain A - B - C on both axes; D linked to nothing.
class ChainScene : public GraphLinkScene
{
protected:
    ChainScene()
    {
        A->SetXLinkIDs({B->GetID()});
        B->SetXLinkIDs({A->GetID(), C->GetID()});
        C->SetXLinkIDs({B->GetID()});
        A->AddYLinkIDs(B->GetID());
        B->AddYLinkIDs(StdIDVector{A->GetID(), C->GetID()});
        C->AddYLinkIDs(B->GetID());
    }
};

TEST_F(ChainScene, ALinkedSettingTravelsAlongTheChainAndNoFurther)
{
    const struct
    {
        const char* name;
        void (*change)(GUIGraph2D*);
        double (*read)(GUIGraph2D*);
        double expected;
    } cases[] = {
        {"base min", [](GUIGraph2D* g) { g->SetBaseMin(-4, true); }, [](GUIGraph2D* g) { return g->GetBaseMin(); }, -4},
        {"base max", [](GUIGraph2D* g) { g->SetBaseMax(40, true); }, [](GUIGraph2D* g) { return g->GetBaseMax(); }, 40},
        {"left min", [](GUIGraph2D* g) { g->SetTraceMin(-2, true, false); }, [](GUIGraph2D* g) { return g->GetTraceMin(); }, -2},
        {"left max", [](GUIGraph2D* g) { g->SetYLinkMax(7); }, [](GUIGraph2D* g) { return g->GetTraceMax(); }, 7},
        {"x log", [](GUIGraph2D* g) { g->SetXLog(true); }, [](GUIGraph2D* g) { return g->IsXLog() ? 1.0 : 0.0; }, 1},
        {"y log", [](GUIGraph2D* g) { g->SetYLinkLog(true); }, [](GUIGraph2D* g) { return g->IsYLog() ? 1.0 : 0.0; }, 1},
        {"x autoscale", [](GUIGraph2D* g) { g->SetBaseAutoscale(kAutoscaleManual); },
         [](GUIGraph2D* g) { return double(g->GetBaseAutoscale()); }, 2},
    };
    for (const auto& c : cases)
    {
        const double untouched = c.read(D);
        c.change(C);
        EXPECT_EQ(c.read(A), c.expected) << c.name;
        EXPECT_EQ(c.read(B), c.expected) << c.name;
        EXPECT_EQ(c.read(C), c.expected) << c.name;
        EXPECT_EQ(c.read(D), untouched) << c.name;
    }
}

TEST_F(ChainScene, ASettingChangedWithoutNoticeStaysWithTheGraph)
{
    // The left axis's range without notice, and its autoscale mode, which is never told.
    C->SetTraceMin(-9, false, false);
    C->SetTraceAutoscale(kAutoscaleGrowOnly);
    EXPECT_EQ(C->GetTraceMin(), -9);
    EXPECT_EQ(B->GetTraceMin(), 0.0);
    EXPECT_EQ(B->GetTraceAutoscale(), kAutoscaleFit);
    // A left-axis mode that a linked graph tells is followed all the same.
    SAutoscaleChange told{kAxisLeft, kAutoscaleManual, C->GetID()};
    B->Message(GMsg::kAxisAutoscaleChanged, &told);
    EXPECT_EQ(B->GetTraceAutoscale(), kAutoscaleManual);
}

TEST_F(GraphLinkScene, AReceiverAppliesOnlyTheAxisOnWhichItListsTheSender)
{
    // B hears A on both axes but lists A only among its x links.
    A->RegisterListener(B->GetID());
    B->SetXLinkIDs({A->GetID()});
    A->SetBaseMax(20, true);
    A->SetTraceMax(5, true, false);
    A->SetYLog(true);
    EXPECT_EQ(B->GetBaseMax(), 20);
    EXPECT_EQ(B->GetTraceMax(), 100.0);
    EXPECT_FALSE(B->IsYLog());

    // Right-axis kinds are never applied.
    B->SetYLinkIDs({A->GetID()});
    SRangeChange right{kAxisRangeRightMax, 9, A->GetID()};
    B->Message(GMsg::kAxisRangeChanged, &right);
    EXPECT_EQ(B->GetRightYAxisTraceMax(), 100.0);
    SRangeChange left{kAxisRangeLeftMax, 9, A->GetID()};
    B->Message(GMsg::kAxisRangeChanged, &left);
    EXPECT_EQ(B->GetTraceMax(), 9);
}

TEST_F(GraphLinkScene, AGraphsLinkedVerticalScaleIsItsLeftAxis)
{
    EXPECT_TRUE(A->IsYLinkable());
    A->SetYLinkMin(-3);
    A->SetYLinkMax(3);
    EXPECT_EQ(A->GetYLinkMin(), -3);
    EXPECT_EQ(A->GetTraceMax(), 3);
    EXPECT_EQ(A->GetYLinkMax(), 3);
}

TEST_F(GraphLinkScene, AnnotationsAndHelpersOfAGraphNameItAsTheirGraph)
{
    auto* helper = new GUIGraphCartesian(page.get());
    page->GetChildPtrList().push_back(helper);
    helper->SetType(kPageHelperLegendType);
    A->AddSubordinateObject(helper);
    EXPECT_EQ(helper->GetGraph(), A);
    EXPECT_EQ(A->GetGraph(), nullptr);
}

TEST_F(GraphLinkScene, AGraphReattachesItsDetachedSubordinatesWhereTheyLie)
{
    auto* legend = new GUIGraphCartesian(page.get());
    legend->SetType(kPageHelperLegendType);
    page->GetChildPtrList().push_front(legend);
    legend->SetSubordinateToID(B->GetID());
    ASSERT_TRUE(B->GetSubordinateObjects(kNoObjectType).empty());
    page->Message(GMsg::kObjectIDsRemapped, nullptr);
    EXPECT_EQ(B->GetSubordinateObjectIDs(kNoObjectType), (StdIDVector{legend->GetID()}));
    EXPECT_EQ(page->GetChildIDVector().front(), legend->GetID());
}
}  // namespace

namespace
{
TEST_F(GraphLinkScene, ABaseOfAnotherQuantityEndsTheXLinks)
{
    GStdObject dataSet(kDataSetType, nullptr);
    GColumn time(&dataSet), otherTime(&dataSet), distance(&dataSet);
    time.SetName(L"Time", false);
    time.SetUnits(L"s");
    otherTime.SetName(L"Time", false);
    otherTime.SetUnits(L"s");
    distance.SetName(L"Distance", false);
    distance.SetUnits(L"m");
    A->SetBaseColumnID(time.GetID(), false);
    B->SetBaseColumnID(time.GetID(), false);
    A->SetXLinkIDs({B->GetID()});
    B->SetXLinkIDs({A->GetID()});

    B->SetBaseColumnID(otherTime.GetID(), false);
    EXPECT_TRUE(A->IsXLinked(B->GetID()));
    EXPECT_TRUE(B->IsXLinked(A->GetID()));

    otherTime.SetUnits(L"min");
    B->SetBaseColumnID(otherTime.GetID(), false);
    EXPECT_FALSE(A->IsXLinked());
    EXPECT_FALSE(B->IsXLinked());

    A->SetXLinkIDs({B->GetID()});
    B->SetXLinkIDs({A->GetID()});
    B->SetBaseColumnID(distance.GetID(), false);
    EXPECT_FALSE(A->IsXLinked());
}
}  // namespace

namespace
{
TEST_F(GraphLinkScene, LinkingGraphsGivesThemTheFirstOnesBaseAxisAndEachTheOthers)
{
    A->SetBaseMin(-1, false);
    A->SetBaseMax(9, false);
    A->SetXLog(true);
    GStdObject notAGraph(kPageTextType, nullptr);
    page->LinkObjects({A->GetID(), notAGraph.GetID(), C->GetID(), D->GetID()});
    for (GUIGraph2D* graph : {C, D})
    {
        EXPECT_EQ(graph->GetBaseMin(), -1);
        EXPECT_EQ(graph->GetBaseMax(), 9);
        EXPECT_TRUE(graph->IsXLog());
    }
    EXPECT_EQ(B->GetBaseMax(), 100.0);
    EXPECT_EQ(A->GetXLinkIDs(), (StdIDVector{C->GetID(), D->GetID()}));
    // Adding checks for nothing already there: C meets D in A's group and again by itself.
    EXPECT_EQ(C->GetXLinkIDs(), (StdIDVector{A->GetID(), D->GetID(), D->GetID()}));
    EXPECT_TRUE(D->IsXLinked(A->GetID()));
    EXPECT_TRUE(D->IsXLinked(C->GetID()));

    // Linked now: a change of one travels to the others.
    D->SetBaseMax(12, true);
    EXPECT_EQ(A->GetBaseMax(), 12);
    EXPECT_EQ(C->GetBaseMax(), 12);
}
}  // namespace

namespace
{
std::vector<std::pair<cppstring, bool>> gLinkSteps;

TEST_F(GraphLinkScene, LinkingRecordsItsUndoStepFirstEvenWhenNoGraphIsAmongTheObjects)
{
    gLinkSteps.clear();
    SDataApplicationServices services = GHook<SDataApplicationServices>::Get();
    services.recordComboUndo = [](const cppstring& label, bool cells, bool) { gLinkSteps.emplace_back(label, cells); };
    GraphoniTest::DataApplicationServicesScope undo(services);
    GStdObject rectangle(kPageRectangleType, nullptr);
    GStdObject oval(kPageOvalType, nullptr);
    page->LinkObjects({rectangle.GetID(), oval.GetID()});
    page->LinkObjects({A->GetID(), B->GetID()});
    // One step each, without cells: linking changes none.
    const cppstring title = QLBResourceStrings::StringValueForKey(L"IDSX_UNDO_XLINK");
    EXPECT_EQ(gLinkSteps, (std::vector<std::pair<cppstring, bool>>{{title, false}, {title, false}}));
    EXPECT_TRUE(A->IsXLinked(B->GetID()));
}
}  // namespace

namespace
{
TEST_F(GraphLinkScene, ARetiredLegendIsDetachedAndDeletedWithTheTaggedObjects)
{
    auto* legend = new GUIGraphCartesian(page.get());
    legend->SetType(kPageHelperLegendType);
    auto* other = new GUIGraphCartesian(page.get());
    other->SetType(kPageHelperDataStatisticsType);
    A->AddSubordinateObject(legend);
    A->AddSubordinateObject(other);
    const StdIDT legendID = legend->GetID();
    A->DestroyLegendHelper();
    EXPECT_EQ(A->GetSubordinateObjectIDs(kNoObjectType), (StdIDVector{other->GetID()}));
    page->DeleteTaggedChildren();
    EXPECT_EQ(GStdObject::GetStdObjectPtr(legendID), nullptr);
    EXPECT_EQ(A->GetSubordinateObjectIDs(kNoObjectType), (StdIDVector{other->GetID()}));
}
}  // namespace

namespace
{
// Link X axes is offered while two of the selected graphs (all graphs when none is selected)
// plot against columns of the same name and units.
TEST_F(GraphLinkScene, LinkXAxesIsOfferedForTwoGraphsOnTheSameBaseQuantity)
{
    GStdObject dataSet(kDataSetType, nullptr);
    GColumn time(&dataSet), otherTime(&dataSet), minutes(&dataSet);
    for (GColumn* column : {&time, &otherTime, &minutes})
        column->SetName(L"Time", false);
    time.SetUnits(L"s");
    otherTime.SetUnits(L"s");
    minutes.SetUnits(L"min");
    A->SetBaseColumnID(time.GetID(), false);
    B->SetBaseColumnID(minutes.GetID(), false);
    C->SetBaseColumnID(otherTime.GetID(), false);
    D->SetBaseColumnID(minutes.GetID(), false);
    EXPECT_EQ(A->GetBaseNameWithUnits(), time.GetNameWithUnits());

    const struct
    {
        std::vector<GUIGraph2D*> selected;
        bool enabled;
    } cases[] = {
        {{}, true},           // A and C, B and D
        {{A, B}, false},      // seconds against minutes
        {{A, C}, true},       // two columns, one quantity
        {{B, C, D}, true},
        {{A}, false},
    };
    for (const auto& c : cases)
    {
        for (GUIGraph2D* graph : graphs)
            graph->SetSelected(std::find(c.selected.begin(), c.selected.end(), graph) != c.selected.end());
        EXPECT_EQ(page->IsEnabledForMessage(GMsg::kLinkXAxes), c.enabled) << c.selected.size() << " selected";
    }
}
}  // namespace
}  // namespace InAxisLinkGraphTest
