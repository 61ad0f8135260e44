#include "formula/GUnitConversions.h"

#include "fileio/GFileRef.h"
#include "text/GDiagnostics.h"
#include "text/QLBResourceStrings.h"

bool GUnitConversions::OSGetMasterUnitConversionsFileRef(GFileRef* file)
{
    if (!GSTD_ASSERT(file != nullptr))
        return false;
    file->SetFilePath(QLBResourceStrings::OSGetResourcesFolder() + L"/" + kUnitConversionsFileName);
    file->SetIsDirectory(false);
    return file->OSIsFileExists();
}
