#pragma once

#include <cstdint>

#include "text/cppstring.h"

// The progress panel of long operations on the main thread (opening a large document ...): a
// main text, a status text and a bar from 0 to a maximum. All monitors drive one shared panel;
// showing it starts no modal loop, and each update draws it at once, because the main thread is
// busy with the work and does not return to the event loop meanwhile. The operation cannot be
// cancelled from the panel. The panel is hidden when a monitor is destroyed.
//
// Use: make a monitor, set the maximum and the main text, ShowMonitor(), then for each step set
// the progress (and the status text) and OSUpdateMonitor() (or IncrementMonitorProgress), and
// finally delete the monitor.
class GProgressMonitor
{
public:
    // The flag is kept and means nothing to the panel. The panel is updated, not shown.
    explicit GProgressMonitor(bool flag = false);
    virtual ~GProgressMonitor();

    GProgressMonitor(const GProgressMonitor&) = delete;
    GProgressMonitor& operator=(const GProgressMonitor&) = delete;

    // Brings the panel to the front, centred on the screen each time, and draws it.
    void ShowMonitor();
    void HideMonitor();

    // Stored; they show with the next update.
    void SetMonitorMainText(const cppstring& text) { m_mainText = text; }
    void SetMonitorStatusText(const cppstring& text) { m_statusText = text; }
    const cppstring& GetMonitorMainText() const { return m_mainText; }
    const cppstring& GetMonitorStatusText() const { return m_statusText; }

    // Stores the maximum and updates the panel at once. A maximum of 0, or one above the largest
    // signed 32-bit number, shows a busy bar instead of a measured one.
    void SetMonitorMaxValue(std::uint32_t maxValue);
    std::uint32_t GetMonitorMaxValue() const { return m_maxValue; }
    // Stores the value (the first call notes the start time); does not redraw.
    void SetMonitorProgress(std::uint32_t value);
    std::uint32_t GetMonitorProgress() const { return m_value; }
    // Adds to the value and redraws.
    void IncrementMonitorProgress(std::uint32_t amount);

    // Stores the flag; with force-draw on, updates the panel at once whatever the flag says.
    void SetUpdateNeeded(bool needed);
    bool IsUpdateNeeded() const { return m_updateNeeded; }
    void SetForceDraw(bool force) { m_forceDraw = force; }
    bool IsForceDraw() const { return m_forceDraw; }

    // The estimated whole seconds left, from the time since the first progress and the share
    // done so far. The panel shows no time remaining.
    std::uint32_t CalculateTimeRemaining() const;
    // Always empty.
    cppstring GetTimeRemainingString(std::uint32_t seconds) const;
    // When the first progress was reported (GTimeUtils::OSGetTimeStamp); 0 before that.
    std::uint32_t GetStartTimeStamp() const { return m_startTimeStamp; }

    bool GetFlag() const { return m_flag; }

    // Draws the current range, value and texts now. Platform half.
    void OSUpdateMonitor();

    // Test seam: the clock the start time and the time remaining read, instead of
    // GTimeUtils::OSGetTimeStamp, installed as GHook<GProgressMonitor::STimeStampSource>; null is the
    // system clock.
    using TimeStampSource = std::uint32_t (*)();
    struct STimeStampSource
    {
        TimeStampSource now = nullptr;
    };

private:
    static std::uint32_t GetTimeStamp();

    // Platform half: take the shared panel, show, hide, let it go.
    void OSCreate();
    void OSShowMonitor();
    void OSHideMonitor();
    void OSDestroy();

    void* m_window = nullptr;  // the shared panel, owned by the platform half
    cppstring m_mainText;
    cppstring m_statusText;
    std::uint32_t m_maxValue = 100;
    bool m_updateNeeded = true;
    bool m_forceDraw = true;
    std::uint32_t m_startTimeStamp = 0;
    std::uint32_t m_value = 0;
    bool m_flag = false;
};
