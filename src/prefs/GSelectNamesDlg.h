#pragma once

#include <cstdint>
#include <vector>

#include "dialogs/GDialogs.h"
#include "dialogs/GXPlatformDlg.h"
#include "dialogs/GHelp.h"
#include "text/cppstring.h"

GX_CONTROL_KEY(IDC_SELECT_NAMES_INSTRUCTIONS_ST);
GX_CONTROL_KEY(IDC_SELECT_NAMES_SCROLL);
GX_CONTROL_KEY(IDC_SELECT_NAMES_HIDDEN_BUTTON);
// Check-box rows (several names).
GX_CONTROL_KEY(IDC_SELECT_NAMES0_CB);
GX_CONTROL_KEY(IDC_SELECT_NAMES1_CB);
GX_CONTROL_KEY(IDC_SELECT_NAMES2_CB);
GX_CONTROL_KEY(IDC_SELECT_NAMES3_CB);
GX_CONTROL_KEY(IDC_SELECT_NAMES4_CB);
GX_CONTROL_KEY(IDC_SELECT_NAMES5_CB);
GX_CONTROL_KEY(IDC_SELECT_NAMES6_CB);
GX_CONTROL_KEY(IDC_SELECT_NAMES7_CB);
// Radio rows (exactly one name).
GX_CONTROL_KEY(IDC_SELECT_ONE_NAME0_RB);
GX_CONTROL_KEY(IDC_SELECT_ONE_NAME1_RB);
GX_CONTROL_KEY(IDC_SELECT_ONE_NAME2_RB);
GX_CONTROL_KEY(IDC_SELECT_ONE_NAME3_RB);
GX_CONTROL_KEY(IDC_SELECT_ONE_NAME4_RB);
GX_CONTROL_KEY(IDC_SELECT_ONE_NAME5_RB);
GX_CONTROL_KEY(IDC_SELECT_ONE_NAME6_RB);
GX_CONTROL_KEY(IDC_SELECT_ONE_NAME7_RB);

// The extra button of a select-names dialog (the scan-again button of device lists); the caller owns it.
struct SSelectNamesHiddenButton
{
    cppstring m_caption;     // the button's caption
    bool m_pressed = false;  // set when the user ended the dialog with this button
};

// What the select-names dialog shows and gives back; the caller owns it, usually as a local.
struct SSelectNamesOptions
{
    static constexpr std::uint64_t kNoSelection = ~std::uint64_t(0);

    // In: every name, in display order. Out after OK: only the picked names, in list order.
    std::vector<cppstring> m_names;
    // The Help button's page; kHelpPageHideHelpButton hides the button.
    EHelpPage m_helpPage = kHelpPageHideHelpButton;
    // True: exactly one name is picked (radio rows).
    bool m_selectOne = false;
    cppstring m_title;         // empty keeps the declared title
    cppstring m_instructions;  // the text above the rows
    cppstring m_okButtonText;  // empty keeps the declared OK caption
    // In: pre-selected positions (kNoSelection: none). Out after OK: positions of the picked names, ascending.
    std::vector<std::uint64_t> m_selectedIndices;
    SSelectNamesHiddenButton* m_hiddenButton = nullptr;  // null hides the extra button; not owned
    bool m_allowNoneSelected = false;                     // true: OK stays enabled with nothing picked
};

// Lets the user pick one or several names from a list of any length, shown eight rows at a time
// with a scroll bar. The record changes only when the dialog ends by OK or by the extra button.
class GSelectNamesDlg : public GXPlatformDlg
{
public:
    static constexpr unsigned kRowCount = 8;

    GSelectNamesDlg() = default;
    ~GSelectNamesDlg() override = default;

    void Initialize(DlgHost* host, SSelectNamesOptions* options);
    void Refresh();
    void OnClickItem(unsigned row);
    void OnScroll();
    bool OnOK() override;
    void OnHiddenButton();
    void OnHelp() override;

private:
    void EnableOKForPicks();

    SSelectNamesOptions* m_options = nullptr;  // not owned
    std::vector<bool> m_picked;                // one flag per name: currently on
    unsigned m_firstVisible = 0;               // the name shown in row 0
    std::vector<ControlKey> m_itemControls;    // the eight row controls, row 0 first
};

// Check-box rows, and radio rows.
const DlgLayout& SelectNamesDlgLayout();
const DlgLayout& SelectOneNameDlgLayout();

namespace GDialogs
{
// True when the dialog ended by OK or by the extra button (then its m_pressed is set).
bool OSSelectNamesDialog(SSelectNamesOptions* options);
}  // namespace GDialogs
