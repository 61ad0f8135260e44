#include "page/GAccessibility.h"

#include <cmath>
#include <utility>

#include "core/GUtils.h"
#include "data/GDataCollectionQueries.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "objects/GQLBTimer.h"
#include "page/GPage.h"
#include "text/GHook.h"
#include "text/QLBResourceStrings.h"

namespace
{
// How long a tone change may wait for the tone lock before it is dropped.
constexpr long kToneLockWaitMs = 2;
// The steps in which the main thread waits for the audio thread to end.
constexpr unsigned long kStopWaitStepMs = 10;
constexpr int kServiceIntervalMs = 100;

// A resource number truncated to an index and limited to the list.
std::uint64_t ResourceIndex(const wchar_t* key, double defaultValue, std::size_t count)
{
    const double value = QLBResourceStrings::GetRealFromStringsFile(key, defaultValue);
    std::uint64_t index = (value > 0 && std::isfinite(value)) ? static_cast<std::uint64_t>(value) : 0;
    if (count > 0 && index >= count)
        index = count - 1;
    return index;
}

bool DefaultStartThread(GQLBThread* thread, EThreadPriority priority) { return thread->OSStartThread(priority); }
}  // namespace

GAccessibility::GAccessibility(GStdObject* parent) : GStdObject(kAccessibilityType, parent)
{
    m_bAudioFeedback = OSIsScreenReaderOn();
    // A count, then that many lengths in seconds.
    m_playbackLengths = GUtils::ConvertStringToIntVector(QLBResourceStrings::StringValueForKeyOrDefault(
        L"IDSX_AUDIO_GRAPH_PLAYBACK_LENGTHS", L"9 1 3 5 10 20 40 60 90 120"));
    GSTD_ASSERT(!m_playbackLengths.empty());
    m_playbackLengthIndex =
        ResourceIndex(L"IDSX_AUDIO_GRAPH_PLAYBACK_LENGTH_INDEX", 3, m_playbackLengths.size());
    m_samplesPerSecond = GUtils::ConvertStringToIntVector(
        QLBResourceStrings::StringValueForKey(L"IDSX_AUDIO_SETTINGS_SAMPLES_PER_SECOND"));
    GSTD_ASSERT(!m_samplesPerSecond.empty());
    m_samplesPerSecondIndex = ResourceIndex(L"IDSX_AUDIO_SETTINGS_SAMPLES_INDEX", 0, m_samplesPerSecond.size());
    m_numChannels = static_cast<std::int32_t>(QLBResourceStrings::GetRealFromStringsFile(L"IDSX_AUDIO_SETTINGS_CHANNELS", 2));
    m_bytesPerSample =
        static_cast<std::int32_t>(QLBResourceStrings::GetRealFromStringsFile(L"IDSX_AUDIO_SETTINGS_BYTES_PER_SAMPLE", 2));
    m_bPopOnGridLines = QLBResourceStrings::StringValueForKey(L"IDSX_AUDIO_GRAPH_POP_ON_GRID_LINES") == L"yes";
    m_toneMutex = GQLBThread::OSCreateMutex(L"GAccessibilityMutex");
    m_embossingFontName = QLBResourceStrings::StringValueForKey(L"IDSX_EMBOSSING_FONT");
    m_embossingScaleFactor = QLBResourceStrings::GetRealFromStringsFile(L"IDSX_EMBOSSING_SCALE_FACTOR", 3.125);

    m_pServiceTimer = std::make_unique<GQLBTimer>();
    m_pServiceTimer->Initialize(kServiceIntervalMs, this, GMsg::kQLBTimerFired, m_pServiceTimer.get());
    m_pServiceTimer->StartTimer();
}

GAccessibility::~GAccessibility()
{
    m_pServiceTimer.reset();
    // A countdown still running would otherwise keep ticking towards an object that is gone.
    m_pCountdownTimer.reset();
    m_bResumeMeterTones = false;
    StopThread();
    GQLBThread::OSDestroyMutex(m_toneMutex);
}

