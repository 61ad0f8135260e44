#pragma once

#include <cstdint>
#include <vector>

#include "dialogs/GDialogs.h"
#include "dialogs/GXPlatformDlg.h"
#include "page/GAccessibility.h"

GX_CONTROL_KEY(IDC_ACCESSIBILITY_INFO);
GX_CONTROL_KEY(IDC_ACCESSIBILITY_PLAYBACK_LENGTH);
GX_CONTROL_KEY(IDC_ACCESSIBILITY_POP_ON_GRID_LINES);
GX_CONTROL_KEY(IDC_ACCESSIBILITY_TRACE_1);
GX_CONTROL_KEY(IDC_ACCESSIBILITY_TRACE_2);
GX_CONTROL_KEY(IDC_ACCESSIBILITY_TRACE_3);
GX_CONTROL_KEY(IDC_ACCESSIBILITY_TRACE_4);
GX_CONTROL_KEY(IDC_ACCESSIBILITY_TRACE_SCROLL);
GX_CONTROL_KEY(IDC_ACCESSIBILITY_AUDIO_FEEDBACK);
GX_CONTROL_KEY(IDC_ACCESSIBILITY_METER_1);
GX_CONTROL_KEY(IDC_ACCESSIBILITY_METER_2);
GX_CONTROL_KEY(IDC_ACCESSIBILITY_METER_3);
GX_CONTROL_KEY(IDC_ACCESSIBILITY_METER_4);
GX_CONTROL_KEY(IDC_ACCESSIBILITY_METER_SCROLL);

// The accessibility settings dialog: playback length, pops on grid lines, which traces of the
// page's graphs and which of its meters sound, audio feedback. Two lists of rows, four visible at
// a time, each with its scroller. The record changes only in OnOK.
class GAccessibilitySettingsDlg : public GXPlatformDlg
{
public:
    static constexpr unsigned long kTraceList = 0;
    static constexpr unsigned long kMeterList = 1;
    static constexpr unsigned long kVisibleRows = 4;
    static constexpr int kTraceScroller = 1307;
    static constexpr int kMeterScroller = 1314;

    GAccessibilitySettingsDlg() = default;
    ~GAccessibilitySettingsDlg() override = default;

    void Initialize(DlgHost* host, SAccessibilitySettings* settings);
    // Shows the visible rows of both lists.
    void Refresh();
    // Visible row (0 to 3) of a list (0 traces, 1 meters) was clicked.
    void OnClickItem(unsigned long list, unsigned long row);
    // Scroller 1307 (traces) or 1314 (meters) moved.
    void OnScroll(int control);
    bool OnOK() override;
    void OnHelp() override;

    std::uint64_t GetScrollPosition(unsigned long list) const { return m_scrollPositions[list]; }
    const std::vector<bool>& GetAudioFlags(unsigned long list) const { return m_audioFlags[list]; }

private:
    std::size_t RowCount(unsigned long list) const;
    const cppstring& RowName(unsigned long list, std::size_t index) const;

    std::vector<bool> m_audioFlags[2];
    std::uint64_t m_scrollPositions[2] = {0, 0};
    ControlKey m_rowControls[8];
    SAccessibilitySettings* m_pSettings = nullptr;  // not owned
};

const DlgLayout& AccessibilitySettingsDlgLayout();
