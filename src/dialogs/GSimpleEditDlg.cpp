#include "dialogs/GSimpleEditDlg.h"

#include "core/GUtils.h"

void GSimpleEditDlg::Initialize(DlgHost* host, SSimpleEdit* record)
{
    SetOSDlg(host);
    if (!GSTD_ASSERT(host != nullptr) || !GSTD_ASSERT(record != nullptr))
        return;
    m_pRecord = record;
    GDialogs::OSSetDialogTitle(host, record->m_title);
    GDialogs::OSSetControlText(host, IDC_SIMPLE_EDIT_EDIT, record->m_text);
}

bool GSimpleEditDlg::OnOK()
{
    if (m_pRecord)
        GDialogs::OSGetControlText(GetOSDlg(), IDC_SIMPLE_EDIT_EDIT, &m_pRecord->m_text);
    return true;
}

const DlgLayout& SimpleEditDlgLayout()
{
    // The caller's title replaces the declared one.
    static const DlgLayout layout{L"IDSX_SIMPLE_EDIT_TITLE", {Dlg::Edit(IDC_SIMPLE_EDIT_EDIT)}, kDlgOKCancel};
    return layout;
}

bool GDialogs::OSSimpleEditDialog(SSimpleEdit* record)
{
    return RunDialog<GSimpleEditDlg>(&SimpleEditDlgLayout(), record);
}
