// The accessibility settings (gathered, edited in their dialog, applied) and the announcement
// countdown.
#include <algorithm>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "objects/GMsg.h"
#include "objects/GQLBTimer.h"
#include "page/GAccessibility.h"
#include "page/GPage.h"
#include "text/GHook.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
constexpr int kCountdownIntervalMs = 1000;

cppstring ColumnFullName(StdIDT columnID)
{
    const auto* column = dynamic_cast<const GColumn*>(GStdObject::GetStdObjectPtr(columnID));
    return column ? column->GetFullName() : cppstring();
}
}  // namespace

SAccessibilitySettings GAccessibility::GatherSettings() const
{
    SAccessibilitySettings settings;
    settings.m_playbackLengthIndex = static_cast<std::int32_t>(m_playbackLengthIndex);
    settings.m_bPopOnGridLines = m_bPopOnGridLines;
    settings.m_bAudioFeedback = m_bAudioFeedback;

    const SAccessibilityPageQueries queries = GHook<SAccessibilityPageQueries>::Get();
    GPage* page = GetShownPage();
    if (page == nullptr)
        return settings;

    const StdIDVector graphs = page->GetAllGraphs();
    const bool severalGraphs = graphs.size() > 1;
    long number = 1;
    for (StdIDT graphID : graphs)
    {
        if (!queries.isGraph2D || !queries.isGraph2D(graphID) || !queries.traceIDs)
            continue;
        const StdIDVector audio = queries.audioTraceIDs ? queries.audioTraceIDs(graphID) : StdIDVector();
        for (StdIDT traceID : queries.traceIDs(graphID, true))
        {
            SAudioGraphTrace row;
            row.m_graphID = graphID;
            row.m_traceID = traceID;
            row.m_bAudio = std::find(audio.begin(), audio.end(), traceID) != audio.end();
            const GStdObject* trace = GStdObject::GetStdObjectPtr(traceID);
            if (dynamic_cast<const GColumn*>(trace) != nullptr)
                row.m_name = ColumnFullName(traceID);
            else if (trace != nullptr && trace->GetType() == kFunctionModelType)
                row.m_name = queries.fitDescription ? queries.fitDescription(graphID, traceID) : cppstring();
            else
                GSTD_ASSERT_INFO(false, L"a trace that is neither a column nor a function model");
            if (severalGraphs)
            {
                cppstring text = QLBResourceStrings::StringValueForKey(L"IDSX_ACCESSIBILITY_SETTINGS_TRACE_STRING");
                text = GTextUtils::StringReplace(
                    text, QLBResourceStrings::StringValueForKey(L"IDSX_ACCESSIBILITY_SETTINGS_TRACE_STRING_SUB_NAME"),
                    row.m_name);
                text = GTextUtils::StringReplace(
                    text, QLBResourceStrings::StringValueForKey(L"IDSX_ACCESSIBILITY_SETTINGS_TRACE_STRING_SUB_NUM"),
                    GTextUtils::LongToCPPString(number++));
                row.m_name = text;
            }
            settings.m_traces.push_back(std::move(row));
        }
    }

    for (StdIDT meterID : page->GetAllMeters())
    {
        SContinuousTone row;
        row.m_meterID = meterID;
        row.m_bAudio = queries.isAudioMeter && queries.isAudioMeter(meterID);
        const GStdObject* meter = GStdObject::GetStdObjectPtr(meterID);
        const EStdObjectType type = meter ? meter->GetType() : EStdObjectType{};
        const wchar_t* key = type == 85   ? L"IDSX_ACCESSIBILITY_SETTINGS_THERMOMETER"
                             : type == 86 ? L"IDSX_ACCESSIBILITY_SETTINGS_GAUGE"
                                          : L"IDSX_ACCESSIBILITY_SETTINGS_METER";
        const StdIDT columnID = queries.meterColumnID ? queries.meterColumnID(meterID) : 0;
        cppstring columnName = ColumnFullName(columnID);
        if (dynamic_cast<const GColumn*>(GStdObject::GetStdObjectPtr(columnID)) == nullptr)
            columnName = QLBResourceStrings::StringValueForKey(L"IDSX_ACCESSIBILITY_SETTINGS_EMPTY_METER");
        row.m_name = GTextUtils::StringReplace(QLBResourceStrings::StringValueForKey(key),
                                               QLBResourceStrings::StringValueForKey(L"IDSX_ACCESSIBILITY_SETTINGS_METER_SUB"),
                                               columnName);
        settings.m_tones.push_back(std::move(row));
    }
    return settings;
}

