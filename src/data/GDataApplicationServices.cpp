#include "data/GDataApplicationServices.h"

namespace
{
const SDataApplicationServices& InstalledDataApplicationServices()
{
    return GHook<SDataApplicationServices>::Get();
}
}  // namespace

void GDataApplicationServices::RecordComboUndo(const cppstring& label, bool includeData, bool closeEdits)
{
    if (InstalledDataApplicationServices().recordComboUndo)
        InstalledDataApplicationServices().recordComboUndo(label, includeData, closeEdits);
}

StdIDT GDataApplicationServices::GetCurrentPageID()
{
    return InstalledDataApplicationServices().currentPageID ? InstalledDataApplicationServices().currentPageID() : 0;
}

// ---- After Clear All Data ----

void GDataApplicationServices::ShowColumnsInEmptyGraphs(StdIDT baseColumnID, StdIDT traceColumnID)
{
    if (InstalledDataApplicationServices().showColumnsInEmptyGraphs)
        InstalledDataApplicationServices().showColumnsInEmptyGraphs(baseColumnID, traceColumnID);
}

void GDataApplicationServices::AutoArrangePages(const StdIDVector& pageIDs)
{
    if (InstalledDataApplicationServices().autoArrangePages && !pageIDs.empty())
        InstalledDataApplicationServices().autoArrangePages(pageIDs);
}

bool GDataApplicationServices::IsDataSetShownByBinGraph(StdIDT dataSetID, bool fft)
{
    return !InstalledDataApplicationServices().isDataSetShownByBinGraph || InstalledDataApplicationServices().isDataSetShownByBinGraph(dataSetID, fft);
}

// ---- The table cell in edit ----

bool GDataApplicationServices::GetTableEditCell(unsigned long* row, StdIDT* columnID)
{
    return InstalledDataApplicationServices().getTableEditCell && row && columnID && InstalledDataApplicationServices().getTableEditCell(row, columnID);
}

bool GDataApplicationServices::IsDoingFileNewOrOpen()
{
    return InstalledDataApplicationServices().isDoingFileNewOrOpen && InstalledDataApplicationServices().isDoingFileNewOrOpen();
}
