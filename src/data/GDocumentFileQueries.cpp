#include "data/GDocumentFileQueries.h"

namespace
{
const SDocumentFileQueries& InstalledDocumentFileQueries()
{
    return GHook<SDocumentFileQueries>::Get();
}
}  // namespace

EFileSaveContext GDocumentFileQueries::GetFileSaveContext()
{
    return InstalledDocumentFileQueries().fileSaveContext ? InstalledDocumentFileQueries().fileSaveContext() : kFileSaveUser;
}

GProgressMonitor* GDocumentFileQueries::GetFileSaveProgressMonitor()
{
    return InstalledDocumentFileQueries().fileSaveProgressMonitor ? InstalledDocumentFileQueries().fileSaveProgressMonitor() : nullptr;
}

bool GDocumentFileQueries::IsFileVM4()
{
    return InstalledDocumentFileQueries().isFileVM4 && InstalledDocumentFileQueries().isFileVM4();
}

void GDocumentFileQueries::AddColumnToIncommingColIDList(StdIDT columnID)
{
    if (InstalledDocumentFileQueries().addColumnToIncomingColumnIDs)
        InstalledDocumentFileQueries().addColumnToIncomingColumnIDs(columnID);
}

bool GDocumentFileQueries::FileVersionOlderThan(const cppstring& edition, const cppstring& pro, const cppstring& otherApp)
{
    return InstalledDocumentFileQueries().fileVersionOlderThan && InstalledDocumentFileQueries().fileVersionOlderThan(edition, pro, otherApp);
}

void GDocumentFileQueries::SetResetShowLiveReadoutFlags(bool reset)
{
    if (InstalledDocumentFileQueries().setResetShowLiveReadoutFlags)
        InstalledDocumentFileQueries().setResetShowLiveReadoutFlags(reset);
}

cppstring GDocumentFileQueries::GetDocumentIDString()
{
    return InstalledDocumentFileQueries().documentIDString ? InstalledDocumentFileQueries().documentIDString() : cppstring();
}

bool GDocumentFileQueries::IsFileNBStyle()
{
    return InstalledDocumentFileQueries().isFileNBStyle && InstalledDocumentFileQueries().isFileNBStyle();
}
