#include "text/QLBResourceStrings.h"

#include "fileio/MCPathUtils.h"

void QLBResourceStrings::OSInitResourceStrings()
{
    InitResourceStringsFromFolder(MCPathUtils::pathToAppResources());
}
