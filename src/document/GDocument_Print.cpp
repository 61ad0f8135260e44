#include "document/GDocument.h"

#include "core/GUtils.h"
#include "page/GPage.h"
#include "page/GPrintOptionsDlg.h"
#include "prefs/GPreferences.h"

bool GDocument::OnFilePrintOptions()
{
    GPreferences* prefs = GetAppPrefs();
    if (prefs == nullptr)
        return false;
    SPrintOptions options = prefs->GetPrintOptions();
    if (!GDialogs::OSPrintOptions(&options))
        return false;
    prefs->SetPrintOptions(options);
    prefs->WriteApplicationPrefs();
    return true;
}

void GDocument::OnFilePrint(bool showOptionsFirst)
{
    GPreferences* prefs = GetAppPrefs();
    if (!GSTD_ASSERT(prefs != nullptr))
        return;
    // Paper gets the normal text sizes, whatever the screen shows.
    const bool largeText = prefs->IsLargeText();
    prefs->SetLargeText(false);
    OSOnFilePrint(showOptionsFirst);
    prefs->SetLargeText(largeText);
}

void GDocument::OnFilePrintGraph()
{
    GPage* page = GetCurrentPage();
    if (!GSTD_ASSERT(page != nullptr))
        return;
    StdIDVector graphs;
    for (const StdIDT id : page->GetSelectedObjectIDs())
        for (const StdIDT graph : page->GetAllGraphs())
            if (graph == id)
                graphs.push_back(id);
    if (!graphs.empty())
        page->OS_XPrintGraphs(graphs);
}
