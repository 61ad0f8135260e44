#include "document/GDocument.h"

#include "core/GUtils.h"
#include "gx/GDrawing.h"
#include "page/GPage.h"
#include "page/GPrintOptionsDlg.h"
#include "prefs/GPreferences.h"
#include "table/GUITable.h"
#include "text/QLBResourceStrings.h"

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

void GDocument::OnFilePrintTableData()
{
    GPage* page = GetCurrentPage();
    if (!GSTD_ASSERT(page != nullptr))
        return;
    // The printer's geometry, if nothing has asked for it yet.
    if (GDrawing::GetRealPrinterRect().IsEmpty())
        GDrawing::InitializePrinter(nullptr);
    if (GDrawing::GetRealPrinterRect().IsEmpty())
    {
        GUtils::MessageBox(QLBResourceStrings::StringValueForKey(L"IDSX_NO_PRINTER"));
        return;
    }
    StdIDVector tables = page->GetSelectedIDsOfType(kPageTableType);
    if (tables.empty())
        tables = page->GetAllTables();
    // Looked up at each turn: a job runs the event loop, in which a table may go.
    for (const StdIDT id : tables)
        if (auto* table = dynamic_cast<GUITable*>(GStdObject::GetStdObjectPtr(id)))
            table->PrintTableData();
}