long GAccessibility::Message(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kQLBTimerFired:
        HandleTimerFired(static_cast<GQLBTimer*>(data));
        return 0;
    case GMsg::kRecordReplayPosition:  // the shown page changes
        StopThread();
        return 0;
    default:
        GStdObject::Message(message, data);
        return 0;
    }
}

void GAccessibility::HandleTimerFired(GQLBTimer* timer)
{
    if (timer == nullptr)
        return;
    if (timer == m_pServiceTimer.get())
        ServiceStep();
    else if (timer == m_pCountdownTimer.get())
        CountdownTick();
}

GPage* GAccessibility::GetShownPage()
{
    GPage* page = nullptr;
    GMessenger::AppMessage(GMsg::kGetCurrentPage, &page);
    return page;
}

// ---- Audio thread ----

bool GAccessibility::IsThreadRunning() const
{
    // A thread that never started counts as alive for ever; only a started one runs.
    return m_pAudioThread && m_pAudioThread->HasThreadHandle() && m_pAudioThread->IsThreadAlive();
}

bool GAccessibility::StopThread()
{
    if (!m_pAudioThread)
        return false;
    bool stopped = false;
    if (IsThreadRunning())
    {
        m_bThreadStop.store(true);
        while (m_pAudioThread->IsThreadAlive())
            GUtils::Sleep(kStopWaitStepMs);
        stopped = true;
    }
    m_pAudioThread.reset();
    return stopped;
}

bool GAccessibility::IsPlayingAudioTrace() const { return IsThreadRunning() && m_bPlayingAudioTrace; }

bool GAccessibility::IsPlayingContinuousTone() const { return IsThreadRunning() && !m_bPlayingAudioTrace; }

void GAccessibility::StartThread(bool trace)
{
    StopThread();
    const SAccessibilityAudioOutput& output = GHook<SAccessibilityAudioOutput>::Get();
    GQLBThreadFunction body = trace ? (output.traceBody ? output.traceBody : &OSAudioTrace)
                                    : (output.toneBody ? output.toneBody : &OSPlayTone);
    if (body == &OSAudioTrace || body == &OSPlayTone)
        OSPrepareAudioOutput();
    m_pAudioThread = std::make_unique<GQLBThread>(body, nullptr, nullptr, nullptr, nullptr, this, nullptr, true);
    m_bThreadStop.store(false);
    m_bPlayingAudioTrace = trace;
    auto start = output.startThread ? output.startThread : &DefaultStartThread;
    if (!start(m_pAudioThread.get(), kThreadPriorityLow))
        GUtils::Trace(L"GAccessibility: the audio thread did not start", __FILE__, __func__, __LINE__);
}

void GAccessibility::StartContinuousToneMeters()
{
    StopThread();
    m_toneFrequencies.clear();
    GPage* page = GetShownPage();
    if (page == nullptr)
        return;
    const SAccessibilityPageQueries& queries = GHook<SAccessibilityPageQueries>::Get();
    for (StdIDT meterID : page->GetAllMeters())
    {
        if (!queries.isAudioMeter || !queries.isAudioMeter(meterID))
            continue;
        const unsigned long toneIndex = static_cast<unsigned long>(m_toneFrequencies.size());
        m_toneFrequencies.push_back(0.0);
        // No thread runs yet: the meter's pitch lands under an uncontended lock.
        if (queries.startMeterTone)
            queries.startMeterTone(meterID, toneIndex);
    }
    StartThread(false);
}

void GAccessibility::StartContinuousToneLiveCalibration(unsigned long count)
{
    m_bResumeMeterTones = IsPlayingContinuousTone();
    StopThread();
    m_toneFrequencies.assign(count, 0.0);
    StartThread(false);
}

void GAccessibility::StartAudioTrace()
{
    m_bResumeMeterTones = IsPlayingContinuousTone();
    StartThread(true);
}

void GAccessibility::ServiceStep()
{
    if (m_pAudioThread && !IsThreadRunning())
        StopThread();
    if (m_bResumeMeterTones && !IsPlayingAudioTrace())
    {
        m_bResumeMeterTones = false;
        StartContinuousToneMeters();
    }
}

