#pragma once

#include <cstdint>
#include <map>

#include "text/cppstring.h"

// A help page number. The numbers are stable identities used all over the program; several may
// share one page file.
enum EHelpPage : std::int32_t
{
    kHelpPageIntro = 0,
    kHelpPageUserPreferences = 19,
    // Stands for no help at all: dialogs given it hide their help button.
    kHelpPageHideHelpButton = 29,
    kHelpPageFileSettings = 40,
    kLastHelpPage = 164,
};

// The map from help page numbers to the page files of the help book, and showing a page.
class GHelp
{
public:
    GHelp() = delete;

    // The text page 29 maps to: it names no page.
    static constexpr const wchar_t* kHideHelpButtonMarker = L"HIDE-HELP-BUTTON";

    // Fills the map once (a map that holds anything stays as it is). Always true.
    static bool InitHelp();
    // Shows the page's file of the help book in the desktop's browser, or tells the user the page
    // has no entry. Asking for an unmapped number leaves an empty entry for it.
    static void OSDisplayHTMLHelpPage(EHelpPage page);
    // The full path of a page file of the help book (IDSX_MAC_HELP_BOOK) in the resources.
    static cppstring OSGetHelpPagePath(const cppstring& pageName);

    static std::map<EHelpPage, cppstring> gHTMLPageNames;
};
