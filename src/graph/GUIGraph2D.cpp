#include "graph/GUIGraph2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "core/GUtils.h"
#include "core/SRealPoint.h"
#include "data/GColumn.h"
#include "data/GDataLookups.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/SNonPageRefs.h"
#include "fileio/GFileIO.h"
#include "objects/GMsg.h"

namespace
{
using GDataLookups::DataWorld;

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
void ApplyRange(SRange range, bool fromZero, GAxis* axis)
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
    axis->SetMin(range.low);
    axis->SetMax(range.high);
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
    case GMsg::kAxisRangeChanged:
        if (data != nullptr)
            HandleRangeChange(*static_cast<const SAxisRangeChange*>(data));
        return GUIGraph::Message(message, data);
    case GMsg::kAxisLogChanged:
        if (data != nullptr)
            HandleLogChange(*static_cast<const SAxisLogChange*>(data));
        return GUIGraph::Message(message, data);
    case GMsg::kAxisAutoscaleChanged:
        if (data != nullptr)
            HandleAutoscaleChange(*static_cast<const SAxisAutoscaleChange*>(data));
        return GUIGraph::Message(message, data);
    case GMsg::kObjectIDsRemapped:
        // Subordinates read back with the graph are heard again; each keeps its place.
        for (GStdObject* detached : GetDetachedSubordinateObjects())
            AddSubordinateObject(dynamic_cast<GUIObject*>(detached));
        return GUIGraph::Message(message, data);
    default:
        return GUIGraph::Message(message, data);
    }
}

GUIGraph2D::GUIGraph2D(EStdObjectType type, GStdObject* parent) : GUIGraph(type, parent)
{
    // Straight into the axes: nothing is told and nothing drawn while the graph is made.
    m_baseAxis.SetMin(k_fDefaultBaseMin);
    m_baseAxis.SetDefaultMin(k_fDefaultBaseMin);
    m_baseAxis.SetMax(k_fDefaultBaseMax);
    m_baseAxis.SetDefaultMax(k_fDefaultBaseMax);
    for (GAxis* axis : {&m_traceAxis, &m_rightTraceAxis})
    {
        axis->SetMin(k_fDefaultTraceMin);
        axis->SetDefaultMin(k_fDefaultTraceMin);
        axis->SetMax(k_fDefaultTraceMax);
        axis->SetDefaultMax(k_fDefaultTraceMax);
    }
    m_baseAxis.SetVertical(false);
    m_baseAxis.SetParent(this);
    m_traceAxis.SetParent(this);
    m_rightTraceAxis.SetReversed(true);
    m_rightTraceAxis.SetParent(this);
    // No examine line stands on a point yet.
    SetCurrentExaminePoint(SRealPoint(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()));
}

// ---- Axis setters and linked axes ----

namespace
{
// NaN equals nothing, itself included: a NaN that stays NaN is no change.
bool Differs(double a, double b) { return !(a == b || (std::isnan(a) && std::isnan(b))); }

// Clamped to +-1e99 and away from the tiniest magnitudes; what is not finite goes on unchanged,
// for the axis to ignore.
double Restricted(double value) { return std::isfinite(value) ? GUtils::RestrictReal(value) : value; }
}  // namespace

bool GUIGraph2D::SetAxisEnd(GAxis& axis, bool maximum, double value)
{
    // The axis keeps its end for a value that is not finite; so no change is reported, and a
    // linked group never hears of it.
    if (!std::isfinite(value))
        return false;
    value = Restricted(value);
    if (!Differs(maximum ? axis.GetMax() : axis.GetMin(), value))
        return false;
    if (maximum)
        axis.SetMax(value);
    else
        axis.SetMin(value);
    return true;
}

void GUIGraph2D::RangeChanged(EAxisRangeChange kind, double value, bool notify)
{
    if (notify)
    {
        SRangeChange change{kind, value, GetID()};
        Broadcast(GMsg::kAxisRangeChanged, &change);
    }
    Refresh();
}

