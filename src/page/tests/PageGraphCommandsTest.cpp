// Graph tools on a page: which graphs they reach, their undo steps, what a toggle means; the
// options editors, the graphs of a base column, the examined graph of a data set and the forced
// graph size.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "DataWorldScene.h"
#include "ObjectTree.h"
#include "PageHooks.h"
#include "ResourceStringScope.h"
#include "SubordinateScene.h"
#include "page/SPageGraphServices.h"
#include "page/SPageHooks.h"
#include "text/GHook.h"
#include "text/QLBResourceStrings.h"
#include "gx/GXDrawingContext.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace SubordinateTest
{
namespace InPageGraphCommandsTest
{
namespace
{
// A graph (or any page object) that records the tools it hears and answers as told.
class ToolObject : public PlainObject
{
public:
    using PlainObject::PlainObject;
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message != GMsg::kRefresh && message != GMsg::kHelperObjectClosed)
            heard.push_back(message);
        if (message == answered)
            return answer;
        return PlainObject::Message(message, data);
    }
    std::vector<GMsg::EMessage> heard;
    GMsg::EMessage answered = GMsg::kNoMessage;
    long answer = 0;
    // What the graph services answer for it.
    bool examining = false;
    bool showingLegend = false;
    StdIDT baseColumn = 0;
    StdIDVector traces;
};

class GraphCommands : public Scene
{
protected:
    GraphCommands()
    {
        SPageGraphServices services;
        services.isShowing = [](GUIObject& graph, GMsg::EMessage toggle) {
            auto& tool = dynamic_cast<ToolObject&>(graph);
            return toggle == GMsg::kExamineToggle ? tool.examining : toggle == GMsg::kLegendToggle && tool.showingLegend;
        };
        services.baseColumnID = [](GUIObject& graph) { return dynamic_cast<ToolObject&>(graph).baseColumn; };
        services.traceColumnIDs = [](GUIObject& graph) { return dynamic_cast<ToolObject&>(graph).traces; };
        m_services.Install(services);
    }

    ToolObject& AddTool(EStdObjectType type, bool selected = false)
    {
        auto* object = new ToolObject(type, page);
        page->GetChildPtrList().push_back(object);
        object->SetXBounds(GRealRect(1, 1, 4, 3));
        object->SetSelected(selected);
        return *object;
    }
    static bool Heard(const ToolObject& object, GMsg::EMessage message)
    {
        return std::find(object.heard.begin(), object.heard.end(), message) != object.heard.end();
    }

    GraphoniTest::GraphServicesScope m_services;
};

TEST_F(GraphCommands, ToolsReachTheSelectedGraphsOrAllOrTheFrontmostWithOneUndoStep)
{
    struct Case
    {
        const char* what;
        GMsg::EMessage message;
        bool selectFirstGraph;
        std::vector<bool> reached;  // cartesian, histogram, FFT, table
        const wchar_t* undoKey;     // null: none
        bool deselected;
    };
    const Case cases[] = {
        {"examine on, none selected", GMsg::kExamineOn, false, {true, true, true, false}, L"IDSX_EXAMINE", true},
        {"zoom in, none selected", GMsg::kZoomIn, false, {false, false, true, false}, L"IDSX_ZOOM", true},
        {"zoom in, one selected", GMsg::kZoomIn, true, {true, false, false, false}, L"IDSX_ZOOM", false},
        {"statistics, none selected", GMsg::kNewStatistics, false, {false, true, false, false}, L"IDSX_NEWHELPER", true},
        {"tangent off, none selected", GMsg::kTangentOff, false, {true, true, true, false}, L"IDSX_TANGENT", true},
        {"legend on, none selected", GMsg::kLegendOn, false, {false, false, true, false}, L"IDSX_LEGEND_UNDO_TEXT", true},
        {"interpolate, one selected", GMsg::kInterpolateOn, true, {true, false, false, false}, L"IDSX_INTERPOLATE", false},
        {"peak integration", GMsg::kGCPeakIntegration, false, {false, false, true, false}, nullptr, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        page->DeleteGUIObjects(page->GetChildIDVector());
        ToolObject* objects[] = {&AddTool(kPageGraphCartesianType, c.selectFirstGraph), &AddTool(kPageGraphHistogramType),
                                 &AddTool(kPageGraphFFTType), &AddTool(kPageTableType)};
        ToolObject& other = AddTool(kPageRectangleType, true);
        gUndoTitles.clear();
        page->Message(c.message, nullptr);
        for (std::size_t index = 0; index < 4; ++index)
            EXPECT_EQ(Heard(*objects[index], c.message), c.reached[index]) << index;
        EXPECT_EQ(gUndoTitles.size(), c.undoKey ? 1u : 0u);
        if (c.undoKey && !gUndoTitles.empty())
        {
            EXPECT_EQ(gUndoTitles.front(), QLBResourceStrings::StringValueForKey(c.undoKey));
        }
        EXPECT_EQ(other.IsSelected(), !c.deselected);
    }
}

TEST_F(GraphCommands, AToolWithoutGraphsOfItsKindsDoesNothing)
{
    ToolObject& fft = AddTool(kPageGraphFFTType);
    EXPECT_EQ(page->HandleGraphMessages(GMsg::kNewStatistics, nullptr), 0);
    EXPECT_TRUE(fft.heard.empty());
    EXPECT_TRUE(gUndoTitles.empty());
}

TEST_F(GraphCommands, ACurveFitStopsAtTheFirstGraphThatTakesItAndRecordsNothing)
{
    ToolObject& first = AddTool(kPageGraphCartesianType, true);
    ToolObject& second = AddTool(kPageGraphCartesianType, true);
    first.answered = GMsg::kCurveFitAutomatic;
    first.answer = 1;
    EXPECT_EQ(page->HandleGraphMessages(GMsg::kCurveFitAutomatic, nullptr), 1);
    EXPECT_FALSE(Heard(second, GMsg::kCurveFitAutomatic));
    EXPECT_TRUE(gUndoTitles.empty());

    // Autoscale reaches both whatever they answer, with one step.
    first.answered = GMsg::kSetAutoscaleFrom0;
    page->HandleGraphMessages(GMsg::kSetAutoscaleFrom0, nullptr);
    EXPECT_TRUE(Heard(second, GMsg::kSetAutoscaleFrom0));
    EXPECT_EQ(gUndoTitles.size(), 1u);
}

TEST_F(GraphCommands, ATogglesMeaningFollowsTheGraphsInReach)
{
    ToolObject& first = AddTool(kPageGraphCartesianType);
    ToolObject& second = AddTool(kPageGraphHistogramType);
    AddTool(kPageTableType);
    EXPECT_EQ(page->ReturnAnalyzeMessage(GMsg::kExamineToggle), GMsg::kExamineOn);
    second.examining = true;
    EXPECT_EQ(page->ReturnAnalyzeMessage(GMsg::kExamineToggle), GMsg::kExamineOff) << "some graph examines";
    first.SetSelected(true);
    EXPECT_EQ(page->ReturnAnalyzeMessage(GMsg::kExamineToggle), GMsg::kExamineOn) << "only the selected count";
    EXPECT_EQ(page->ReturnAnalyzeMessage(GMsg::kLegendToggle), GMsg::kLegendOn);
    first.showingLegend = true;
    EXPECT_EQ(page->ReturnAnalyzeMessage(GMsg::kLegendToggle), GMsg::kLegendOff);
    EXPECT_EQ(page->ReturnAnalyzeMessage(GMsg::kZoomIn), GMsg::kZoomIn) << "no toggle: unchanged";

    // The toggle itself: examine off everywhere turns it on in every graph.
    first.SetSelected(false);
    second.examining = false;
    page->Message(GMsg::kExamineToggle, nullptr);
    EXPECT_TRUE(Heard(first, GMsg::kExamineOn));
    EXPECT_TRUE(Heard(second, GMsg::kExamineOn));
}

TEST_F(GraphCommands, ExamineOffReachesTheTablesToo)
{
    AddTool(kPageGraphCartesianType);
    ToolObject& table = AddTool(kPageTableType);
    page->Message(GMsg::kExamineOff, nullptr);
    EXPECT_TRUE(Heard(table, GMsg::kExamineOff));
}

TEST_F(GraphCommands, CartesianGraphsAreFoundByTheirBaseColumn)
{
    ToolObject& time = AddTool(kPageGraphCartesianType);
    time.baseColumn = 501;
    ToolObject& other = AddTool(kPageGraphCartesianType);
    other.baseColumn = 502;
    ToolObject& histogram = AddTool(kPageGraphHistogramType);
    histogram.baseColumn = 501;
    ToolObject& later = AddTool(kPageGraphCartesianType);
    later.baseColumn = 501;
    GPage::SGraphsOfBaseColumn record;
    record.columnID = 501;
    record.graphIDs = {7};
    page->Message(GMsg::kFindGraphsOfBaseColumn, &record);
    EXPECT_EQ(record.graphIDs, (StdIDVector{7, time.GetID(), later.GetID()}));
}

// A data world of one data set under the application root, gone with the test.
class WithData : public GraphCommands
{
protected:
    WithData()
    {
        world = new GDataWorld(&root);
        root.GetChildPtrList().push_back(world);
    }
    ~WithData() override { GStdObject::DeleteObject(&root, world->GetID()); }
    GDataWorld* world = nullptr;
};

TEST_F(WithData, TheExaminedGraphOfADataSetIsTheFirstExaminingOneOfItsColumns)
{
    GDataSet* run = GraphoniTest::AddDataSet(world, L"Run 1", {L"Time", L"Position"});
    GDataSet* other = GraphoniTest::AddDataSet(world, L"Run 2", {L"Time", L"Position"});
    const StdIDVector runColumns = run->GetChildIDVector();
    const StdIDVector otherColumns = other->GetChildIDVector();
    ToolObject& idle = AddTool(kPageGraphCartesianType);
    idle.traces = {runColumns.back()};
    ToolObject& elsewhere = AddTool(kPageGraphCartesianType);
    elsewhere.traces = {otherColumns.back()};
    elsewhere.examining = true;
    ToolObject& examining = AddTool(kPageGraphCartesianType);
    examining.traces = {otherColumns.back(), runColumns.back()};
    examining.examining = true;
    EXPECT_EQ(page->GetExaminedGraphIDForDataSet(run->GetID()), examining.GetID());
    EXPECT_EQ(page->GetExaminedGraphIDForDataSet(other->GetID()), elsewhere.GetID());
    EXPECT_EQ(page->GetExaminedGraphIDForDataSet(examining.GetID()), 0u) << "no data set";
}

TEST_F(WithData, TheTableOfAnEmptiedTwoColumnDocumentTakesTheCursor)
{
    struct Case
    {
        const char* what;
        cppstring first;
        cppstring second;
        bool swapped;
        bool active;
    };
    const cppstring x = QLBResourceStrings::StringValueForKey(L"IDSX_X");
    const cppstring y = QLBResourceStrings::StringValueForKey(L"IDSX_Y");
    const Case cases[] = {
        {"X and Y", x, y, false, true},
        {"other names", L"Time", L"Position", false, false},
        {"shown the other way round", x, y, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GDataSet* run = GraphoniTest::AddDataSet(world, L"Run 1", {c.first, c.second});
        StdIDVector columns = run->GetChildIDVector();
        if (c.swapped)
            std::swap(columns[0], columns[1]);
        static StdIDVector shown;
        static std::vector<std::pair<std::uint32_t, StdIDT>> cells;
        shown = columns;
        cells.clear();
        SPageGraphServices services = GHook<SPageGraphServices>::Get();
        services.tableColumnIDs = [](GUIObject&) { return shown; };
        services.selectTableCell = [](GUIObject&, std::uint32_t row, StdIDT column) { cells.emplace_back(row, column); };
        GraphoniTest::GraphServicesScope withTable(services);
        ToolObject& table = AddTool(kPageTableType);
        page->Message(GMsg::kSetTableActive, nullptr);
        EXPECT_EQ(table.IsSelected(), c.active);
        EXPECT_EQ(cells.size(), c.active ? 1u : 0u);
        if (c.active && !cells.empty())
        {
            EXPECT_EQ(cells.front(), std::make_pair(std::uint32_t{0}, columns[0]));
        }
        page->DeleteGUIObjects(page->GetChildIDVector());
        GStdObject::DeleteObject(world, run->GetID());
    }
}

TEST_F(GraphCommands, OptionsGoToTheNamedObjectOrTheSelectedOnesOfTheKind)
{
    static std::vector<StdIDVector> opened;
    opened.clear();
    SOptionsDialogOpeners openers;
    openers.byKind[kPageGaugeType] = [](GPage&, const StdIDVector& ids, bool, bool) { opened.push_back(ids); };
    auto dialogs = std::make_optional<GraphoniTest::OptionsDialogOpenersScope>(openers);
    ToolObject& first = AddTool(kPageGaugeType, true);
    AddTool(kPageGaugeType);
    ToolObject& third = AddTool(kPageGaugeType, true);
    AddTool(kPageRectangleType, true);
    page->Message(GMsg::kEditGaugeOptions, nullptr);
    StdIDT named = AddTool(kPageGaugeType).GetID();
    page->Message(GMsg::kEditGaugeOptions, &named);
    StdIDT nothing = 987654321;
    page->Message(GMsg::kEditGaugeOptions, &nothing);
    dialogs.reset();
    EXPECT_EQ(opened, (std::vector<StdIDVector>{{first.GetID(), third.GetID()}, {named}}));
}

TEST_F(GraphCommands, ForcingTheGraphSizeCutsTheSettingsToWholePixels)
{
    GraphoniTest::ResourceStringScope width(L"IDSX_FORCE_GRAPH_SIZE_WIDTH", L"800.7");
    GraphoniTest::ResourceStringScope height(L"IDSX_FORCE_GRAPH_SIZE_HEIGHT", L"500");
    GXDrawingContext context;
    page->SetXDrawingContextPtr(&context);
    ToolObject& graph = AddTool(kPageGraphCartesianType);
    ToolObject& table = AddTool(kPageTableType);
    page->OnForceGraphSize();
    page->SetXDrawingContextPtr(nullptr);
    const double pixel = context.GetPixelWidth();
    EXPECT_DOUBLE_EQ(graph.GetXBounds().left_, 1.0);
    EXPECT_DOUBLE_EQ(graph.GetXBounds().top_, 1.0);
    EXPECT_DOUBLE_EQ(graph.GetXBounds().Width(), 800 * pixel);
    EXPECT_DOUBLE_EQ(graph.GetXBounds().Height(), 500 * pixel);
    EXPECT_DOUBLE_EQ(table.GetXBounds().Width(), 3.0) << "graphs only";
}

TEST_F(GraphCommands, ASizeOfNoWholePixelLeavesTheGraphsAsTheyAre)
{
    GXDrawingContext context;
    page->SetXDrawingContextPtr(&context);
    ToolObject& graph = AddTool(kPageGraphCartesianType);
    for (const cppstring width : {L"0.5", L"0", L"-800"})
    {
        GraphoniTest::ResourceStringScope setting(L"IDSX_FORCE_GRAPH_SIZE_WIDTH", width);
        page->OnForceGraphSize();
        EXPECT_DOUBLE_EQ(graph.GetXBounds().Width(), 3.0) << GUTF8Text::Narrow(width);
        EXPECT_DOUBLE_EQ(graph.GetXBounds().Height(), 2.0) << GUTF8Text::Narrow(width);
    }
    page->SetXDrawingContextPtr(nullptr);
}
}  // namespace
}  // namespace InPageGraphCommandsTest
}  // namespace SubordinateTest
