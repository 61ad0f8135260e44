// Single-column meters: the tone of a sonified meter, the linked scale of the thermometer and the
// gauge, and linking a meter with a graph that plots its column.

#include "meters/GUIMeter.h"

#include <algorithm>
#include <cmath>

#include "core/GUtils.h"
#include "graph/GUIGraph2D.h"
#include "objects/GMsg.h"
#include "page/GAccessibility.h"
#include "page/GPage.h"
#include "page/SAxisChange.h"

namespace
{
bool Differs(double a, double b) { return !(a == b || (std::isnan(a) && std::isnan(b))); }

GUIMeter* MeterOf(StdIDT id) { return dynamic_cast<GUIMeter*>(GStdObject::GetStdObjectPtr(id)); }

GAccessibility* Accessibility()
{
    GStdObject* object = GStdObject::GetStdObjectPtr(kAccessibilityType);
    return object != nullptr && object->GetType() == kAccessibilityType ? static_cast<GAccessibility*>(object)
                                                                         : nullptr;
}

bool Holds(const StdIDVector& ids, StdIDT id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

long GUIMeter::Message(GMsg::EMessage message, void* data)
{
    if (m_bHasScale && data != nullptr && message == GMsg::kAxisRangeChanged)
    {
        const auto& change = *static_cast<const SAxisRangeChange*>(data);
        if (Holds(GetYLinkIDs(), change.senderID))
        {
            if (change.kind == kAxisRangeLeftMin)
                SetScaleMin(change.value);
            else if (change.kind == kAxisRangeLeftMax)
                SetScaleMax(change.value);
        }
    }
    else if (m_bHasScale && data != nullptr && message == GMsg::kAxisLogChanged)
    {
        const auto& change = *static_cast<const SAxisLogChange*>(data);
        if (change.kind == kAxisLeft && Holds(GetYLinkIDs(), change.senderID))
            SetScaleLog(change.log);
    }
    return GUIObject::Message(message, data);
}

// ---- The value and its tone ----

void GUIMeter::ChangeMeterValue(double value)
{
    m_meterValue = value;
    Refresh();
    GAccessibility* accessibility = Accessibility();
    if (accessibility == nullptr || !m_bAudio || !IsOnCurrentPage())
        return;
    double hz = 0.0;
    if (GUtils::OSIsValidNumber(value))
    {
        double low = 0.0;
        double high = 0.0;
        GetAudioRange(&low, &high);
        hz = GUtils::FindFrequencyHz(value, low, high);
    }
    // A busy tone lock drops the change; the next value retunes the tone.
    accessibility->SetFrequencyHz(m_audioIndex, hz);
}

bool GUIMeter::SetAudio(bool audio)
{
    if (audio == m_bAudio)
        return false;
    m_bAudio = audio;
    return true;
}

void GUIMeter::GetAudioRange(double* low, double* high)
{
    GSTD_ASSERT(low != nullptr && high != nullptr);
    if (low == nullptr || high == nullptr)
        return;
    *low = m_bHasScale ? m_scaleMin : 0.0;
    *high = m_bHasScale ? m_scaleMax : 0.0;
}

// ---- The scale ----

void GUIMeter::SetScaleMin(double value)
{
    if (!Differs(value, m_scaleMin))
        return;
    m_scaleMin = value;
    Refresh();
    SAxisRangeChange change{kAxisRangeLeftMin, value, GetID()};
    Broadcast(GMsg::kAxisRangeChanged, &change);
}

void GUIMeter::SetScaleMax(double value)
{
    if (!Differs(value, m_scaleMax))
        return;
    m_scaleMax = value;
    Refresh();
    SAxisRangeChange change{kAxisRangeLeftMax, value, GetID()};
    Broadcast(GMsg::kAxisRangeChanged, &change);
}

void GUIMeter::SetScaleLog(bool log)
{
    if (log == m_bScaleLog)
        return;
    m_bScaleLog = log;
    Refresh();
}

// ---- Linking ----

bool GUIMeter::FindGraphToLinkTo()
{
    GPage* page = GetPage();
    if (page == nullptr || m_columnID == 0)
        return false;
    for (const StdIDT graphID : page->GetObjectIDsOfType(kPageGraphCartesianType))
    {
        auto* graph = dynamic_cast<GUIGraph2D*>(GStdObject::GetStdObjectPtr(graphID));
        if (graph == nullptr || !Holds(graph->GetTraceColumnIDs(false), m_columnID))
            continue;
        // Each side takes the other with its group; the graph's partners on the page learn of the
        // meter, so that the merged group names it everywhere.
        const StdIDVector graphLinks = graph->GetYLinkIDs();
        StdIDVector toMeter = graphLinks;
        toMeter.push_back(graphID);
        StdIDVector toGraph = GetYLinkIDs();
        toGraph.push_back(GetID());
        AddYLinkIDs(toMeter);
        graph->AddYLinkIDs(toGraph);
        for (const StdIDT id : graphLinks)
        {
            auto* partner = dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(id));
            if (partner != nullptr && partner->GetPage() == page)
                partner->AddYLinkIDs(GetID());
        }
        return true;
    }
    return false;
}

// ---- What the accessibility object asks of meters ----

void GUIMeter::FillAccessibilityQueries(SAccessibilityPageQueries* queries)
{
    GSTD_ASSERT(queries != nullptr);
    if (queries == nullptr)
        return;
    queries->isAudioMeter = [](StdIDT id) {
        const GUIMeter* meter = MeterOf(id);
        return meter != nullptr && meter->IsAudio();
    };
    queries->setAudioMeter = [](StdIDT id, bool audio) {
        GUIMeter* meter = MeterOf(id);
        return meter != nullptr && meter->SetAudio(audio);
    };
    queries->startMeterTone = [](StdIDT id, unsigned long toneIndex) {
        if (GUIMeter* meter = MeterOf(id))
        {
            meter->SetAudioIndex(toneIndex);
            meter->ChangeMeterValue(meter->GetMeterValue());
        }
    };
    queries->meterColumnID = [](StdIDT id) {
        const GUIMeter* meter = MeterOf(id);
        return meter != nullptr ? meter->GetColumnID() : StdIDT{0};
    };
}
