#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/GQLBThread.h"
#include "core/SRealPoint.h"
#include "objects/GStdObject.h"
#include "text/cppstring.h"

class GPage;
class GQLBTimer;

// The system sounds the accessibility object plays, in the order of the timer dialog's sound names.
enum ESound : std::int32_t
{
    kSoundAlarm = 0,
    kSoundApplause = 1,
    kSoundBabyCry = 2,
    kSoundClick = 3,
    kSoundChime = 4,
    kSoundBark = 5,
    kSoundCashTill = 6,
    kNumSounds = 7,
};

// ---- Audio graph traces ----

// One sonified trace found on the shown page. The graph is kept by ID: graphs live above us.
struct SAudioGraphTraces
{
    StdIDT m_traceID = 0;
    StdIDT m_graphID = 0;
    bool m_bLeftAxis = false;
};

// One strip of the base axis while a trace is prepared.
struct SAudioStrip
{
    double m_x = 0.0;      // left edge, in base-axis units
    double m_sum = 0.0;    // sum of the values that fell in, then their mean
    std::uint64_t m_count = 0;
    double m_frequency = 0.0;
    bool m_bPop = false;
};

// One block (1/20 s) of a prepared trace: its pitch (0 is silence) and whether it pops.
struct SFreqPop
{
    double m_frequency = 0.0;
    bool m_bPop = false;
};

// One prepared trace, ready for the trace renderer.
struct STraceAudio
{
    StdIDT m_graphID = 0;  // the graph's ID, not the trace's
    double m_lowFrequency = 0.0;
    double m_highFrequency = 0.0;
    std::vector<SFreqPop> m_blocks;
};

// The axis ranges of a graph as trace preparation needs them.
struct SAudioGraphRanges
{
    double m_baseMin = 0.0;
    double m_baseMax = 0.0;
    double m_leftMin = 0.0;
    double m_leftMax = 0.0;
    double m_rightMin = 0.0;
    double m_rightMax = 0.0;
};

// ---- Settings dialog record ----

struct SAudioGraphTrace
{
    StdIDT m_graphID = 0;
    StdIDT m_traceID = 0;
    cppstring m_name;
    bool m_bAudio = false;
};

struct SContinuousTone
{
    StdIDT m_meterID = 0;
    cppstring m_name;
    bool m_bAudio = false;
};

struct SAccessibilitySettings
{
    std::int32_t m_playbackLengthIndex = 0;
    bool m_bPopOnGridLines = false;
    std::vector<SAudioGraphTrace> m_traces;  // one row per visible trace of each graph
    bool m_bAudioFeedback = false;
    bool m_bPlayAudioGraphs = false;  // play the audio graphs once the dialog is confirmed
    std::vector<SContinuousTone> m_tones;  // one row per meter
};

// ---- Announcement timer record ----

struct SAccessibilityTimer
{
    std::int32_t m_hours = 0;
    std::int32_t m_minutes = 0;
    std::int32_t m_seconds = 0;
    ESound m_sound = kSoundAlarm;
    bool m_bRunning = false;  // a countdown runs (set before the dialog opens)
    bool m_bStop = false;     // the running countdown is to be stopped (set by the dialog)
};

// What the accessibility object asks of the graphs, meters and document, which live above the
// page area; their owners install the answers. Without an answer there is no such graph or meter
// (no traces, no ranges, no meter sounds) and the document is not marked.
struct SAccessibilityPageQueries
{
    // ---- Graphs ----
    std::function<bool(StdIDT graphID)> isGraph2D;
    // The graph's traces, of every kind; with visibleOnly, the visible ones.
    std::function<StdIDVector(StdIDT graphID, bool visibleOnly)> traceIDs;
    // The graph's sonified traces, and replacing them (true when the list changed).
    std::function<StdIDVector(StdIDT graphID)> audioTraceIDs;
    std::function<bool(StdIDT graphID, const StdIDVector& traceIDs)> setAudioTraceIDs;
    std::function<bool(StdIDT graphID, StdIDT traceID)> isRightYAxisTraceID;
    std::function<bool(StdIDT graphID, SAudioGraphRanges* ranges)> getRanges;
    // The tick values of the base axis between its minimum and maximum.
    std::function<std::vector<double>(StdIDT graphID)> baseTicks;
    std::function<StdIDT(StdIDT graphID, StdIDT traceID)> baseIDFromTraceID;
    // The graph's description of the fit that a function-model trace shows.
    std::function<cppstring(StdIDT graphID, StdIDT traceID)> fitDescription;
    // The value of a function model at x; false when there is none.
    std::function<bool(StdIDT modelID, double x, double* value)> functionModelValue;
    // The selected graphs of the page (empty when none is selected).
    std::function<StdIDVector(const GPage* page)> selectedGraphs;

