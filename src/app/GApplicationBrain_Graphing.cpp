// Making data that arrive from outside the collection visible: imported and retrieved columns go
// onto suitable graphs (new ones where none suits), and the two autoscale commands.

#include <algorithm>
#include <cstdint>
#include <functional>

#include "app/GApplicationBrain.h"
#include "collection/GMBLBrain.h"
#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "graph/GUIGraph2D.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "text/QLBResourceStrings.h"

namespace
{
// A new Cartesian graph on the page; null (and an assertion) when the page made none.
GUIGraph2D* NewCartesianGraph(GPage* page)
{
    const StdIDT id = page->CreateNewUIObject(GMsg::kCreateGraphCartesian, nullptr);
    auto* graph = dynamic_cast<GUIGraph2D*>(page->GetChildPtrByID(id));
    GSTD_ASSERT(graph != nullptr);
    return graph;
}

// The graph's column traces that the test accepts, the first one; 0 when none does.
StdIDT FindTrace(const GDataWorld& world, const GUIGraph2D& graph,
                 const std::function<bool(const GColumn&)>& matches)
{
    for (const StdIDT traceID : graph.GetTraceIDs(false))
    {
        if (const GColumn* trace = world.GetColumn(traceID); trace && matches(*trace))
            return traceID;
    }
    return 0;
}
}  // namespace

void GApplicationBrain::EnsureImportIsGraphed(const StdIDVector* dataSetIDs)
{
    GDocument* document = GetDocument();
    GPage* page = document ? document->GetCurrentPage() : nullptr;
    if (!GUtils::AssertPreamble(m_pDataWorld != nullptr && page != nullptr, __FILE__, __func__, __LINE__, cppstring()))
        return;

    StdIDVector toGraph;
    if (dataSetIDs != nullptr)
        toGraph = *dataSetIDs;
    else if (const StdIDVector all = m_pDataWorld->GetDataSetIDs(); !all.empty())
        toGraph.push_back(all.back());  // the one added most recently

    for (const StdIDT dataSetID : toGraph)
    {
        GDataSet* dataSet = m_pDataWorld->GetDataSet(dataSetID);
        GSTD_ASSERT(dataSet != nullptr);
        if (dataSet == nullptr)
            continue;
        // Only the first two columns are graphed: x and y.
        const StdIDVector columnIDs = dataSet->GetColumnIDs(true);
        if (columnIDs.size() < 2)
            continue;
        const StdIDT xID = columnIDs[0];
        const StdIDT yID = columnIDs[1];

        bool rightAxis = false;
        GUIGraph2D* graph = nullptr;
        GMBLBrain* controller = GetRIRBrain(true);
        if (controller != nullptr)
            graph = controller->CheckGraphSuitability(page->GetObjectIDsOfType(kPageGraphCartesianType), xID, nullptr,
                                                      m_pDataWorld->GetColumn(yID), &rightAxis);
        if (graph == nullptr)
        {
            graph = NewCartesianGraph(page);
            page->AutoArrange();
            if (graph == nullptr)
                continue;
        }
        graph->SetBaseColumnID(xID, true);
        if (rightAxis)
            graph->AppendRightYAxisTraceID(yID);
        else
            graph->AppendTraceID(yID, 0);
        graph->DoAutoscale(0, nullptr);
        graph->XRefresh();
    }
}

