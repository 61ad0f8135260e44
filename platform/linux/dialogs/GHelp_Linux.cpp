#include "dialogs/GHelp.h"

#include "core/GUtils.h"
#include "dialogs/GDialogs.h"
#include "fileio/GFileRef.h"
#include "text/QLBResourceStrings.h"

cppstring GHelp::OSGetHelpPagePath(const cppstring& pageName)
{
    cppstring folder = GUtils::OSGetSupportFolder();
    if (!folder.empty() && folder.back() != L'/')
        folder += L"/";
    return folder + QLBResourceStrings::StringValueForKey(L"IDSX_MAC_HELP_BOOK") + L"/" + pageName;
}

void GHelp::OSDisplayHTMLHelpPage(EHelpPage page)
{
    // The inserting look-up: an unmapped number gets an empty entry, which then counts as missing.
    const cppstring pageName = gHTMLPageNames[page];
    if (pageName.empty())
    {
        GUtils::MessageBox(QLBResourceStrings::StringValueForKey(L"IDSX_HELP_PAGE_NOT_AVAILABLE"));
        return;
    }
    GUtils::OSTrace(L"Loading Help Page: " + pageName);
    const cppstring path = OSGetHelpPagePath(pageName);
    // A page the book lacks (the no-help marker among them) is the viewer's error: traced, not shown.
    if (!GFileRef(path.c_str()).OSIsFileExists() || !GDialogs::OSLaunchURL(path, true))
        GUtils::Trace(L"AHGotoPage got err...", __FILE__, __func__, __LINE__);
}