void GAccessibility::ApplySettings(const SAccessibilitySettings& settings)
{
    if (settings.m_playbackLengthIndex >= 0 &&
        static_cast<std::uint64_t>(settings.m_playbackLengthIndex) < m_playbackLengths.size())
        SetPlaybackLengthIndex(static_cast<unsigned long>(settings.m_playbackLengthIndex));
    SetPopOnGridLines(settings.m_bPopOnGridLines);

    const SAccessibilityPageQueries queries = GHook<SAccessibilityPageQueries>::Get();
    bool dirty = false;
    // Each graph's rows follow one another; its marked rows replace its sonified list.
    StdIDVector marked;
    for (std::size_t i = 0; i < settings.m_traces.size(); ++i)
    {
        const SAudioGraphTrace& row = settings.m_traces[i];
        if (row.m_bAudio)
            marked.push_back(row.m_traceID);
        const bool lastOfGraph = i + 1 == settings.m_traces.size() || settings.m_traces[i + 1].m_graphID != row.m_graphID;
        if (!lastOfGraph)
            continue;
        if (queries.setAudioTraceIDs && queries.setAudioTraceIDs(row.m_graphID, marked))
            dirty = true;
        marked.clear();
    }

    bool anyMeterSounds = false;
    for (const SContinuousTone& row : settings.m_tones)
    {
        if (queries.setAudioMeter && queries.setAudioMeter(row.m_meterID, row.m_bAudio))
            dirty = true;
        anyMeterSounds = anyMeterSounds || row.m_bAudio;
    }
    if (dirty && queries.setDocumentDirty)
        queries.setDocumentDirty();
    if (anyMeterSounds)
        StartContinuousToneMeters();
    SetAudioFeedback(settings.m_bAudioFeedback);
    if (settings.m_bPlayAudioGraphs)
        OnAudioGraphs();
}

void GAccessibility::OnSettings()
{
    const bool stopped = StopThread();
    SAccessibilitySettings settings = GatherSettings();
    if (!GDialogs::OSAccessibilitySettingsDialog(&settings))
    {
        if (stopped)
            StartContinuousToneMeters();
        return;
    }
    ApplySettings(settings);
}

// ---- Announcement countdown ----

void GAccessibility::OnTimer()
{
    SAccessibilityTimer timer = m_timerSettings;
    timer.m_bRunning = m_pCountdownTimer != nullptr;
    if (!GDialogs::OSAccessibilityTimerDialog(&timer))
        return;
    ApplyTimer(timer);
}

void GAccessibility::ApplyTimer(const SAccessibilityTimer& timer)
{
    m_timerSettings = timer;
    if (timer.m_bStop && m_pCountdownTimer)
    {
        m_pCountdownTimer->StopTimer();
        m_pCountdownTimer.reset();
    }
    if (timer.m_bRunning)
        return;
    m_timerSecondsRemaining = static_cast<std::uint64_t>(std::max(0, timer.m_hours)) * 3600 +
                              static_cast<std::uint64_t>(std::max(0, timer.m_minutes)) * 60 +
                              static_cast<std::uint64_t>(std::max(0, timer.m_seconds));
    // A countdown started over a running one replaces it.
    m_pCountdownTimer = std::make_unique<GQLBTimer>();
    m_pCountdownTimer->Initialize(kCountdownIntervalMs, this, GMsg::kQLBTimerFired, m_pCountdownTimer.get());
    m_pCountdownTimer->StartTimer();
}

void GAccessibility::CountdownTick()
{
    if (m_timerSecondsRemaining > 0)
        --m_timerSecondsRemaining;
    if (m_timerSecondsRemaining > 0)
        return;
    // Deleting the timer inside its own tick is allowed: the tick touches nothing afterwards.
    m_pCountdownTimer->StopTimer();
    m_pCountdownTimer.reset();
    PlaySound(m_timerSettings.m_sound);
}
