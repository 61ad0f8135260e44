#pragma once

#include <vector>

#include "objects/GStdObject.h"
#include "text/SDevicePoint.h"

// The data browser's view: selected rows (in row order), expanded and collapsed data-set rows,
// and where it is scrolled to. Commands that add or remove data objects fetch it before the
// change and hand it back, with their new objects added, after the browser has rebuilt.
struct SDataBrowserState
{
    std::vector<StdIDT> m_SelectedItemIDs;
    std::vector<StdIDT> m_ExpandedItemIDs;
    std::vector<StdIDT> m_CollapsedItemIDs;
    SDevicePoint m_ScrollPosition;
};
