#pragma once

#include "dialogs/DlgLayout.h"
#include "dialogs/GDialogs.h"
#include "dialogs/GXPlatformDlg.h"
#include "page/SPrintOptions.h"

GX_CONTROL_KEY(IDC_PRINTOPTIONS_ALWAYS_SHOW);
GX_CONTROL_KEY(IDC_FILE_PRINT_OPTIONS_FOOTER);
GX_CONTROL_KEY(IDC_FILE_PRINT_OPTIONS_NAME_LABEL);
GX_CONTROL_KEY(IDC_FILE_PRINT_OPTIONS_NAME);
GX_CONTROL_KEY(IDC_FILE_PRINT_OPTIONS_COMMENT_LABEL);
GX_CONTROL_KEY(IDC_FILE_PRINT_OPTIONS_COMMENT);
GX_CONTROL_KEY(IDC_FILE_PRINT_OPTIONS_DATE);
GX_CONTROL_KEY(IDC_FILE_PRINT_OPTIONS_PAGE_TITLE);
GX_CONTROL_KEY(IDC_FILE_PRINT_OPTIONS_PAGE_NUMBER);
GX_CONTROL_KEY(IDC_FILE_PRINT_OPTIONS_FILE_NAME);
GX_CONTROL_KEY(IDC_PRINTOPTIONS_GRIDLINES_BLACK_CB);
GX_CONTROL_KEY(IDC_PRINTOPTIONS_PRINT_RAINBOW_CB);

// The print options dialog: whether it comes up before printing, the footer and what goes into
// it, and two looks of graphs and tables on paper. It runs on its own (modal) or as the options
// tab of the print panel; either way OK stores the options in the preferences.
class GPrintOptionsDlg : public GXPlatformDlg
{
public:
    GPrintOptionsDlg() = default;
    ~GPrintOptionsDlg() override = default;

    // Fills the controls from the record, which the dialog then edits (not owned).
    void Initialize(DlgHost* host, SPrintOptions* options);
    // The six footer controls follow the footer check box; their contents stay.
    void EnableControls();
    void OnShowFooter();
    // Reads every control back (hidden and disabled ones too) into the record and stores it in
    // the preferences. Accepts anything.
    bool OnOK() override;
    void OnHelp() override;

    SPrintOptions* GetOptions() const { return m_pOptions; }

private:
    SPrintOptions* m_pOptions = nullptr;  // not owned
};

// The dialog's controls; the modal dialog adds OK, Cancel and Help, the print panel's tab none.
const DlgLayout& PrintOptionsDlgLayout();
const DlgLayout& PrintOptionsPanelLayout();

namespace GDialogs
{
// Runs the print options dialog on the record; true on OK (which stored it in the preferences).
bool OSPrintOptions(SPrintOptions* options);
}  // namespace GDialogs