void GUIGraph2D::SetBaseMin(double value, bool makeDefault)
{
    if (SetAxisEnd(m_baseAxis, false, value))
        RangeChanged(kAxisRangeBaseMin, GetBaseMin(), true);
    if (makeDefault)
        m_baseAxis.SetDefaultMin(Restricted(value));
}

void GUIGraph2D::SetBaseMax(double value, bool makeDefault)
{
    if (SetAxisEnd(m_baseAxis, true, value))
        RangeChanged(kAxisRangeBaseMax, GetBaseMax(), true);
    if (makeDefault)
        m_baseAxis.SetDefaultMax(Restricted(value));
}

void GUIGraph2D::SetTraceMin(double value, bool notify, bool makeDefault)
{
    if (SetAxisEnd(m_traceAxis, false, value))
        RangeChanged(kAxisRangeLeftMin, GetTraceMin(), notify);
    if (makeDefault)
        m_traceAxis.SetDefaultMin(Restricted(value));
}

void GUIGraph2D::SetTraceMax(double value, bool notify, bool makeDefault)
{
    if (SetAxisEnd(m_traceAxis, true, value))
        RangeChanged(kAxisRangeLeftMax, GetTraceMax(), notify);
    if (makeDefault)
        m_traceAxis.SetDefaultMax(Restricted(value));
}

void GUIGraph2D::SetRightYAxisTraceMin(double value, bool notify)
{
    if (SetAxisEnd(m_rightTraceAxis, false, value))
        RangeChanged(kAxisRangeRightMin, GetRightYAxisTraceMin(), notify);
}

void GUIGraph2D::SetRightYAxisTraceMax(double value, bool notify)
{
    if (SetAxisEnd(m_rightTraceAxis, true, value))
        RangeChanged(kAxisRangeRightMax, GetRightYAxisTraceMax(), notify);
}

void GUIGraph2D::LogChanged(EAxisType axis, bool log)
{
    SLogChange change{axis, log, GetID()};
    Broadcast(GMsg::kAxisLogChanged, &change);
    Refresh();
}

void GUIGraph2D::SetXLog(bool log)
{
    if (log == m_baseAxis.IsLog())
        return;
    m_baseAxis.SetLog(log);
    LogChanged(kAxisBase, log);
}

void GUIGraph2D::SetYLog(bool log)
{
    if (log == m_traceAxis.IsLog())
        return;
    m_traceAxis.SetLog(log);
    LogChanged(kAxisLeft, log);
}

void GUIGraph2D::SetRightYLog(bool log)
{
    if (log == m_rightTraceAxis.IsLog())
        return;
    m_rightTraceAxis.SetLog(log);
    LogChanged(kAxisRight, log);
}

void GUIGraph2D::SetBaseAutoscale(EAutoscale mode)
{
    if (mode == m_baseAutoscale)
        return;
    m_baseAutoscale = mode;
    // A strip chart scrolls a linear base axis.
    if (mode == kAutoscaleStripChart)
        SetXLog(false);
    SAutoscaleChange change{kAxisBase, mode, GetID()};
    Broadcast(GMsg::kAxisAutoscaleChanged, &change);
}

void GUIGraph2D::SetAutoscale(EAutoscale mode)
{
    SetBaseAutoscale(mode);
    SetTraceAutoscale(mode);
    SetDoubleTraceAutoscale(mode);
}

void GUIGraph2D::SetShowAllValuesAsMajorTicks(bool on) { m_baseAxis.SetShowAllValuesAsMajorTicksID(on ? GetBaseColumnID() : 0); }

SRealPoint GUIGraph2D::GetBaseMinMax() { return SRealPoint(GetBaseMin(), GetBaseMax()); }

GRealRect GUIGraph2D::GetViewRect() { return GRealRect(GetBaseMin(), GetTraceMin(), GetBaseMax(), GetTraceMax()); }