void GAccessibility::DoAudioFeedback()
{
    static const int frequency = static_cast<int>(QLBResourceStrings::GetRealFromStringsFile(L"IDSX_ADF_FREQUENCY", 500));
    static const int lengthMs = static_cast<int>(QLBResourceStrings::GetRealFromStringsFile(L"IDSX_ADF_LENGTH_MS", 100));
    if (!m_bAudioFeedback)
        return;
    StartContinuousToneLiveCalibration(1);
    SetFrequencyHz(0, frequency);
    GUtils::OSSleep(lengthMs > 0 ? static_cast<unsigned long>(lengthMs) : 0);
    StopThread();
}

// ---- Tones ----

bool GAccessibility::SetFrequencyHz(unsigned long index, double hz)
{
    if (!GQLBThread::OSTryLockMutex(m_toneMutex, kToneLockWaitMs))
        return false;
    bool done = false;
    if (index < m_toneFrequencies.size())
    {
        if (!(hz > 0.0))
            hz = 0.0;
        const double half = GetSamplesPerSecond() / 2.0;
        if (hz > half)
            hz = half;
        m_toneFrequencies[index] = hz;
        done = true;
    }
    GQLBThread::OSUnlockMutex(m_toneMutex);
    return done;
}

bool GAccessibility::GetFrequencyHz(unsigned long index, double* hz)
{
    if (!GQLBThread::OSTryLockMutex(m_toneMutex, kToneLockWaitMs))
        return false;
    bool done = false;
    if (index < m_toneFrequencies.size())
    {
        if (hz)
            *hz = m_toneFrequencies[index];
        done = true;
    }
    GQLBThread::OSUnlockMutex(m_toneMutex);
    return done;
}

bool GAccessibility::GetVolume(double* volume)
{
    if (!GQLBThread::OSTryLockMutex(m_toneMutex, kToneLockWaitMs))
        return false;
    if (volume)
        *volume = m_volume;
    GQLBThread::OSUnlockMutex(m_toneMutex);
    return true;
}

bool GAccessibility::SetVolume(double volume)
{
    if (!GQLBThread::OSTryLockMutex(m_toneMutex, kToneLockWaitMs))
        return false;
    if (!(volume > 0.0))
        volume = 0.0;
    if (volume > 1.0)
        volume = 1.0;
    m_volume = volume;
    GQLBThread::OSUnlockMutex(m_toneMutex);
    return true;
}

int GAccessibility::GetSamplesPerSecond() const
{
    return m_samplesPerSecondIndex < m_samplesPerSecond.size() ? m_samplesPerSecond[m_samplesPerSecondIndex] : 0;
}

int GAccessibility::GetPlaybackLength(unsigned long index) const
{
    return index < m_playbackLengths.size() ? m_playbackLengths[index] : 0;
}

// ---- Menu queries ----

bool GAccessibility::IsEnableAudioGraphsMenu() const
{
    GPage* page = GetShownPage();
    if (page == nullptr || GDataCollectionQueries::IsUserCollecting())
        return false;
    const SAccessibilityPageQueries& queries = GHook<SAccessibilityPageQueries>::Get();
    StdIDVector graphs = queries.selectedGraphs ? queries.selectedGraphs(page) : StdIDVector();
    if (graphs.empty())
        graphs = page->GetAllGraphs();
    for (StdIDT graphID : graphs)
    {
        if (!queries.isGraph2D || !queries.isGraph2D(graphID))
            continue;
        if (queries.traceIDs && !queries.traceIDs(graphID, false).empty())
            return true;
    }
    return false;
}

bool GAccessibility::IsEnableEmbossGraphMenu() const
{
    return GetShownPage() != nullptr && !GDataCollectionQueries::IsUserCollecting();
}

// ---- Sounds ----

void GAccessibility::PlaySound(ESound sound)
{
    if (const auto playSound = GHook<SAccessibilityAudioOutput>::Get().playSound)
        playSound(sound);
    else
        OSPlaySound(sound);
}
