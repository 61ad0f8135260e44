#include "dialogs/GAppErrorDlg.h"

#include "core/GUtils.h"
#include "core/SAppError.h"

void GAppErrorDlg::Initialize(DlgHost* host, SAppError* error)
{
    SetOSDlg(host);
    m_pError = error;
    if (!GSTD_ASSERT(error != nullptr))
        return;
    GDialogs::OSSetControlText(host, IDC_ASSERT_INFO_TEXT, MakeInfoText(*error));
    GDialogs::OSSetTextControlEditable(host, IDC_ASSERT_INFO_TEXT, false);
    // Without a report file the button could only fail.
    GDialogs::OSEnableControl(host, IDC_SEND_REPORT, !error->reportPath.empty());
}

cppstring GAppErrorDlg::MakeInfoText(const SAppError& error) { return error.message + L"\n" + error.details; }

void GAppErrorDlg::OnSendReport()
{
    if (m_pError)
        GDialogs::OSOpenURL(m_pError->reportPath, true);
}

const DlgLayout& AppErrorDlgLayout()
{
    static const DlgLayout layout{
        L"IDSX_NON_FATAL_APP_ERROR_TITLE",
        {Dlg::TextArea(IDC_ASSERT_INFO_TEXT),
         Dlg::Row({Dlg::Button(IDC_SEND_REPORT, L"IDSX_NON_FATAL_APP_ERROR_EMAIL_QLB").Does(&GAppErrorDlg::OnSendReport)})},
        kDlgOK};
    return layout;
}
