#pragma once

#include "dialogs/GDialogs.h"

GX_CONTROL_KEY(IDC_ABOUT_TALWICK);
GX_CONTROL_KEY(IDC_ABOUT_TALWICK_MARKETING);
GX_CONTROL_KEY(IDC_ABOUT_TALWICK_MORE_INFO);
GX_CONTROL_KEY(IDC_ABOUT_TALWICK_WEB_SITE);

// About the maker: three texts and a button that opens the maker's web site; OK closes it.
class GAboutTalwickDlg : public GXPlatformDlg
{
public:
    GAboutTalwickDlg() = default;
    ~GAboutTalwickDlg() override = default;

    void Initialize(DlgHost* host);
    bool OnOK() override { return true; }
    void OnHelp() override;

    void OnWWWTalwick();
    // No control leads here on this platform.
    void OnWWWTalwickIntl();
};

const DlgLayout& AboutTalwickDlgLayout();

namespace GDialogs
{
// Shows the dialog; only beeps while another modal dialog shows.
void OSAboutTalwickDialog();
}  // namespace GDialogs