    // ---- Meters ----
    std::function<bool(StdIDT meterID)> isAudioMeter;
    // Switches the meter's tone; true when that changed it.
    std::function<bool(StdIDT meterID, bool audio)> setAudioMeter;
    // Gives the meter its tone number and has it set that tone's pitch from its current value.
    std::function<void(StdIDT meterID, unsigned long toneIndex)> startMeterTone;
    // The column the meter shows (0 for none).
    std::function<StdIDT(StdIDT meterID)> meterColumnID;

    // ---- Document ----
    std::function<void()> setDocumentDirty;
};

// Where the sound goes. The platform renders it by default; tests put in their own bodies and
// listeners, so they never wait on real audio.
struct SAccessibilityAudioOutput
{
    // Thread bodies (param: the accessibility object): continuous tones, prepared traces.
    GQLBThreadFunction toneBody = nullptr;
    GQLBThreadFunction traceBody = nullptr;
    // Starts the audio thread; true when it runs.
    std::function<bool(GQLBThread* thread, EThreadPriority priority)> startThread;
    // Plays a system sound.
    std::function<void(ESound sound)> playSound;
};

// The application's accessibility object (a singleton: its ID is its kind). It makes the document
// audible: short audio feedback, a continuous tone per sonified meter, tones for live calibration,
// audio graph traces, the announcement countdown; and it keeps the settings of audio graphs and
// embossed output that the preferences store.
//
// At most one one-shot audio thread runs; only the main thread starts, stops and configures it.
// While it runs, the tone frequencies and the volume change only under the tone lock.
class GAccessibility : public GStdObject
{
public:
    // Settings start from the resource settings; the 100 ms service timer starts at once.
    explicit GAccessibility(GStdObject* parent);
    // Stops both timers (a running countdown included) and the audio thread.
    ~GAccessibility() override;

    // 55 (a timer's tick) and 391 (the shown page changes: the audio stops).
    long Message(GMsg::EMessage message, void* data) override;
    void HandleTimerFired(GQLBTimer* timer);

    // ---- Audio thread ----
    // Ends and deletes the audio thread; true when a running thread was stopped.
    bool StopThread();
    bool IsPlayingAudioTrace() const;
    bool IsPlayingContinuousTone() const;
    // One tone per sonified meter of the shown page.
    void StartContinuousToneMeters();
    // count silent tones for the caller to tune.
    void StartContinuousToneLiveCalibration(unsigned long count);
    // Plays the prepared traces.
    void StartAudioTrace();
    // One short tone, when audio feedback is on.
    void DoAudioFeedback();
    void SetThreadStop(bool stop) { m_bThreadStop.store(stop); }
    bool IsThreadStop() const { return m_bThreadStop.load(); }
    void SetPlayingAudioTrace(bool playing) { m_bPlayingAudioTrace = playing; }
    bool IsResumeMeterTones() const { return m_bResumeMeterTones; }

    // ---- Tones (under the tone lock; false, nothing changed or read, when it is busy 2 ms) ----
    bool SetFrequencyHz(unsigned long index, double hz);
    bool GetFrequencyHz(unsigned long index, double* hz);
    bool GetVolume(double* volume);
    bool SetVolume(double volume);
    unsigned long GetNumTones() const { return static_cast<unsigned long>(m_toneFrequencies.size()); }
    int GetSamplesPerSecond() const;
    int GetNumChannels() const { return m_numChannels; }
    int GetBytesPerSample() const { return m_bytesPerSample; }
    static double GetBlocksPerSecond() { return 20.0; }
    // The tone lock, for the thread bodies (and their tests).
    void* GetToneMutex() const { return m_toneMutex; }
    // The prepared traces the trace body renders.
    const std::vector<STraceAudio>& GetTraceAudio() const { return m_traceAudio; }

