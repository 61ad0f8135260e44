#pragma once

#include "dialogs/GDialogs.h"
#include "dialogs/GQLBTimerMessageObj.h"
#include "dialogs/GXPlatformDlg.h"
#include "objects/GQLBTimer.h"
#include "page/GAccessibility.h"

GX_CONTROL_KEY(IDC_ACCESSIBILITY_TIMER_LEFT);
GX_CONTROL_KEY(IDC_ACCESSIBILITY_TIMER_HOURS_LABEL);
GX_CONTROL_KEY(IDC_ACCESSIBILITY_TIMER_HOURS);
GX_CONTROL_KEY(IDC_ACCESSIBILITY_TIMER_MINUTES_LABEL);
GX_CONTROL_KEY(IDC_ACCESSIBILITY_TIMER_MINUTES);
GX_CONTROL_KEY(IDC_ACCESSIBILITY_TIMER_SECONDS_LABEL);
GX_CONTROL_KEY(IDC_ACCESSIBILITY_TIMER_SECONDS);
GX_CONTROL_KEY(IDC_ACCESSIBILITY_TIMER_SOUND_LABEL);
GX_CONTROL_KEY(IDC_ACCESSIBILITY_TIMER_SOUND);

// The announcement timer dialog: before a countdown runs it offers hours, minutes, seconds and a
// sound, and OK starts; while one runs it shows the time left, and OK stops it.
class GAccessibilityTimerDlg : public GXPlatformDlg
{
public:
    GAccessibilityTimerDlg() = default;
    // Stops the display timer first.
    ~GAccessibilityTimerDlg() override;

    void Initialize(DlgHost* host, SAccessibilityTimer* timer);
    // Shows the time left.
    void OnTimerFired() override;
    bool OnOK() override;
    void OnHelp() override {}

    // The time left as the dialog shows it: hours, minutes and seconds, two digits each.
    static cppstring FormatTimeLeft(int seconds);

private:
    GQLBTimerMessageObj m_timerMessageObj;
    GQLBTimer m_displayTimer;
    SAccessibilityTimer* m_pTimer = nullptr;  // not owned
};

const DlgLayout& AccessibilityTimerDlgLayout();
