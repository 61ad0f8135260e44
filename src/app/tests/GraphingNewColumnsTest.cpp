// Imported and retrieved columns go onto suitable graphs of the document, or onto new ones; the
// autoscale commands; the data sets a new column may go into.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <sstream>

#include "Hooks.h"
#include "MessageHooks.h"
#include "TestSupport.h"
#include "app/GApplicationBrain.h"
#include "collection/GMBLBrain.h"
#include "collection/GSourceServer.h"
#include "core/SStdIDPair.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "formula/GCalcColumnSource.h"
#include "graph/GUIGraph2D.h"
#include "graph/GUIGraphCartesian.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "prefs/GPreferences.h"
#include "table/GUITable.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGraphingNewColumnsTest
{
namespace
{
struct SColumnSpec
{
    const wchar_t* name;
    const wchar_t* units;
};

// The brain with an empty data world and a document of one empty page, a data-collection
// controller, and posted messages held back; all put back as they were at the end.
class GraphingScope
{
public:
    GraphingScope() : m_delivery(false)
    {
        m_brain.World()->DestroyDataWorld();
        GMessenger::DeleteAllPendingMessages();
        m_pagesBefore = Document()->GetNumPages();
        m_currentBefore = Document()->GetCurrentPageIndex();
        m_objectsBefore = Page()->GetChildIDVector();
        m_automaticBefore = Document()->IsFileNewForAutomatic();
        m_from0Before = Document()->IsAutoscaleFrom0();
        Document()->SetFileNewForAutomatic(true);
        if (GetRIRBrain(false) == nullptr)
            m_controller = std::make_unique<GMBLBrain>(m_brain.get());
    }
    ~GraphingScope()
    {
        GMessenger::DeleteAllPendingMessages();
        while (Document()->GetNumPages() > m_pagesBefore)
            GStdObject::DeleteObject(Document(), Document()->GetPageByIndex(Document()->GetNumPages() - 1)->GetID());
        Document()->SetCurrentPageIndex(m_currentBefore, false);
        for (const StdIDT id : Page()->GetChildIDVector())
            if (std::find(m_objectsBefore.begin(), m_objectsBefore.end(), id) == m_objectsBefore.end())
                GStdObject::DeleteObject(Page(), id);
        Page()->ClearAutoArrangePending();
        Document()->SetFileNewForAutomatic(m_automaticBefore);
        Document()->SetAutoscaleFrom0(m_from0Before);
        m_brain.World()->DestroyDataWorld();
    }
    GraphingScope(const GraphingScope&) = delete;
    GraphingScope& operator=(const GraphingScope&) = delete;

    GApplicationBrain* Brain() const { return m_brain.get(); }
    GDocument* Document() const { return m_brain->GetDocument(); }
    GPage* Page() const { return Document()->GetCurrentPage(); }
    GDataWorld* World() const { return m_brain.World(); }

    // A data set with columns of those names and units, each holding a few values.
    GDataSet* AddDataSet(const wchar_t* name, const std::vector<SColumnSpec>& columns)
    {
        GDataSet* dataSet = World()->AddNewDataSet(name);
        double value = 1.0;
        for (const SColumnSpec& spec : columns)
        {
            GColumn* column = dataSet->AddNewColumn(spec.name);
            column->SetUnits(spec.units);
            for (int row = 0; row < 3; ++row)
                column->AddValueCell(value * row);
            value += 1.0;
        }
        return dataSet;
    }
    static StdIDT Column(const GDataSet* dataSet, std::size_t index) { return dataSet->GetColumnIDs(true).at(index); }

    // A Cartesian graph on the page showing the traces over the base.
    GUIGraph2D* AddGraph(GPage* page, StdIDT baseID, const StdIDVector& traceIDs)
    {
        const StdIDT id = page->CreateNewUIObject(GMsg::kCreateGraphCartesian, nullptr);
        auto* graph = dynamic_cast<GUIGraph2D*>(page->GetChildPtrByID(id));
        if (graph != nullptr && baseID != 0)
        {
            graph->SetBaseColumnID(baseID, true);
            for (const StdIDT trace : traceIDs)
                graph->AppendTraceID(trace, baseID);
        }
        page->ClearAutoArrangePending();
        return graph;
    }
    GPage* AddPage()
    {
        std::unique_ptr<GPage> page = Document()->CreatePage();
        GPage* added = page.get();
        Document()->InsertObject(page.release(), 0, true);
        return added;
    }
    static std::vector<GUIGraph2D*> Graphs(const GPage* page)
    {
        std::vector<GUIGraph2D*> graphs;
        for (const StdIDT id : page->GetObjectIDsOfType(kPageGraphCartesianType))
            graphs.push_back(dynamic_cast<GUIGraph2D*>(page->GetChildPtrByID(id)));
        return graphs;
    }
    // The targets of the posted messages with the number, in queue order.
    static StdIDVector PostedTo(GMsg::EMessage message)
    {
        StdIDVector targets;
        for (const SMessage& posted : GMessenger::GetPendingMessages())
            if (posted.message == message)
                targets.push_back(posted.targetID);
        return targets;
    }

private:
    GraphoniTest::BrainScope m_brain;
    GraphoniTest::MessageDeliveryScope m_delivery;
    std::unique_ptr<GMBLBrain> m_controller;
    std::uint64_t m_pagesBefore = 0;
    std::uint64_t m_currentBefore = 0;
    StdIDVector m_objectsBefore;
    bool m_automaticBefore = false;
    bool m_from0Before = false;
};

std::vector<SStdIDPair> TracePairs(const GUIGraph2D& graph) { return graph.GetTraceIDPairs(); }
}  // namespace

// ---- EnsureImportIsGraphed ----

TEST(GraphingImport, OnlyTheFirstTwoColumnsAreGraphedOnANewGraphAndThePageIsRearranged)
{
    GraphingScope scope;
    GDataSet* imported =
        scope.AddDataSet(L"Import", {{L"Time", L"s"}, {L"Temperature", L"°C"}, {L"Pressure", L"kPa"}});

    scope.Brain()->EnsureImportIsGraphed(nullptr);

    const std::vector<GUIGraph2D*> graphs = GraphingScope::Graphs(scope.Page());
    ASSERT_EQ(graphs.size(), 1u);
    ASSERT_NE(graphs[0], nullptr);
    EXPECT_NE(dynamic_cast<GUIGraphCartesian*>(graphs[0]), nullptr);
    EXPECT_EQ(graphs[0]->GetBaseColumnID(), GraphingScope::Column(imported, 0));
    EXPECT_EQ(TracePairs(*graphs[0]),
              (std::vector<SStdIDPair>{{GraphingScope::Column(imported, 0), GraphingScope::Column(imported, 1)}}));
    EXPECT_TRUE(scope.Page()->IsAutoArrangePending());
    // Autoscaled to the data: x runs 0..2 and y 0..4.
    EXPECT_DOUBLE_EQ(graphs[0]->GetBaseMin(), 0.0);
    EXPECT_DOUBLE_EQ(graphs[0]->GetBaseMax(), 2.0);
    EXPECT_DOUBLE_EQ(graphs[0]->GetTraceMax(), 4.0);
}

TEST(GraphingImport, ADataSetOfOneColumnGraphsNothingAndAnEmptyDataWorldNothingEither)
{
    GraphingScope scope;
    scope.Brain()->EnsureImportIsGraphed(nullptr);
    EXPECT_TRUE(GraphingScope::Graphs(scope.Page()).empty());

    scope.AddDataSet(L"Import", {{L"Time", L"s"}});
    scope.Brain()->EnsureImportIsGraphed(nullptr);
    EXPECT_TRUE(GraphingScope::Graphs(scope.Page()).empty());
    EXPECT_FALSE(scope.Page()->IsAutoArrangePending());
}

TEST(GraphingImport, TheGraphOnShowIsChosenByItsBaseAndTraceUnitsOrForHavingNoTraces)
{
    struct SCase
    {
        const char* what;
        SColumnSpec x;
        SColumnSpec y;
        bool withEmptyGraph;
        bool expectShowingGraph;  // else the empty graph, or a new one
    };
    const SCase cases[] = {
        {"same x, y of the trace's units", {L"Time", L"s"}, {L"Temp", L"°C"}, false, true},
        {"x named differently", {L"Clock", L"s"}, {L"Temp", L"°C"}, false, false},
        {"x in other units", {L"Time", L"min"}, {L"Temp", L"°C"}, false, false},
        {"y in other units", {L"Time", L"s"}, {L"Force", L"N"}, false, false},
        {"no fit, but a graph without traces", {L"Clock", L"s"}, {L"Temp", L"°C"}, true, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        GraphingScope scope;
        GDataSet* shown = scope.AddDataSet(L"Run 1", {{L"Time", L"s"}, {L"Temperature", L"°C"}});
        GUIGraph2D* showing = scope.AddGraph(scope.Page(), GraphingScope::Column(shown, 0),
                                             {GraphingScope::Column(shown, 1)});
        GUIGraph2D* empty = c.withEmptyGraph ? scope.AddGraph(scope.Page(), 0, {}) : nullptr;
        GDataSet* imported = scope.AddDataSet(L"Import", {c.x, c.y});
        const StdIDT yID = GraphingScope::Column(imported, 1);

        scope.Brain()->EnsureImportIsGraphed(nullptr);

        const std::vector<GUIGraph2D*> graphs = GraphingScope::Graphs(scope.Page());
        const bool madeOne = graphs.size() == (c.withEmptyGraph ? 3u : 2u);
        EXPECT_EQ(showing->IsTraceID(yID), c.expectShowingGraph);
        if (c.withEmptyGraph)
        {
            EXPECT_TRUE(empty->IsTraceID(yID));
            EXPECT_FALSE(madeOne);
            EXPECT_FALSE(scope.Page()->IsAutoArrangePending());
        }
        else if (!c.expectShowingGraph)
        {
            ASSERT_TRUE(madeOne);
            EXPECT_TRUE(graphs.back()->IsTraceID(yID));
            EXPECT_TRUE(scope.Page()->IsAutoArrangePending());
        }
        else
            EXPECT_FALSE(madeOne);
    }
}

TEST(GraphingImport, AGraphReadFromADocumentKeepsItsBlockAndIsNotUsed)
{
    // A Cartesian graph read from a document keeps the block it was stored in; the import makes
    // a graph of its own rather than change one it would write back unchanged.
    GraphingScope scope;
    GFileIO::InitTagTypes();
    const cppstring name = GFileIO::GetTagString(kTagPageGraphCartesian);
    std::wistringstream input(L"<" + name + L">\n<Visible>1</Visible>\n</" + name + L">\n");
    GFileIO reader(&input, 0, cppstring());
    ASSERT_EQ(reader.GetNextTag(), kTagPageGraphCartesian);
    ASSERT_TRUE(scope.Page()->ProcessTag(&reader, kTagPageGraphCartesian));
    ASSERT_EQ(scope.Page()->GetObjectIDsOfType(kPageGraphCartesianType).size(), 1u);

    scope.AddDataSet(L"Import", {{L"Time", L"s"}, {L"Temperature", L"°C"}});
    scope.Brain()->EnsureImportIsGraphed(nullptr);

    EXPECT_EQ(scope.Page()->GetObjectIDsOfType(kPageGraphCartesianType).size(), 2u);
    EXPECT_EQ(GraphingScope::Graphs(scope.Page()).front(), nullptr) << "the stored one is no GUIGraph2D";
}

// ---- EnsureColumnsAreGraphed ----

TEST(GraphingRetrieved, APairGoesToTheGraphWithTheSameNamesEvenOnAnotherPageBeforeOneWithTheSameUnits)
{
    GraphingScope scope;
    GDataSet* run1 = scope.AddDataSet(L"Run 1", {{L"Time", L"s"}, {L"Light", L"lx"}, {L"Temperature", L"°C"}});
    // On show: a graph whose trace has only y's units; on another page: the one with y's name.
    GUIGraph2D* byUnits = scope.AddGraph(scope.Page(), GraphingScope::Column(run1, 0), {GraphingScope::Column(run1, 1)});
    GPage* other = scope.AddPage();
    GUIGraph2D* byName = scope.AddGraph(other, GraphingScope::Column(run1, 0), {GraphingScope::Column(run1, 2)});
    // Units of Light are taken as °C for the units pass.
    scope.World()->GetColumn(GraphingScope::Column(run1, 1))->SetUnits(L"°C");

    GDataSet* retrieved = scope.AddDataSet(L"Remote", {{L"Time", L"s"}, {L"Temperature", L"°C"}, {L"Heat", L"°C"}});
    const StdIDT x = GraphingScope::Column(retrieved, 0);
    const StdIDT temperature = GraphingScope::Column(retrieved, 1);
    const StdIDT heat = GraphingScope::Column(retrieved, 2);

    scope.Brain()->EnsureColumnsAreGraphed({{x, temperature}, {x, heat}}, true);

    EXPECT_TRUE(byName->IsTraceID(temperature)) << "the name pass wins, whatever page it is on";
    EXPECT_FALSE(byUnits->IsTraceID(temperature));
    EXPECT_TRUE(byUnits->IsTraceID(heat)) << "no graph shows Heat by name: the units pass";
    const std::vector<SStdIDPair> pairs = byName->GetTraceIDPairs();
    EXPECT_NE(std::find(pairs.begin(), pairs.end(), SStdIDPair(x, temperature)), pairs.end());
    EXPECT_EQ(GraphingScope::Graphs(scope.Page()).size(), 1u) << "no graph was made";
    EXPECT_FALSE(scope.Page()->IsAutoArrangePending());
    EXPECT_EQ(GraphingScope::PostedTo(GMsg::kAutoscaleGraph), (StdIDVector{byName->GetID(), byUnits->GetID()}));
}

TEST(GraphingRetrieved, AMatchOnTheRightAxisPutsTheNewTraceThereToo)
{
    GraphingScope scope;
    GDataSet* run1 = scope.AddDataSet(L"Run 1", {{L"Time", L"s"}, {L"Temperature", L"°C"}, {L"Pressure", L"kPa"}});
    GUIGraph2D* graph = scope.AddGraph(scope.Page(), GraphingScope::Column(run1, 0), {GraphingScope::Column(run1, 1)});
    graph->AppendRightYAxisTraceID(GraphingScope::Column(run1, 2));
    GDataSet* retrieved = scope.AddDataSet(L"Remote", {{L"Time", L"s"}, {L"Pressure", L"kPa"}});
    const StdIDT pressure = GraphingScope::Column(retrieved, 1);

    scope.Brain()->EnsureColumnsAreGraphed({{GraphingScope::Column(retrieved, 0), pressure}}, false);

    EXPECT_TRUE(graph->IsTraceID(pressure));
    EXPECT_TRUE(graph->IsRightYAxisTraceID(pressure));
}

TEST(GraphingRetrieved, NewGraphsTakeLaterPairsAndEachGraphAutoscalesOnce)
{
    GraphingScope scope;
    GDataSet* retrieved =
        scope.AddDataSet(L"Remote", {{L"Time", L"s"}, {L"Force", L"N"}, {L"Force 2", L"N"}, {L"Voltage", L"V"}});
    const StdIDT x = GraphingScope::Column(retrieved, 0);
    const StdIDT force = GraphingScope::Column(retrieved, 1);
    const StdIDT force2 = GraphingScope::Column(retrieved, 2);
    const StdIDT voltage = GraphingScope::Column(retrieved, 3);

    scope.Brain()->EnsureColumnsAreGraphed({{x, force}, {x, force2}, {x, voltage}}, true);

    const std::vector<GUIGraph2D*> graphs = GraphingScope::Graphs(scope.Page());
    ASSERT_EQ(graphs.size(), 2u) << "Force 2 has Force's units and joins its new graph";
    EXPECT_EQ(TracePairs(*graphs[0]), (std::vector<SStdIDPair>{{x, force}, {x, force2}}));
    EXPECT_EQ(TracePairs(*graphs[1]), (std::vector<SStdIDPair>{{x, voltage}}));
    EXPECT_TRUE(scope.Page()->IsAutoArrangePending());
    EXPECT_EQ(GraphingScope::PostedTo(GMsg::kAutoscaleGraph), (StdIDVector{graphs[0]->GetID(), graphs[1]->GetID()}));

    // Delivered, each autoscales to its own data.
    GraphoniTest::MessageDeliveryScope delivering(true);
    GMessenger::DeliverAllPendingMessages();
    EXPECT_DOUBLE_EQ(graphs[0]->GetTraceMax(), 6.0);
    EXPECT_DOUBLE_EQ(graphs[1]->GetTraceMax(), 8.0);
}

TEST(GraphingRetrieved, AGraphWithoutABaseColumnTakesAPairThatFitsNoOther)
{
    GraphingScope scope;
    GUIGraph2D* fresh = scope.AddGraph(scope.Page(), 0, {});
    GDataSet* retrieved = scope.AddDataSet(L"Remote", {{L"Time", L"s"}, {L"Force", L"N"}});

    scope.Brain()->EnsureColumnsAreGraphed({{GraphingScope::Column(retrieved, 0), GraphingScope::Column(retrieved, 1)}},
                                           false);

    EXPECT_EQ(TracePairs(*fresh),
              (std::vector<SStdIDPair>{{GraphingScope::Column(retrieved, 0), GraphingScope::Column(retrieved, 1)}}));
    EXPECT_EQ(fresh->GetBaseColumnID(), GraphingScope::Column(retrieved, 0));
}

TEST(GraphingRetrieved, WithoutNewGraphsAPairThatFitsNothingStaysOffAndTheTableAndTextStepsStillRun)
{
    GraphingScope scope;
    GDataSet* retrieved = scope.AddDataSet(L"Remote", {{L"Time", L"s"}, {L"Force", L"N"}});
    GraphoniTest::TraceCapture traces;

    scope.Brain()->EnsureColumnsAreGraphed({{GraphingScope::Column(retrieved, 0), GraphingScope::Column(retrieved, 1)}},
                                           false);

    EXPECT_TRUE(GraphingScope::Graphs(scope.Page()).empty());
    EXPECT_FALSE(scope.Page()->IsAutoArrangePending());
    EXPECT_TRUE(GraphingScope::PostedTo(GMsg::kAutoscaleGraph).empty());
    const StdIDVector tables = scope.Document()->GetDeepOfType(kPageTableType);
    ASSERT_EQ(tables.size(), 1u);
    const auto* table = dynamic_cast<const GUITable*>(GStdObject::GetStdObjectPtr(tables[0]));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->IsAutoCreated());
    EXPECT_EQ(table->GetParent(), scope.Page());
}

TEST(GraphingRetrieved, ATableIsMadeOnlyWhenTheDocumentHasNoneAndAutomaticSetUpIsAllowed)
{
    struct SCase
    {
        const char* what;
        bool tableOnOtherPage;
        bool automatic;
        std::size_t tablesAfter;
    };
    const SCase cases[] = {
        {"none yet, automatic", false, true, 1},
        {"one on another page", true, true, 1},
        {"none yet, automatic set-up off", false, false, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        GraphingScope scope;
        GPreferences* prefs = GetAppPrefs();
        const bool newFileAutomatic = prefs->IsAutomaticNewFileEnabled();
        prefs->SetAutomaticNewFileEnabled(c.automatic);
        if (c.tableOnOtherPage)
            scope.AddPage()->CreateNewUIObject(GMsg::kCreateTable, nullptr);
        GDataSet* retrieved = scope.AddDataSet(L"Remote", {{L"Time", L"s"}, {L"Force", L"N"}});

        scope.Brain()->EnsureColumnsAreGraphed(
            {{GraphingScope::Column(retrieved, 0), GraphingScope::Column(retrieved, 1)}}, true);

        EXPECT_EQ(scope.Document()->GetDeepOfType(kPageTableType).size(), c.tablesAfter);
        prefs->SetAutomaticNewFileEnabled(newFileAutomatic);
    }
}

TEST(GraphingRetrieved, GraphsShowingTheMotionDetectorsColumnOrACalculationFromItAreXLinked)
{
    GraphingScope scope;
    const cppstring motion = QLBResourceStrings::StringValueForKey(L"IDSX_SENSORMAP_USB_MD_COLUMN_NAME");
    GDataSet* retrieved = scope.AddDataSet(L"Remote", {{L"Time", L"s"}, {motion.c_str(), L"m"}, {L"Force", L"N"}});
    const StdIDT x = GraphingScope::Column(retrieved, 0);
    const StdIDT position = GraphingScope::Column(retrieved, 1);
    // A calculated column from the position, already on a graph of its own.
    GColumn* doubled = retrieved->AddNewColumn(L"Doubled");
    auto source = std::make_unique<GCalcColumnSource>(GetSourceServer());
    source->SetEquation(L"\"" + motion + L"\"*2");
    source->SetOutputColumnID(doubled->GetID());
    GCalcColumnSource* added = source.get();
    ASSERT_NE(GetSourceServer()->AddNewSource(std::move(source)), nullptr);
    doubled->SetDataSourceID(added->GetID());
    doubled->SetCalculationInputs({position}, 1);
    ASSERT_TRUE(doubled->IsCalculatedColumn());
    ASSERT_TRUE(doubled->IsDependentOn(position));
    GUIGraph2D* calculated = scope.AddGraph(scope.Page(), x, {doubled->GetID()});

    scope.Brain()->EnsureColumnsAreGraphed({{x, position}, {x, GraphingScope::Column(retrieved, 2)}}, true);

    const std::vector<GUIGraph2D*> graphs = GraphingScope::Graphs(scope.Page());
    ASSERT_EQ(graphs.size(), 3u);
    GUIGraph2D* positionGraph = graphs[1];
    GUIGraph2D* forceGraph = graphs[2];
    ASSERT_TRUE(positionGraph->IsTraceID(position));
    // Each names the other, never itself.
    EXPECT_EQ(calculated->GetXLinkIDs(), StdIDVector{positionGraph->GetID()});
    EXPECT_EQ(positionGraph->GetXLinkIDs(), StdIDVector{calculated->GetID()});
    EXPECT_TRUE(forceGraph->GetXLinkIDs().empty());
    GetSourceServer()->DeleteObject(GetSourceServer(), added->GetID());
}

// ---- GetDataSetsForAddingColumn ----

TEST(GraphingAddColumn, OnlyShownDataSetsWithoutFFTOrHistogramDataTakeNewColumns)
{
    GraphingScope scope;
    EXPECT_TRUE(scope.Brain()->GetDataSetsForAddingColumn().empty());
    GDataSet* fft = scope.AddDataSet(L"FFT", {{L"Frequency", L"Hz"}});
    fft->SetFFT(true);
    GDataSet* histogram = scope.AddDataSet(L"Histogram", {{L"Count", L""}});
    histogram->SetHistogram(true);
    EXPECT_TRUE(scope.Brain()->GetDataSetsForAddingColumn().empty());

    GDataSet* run = scope.AddDataSet(L"Run 1", {{L"Time", L"s"}});
    GDataSet* hidden = scope.AddDataSet(L"Run 2", {{L"Time", L"s"}});
    hidden->SetShowInDataBrowser(false);
    GDataSet* run3 = scope.AddDataSet(L"Run 3", {{L"Time", L"s"}});
    EXPECT_EQ(scope.Brain()->GetDataSetsForAddingColumn(), (StdIDVector{run->GetID(), run3->GetID()}));
}

// ---- DoHandleAutoscale ----

TEST(GraphingAutoscale, TheCommandsSetOrClearTheFromZeroFlagAndTheGraphsOnShowAutoscale)
{
    struct SCase
    {
        const char* what;
        bool flagBefore;
        bool from0;
        bool flagAfter;
        double traceMin;  // the data run 2..4 (and 0..4 in the first column)
    };
    const SCase cases[] = {
        {"normal, flag off", false, false, false, 2.0},
        {"normal while from zero is on", true, false, false, 2.0},
        {"from zero", false, true, true, 0.0},
        {"from zero while it is on", true, true, true, 0.0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        GraphingScope scope;
        GDataSet* run = scope.AddDataSet(L"Run 1", {{L"Time", L"s"}, {L"Force", L"N"}});
        GColumn* force = scope.World()->GetColumn(GraphingScope::Column(run, 1));
        force->DeleteAllCells(false);
        for (const double value : {2.0, 3.0, 4.0})
            force->AddValueCell(value);
        GUIGraph2D* graph = scope.AddGraph(scope.Page(), GraphingScope::Column(run, 0), {force->GetID()});
        scope.Document()->SetAutoscaleFrom0(c.flagBefore);
        GMessenger::DeleteAllPendingMessages();

        scope.Brain()->DoHandleAutoscale(c.from0);

        EXPECT_EQ(scope.Document()->IsAutoscaleFrom0(), c.flagAfter);
        EXPECT_DOUBLE_EQ(graph->GetTraceMin(), c.traceMin);
        EXPECT_DOUBLE_EQ(graph->GetTraceMax(), 4.0);
    }
}
}  // namespace InGraphingNewColumnsTest
