// Choosing the graph that new sensor or imported columns go to.

#include <algorithm>

#include "collection/GMBLBrain.h"
#include "data/GColumn.h"
#include "graph/GUIGraph2D.h"
#include "meters/GUIThermometer.h"
#include "page/GPage.h"
#include "sensors/GMBLSensor.h"

namespace
{
GColumn* ColumnOf(StdIDT id) { return id == 0 ? nullptr : dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(id)); }

bool AllHaveUnits(const StdIDVector& columnIDs, const cppstring& units)
{
    return std::all_of(columnIDs.begin(), columnIDs.end(), [&units](StdIDT id) {
        const GColumn* column = ColumnOf(id);
        return column != nullptr && column->GetUnits() == units;
    });
}
}  // namespace

GUIGraph2D* GMBLBrain::CheckGraphSuitability(const StdIDVector& graphIDs, StdIDT xColumnID, const GMBLSensor* sensor,
                                             const GColumn* yColumn, bool* rightAxis) const
{
    if (rightAxis != nullptr)
        *rightAxis = false;
    if (yColumn == nullptr)
        return nullptr;
    const GColumn* xColumn = ColumnOf(xColumnID);
    const cppstring xName = xColumn ? xColumn->GetNameWithUnits() : cppstring();
    const cppstring yUnits = yColumn->GetUnits();

    GUIGraph2D* chosen = nullptr;
    GUIGraph2D* lastEmpty = nullptr;
    for (const StdIDT graphID : graphIDs)
    {
        auto* graph = dynamic_cast<GUIGraph2D*>(GStdObject::GetStdObjectPtr(graphID));
        if (graph == nullptr)
            continue;
        if (graph->GetTraceIDs(false).empty())
            lastEmpty = graph;

        const StdIDVector traces = graph->GetTraceColumnIDs(false);
        // A trace of a sensor of another family keeps that sensor's graph to itself.
        if (sensor != nullptr && std::any_of(traces.begin(), traces.end(), [this, sensor](StdIDT id) {
                const GMBLSensor* owner = GetSensorPtrByDataObjectID(id);
                return owner != nullptr && owner->GetSensorFamily() != sensor->GetSensorFamily();
            }))
            continue;

        StdIDVector leftTraces;
        StdIDVector rightTraces;
        for (const StdIDT id : traces)
            (graph->IsRightYAxis() && graph->IsRightYAxisTraceID(id) ? rightTraces : leftTraces).push_back(id);
        const GColumn* base = ColumnOf(graph->GetBaseColumnID());
        const bool namesMatch = xColumn != nullptr && base != nullptr && base->GetNameWithUnits() == xName;

        if (!leftTraces.empty() && namesMatch && AllHaveUnits(leftTraces, yUnits))
        {
            chosen = graph;
            break;
        }
        if ((namesMatch || leftTraces.empty()) && graph->IsRightYAxis() && AllHaveUnits(rightTraces, yUnits))
        {
            chosen = graph;
            if (rightAxis != nullptr)
                *rightAxis = true;
            break;
        }
    }
    if (chosen == nullptr)
        chosen = lastEmpty;
    if (chosen != nullptr)
    {
        chosen->SetConnectLines(true);
        chosen->SetShowPointProtectors(false);
    }
    return chosen;
}

void GMBLBrain::VerifyYLinks(GPage* page) const
{
    if (page == nullptr)
        return;
    for (const StdIDT id : page->GetObjectIDsOfType(kPageThermometerType))
    {
        auto* thermometer = dynamic_cast<GUIThermometer*>(GStdObject::GetStdObjectPtr(id));
        if (thermometer == nullptr)
            continue;
        const StdIDT column = thermometer->GetColumnID();
        bool linkedToPlot = false;
        for (const StdIDT linkedID : thermometer->GetYLinkIDs())
        {
            auto* graph = dynamic_cast<GUIGraph2D*>(GStdObject::GetStdObjectPtr(linkedID));
            if (graph == nullptr)
                continue;
            const StdIDVector plotted = graph->GetTraceColumnIDs(false);
            if (column != 0 && std::find(plotted.begin(), plotted.end(), column) != plotted.end())
            {
                linkedToPlot = true;
                continue;
            }
            thermometer->RemoveYLinkIDs(linkedID);
            graph->RemoveYLinkIDs(id);
        }
        if (!linkedToPlot)
            thermometer->FindGraphToLinkTo();
    }
}