void GApplicationBrain::EnsureColumnsAreGraphed(const std::vector<SStdIDPair>& pairs, bool allowNewGraphs)
{
    GDocument* document = GetDocument();
    GPage* page = document ? document->GetCurrentPage() : nullptr;
    if (!GUtils::AssertPreamble(m_pDataWorld != nullptr && page != nullptr, __FILE__, __func__, __LINE__, cppstring()))
        return;
    const GDataWorld& world = *m_pDataWorld;

    // Every Cartesian graph of the document, page by page; graphs made here join the list.
    StdIDVector graphIDs = document->GetDeepOfType(kPageGraphCartesianType);
    StdIDVector graphsWithData;
    bool madeGraph = false;

    for (const SStdIDPair& pair : pairs)
    {
        const GColumn* xColumn = world.GetColumn(pair.first);
        const GColumn* yColumn = world.GetColumn(pair.second);
        if (xColumn == nullptr || yColumn == nullptr)
            continue;
        const cppstring xName = xColumn->GetNameWithUnits();
        const cppstring yName = yColumn->GetNameWithUnits();
        const cppstring yUnits = yColumn->GetUnits();

        // Same x, and a trace of the same name; then same x and a trace of the same units; then
        // a graph whose base column is gone (or never was).
        const auto sameBase = [&world, &xName](const GUIGraph2D& graph) {
            const GColumn* base = world.GetColumn(graph.GetBaseColumnID());
            return base != nullptr && base->GetNameWithUnits() == xName;
        };
        const std::function<bool(const GColumn&)> passes[2] = {
            [&yName](const GColumn& trace) { return trace.GetNameWithUnits() == yName; },
            [&yUnits](const GColumn& trace) { return trace.GetUnits() == yUnits; },
        };
        GUIGraph2D* taker = nullptr;
        StdIDT matchedTrace = 0;
        for (const auto& traceMatches : passes)
        {
            for (const StdIDT graphID : graphIDs)
            {
                auto* graph = dynamic_cast<GUIGraph2D*>(GStdObject::GetStdObjectPtr(graphID));
                if (graph == nullptr || !sameBase(*graph))
                    continue;
                if (const StdIDT trace = FindTrace(world, *graph, traceMatches); trace != 0)
                {
                    taker = graph;
                    matchedTrace = trace;
                    break;
                }
            }
            if (taker != nullptr)
                break;
        }
        if (taker == nullptr)
        {
            for (const StdIDT graphID : graphIDs)
            {
                auto* graph = dynamic_cast<GUIGraph2D*>(GStdObject::GetStdObjectPtr(graphID));
                if (graph != nullptr && world.GetColumn(graph->GetBaseColumnID()) == nullptr)
                {
                    taker = graph;
                    break;
                }
            }
        }

        if (taker != nullptr)
        {
            taker->AppendTraceID(pair.second, pair.first);
            // A trace that matched one on the right y axis goes there too.
            if (matchedTrace != 0 && taker->IsRightYAxisTraceID(matchedTrace))
                taker->AppendRightYAxisTraceID(pair.second);
            graphsWithData.push_back(taker->GetID());
        }
        else if (allowNewGraphs)
        {
            GUIGraph2D* graph = NewCartesianGraph(page);
            if (graph == nullptr)
                continue;
            graph->ClearTraceIDPairs();
            graph->AppendTraceID(pair.second, pair.first);
            graphsWithData.push_back(graph->GetID());
            graphIDs.push_back(graph->GetID());
            madeGraph = true;
        }
    }

    // The motion detector's distance: every graph showing it, or a calculation from it, moves its
    // x axis together with the others.
    const cppstring motionColumnName = QLBResourceStrings::StringValueForKey(L"IDSX_SENSORMAP_USB_MD_COLUMN_NAME");
    for (const SStdIDPair& pair : pairs)
    {
        const GColumn* yColumn = world.GetColumn(pair.second);
        GSTD_ASSERT(yColumn != nullptr);
        if (yColumn == nullptr || yColumn->GetName() != motionColumnName)
            continue;
        StdIDVector linked;
        for (const StdIDT graphID : graphIDs)
        {
            const auto* graph = dynamic_cast<const GUIGraph2D*>(GStdObject::GetStdObjectPtr(graphID));
            if (graph == nullptr)
                continue;
            const StdIDVector traces = graph->GetTraceColumnIDs(false);
            const bool showsIt = std::any_of(traces.begin(), traces.end(), [&world, &pair](StdIDT traceID) {
                if (traceID == pair.second)
                    return true;
                const GColumn* trace = world.GetColumn(traceID);
                return trace != nullptr && trace->IsCalculatedColumn() && trace->IsDependentOn(pair.second);
            });
            if (showsIt)
                linked.push_back(graphID);
        }
        for (const StdIDT graphID : linked)
        {
            if (auto* graph = dynamic_cast<GUIGraph2D*>(GStdObject::GetStdObjectPtr(graphID)))
                graph->AddXLinkIDs(linked);
        }
    }

    // Posted: a graph that took several pairs autoscales once, after all of them are in.
    if (!graphsWithData.empty())
        GMessenger::PostAsyncMessage(graphsWithData, GMsg::kAutoscaleGraph, __FILE__, __func__, __LINE__);

    if (document->GetDeepOfType(kPageTableType).empty() && document->IsAutomaticEnabled())
    {
        const StdIDT tableID = page->CreateNewUIObject(GMsg::kCreateTable, nullptr);
        auto* table = dynamic_cast<GUIObject*>(page->GetChildPtrByID(tableID));
        GSTD_ASSERT(table != nullptr);
        if (table != nullptr)
            table->SetAutoCreated(true);
    }

    // The text the program put on pages for the user has served its purpose once data are shown.
    cppstring noText;
    GMessenger::AppMessage(GMsg::kSetAutoCreatedText, &noText);
    StdIDVector pagesThatDeletedText;
    GMessenger::AppMessage(GMsg::kDeleteAutoCreatedText, &pagesThatDeletedText);

    if (madeGraph)
        page->AutoArrange();
}

StdIDVector GApplicationBrain::GetDataSetsForAddingColumn() const
{
    return m_pDataWorld ? m_pDataWorld->GetAddColumnDataSetIDs() : StdIDVector();
}

void GApplicationBrain::DoHandleAutoscale(bool from0)
{
    std::int32_t mode = from0 ? 1 : 0;
    GDocument* document = GetDocument();
    if (document == nullptr)
        return;
    // The document sets the flag again for autoscaling from zero as the message passes.
    const bool wasFrom0 = document->IsAutoscaleFrom0();
    document->SetAutoscaleFrom0(false);
    Message(GMsg::kSetAutoscaleFrom0, &mode);
    if (wasFrom0)
        Message(GMsg::kUpdateToolbar, nullptr);
}