GRealRect GUIGraph2D::GetRightYAxisViewRect()
{
    return GRealRect(GetBaseMin(), GetRightYAxisTraceMin(), GetBaseMax(), GetRightYAxisTraceMax());
}

bool GUIGraph2D::IsMinEssentiallyEqualToMax(double min, double max) { return GUtils::IsRealNumbersEqual(min, max); }

void GUIGraph2D::HandleRangeChange(const SRangeChange& change)
{
    const bool fromX = IsXLinked(change.senderID);
    const bool fromY = IsYLinkedTo(change.senderID);
    switch (change.kind)
    {
    case kAxisRangeBaseMin:
        if (fromX)
            SetBaseMin(change.value, false);
        break;
    case kAxisRangeBaseMax:
        if (fromX)
            SetBaseMax(change.value, false);
        break;
    case kAxisRangeLeftMin:
        if (fromY)
            SetTraceMin(change.value, true, false);
        break;
    case kAxisRangeLeftMax:
        if (fromY)
            SetTraceMax(change.value, true, false);
        break;
    default:
        break;
    }
}

void GUIGraph2D::HandleLogChange(const SLogChange& change)
{
    if (change.kind == kAxisBase && IsXLinked(change.senderID))
        SetXLog(change.log);
    else if (change.kind == kAxisLeft && IsYLinkedTo(change.senderID))
        SetYLog(change.log);
}

void GUIGraph2D::HandleAutoscaleChange(const SAutoscaleChange& change)
{
    const auto mode = static_cast<EAutoscale>(change.setting);
    if (change.kind == kAxisBase && IsXLinked(change.senderID))
        SetBaseAutoscale(mode);
    else if (change.kind == kAxisLeft && IsYLinkedTo(change.senderID))
        SetTraceAutoscale(mode);
}

void GUIGraph2D::Copy(GStdObject* source)
{
    GUIGraph::Copy(source);
    auto* graph = dynamic_cast<GUIGraph2D*>(source);
    if (!GUtils::AssertPreamble(graph != nullptr, __FILE__, "Copy", __LINE__, cppstring()) || graph == nullptr)
        return;
    SetBaseColumnID(graph->GetBaseColumnID(), true);
    SetTraceIDPairs(graph->GetTraceIDPairs(), true);
    SetShowTraceErrorBars(graph->IsShowTraceErrorBars());
    SetShowBaseErrorBars(graph->IsShowBaseErrorBars());
    SetShowPointProtectors(graph->IsShowPointProtectors());
    SetConnectLines(graph->IsConnectLines());
    SetBarGraph(graph->IsBarGraph());
    SetBarStacked(graph->IsBarStacked());
    SetMajorTickStyle(graph->GetMajorTickStyle());
    SetMajorTickColor(graph->GetMajorTickColor());
    SetMinorTickStyle(graph->GetMinorTickStyle());
    SetMinorTickColor(graph->GetMinorTickColor());
    SetNumBaseMinorTicks(graph->GetNumBaseMinorTicks());
    SetNumTraceMinorTicks(graph->GetNumTraceMinorTicks());
    SetBaseMin(graph->GetBaseMin(), false);
    SetBaseMax(graph->GetBaseMax(), false);
    SetTraceMin(graph->GetTraceMin(), true, false);
    SetTraceMax(graph->GetTraceMax(), true, false);
    SetDefaultBaseMin(graph->GetDefaultBaseMin());
    SetDefaultBaseMax(graph->GetDefaultBaseMax());
    SetDefaultTraceMin(graph->GetDefaultTraceMin());
    SetDefaultTraceMax(graph->GetDefaultTraceMax());
    SetBaseAutoscale(graph->GetBaseAutoscale());
    SetTraceAutoscale(graph->GetTraceAutoscale());
    SetDoubleTraceAutoscale(graph->GetRightYAxisTraceAutoscale());
    SetCustomTraceLabel(graph->GetCustomTraceLabel());
    SetCustomTraceLabelColor(graph->GetCustomTraceLabelColor());
    SetCustomBaseLabel(graph->GetCustomBaseLabel());
    SetCustomBaseLabelColor(graph->GetCustomBaseLabelColor());
    if (graph->IsRightYAxis())
    {
        SetRightYAxisTraceMin(graph->GetRightYAxisTraceMin(), true);
        SetRightYAxisTraceMax(graph->GetRightYAxisTraceMax(), true);
        SetRightYAxisNumTraceMinorTicks(graph->GetRightYAxisNumTraceMinorTicks());
        SetRightYAxisCustomTraceLabel(graph->GetRightYAxisCustomTraceLabel());
    }
    SetShowCursorStatus(graph->IsShowCursorStatus());
    SetShowCursorDelta(graph->IsShowCursorDelta());
    SetDisplayLiveEWEValues(graph->IsDisplayingLiveEWEValues());
    SetXTicksRotatedAngle(graph->GetXTicksRotatedAngle());
    SetShowAllValuesAsMajorTicks(graph->IsShowAllValuesAsMajorTicks());
    SetXLog(graph->IsXLog());
    SetYLog(graph->IsYLog());
    SetRightYLog(graph->IsRightYLog());
}

