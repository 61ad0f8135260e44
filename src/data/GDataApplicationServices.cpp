#include "data/GDataApplicationServices.h"

namespace
{
SDataApplicationServices& Installed()
{
    static SDataApplicationServices services;
    return services;
}
}  // namespace

SDataApplicationServices GDataApplicationServices::Install(const SDataApplicationServices& services)
{
    const SDataApplicationServices previous = Installed();
    Installed() = services;
    return previous;
}

SDataApplicationServices GDataApplicationServices::Get()
{
    return Installed();
}

void GDataApplicationServices::RecordComboUndo(const cppstring& label, bool includeData, bool closeEdits)
{
    if (Installed().recordComboUndo)
        Installed().recordComboUndo(label, includeData, closeEdits);
}

StdIDT GDataApplicationServices::GetCurrentPageID()
{
    return Installed().currentPageID ? Installed().currentPageID() : 0;
}

// ---- After Clear All Data ----

void GDataApplicationServices::ShowColumnsInEmptyGraphs(StdIDT baseColumnID, StdIDT traceColumnID)
{
    if (Installed().showColumnsInEmptyGraphs)
        Installed().showColumnsInEmptyGraphs(baseColumnID, traceColumnID);
}

void GDataApplicationServices::AutoArrangePages(const StdIDVector& pageIDs)
{
    if (Installed().autoArrangePages && !pageIDs.empty())
        Installed().autoArrangePages(pageIDs);
}

bool GDataApplicationServices::IsDataSetShownByBinGraph(StdIDT dataSetID, bool fft)
{
    return !Installed().isDataSetShownByBinGraph || Installed().isDataSetShownByBinGraph(dataSetID, fft);
}

// ---- The table cell in edit ----

bool GDataApplicationServices::GetTableEditCell(unsigned long* row, StdIDT* columnID)
{
    return Installed().getTableEditCell && row && columnID && Installed().getTableEditCell(row, columnID);
}

bool GDataApplicationServices::IsDoingFileNewOrOpen()
{
    return Installed().isDoingFileNewOrOpen && Installed().isDoingFileNewOrOpen();
}
