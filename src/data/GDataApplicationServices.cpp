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

void GDataApplicationServices::RecordComboUndo(const cppstring& label, bool snapshotDocument, bool keepRedo)
{
    if (Installed().recordComboUndo)
        Installed().recordComboUndo(label, snapshotDocument, keepRedo);
}

StdIDT GDataApplicationServices::GetCurrentPageID()
{
    return Installed().currentPageID ? Installed().currentPageID() : 0;
}

bool GDataApplicationServices::IsDataSetShownByBinGraph(StdIDT dataSetID, bool fft)
{
    return !Installed().isDataSetShownByBinGraph || Installed().isDataSetShownByBinGraph(dataSetID, fft);
}