void GUIGraph2D::SetTraceIDPairs(const std::vector<SStdIDPair>& pairs, bool registerListeners)
{
    m_traceIDPairs = pairs;
    if (!registerListeners)
        return;
    for (const SStdIDPair& pair : pairs)
    {
        for (const StdIDT id : {pair.first, pair.second})
        {
            if (GStdObject* object = id == 0 ? nullptr : GStdObject::GetStdObjectPtr(id))
                object->RegisterListener(GetID());
        }
    }
}

bool GUIGraph2D::IsYLinkedTo(StdIDT id)
{
    const StdIDVector links = GetYLinkIDs();
    return std::find(links.begin(), links.end(), id) != links.end();
}

bool GUIGraph2D::IsColumnUsedInYLinkedAxis(StdIDT column)
{
    for (const SStdIDPair& pair : m_traceIDPairs)
    {
        if (pair.second == column && !(m_bRightYAxis && IsRightYAxisTraceID(column)))
            return true;
    }
    return false;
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
    // Graphs share a base axis only over the same quantity: a base of another name or other
    // units ends this graph's x links.
    const GColumn* base = ColumnOf(columnID);
    for (const StdIDT linkedID : GetXLinkIDs())
    {
        const auto* linked = dynamic_cast<const GUIGraph2D*>(GStdObject::GetStdObjectPtr(linkedID));
        const GColumn* linkedBase = linked == nullptr ? nullptr : ColumnOf(linked->GetBaseColumnID());
        if (base != nullptr && linkedBase != nullptr && linkedBase->GetNameWithUnits() != base->GetNameWithUnits())
        {
            UnlinkX();
            break;
        }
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

cppstring GUIGraph2D::GetBaseNameWithUnits() const
{
    const GColumn* base = ColumnOf(m_baseColumnID);
    return base == nullptr ? cppstring() : base->GetNameWithUnits();
}

long GUIGraph2D::GetNonPageRefIDs(void* record)
{
    auto* refs = static_cast<SNonPageRefs*>(record);
    if (refs == nullptr || refs->flag)
        return 0;
    if (ColumnOf(m_baseColumnID) != nullptr)
        refs->ids.push_back(m_baseColumnID);
    const StdIDVector traces = GetTraceIDs(false);
    refs->ids.insert(refs->ids.end(), traces.begin(), traces.end());
    return 0;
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
    ApplyRange(base, false, &m_baseAxis);
    ApplyRange(left, fromZero, &m_traceAxis);
    ApplyRange(right, fromZero, &m_rightTraceAxis);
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
