#pragma once

#include <vector>

#include "objects/GStdObject.h"

// What importing the data of another document file added to the open document.
struct SFileImportInfo
{
    // The data sets added, in the order in which they stood in the file.
    std::vector<StdIDT> dataSetIDs;
    // The column the file's last graph named as its base column, under its ID in this document
    // (renumbered when it clashed on import); 0 when the file named none.
    StdIDT baseColumnID = 0;
};
