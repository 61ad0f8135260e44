#pragma once

#include "dialogs/GDialogs.h"
#include "text/cppstring.h"

GX_CONTROL_KEY(IDC_ABOUT_APPLICATION_NAME);
GX_CONTROL_KEY(IDC_ABOUT_BUILD_DATE_TIME);
GX_CONTROL_KEY(IDC_ABOUT_APPLICATION_ISBN);
GX_CONTROL_KEY(IDC_ABOUT_HVIOLIB_VERSION);
GX_CONTROL_KEY(IDC_ABOUT_DESCRIPTION);
GX_CONTROL_KEY(IDC_ABOUT_TAG_LINE);
GX_CONTROL_KEY(IDC_ABOUT_COPYRIGHT);
GX_CONTROL_KEY(IDC_ABOUT_SECOND_COPYRIGHT);
GX_CONTROL_KEY(IDC_ABOUT_WEB_SITE);
// The About box shows no support folder here.
GX_PLACEHOLDER_KEY(IDC_ABOUT_SUPPORT_FOLDER, "ITEM_NOT_SUPPORTED_ON_LINUX");
GX_PLACEHOLDER_KEY(IDC_ABOUT_SUPPORT_FOLDER2, "ITEM_NOT_SUPPORTED_ON_LINUX");
GX_PLACEHOLDER_KEY(IDC_ABOUT_SUPPORT_FOLDER3, "ITEM_NOT_SUPPORTED_ON_LINUX");

// The About box: the application's name and version, when it was built, its catalogue number,
// the version of the device library, a description, a tag line and the copyright. It only shows
// texts; OK closes it and a button opens the maker's web site.
class GAboutDlg : public GXPlatformDlg
{
public:
    GAboutDlg() = default;
    ~GAboutDlg() override = default;

    void Initialize(DlgHost* host);
    bool OnOK() override { return true; }
    void OnHelp() override;

    void OnWWWTalwick() { OpenWebSite(false); }
    // No control leads here on this platform.
    void OnWWWTalwickIntl() { OpenWebSite(true); }

    // Opens the maker's web site in the browser: the main one, or the international one (the
    // Asian one for a Chinese user language).
    static void OpenWebSite(bool international);

    // ---- The texts, from their templates ----
    // The library line: every marker in the template becomes the version (nothing when the
    // library reports none).
    static cppstring MakeLibraryVersionText(const cppstring& templateText, const cppstring& marker,
                                            const cppstring& version);
    // The description: every "%t" becomes the registered sign.
    static cppstring MakeDescriptionText(const cppstring& templateText);
    // The copyright: every "%s" becomes the copyright sign, then every "%a" the holder, then every
    // "%y" the year.
    static cppstring MakeCopyrightText(const cppstring& templateText, const cppstring& holder, const cppstring& year);
    // The year of a build stamp "Mmm dd yyyy hh:mm:ss": the last four characters of its date.
    static cppstring BuildYear(const cppstring& buildDateTime);

    // Platform half of the entries: when a modal dialog already shows, sounds the beep and
    // answers true, and the About boxes do not open.
    static bool OSBeepWhenInADialog();

    // The help page both About boxes show.
    static constexpr std::int32_t kHelpPage = 18;
};

const DlgLayout& AboutDlgLayout();

namespace GDialogs
{
// Shows the About box; only beeps while another modal dialog shows.
void OSAboutDialog();
}  // namespace GDialogs