    // ---- Settings ----
    bool IsAudioFeedback() const { return m_bAudioFeedback; }
    void SetAudioFeedback(bool on) { m_bAudioFeedback = on; }
    // The selected playback length of an audio graph trace, in seconds; or the entry at index.
    int GetPlaybackLength() const { return GetPlaybackLength(m_playbackLengthIndex); }
    int GetPlaybackLength(unsigned long index) const;
    unsigned long GetNumPlaybackLengths() const { return static_cast<unsigned long>(m_playbackLengths.size()); }
    unsigned long GetPlaybackLengthIndex() const { return static_cast<unsigned long>(m_playbackLengthIndex); }
    void SetPlaybackLengthIndex(unsigned long index) { m_playbackLengthIndex = index; }
    bool IsPopOnGridLines() const { return m_bPopOnGridLines; }
    void SetPopOnGridLines(bool pop) { m_bPopOnGridLines = pop; }
    cppstring GetEmbossingFontName() const { return m_embossingFontName; }
    void SetEmbosssingFontName(const cppstring& name) { m_embossingFontName = name; }
    double GetEmbossingScaleFactor() const { return m_embossingScaleFactor; }
    void SetEmbossingScaleFactor(double factor) { m_embossingScaleFactor = factor; }
    bool IsAlwaysShowEmbossingOptionsDlg() const { return m_bAlwaysShowEmbossingOptionsDlg; }
    void SetAlwaysShowEmbossingOptionsDlg(bool always) { m_bAlwaysShowEmbossingOptionsDlg = always; }

    // ---- Menu queries ----
    bool IsEnableAudioGraphsMenu() const;
    bool IsEnableEmbossGraphMenu() const;

    // ---- Audio graph traces ----
    // Stops playing traces, or prepares the sonified traces of the shown page and plays them.
    void OnAudioGraphs();
    // The left edges of blocks + 1 strips over the base axis.
    static std::vector<double> StripEdges(double baseMin, double baseMax, unsigned long blocks);
    // One trace's blocks from its points (x, y) over the base axis and its Y range (lo, hi); the
    // ticks, when given, mark pops.
    static STraceAudio PrepareTraceAudio(StdIDT graphID, double baseMin, double baseMax, double lo, double hi,
                                         const std::vector<SRealPoint>& points, const std::vector<double>* ticks,
                                         unsigned long blocks);

    // ---- Settings dialog ----
    // Gathers the settings, runs the dialog and applies a confirmed record.
    void OnSettings();
    // The record of the current state (the audio thread is left alone).
    SAccessibilitySettings GatherSettings() const;
    // Applies a confirmed record.
    void ApplySettings(const SAccessibilitySettings& settings);

    // ---- Announcement countdown ----
    void OnTimer();
    // Applies a confirmed timer dialog record: stops, or starts a countdown.
    void ApplyTimer(const SAccessibilityTimer& timer);
    int GetTimerSecondsRemaining() const { return static_cast<int>(m_timerSecondsRemaining); }
    bool IsCountdownRunning() const { return m_pCountdownTimer != nullptr; }
    SAccessibilityTimer GetTimerSettings() const { return m_timerSettings; }

    // ---- Platform layer ----
    // Called on the main thread before a platform body starts: the platform finds its output there.
    static void OSPrepareAudioOutput();
    static long OSPlayTone(void* param);
    static long OSAudioTrace(void* param);
    void OSPlaySound(ESound sound);
    void OSBeep(unsigned long, unsigned long) {}
    static bool OSIsScreenReaderOn();

private:
    // Stops the current thread and starts a new one-shot thread with the body.
    void StartThread(bool trace);
    // The thread exists, was started and has not ended.
    bool IsThreadRunning() const;
    void ServiceStep();
    void CountdownTick();
    void PlaySound(ESound sound);
    // The page on show, asked of the application; null without one.
    static GPage* GetShownPage();

    std::vector<STraceAudio> m_traceAudio;
    std::unique_ptr<GQLBThread> m_pAudioThread;
    bool m_bAudioFeedback = false;
    std::vector<int> m_playbackLengths;
    std::uint64_t m_playbackLengthIndex = 0;
    std::vector<int> m_samplesPerSecond;
    std::uint64_t m_samplesPerSecondIndex = 0;
    std::int32_t m_numChannels = 2;
    std::int32_t m_bytesPerSample = 2;
    bool m_bPopOnGridLines = false;
    void* m_toneMutex = nullptr;
    std::vector<double> m_toneFrequencies;
    double m_volume = 1.0;
    std::atomic<bool> m_bThreadStop{false};
    bool m_bPlayingAudioTrace = false;
    std::unique_ptr<GQLBTimer> m_pServiceTimer;
    bool m_bResumeMeterTones = false;
    SAccessibilityTimer m_timerSettings;
    std::uint64_t m_timerSecondsRemaining = 0;
    std::unique_ptr<GQLBTimer> m_pCountdownTimer;
    cppstring m_embossingFontName;
    double m_embossingScaleFactor = 3.125;
    bool m_bAlwaysShowEmbossingOptionsDlg = true;
};

namespace GDialogs
{
// True when the user confirmed; the record then holds the edits.
bool OSAccessibilitySettingsDialog(SAccessibilitySettings* settings);
bool OSAccessibilityTimerDialog(SAccessibilityTimer* timer);
}  // namespace GDialogs
