#include "graph/GUIGraph2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "core/GUtils.h"
#include "core/SRealPoint.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "fileio/GFileIO.h"
#include "objects/GMsg.h"

namespace
{
GDataWorld* DataWorld() { return dynamic_cast<GDataWorld*>(GStdObject::GetStdObjectPtr(kDataWorldType)); }

// Columns in the data world and live ones taken out of it alike.
GColumn* ColumnOf(StdIDT id) { return id == 0 ? nullptr : dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(id)); }

// The smallest and largest valid values seen so far.
struct SRange
{
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    bool IsEmpty() const { return low > high; }
    void Add(double value)
    {
        if (std::isfinite(value))
        {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    void AddValidCells(const GColumn* column)
    {
        if (column == nullptr)
            return;
        for (GColumn::CellRow row = 0; row < column->GetNumberOfCells(); ++row)
        {
            if (column->IsCellValidValue(row))
                Add(column->GetCellValue(row));
        }
    }
};

// An axis keeps its range when there is nothing to fit; a single value gets a range around it.
void ApplyRange(SRange range, bool fromZero, double* low, double* high)
{
    if (range.IsEmpty())
        return;
    if (fromZero)
        range.Add(0.0);
    if (range.low == range.high)
    {
        const double margin = range.low == 0.0 ? 1.0 : std::fabs(range.low) * 0.1;
        range.low -= margin;
        range.high += margin;
    }
    *low = range.low;
    *high = range.high;
}
}  // namespace

long GUIGraph2D::Message(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kAutoscaleGraph:
        DoAutoscale(0, nullptr);
        return 0;
    case GMsg::kSetAutoscaleFrom0:
    {
        const std::int32_t mode = data ? *static_cast<const std::int32_t*>(data) : 0;
        DoAutoscale(mode == 1 ? 1 : 0, nullptr);
        return 0;
    }
    default:
        return GUIGraph::Message(message, data);
    }
}

void GUIGraph2D::SetBaseColumnID(StdIDT columnID, bool registerListener)
{
    if (registerListener)
    {
        if (GColumn* column = ColumnOf(columnID))
            column->RegisterListener(GetID());
    }
    m_baseColumnID = columnID;
    // Every trace is paired anew with the new base; the right axis keeps its traces.
    const StdIDVector traces = GetTraceIDs(false);
    const StdIDVector rightTraces = m_bRightYAxis ? m_rightYAxisTraceIDs : StdIDVector();
    ClearTraceIDPairs();
    for (const StdIDT trace : traces)
        AppendTraceID(trace, 0);
    if (!rightTraces.empty())
    {
        m_rightYAxisTraceIDs = rightTraces;
        m_bRightYAxis = true;
    }
}

StdIDVector GUIGraph2D::GetTraceIDs(bool visibleOnly) const
{
    StdIDVector ids;
    for (const SStdIDPair& pair : GetTraceIDPairs())
    {
        const GStdObject* trace = GStdObject::GetStdObjectPtr(pair.second);
        if (trace == nullptr || (visibleOnly && !trace->IsVisible()))
            continue;
        if (std::find(ids.begin(), ids.end(), pair.second) == ids.end())
            ids.push_back(pair.second);
    }
    return ids;
}

StdIDVector GUIGraph2D::GetTraceColumnIDs(bool visibleOnly) const
{
    StdIDVector ids;
    for (const StdIDT id : GetTraceIDs(visibleOnly))
    {
        if (GStdObject::GetStdObjectType(id) == kColumnType)
            ids.push_back(id);
    }
    return ids;
}

bool GUIGraph2D::IsTraceID(StdIDT traceID) const
{
    const std::vector<SStdIDPair> pairs = GetTraceIDPairs();
    return std::any_of(pairs.begin(), pairs.end(), [traceID](const SStdIDPair& pair) { return pair.second == traceID; });
}

