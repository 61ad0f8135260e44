#pragma once

#include "dialogs/GDialogs.h"

struct SAppError;

GX_CONTROL_KEY(IDC_ASSERT_INFO_TEXT);
GX_CONTROL_KEY(IDC_SEND_REPORT);

// The application error as a dialog: the error's message and information text, and a button that
// opens its report file. The alert of GDialogs::OSAppErrorDialog shows the same record and is what
// users see; this dialog has no entry of its own.
class GAppErrorDlg : public GXPlatformDlg
{
public:
    GAppErrorDlg() = default;
    ~GAppErrorDlg() override = default;

    void Initialize(DlgHost* host, SAppError* error);
    bool OnOK() override { return true; }

    // Opens the report file with the system's default application, as the alert does.
    void OnSendReport();

    // The text the dialog shows: the message, a newline and the information text.
    static cppstring MakeInfoText(const SAppError& error);

private:
    SAppError* m_pError = nullptr;  // not owned
};

const DlgLayout& AppErrorDlgLayout();
