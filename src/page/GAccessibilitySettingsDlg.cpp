#include "page/GAccessibilitySettingsDlg.h"

#include "core/GUtils.h"
#include "dialogs/DlgLayout.h"
#include "objects/GMsg.h"
#include "dialogs/GHelp.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
constexpr EHelpPage kAccessibilityHelpPage = static_cast<EHelpPage>(160);

ControlKey ScrollerOf(unsigned long list)
{
    return list == GAccessibilitySettingsDlg::kTraceList ? IDC_ACCESSIBILITY_TRACE_SCROLL : IDC_ACCESSIBILITY_METER_SCROLL;
}

// The first visible row puts the first marked row at the bottom of the four visible ones.
std::uint64_t OpeningScrollPosition(const std::vector<bool>& flags)
{
    for (std::size_t i = 0; i < flags.size(); ++i)
    {
        if (flags[i])
            return i >= GAccessibilitySettingsDlg::kVisibleRows ? i - (GAccessibilitySettingsDlg::kVisibleRows - 1) : 0;
    }
    return 0;
}

DlgItem RowCheck(ControlKey key, unsigned long list, unsigned long row)
{
    return Dlg::Check(key, nullptr).Does([list, row](GXPlatformDlg& logic) {
        if (auto* dlg = dynamic_cast<GAccessibilitySettingsDlg*>(&logic))
            dlg->OnClickItem(list, row);
    });
}

DlgItem RowScroller(ControlKey key, int control)
{
    return Dlg::ScrollBar(key, 0, 0, GAccessibilitySettingsDlg::kVisibleRows).Does([control](GXPlatformDlg& logic) {
        if (auto* dlg = dynamic_cast<GAccessibilitySettingsDlg*>(&logic))
            dlg->OnScroll(control);
    });
}
}  // namespace

void GAccessibilitySettingsDlg::Initialize(DlgHost* host, SAccessibilitySettings* settings)
{
    SetOSDlg(host);
    if (!GSTD_ASSERT(host != nullptr) || !GSTD_ASSERT(settings != nullptr))
        return;
    m_pSettings = settings;

    GDialogs::OSSetControlText(host, IDC_ACCESSIBILITY_INFO, QLBResourceStrings::StringValueForKey(L"IDSX_ACCESSIBILITY_INFO"));
    std::vector<cppstring> lengths;
    if (const GAccessibility* accessibility =
            dynamic_cast<const GAccessibility*>(GStdObject::GetStdObjectPtr(kAccessibilityType)))
    {
        for (unsigned long i = 0; i < accessibility->GetNumPlaybackLengths(); ++i)
            lengths.push_back(GTextUtils::LongToCPPString(accessibility->GetPlaybackLength(i)));
    }
    GDialogs::OSSetStrings(host, IDC_ACCESSIBILITY_PLAYBACK_LENGTH, lengths, cppstring(), settings->m_playbackLengthIndex,
                           false);
    GDialogs::OSSetButtonValue(host, IDC_ACCESSIBILITY_POP_ON_GRID_LINES, settings->m_bPopOnGridLines);

    for (const SAudioGraphTrace& row : settings->m_traces)
        m_audioFlags[kTraceList].push_back(row.m_bAudio);
    for (const SContinuousTone& row : settings->m_tones)
        m_audioFlags[kMeterList].push_back(row.m_bAudio);
    GDialogs::OSSetButtonValue(host, IDC_ACCESSIBILITY_AUDIO_FEEDBACK, settings->m_bAudioFeedback);

    for (unsigned long list : {kTraceList, kMeterList})
    {
        const std::size_t count = m_audioFlags[list].size();
        m_scrollPositions[list] = OpeningScrollPosition(m_audioFlags[list]);
        const ControlKey scroller = ScrollerOf(list);
        GDialogs::OSSetScrollRange(host, scroller, 0, count > 0 ? static_cast<int>(count) - 1 : 0,
                                   static_cast<int>(kVisibleRows));
        if (m_scrollPositions[list] != 0)
            GDialogs::OSSetScrollPosition(host, scroller, static_cast<int>(m_scrollPositions[list]));
        GDialogs::OSShowControl(host, scroller, count > kVisibleRows);
    }

    const ControlKey rows[8] = {IDC_ACCESSIBILITY_TRACE_1, IDC_ACCESSIBILITY_TRACE_2, IDC_ACCESSIBILITY_TRACE_3,
                                IDC_ACCESSIBILITY_TRACE_4, IDC_ACCESSIBILITY_METER_1, IDC_ACCESSIBILITY_METER_2,
                                IDC_ACCESSIBILITY_METER_3, IDC_ACCESSIBILITY_METER_4};
    for (int i = 0; i < 8; ++i)
        m_rowControls[i] = rows[i];
    Refresh();
    settings->m_bPlayAudioGraphs = false;
}

std::size_t GAccessibilitySettingsDlg::RowCount(unsigned long list) const { return m_audioFlags[list].size(); }

const cppstring& GAccessibilitySettingsDlg::RowName(unsigned long list, std::size_t index) const
{
    return list == kTraceList ? m_pSettings->m_traces[index].m_name : m_pSettings->m_tones[index].m_name;
}

