#pragma once

#include <cstdint>

#include "text/cppstring.h"

// The progress panel of long operations on the main thread (opening a large document ...): a
// main text, a status text and a bar from 0 to a maximum. All monitors drive one shared panel;
// showing it starts no modal loop, and each update draws it at once. The operation cannot be
// cancelled from the panel. The panel is hidden when the monitor is destroyed.
class GProgressMonitor
{
public:
    // The flag is kept and means nothing to the panel.
    explicit GProgressMonitor(bool flag = false);
    virtual ~GProgressMonitor();

    GProgressMonitor(const GProgressMonitor&) = delete;
    GProgressMonitor& operator=(const GProgressMonitor&) = delete;

    // Brings the panel to the front, centred, and draws it.
    void ShowMonitor();
    void HideMonitor();

    // Stored; they show with the next update.
    void SetMonitorMainText(const cppstring& text) { m_mainText = text; }
    void SetMonitorStatusText(const cppstring& text) { m_statusText = text; }
    const cppstring& GetMonitorMainText() const { return m_mainText; }
    const cppstring& GetMonitorStatusText() const { return m_statusText; }

    // Stores the maximum and updates the panel at once.
    void SetMonitorMaxValue(std::uint32_t maxValue);
    std::uint32_t GetMonitorMaxValue() const { return m_maxValue; }
    // Stores the value (the first call notes the start time); does not redraw.
    void SetMonitorProgress(std::uint32_t value);
    std::uint32_t GetMonitorProgress() const { return m_value; }
    // Adds to the value and redraws.
    void IncrementMonitorProgress(std::uint32_t amount);

    bool GetFlag() const { return m_flag; }

    // Draws the current range, value and texts now. Platform half.
    void OSUpdateMonitor();

private:
    // Platform half: take the shared panel, show, hide, let it go.
    void OSCreate();
    void OSShowMonitor();
    void OSHideMonitor();
    void OSDestroy();

    void* m_window = nullptr;  // the shared panel, owned by the platform half
    cppstring m_mainText;
    cppstring m_statusText;
    std::uint32_t m_maxValue = 100;
    std::uint32_t m_startTimeStamp = 0;
    std::uint32_t m_value = 0;
    bool m_flag = false;
};
