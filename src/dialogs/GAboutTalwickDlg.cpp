#include "dialogs/GAboutTalwickDlg.h"

#include "dialogs/GAboutDlg.h"
#include "dialogs/GHelp.h"
#include "text/QLBResourceStrings.h"

void GAboutTalwickDlg::Initialize(DlgHost* host)
{
    SetOSDlg(host);
    GDialogs::OSSetControlText(host, IDC_ABOUT_TALWICK, QLBResourceStrings::StringValueForKey(L"IDSX_ABOUT_TALWICK"));
    GDialogs::OSSetControlText(host, IDC_ABOUT_TALWICK_MARKETING,
                               QLBResourceStrings::StringValueForKey(L"IDSX_ABOUT_MARKETING"));
    GDialogs::OSSetControlText(host, IDC_ABOUT_TALWICK_MORE_INFO,
                               QLBResourceStrings::StringValueForKey(L"IDSX_ABOUT_MORE_INFO"));
}

// Both About boxes share their help page and web sites.
void GAboutTalwickDlg::OnHelp() { DoHelp(static_cast<EHelpPage>(GAboutDlg::kHelpPage)); }

void GAboutTalwickDlg::OnWWWTalwick() { GAboutDlg::OpenWebSite(false); }

void GAboutTalwickDlg::OnWWWTalwickIntl() { GAboutDlg::OpenWebSite(true); }

const DlgLayout& AboutTalwickDlgLayout()
{
    static const DlgLayout layout{
        L"IDSX_ABOUT_TALWICK_TITLE",
        {
            Dlg::Label(IDC_ABOUT_TALWICK),
            Dlg::Label(IDC_ABOUT_TALWICK_MARKETING),
            Dlg::Label(IDC_ABOUT_TALWICK_MORE_INFO),
            Dlg::Row({Dlg::Button(IDC_ABOUT_TALWICK_WEB_SITE, L"IDSX_ABOUT_WEB_SITE_BUTTON")
                          .Does(&GAboutTalwickDlg::OnWWWTalwick)}),
        },
        kDlgOK | kDlgHelp};
    return layout;
}

void GDialogs::OSAboutTalwickDialog()
{
    if (GAboutDlg::OSBeepWhenInADialog())
        return;
    RunDialog<GAboutTalwickDlg>(&AboutTalwickDlgLayout());
}
