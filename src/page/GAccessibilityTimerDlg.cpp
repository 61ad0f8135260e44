#include "page/GAccessibilityTimerDlg.h"

#include <cwchar>

#include "core/GUtils.h"
#include "dialogs/DlgLayout.h"
#include "objects/GMsg.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
constexpr int kDisplayIntervalMs = 250;

const wchar_t* const kSoundKeys[kNumSounds] = {
    L"IDSX_ACCESSIBILITY_TIMER_SOUND_ALARM", L"IDSX_ACCESSIBILITY_TIMER_SOUND_APPLAUSE",
    L"IDSX_ACCESSIBILITY_TIMER_SOUND_BABYCRY", L"IDSX_ACCESSIBILITY_TIMER_SOUND_CLICK",
    L"IDSX_ACCESSIBILITY_TIMER_SOUND_CHIME", L"IDSX_ACCESSIBILITY_TIMER_SOUND_BARK",
    L"IDSX_ACCESSIBILITY_TIMER_SOUND_CASHTILL"};

std::vector<cppstring> Numbers(int count)
{
    std::vector<cppstring> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(GTextUtils::LongToCPPString(i));
    return texts;
}

const GAccessibility* AppAccessibility()
{
    return dynamic_cast<const GAccessibility*>(GStdObject::GetStdObjectPtr(kAccessibilityType));
}
}  // namespace

GAccessibilityTimerDlg::~GAccessibilityTimerDlg() { m_displayTimer.StopTimer(); }

cppstring GAccessibilityTimerDlg::FormatTimeLeft(int seconds)
{
    if (seconds < 0)
        seconds = 0;
    wchar_t text[32];
    std::swprintf(text, sizeof text / sizeof text[0], L"%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60,
                  seconds % 60);
    return cppstring(text);
}

void GAccessibilityTimerDlg::Initialize(DlgHost* host, SAccessibilityTimer* timer)
{
    SetOSDlg(host);
    if (!GSTD_ASSERT(host != nullptr) || !GSTD_ASSERT(timer != nullptr))
        return;
    m_pTimer = timer;
    const bool running = timer->m_bRunning;
    if (running)
    {
        GDialogs::OSSetControlText(host, IDOK, QLBResourceStrings::StringValueForKey(L"IDSX_ACCESSIBILITY_TIMER_STOP"));
        m_timerMessageObj.SetDlg(this);
        m_displayTimer.Initialize(kDisplayIntervalMs, &m_timerMessageObj, GMsg::kQLBTimerFired, nullptr);
        m_displayTimer.StartTimer();
        OnTimerFired();
    }
    else
    {
        GDialogs::OSSetControlText(host, IDOK, QLBResourceStrings::StringValueForKey(L"IDSX_ACCESSIBILITY_TIMER_START"));
        GDialogs::OSSetStrings(host, IDC_ACCESSIBILITY_TIMER_HOURS, Numbers(24), cppstring(), timer->m_hours, false);
        GDialogs::OSSetStrings(host, IDC_ACCESSIBILITY_TIMER_MINUTES, Numbers(60), cppstring(), timer->m_minutes, false);
        GDialogs::OSSetStrings(host, IDC_ACCESSIBILITY_TIMER_SECONDS, Numbers(60), cppstring(), timer->m_seconds, false);
        std::vector<cppstring> sounds;
        for (const wchar_t* key : kSoundKeys)
            sounds.push_back(QLBResourceStrings::StringValueForKey(key));
        GDialogs::OSSetStrings(host, IDC_ACCESSIBILITY_TIMER_SOUND, sounds, cppstring(), timer->m_sound, false);
    }
    for (ControlKey key : {IDC_ACCESSIBILITY_TIMER_HOURS_LABEL, IDC_ACCESSIBILITY_TIMER_HOURS,
                           IDC_ACCESSIBILITY_TIMER_MINUTES_LABEL, IDC_ACCESSIBILITY_TIMER_MINUTES,
                           IDC_ACCESSIBILITY_TIMER_SECONDS_LABEL, IDC_ACCESSIBILITY_TIMER_SECONDS,
                           IDC_ACCESSIBILITY_TIMER_SOUND_LABEL, IDC_ACCESSIBILITY_TIMER_SOUND})
        GDialogs::OSShowControl(host, key, !running);
    GDialogs::OSShowControl(host, IDC_ACCESSIBILITY_TIMER_LEFT, running);
}

void GAccessibilityTimerDlg::OnTimerFired()
{
    const GAccessibility* accessibility = AppAccessibility();
    const int seconds = accessibility ? accessibility->GetTimerSecondsRemaining() : 0;
    GDialogs::OSSetControlText(GetOSDlg(), IDC_ACCESSIBILITY_TIMER_LEFT, FormatTimeLeft(seconds));
}

bool GAccessibilityTimerDlg::OnOK()
{
    if (m_pTimer == nullptr)
        return true;
    m_pTimer->m_bStop = m_pTimer->m_bRunning;
    if (m_pTimer->m_bRunning)
        return true;
    int index = 0;
    GDialogs::OSGetSelection(GetOSDlg(), IDC_ACCESSIBILITY_TIMER_HOURS, &index, false);
    m_pTimer->m_hours = index < 0 ? 0 : index;
    GDialogs::OSGetSelection(GetOSDlg(), IDC_ACCESSIBILITY_TIMER_MINUTES, &index, false);
    m_pTimer->m_minutes = index < 0 ? 0 : index;
    GDialogs::OSGetSelection(GetOSDlg(), IDC_ACCESSIBILITY_TIMER_SECONDS, &index, false);
    m_pTimer->m_seconds = index < 0 ? 0 : index;
    GDialogs::OSGetSelection(GetOSDlg(), IDC_ACCESSIBILITY_TIMER_SOUND, &index, false);
    m_pTimer->m_sound = (index >= 0 && index < kNumSounds) ? static_cast<ESound>(index) : kSoundAlarm;
    return true;
}

const DlgLayout& AccessibilityTimerDlgLayout()
{
    static const DlgLayout layout{
        L"IDSX_ACCESSIBILITY_TIMER_TITLE",
        {Dlg::Label(IDC_ACCESSIBILITY_TIMER_LEFT),
         Dlg::Row({Dlg::Label(IDC_ACCESSIBILITY_TIMER_HOURS_LABEL, L"IDSX_ACCESSIBILITY_TIMER_HOURS"),
                   Dlg::PopUp(IDC_ACCESSIBILITY_TIMER_HOURS),
                   Dlg::Label(IDC_ACCESSIBILITY_TIMER_MINUTES_LABEL, L"IDSX_ACCESSIBILITY_TIMER_MINUTES"),
                   Dlg::PopUp(IDC_ACCESSIBILITY_TIMER_MINUTES),
                   Dlg::Label(IDC_ACCESSIBILITY_TIMER_SECONDS_LABEL, L"IDSX_ACCESSIBILITY_TIMER_SECONDS"),
                   Dlg::PopUp(IDC_ACCESSIBILITY_TIMER_SECONDS)}),
         Dlg::Row({Dlg::Label(IDC_ACCESSIBILITY_TIMER_SOUND_LABEL, L"IDSX_ACCESSIBILITY_TIMER_SOUND"),
                   Dlg::PopUp(IDC_ACCESSIBILITY_TIMER_SOUND)})},
        kDlgOKCancel};
    return layout;
}

bool GDialogs::OSAccessibilityTimerDialog(SAccessibilityTimer* timer)
{
    return RunDialog<GAccessibilityTimerDlg>(&AccessibilityTimerDlgLayout(), timer);
}
