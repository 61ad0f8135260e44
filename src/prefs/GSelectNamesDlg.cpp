#include "prefs/GSelectNamesDlg.h"

#include "core/GUtils.h"
#include "dialogs/DlgLayout.h"

namespace
{
const ControlKey kCheckRows[GSelectNamesDlg::kRowCount] = {
    IDC_SELECT_NAMES0_CB, IDC_SELECT_NAMES1_CB, IDC_SELECT_NAMES2_CB, IDC_SELECT_NAMES3_CB,
    IDC_SELECT_NAMES4_CB, IDC_SELECT_NAMES5_CB, IDC_SELECT_NAMES6_CB, IDC_SELECT_NAMES7_CB};
const ControlKey kRadioRows[GSelectNamesDlg::kRowCount] = {
    IDC_SELECT_ONE_NAME0_RB, IDC_SELECT_ONE_NAME1_RB, IDC_SELECT_ONE_NAME2_RB, IDC_SELECT_ONE_NAME3_RB,
    IDC_SELECT_ONE_NAME4_RB, IDC_SELECT_ONE_NAME5_RB, IDC_SELECT_ONE_NAME6_RB, IDC_SELECT_ONE_NAME7_RB};

// Every row runs the same handler with its own row number.
DlgItem RowItem(const ControlKey (&keys)[GSelectNamesDlg::kRowCount], unsigned row, bool radio)
{
    DlgItem item = radio ? Dlg::Radio(keys[row], nullptr) : Dlg::Check(keys[row], nullptr);
    return std::move(item).Does([row](GXPlatformDlg& logic) {
        if (auto* dlg = dynamic_cast<GSelectNamesDlg*>(&logic))
            dlg->OnClickItem(row);
    });
}

DlgLayout MakeLayout(bool radio)
{
    const auto& keys = radio ? kRadioRows : kCheckRows;
    std::vector<DlgItem> rows;
    for (unsigned row = 0; row < GSelectNamesDlg::kRowCount; ++row)
        rows.push_back(RowItem(keys, row, radio));
    const int lastRow = static_cast<int>(GSelectNamesDlg::kRowCount) - 1;
    return DlgLayout{
        radio ? L"IDSX_SELECT_ONE_NAME_TITLE" : L"IDSX_SELECT_NAMES_TITLE",
        {Dlg::Label(IDC_SELECT_NAMES_INSTRUCTIONS_ST),
         Dlg::Row({Dlg::Column(std::move(rows)),
                   Dlg::ScrollBar(IDC_SELECT_NAMES_SCROLL, 0, lastRow, static_cast<int>(GSelectNamesDlg::kRowCount))
                       .Does(&GSelectNamesDlg::OnScroll)}),
         Dlg::Button(IDC_SELECT_NAMES_HIDDEN_BUTTON, L"IDSX_SELECT_NAMES_HIDDEN_BUTTON").Does(&GSelectNamesDlg::OnHiddenButton)},
        kDlgOKCancelHelp};
}
}  // namespace

void GSelectNamesDlg::Initialize(DlgHost* host, SSelectNamesOptions* options)
{
    SetOSDlg(host);
    if (!GSTD_ASSERT(host != nullptr) || !GSTD_ASSERT(options != nullptr))
        return;
    m_options = options;

    GDialogs::OSShowControl(host, IDC_HELP_BUTTON, options->m_helpPage != kHelpPageHideHelpButton);

    const auto& keys = options->m_selectOne ? kRadioRows : kCheckRows;
    m_itemControls.assign(std::begin(keys), std::end(keys));
    GSTD_ASSERT(m_itemControls.size() == kRowCount);

    if (!options->m_title.empty())
        GDialogs::OSSetDialogTitle(host, options->m_title);
    GDialogs::OSSetControlText(host, IDC_SELECT_NAMES_INSTRUCTIONS_ST, options->m_instructions);

    const std::size_t count = options->m_names.size();
    m_picked.assign(count, false);

    // A position past the list names nothing: it is passed over, as if the caller had not given it.
    std::vector<std::uint64_t> preselected;
    for (std::uint64_t index : options->m_selectedIndices)
        if (index == SSelectNamesOptions::kNoSelection || index < count)
            preselected.push_back(index);
    const std::uint64_t anchor = preselected.empty() ? SSelectNamesOptions::kNoSelection : preselected.front();
    for (std::uint64_t index : preselected)
        if (index != SSelectNamesOptions::kNoSelection)
            m_picked[index] = true;

    if (anchor == SSelectNamesOptions::kNoSelection)
        GDialogs::OSEnableControl(host, IDOK, options->m_allowNoneSelected);

    if (!options->m_okButtonText.empty())
        GDialogs::OSSetControlText(host, IDOK, options->m_okButtonText);

    // The anchor shows in the last row when it lies below the first page.
    const bool scrolled = anchor != SSelectNamesOptions::kNoSelection && anchor >= kRowCount;
    m_firstVisible = scrolled ? static_cast<unsigned>(anchor - (kRowCount - 1)) : 0;
    GDialogs::OSSetScrollRange(host, IDC_SELECT_NAMES_SCROLL, 0, static_cast<int>(count) - 1, static_cast<int>(kRowCount));
    if (scrolled)
        GDialogs::OSSetScrollPosition(host, IDC_SELECT_NAMES_SCROLL, static_cast<int>(m_firstVisible));
    GDialogs::OSShowControl(host, IDC_SELECT_NAMES_SCROLL, count > kRowCount);

    if (options->m_hiddenButton)
        GDialogs::OSSetControlText(host, IDC_SELECT_NAMES_HIDDEN_BUTTON, options->m_hiddenButton->m_caption);
    GDialogs::OSShowControl(host, IDC_SELECT_NAMES_HIDDEN_BUTTON, options->m_hiddenButton != nullptr);

    Refresh();
}

