#include "dialogs/GAboutDlg.h"
#include "text/GEdition.h"

#include "text/GBasePreferences.h"
#include "core/GUtils.h"
#include "dialogs/GHelp.h"
#include "text/GCharacters.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

namespace
{
using GResourceText::Text;
}  // namespace

void GAboutDlg::Initialize(DlgHost* host)
{
    SetOSDlg(host);
    const cppstring appName = cppstring(GEdition::kApplicationName);
    const cppstring buildDateTime = GTimeUtils::GetBuildDateTimeText();

    GDialogs::OSSetControlText(host, IDC_ABOUT_APPLICATION_ISBN, GUtils::GetApplicationISBN());
    GDialogs::OSSetControlText(host, IDC_ABOUT_APPLICATION_NAME, appName + L" " + GBasePreferences::Version());
    GDialogs::OSSetControlText(host, IDC_ABOUT_BUILD_DATE_TIME, buildDateTime);
    GDialogs::OSSetControlText(host, IDC_ABOUT_HVIOLIB_VERSION,
                               MakeLibraryVersionText(Text(L"IDSX_ABOUT_HVIO_LIB_VERSION_TEXT"),
                                                      Text(L"IDSX_ABOUT_HVIO_LIB_VERSION_SUB"),
                                                      GUtils::GetHVIOLibVersion()));
    // The resource text carries the space before the name.
    GDialogs::OSSetDialogTitle(host, Text(L"IDSX_ABOUTTHISAPP") + appName);

    const cppstring description = MakeDescriptionText(Text(L"IDSX_ABOUT_GN_DESCRIPTION"));
    const cppstring tagLine = Text(L"IDSX_ABOUT_GN_TAG_LINE");
    // Reaches no control here: the access layer logs it and nothing shows.
    GDialogs::OSSetControlText(host, IDC_ABOUT_SUPPORT_FOLDER, GUtils::OSGetSupportFolder());
    GDialogs::OSSetControlText(host, IDC_ABOUT_DESCRIPTION, description);
    GDialogs::OSSetControlText(host, IDC_ABOUT_TAG_LINE, tagLine);

    GDialogs::OSSetControlText(host, IDC_ABOUT_COPYRIGHT,
                               MakeCopyrightText(Text(L"IDSX_COPYRIGHT_SHORT"), Text(L"IDSX_GN_COPYRIGHT"),
                                                 BuildYear(buildDateTime)));
    GDialogs::OSSetControlText(host, IDC_ABOUT_SECOND_COPYRIGHT, cppstring());
}

void GAboutDlg::OnHelp() { DoHelp(static_cast<EHelpPage>(kHelpPage)); }

void GAboutDlg::OpenWebSite(bool international)
{
    const wchar_t* key = L"IDSX_TALWICK_WEB_SITE";
    if (international)
        key = GUtils::OSGetLangIsoCode().find(L"zh") != cppstring::npos ? L"IDSX_TALWICK_ASIA_WEB_SITE"
                                                                          : L"IDSX_TALWICK_INTL_WEB_SITE";
    GDialogs::OSOpenURL(Text(key), false);
}

cppstring GAboutDlg::MakeLibraryVersionText(const cppstring& templateText, const cppstring& marker,
                                            const cppstring& version)
{
    return GTextUtils::StringReplace(templateText, marker, version);
}

cppstring GAboutDlg::MakeDescriptionText(const cppstring& templateText)
{
    return GTextUtils::StringReplace(templateText, L"%t", kRegisteredChar);
}

cppstring GAboutDlg::MakeCopyrightText(const cppstring& templateText, const cppstring& holder, const cppstring& year)
{
    cppstring text = GTextUtils::StringReplace(templateText, L"%s", kCopyrightChar);
    text = GTextUtils::StringReplace(text, L"%a", holder);
    return GTextUtils::StringReplace(text, L"%y", year);
}

cppstring GAboutDlg::BuildYear(const cppstring& buildDateTime)
{
    // The date is everything before the time, the last blank-separated field.
    const std::size_t blank = buildDateTime.rfind(L' ');
    const cppstring date = blank == cppstring::npos ? buildDateTime : cppstring(buildDateTime.substr(0, blank));
    return date.size() <= 4 ? date : cppstring(date.substr(date.size() - 4));
}

const DlgLayout& AboutDlgLayout()
{
    static const DlgLayout layout{
        L"IDSX_ABOUTTHISAPP",
        {
            Dlg::Label(IDC_ABOUT_APPLICATION_NAME),
            Dlg::Label(IDC_ABOUT_TAG_LINE),
            Dlg::Label(IDC_ABOUT_DESCRIPTION),
            Dlg::Label(IDC_ABOUT_BUILD_DATE_TIME),
            Dlg::Label(IDC_ABOUT_APPLICATION_ISBN),
            Dlg::Label(IDC_ABOUT_HVIOLIB_VERSION),
            Dlg::Label(IDC_ABOUT_COPYRIGHT),
            Dlg::Label(IDC_ABOUT_SECOND_COPYRIGHT),
            Dlg::Row({Dlg::Button(IDC_ABOUT_WEB_SITE, L"IDSX_ABOUT_WEB_SITE_BUTTON").Does(&GAboutDlg::OnWWWTalwick)}),
        },
        kDlgOK | kDlgHelp};
    return layout;
}

void GDialogs::OSAboutDialog()
{
    if (GAboutDlg::OSBeepWhenInADialog())
        return;
    RunDialog<GAboutDlg>(&AboutDlgLayout());
}