void GAccessibilitySettingsDlg::Refresh()
{
    if (m_pSettings == nullptr)
        return;
    for (unsigned long list : {kTraceList, kMeterList})
    {
        for (unsigned long row = 0; row < kVisibleRows; ++row)
        {
            const ControlKey key = m_rowControls[list * kVisibleRows + row];
            const std::uint64_t index = m_scrollPositions[list] + row;
            if (index < RowCount(list))
            {
                GDialogs::OSSetControlText(GetOSDlg(), key, RowName(list, index));
                GDialogs::OSSetButtonValue(GetOSDlg(), key, m_audioFlags[list][index]);
                GDialogs::OSShowControl(GetOSDlg(), key, true);
            }
            else
            {
                GDialogs::OSShowControl(GetOSDlg(), key, false);
            }
            GDialogs::OSUpdate(GetOSDlg(), key);
        }
    }
}

void GAccessibilitySettingsDlg::OnClickItem(unsigned long list, unsigned long row)
{
    if (list > kMeterList || row >= kVisibleRows)
        return;
    const std::uint64_t index = m_scrollPositions[list] + row;
    if (index < RowCount(list))
        m_audioFlags[list][index] = !m_audioFlags[list][index];
    for (unsigned long r = 0; r < kVisibleRows; ++r)
        GDialogs::OSUpdate(GetOSDlg(), m_rowControls[list * kVisibleRows + r]);
    Refresh();
}

void GAccessibilitySettingsDlg::OnScroll(int control)
{
    const unsigned long list = control == kTraceScroller ? kTraceList : kMeterList;
    int position = 0;
    GDialogs::OSGetScrollPosition(GetOSDlg(), ScrollerOf(list), &position);
    m_scrollPositions[list] = position > 0 ? static_cast<std::uint64_t>(position) : 0;
    Refresh();
}

bool GAccessibilitySettingsDlg::OnOK()
{
    if (m_pSettings == nullptr)
        return true;
    int index = -1;
    GDialogs::OSGetSelection(GetOSDlg(), IDC_ACCESSIBILITY_PLAYBACK_LENGTH, &index, false);
    if (index >= 0)
        m_pSettings->m_playbackLengthIndex = index;
    for (std::size_t i = 0; i < m_pSettings->m_traces.size(); ++i)
        m_pSettings->m_traces[i].m_bAudio = m_audioFlags[kTraceList][i];
    GDialogs::OSGetButtonValue(GetOSDlg(), IDC_ACCESSIBILITY_POP_ON_GRID_LINES, &m_pSettings->m_bPopOnGridLines);
    for (std::size_t i = 0; i < m_pSettings->m_tones.size(); ++i)
        m_pSettings->m_tones[i].m_bAudio = m_audioFlags[kMeterList][i];
    GDialogs::OSGetButtonValue(GetOSDlg(), IDC_ACCESSIBILITY_AUDIO_FEEDBACK, &m_pSettings->m_bAudioFeedback);
    return true;
}

void GAccessibilitySettingsDlg::OnHelp() { DoHelp(kAccessibilityHelpPage); }

const DlgLayout& AccessibilitySettingsDlgLayout()
{
    constexpr unsigned long kTraceList = GAccessibilitySettingsDlg::kTraceList;
    constexpr unsigned long kMeterList = GAccessibilitySettingsDlg::kMeterList;
    static const DlgLayout layout{
        L"IDSX_ACCESSIBILITY_SETTINGS_TITLE",
        {Dlg::Label(IDC_ACCESSIBILITY_INFO),
         Dlg::Row({Dlg::Label(L"IDSX_ACCESSIBILITY_SETTINGS_PLAYBACK_LENGTH"), Dlg::PopUp(IDC_ACCESSIBILITY_PLAYBACK_LENGTH)}),
         Dlg::Check(IDC_ACCESSIBILITY_POP_ON_GRID_LINES, L"IDSX_ACCESSIBILITY_SETTINGS_POP_ON_GRID_LINES"),
         Dlg::Group(L"IDSX_ACCESSIBILITY_SETTINGS_TRACES",
                    {Dlg::Row({Dlg::Column({RowCheck(IDC_ACCESSIBILITY_TRACE_1, kTraceList, 0),
                                            RowCheck(IDC_ACCESSIBILITY_TRACE_2, kTraceList, 1),
                                            RowCheck(IDC_ACCESSIBILITY_TRACE_3, kTraceList, 2),
                                            RowCheck(IDC_ACCESSIBILITY_TRACE_4, kTraceList, 3)}),
                               RowScroller(IDC_ACCESSIBILITY_TRACE_SCROLL, GAccessibilitySettingsDlg::kTraceScroller)})}),
         Dlg::Check(IDC_ACCESSIBILITY_AUDIO_FEEDBACK, L"IDSX_ACCESSIBILITY_SETTINGS_AUDIO_FEEDBACK"),
         Dlg::Group(L"IDSX_ACCESSIBILITY_SETTINGS_METERS",
                    {Dlg::Row({Dlg::Column({RowCheck(IDC_ACCESSIBILITY_METER_1, kMeterList, 0),
                                            RowCheck(IDC_ACCESSIBILITY_METER_2, kMeterList, 1),
                                            RowCheck(IDC_ACCESSIBILITY_METER_3, kMeterList, 2),
                                            RowCheck(IDC_ACCESSIBILITY_METER_4, kMeterList, 3)}),
                               RowScroller(IDC_ACCESSIBILITY_METER_SCROLL, GAccessibilitySettingsDlg::kMeterScroller)})})},
        kDlgOKCancelHelp};
    return layout;
}

bool GDialogs::OSAccessibilitySettingsDialog(SAccessibilitySettings* settings)
{
    return RunDialog<GAccessibilitySettingsDlg>(&AccessibilitySettingsDlgLayout(), settings);
}
