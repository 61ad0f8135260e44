#include "document/GDocument.h"

#include "page/MCPrinting.h"

void GDocument::OSOnFilePrint(bool showOptionsFirst)
{
    if (!showOptionsFirst || OnFilePrintOptions())
        MCPrinting::printDocument(this);
}