void GSelectNamesDlg::Refresh()
{
    if (!m_options)
        return;
    const std::size_t count = m_options->m_names.size();
    for (unsigned row = 0; row < m_itemControls.size(); ++row)
    {
        const std::size_t i = std::size_t(m_firstVisible) + row;
        const ControlKey key = m_itemControls[row];
        if (i < count)
        {
            GDialogs::OSSetControlText(GetOSDlg(), key, m_options->m_names[i]);
            GDialogs::OSSetButtonValue(GetOSDlg(), key, m_picked[i]);
        }
        GDialogs::OSShowControl(GetOSDlg(), key, i < count);
        GDialogs::OSUpdate(GetOSDlg(), key);
    }
}

void GSelectNamesDlg::OnClickItem(unsigned row)
{
    const std::size_t i = std::size_t(m_firstVisible) + row;
    if (!m_options || row >= kRowCount || i >= m_picked.size())
        return;
    if (m_options->m_selectOne)
    {
        m_picked.assign(m_picked.size(), false);
        m_picked[i] = true;
    }
    else
        m_picked[i] = !m_picked[i];

    for (const ControlKey& key : m_itemControls)
        GDialogs::OSUpdate(GetOSDlg(), key);
    EnableOKForPicks();
    Refresh();
}

void GSelectNamesDlg::EnableOKForPicks()
{
    bool any = false;
    for (bool picked : m_picked)
        any = any || picked;
    GDialogs::OSEnableControl(GetOSDlg(), IDOK, any || m_options->m_allowNoneSelected);
}

void GSelectNamesDlg::OnScroll()
{
    int position = static_cast<int>(m_firstVisible);
    GDialogs::OSGetScrollPosition(GetOSDlg(), IDC_SELECT_NAMES_SCROLL, &position);
    m_firstVisible = position > 0 ? static_cast<unsigned>(position) : 0;
    Refresh();
}

bool GSelectNamesDlg::OnOK()
{
    if (!m_options)
        return true;
    std::vector<cppstring> picked;
    m_options->m_selectedIndices.clear();
    for (std::size_t i = 0; i < m_options->m_names.size() && i < m_picked.size(); ++i)
    {
        if (!m_picked[i])
            continue;
        picked.push_back(m_options->m_names[i]);
        m_options->m_selectedIndices.push_back(i);
    }
    m_options->m_names = std::move(picked);
    return true;
}

void GSelectNamesDlg::OnHiddenButton()
{
    if (!m_options || !GSTD_ASSERT(m_options->m_hiddenButton != nullptr))
        return;
    // The record's names and positions stay as the caller passed them.
    m_options->m_hiddenButton->m_pressed = true;
    GDialogs::OSEndDialog(GetOSDlg(), true);
}

void GSelectNamesDlg::OnHelp()
{
    if (m_options)
        DoHelp(m_options->m_helpPage);
}

const DlgLayout& SelectNamesDlgLayout()
{
    static const DlgLayout layout = MakeLayout(false);
    return layout;
}

const DlgLayout& SelectOneNameDlgLayout()
{
    static const DlgLayout layout = MakeLayout(true);
    return layout;
}

bool GDialogs::OSSelectNamesDialog(SSelectNamesOptions* options)
{
    if (!GSTD_ASSERT(options != nullptr))
        return false;
    return RunDialog<GSelectNamesDlg>(options->m_selectOne ? &SelectOneNameDlgLayout() : &SelectNamesDlgLayout(), options);
}