bool GUIGraph2D::AppendTraceID(StdIDT traceID, StdIDT baseID)
{
    if (IsTraceID(traceID))
        return true;
    GDataWorld* world = DataWorld();
    const GStdObject* traceObject = GStdObject::GetStdObjectPtr(traceID);
    const auto* traceColumn = dynamic_cast<const GColumn*>(traceObject);

    // A graph without a base takes the given one, else the first column of the trace's data set,
    // else a column without a data set is its own base.
    if (GetBaseColumnID() == 0)
    {
        if (baseID != 0)
            SetBaseColumnID(baseID, true);
        else if (const auto* data = dynamic_cast<const GQLBData*>(traceObject))
        {
            if (const auto* dataSet = dynamic_cast<const GDataSet*>(data->GetParent()))
                SetBaseColumnID(dataSet->GetPrimaryColumnID(), true);
            if (GetBaseColumnID() == 0 && traceColumn != nullptr)
                SetBaseColumnID(traceID, true);
        }
    }

    StdIDT pairBase = baseID;
    if (pairBase == 0 && traceColumn != nullptr)
    {
        // With several runs, each trace pairs with the base column of its own run.
        if (const GColumn* base = ColumnOf(GetBaseColumnID()))
        {
            const cppstring baseName = base->GetNameWithUnits();
            if (world != nullptr && world->IsNameInMultipleDataSets(baseName))
            {
                const GColumn* ownBase = world->GetColumnWithUnits(traceColumn->GetParentName(), baseName);
                pairBase = ownBase ? ownBase->GetID() : 0;
            }
            else
                pairBase = GetBaseColumnID();
        }
    }
    else if (pairBase == 0 && dynamic_cast<const GQLBData*>(traceObject) != nullptr)
        pairBase = GetBaseColumnID();
    if (pairBase == 0)
        return false;
    m_traceIDPairs.emplace_back(pairBase, traceID);
    XRefresh();
    return true;
}

void GUIGraph2D::AppendRightYAxisTraceID(StdIDT traceID)
{
    m_bRightYAxis = true;
    if (!IsTraceID(traceID))
        AppendTraceID(traceID, 0);
    m_rightYAxisTraceIDs.push_back(traceID);
}

void GUIGraph2D::ClearTraceIDPairs()
{
    m_traceIDPairs.clear();
    if (m_bRightYAxis)
    {
        m_rightYAxisTraceIDs.clear();
        m_bRightYAxis = false;
    }
}

bool GUIGraph2D::IsRightYAxisTraceID(StdIDT traceID) const
{
    return std::find(m_rightYAxisTraceIDs.begin(), m_rightYAxisTraceIDs.end(), traceID) != m_rightYAxisTraceIDs.end();
}

void GUIGraph2D::DoAutoscale(std::int32_t mode, const std::vector<SRealPoint>* points)
{
    const bool fromZero = mode == 1;
    SRange base;
    SRange left;
    SRange right;
    if (points != nullptr)
    {
        for (const SRealPoint& point : *points)
        {
            base.Add(point.x);
            left.Add(point.y);
        }
    }
    else
    {
        for (const SStdIDPair& pair : GetTraceIDPairs())
        {
            const GColumn* trace = ColumnOf(pair.second);
            if (trace == nullptr)
                continue;
            base.AddValidCells(ColumnOf(pair.first));
            const bool onRight = m_bRightYAxis && IsRightYAxisTraceID(pair.second);
            (onRight ? right : left).AddValidCells(trace);
        }
    }
    ApplyRange(base, false, &m_baseMin, &m_baseMax);
    ApplyRange(left, fromZero, &m_traceMin, &m_traceMax);
    ApplyRange(right, fromZero, &m_rightTraceMin, &m_rightTraceMax);
    XRefresh();
}

void GUIGraph2D::WriteGraph2DTags(std::wostream* stream)
{
    GFileIO::WriteLeafTag(stream, kTagGraphPlotBaseColumnID, std::to_wstring(m_baseColumnID));
    GFileIO::WriteLeafTag(stream, kTagGraphPlotTraceIDPairs, GUtils::ConvertIDPairsToString(m_traceIDPairs));
    GFileIO::WriteLeafTag(stream, kTagGraphPlotDoubleYAxis, GFileIO::FlagText(m_bRightYAxis));
    GFileIO::WriteLeafTag(stream, kTagGraphPlotDoubleTraceIDs,
                          GUtils::ConvertIDVectorToString(m_rightYAxisTraceIDs, true, false));
    GFileIO::WriteLeafTag(stream, kTagGraphConnectLines, GFileIO::FlagText(m_bConnectLines));
    GFileIO::WriteLeafTag(stream, kTagGraphShowPointProtectors, GFileIO::FlagText(m_bShowPointProtectors));
}
