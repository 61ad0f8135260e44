#include "data/GDocumentFileQueries.h"

namespace
{
SDocumentFileQueries& Installed()
{
    static SDocumentFileQueries queries;
    return queries;
}
}  // namespace

SDocumentFileQueries GDocumentFileQueries::Install(const SDocumentFileQueries& queries)
{
    const SDocumentFileQueries previous = Installed();
    Installed() = queries;
    return previous;
}

SDocumentFileQueries GDocumentFileQueries::Get()
{
    return Installed();
}

EFileSaveContext GDocumentFileQueries::GetFileSaveContext()
{
    return Installed().fileSaveContext ? Installed().fileSaveContext() : kFileSaveUser;
}

GProgressMonitor* GDocumentFileQueries::GetFileSaveProgressMonitor()
{
    return Installed().fileSaveProgressMonitor ? Installed().fileSaveProgressMonitor() : nullptr;
}

bool GDocumentFileQueries::IsFileVM4()
{
    return Installed().isFileVM4 && Installed().isFileVM4();
}

void GDocumentFileQueries::AddColumnToIncommingColIDList(StdIDT columnID)
{
    if (Installed().addColumnToIncomingColumnIDs)
        Installed().addColumnToIncomingColumnIDs(columnID);
}

bool GDocumentFileQueries::FileVersionOlderThan(const cppstring& edition, const cppstring& pro, const cppstring& otherApp)
{
    return Installed().fileVersionOlderThan && Installed().fileVersionOlderThan(edition, pro, otherApp);
}

void GDocumentFileQueries::SetResetShowLiveReadoutFlags(bool reset)
{
    if (Installed().setResetShowLiveReadoutFlags)
        Installed().setResetShowLiveReadoutFlags(reset);
}

cppstring GDocumentFileQueries::GetDocumentIDString()
{
    return Installed().documentIDString ? Installed().documentIDString() : cppstring();
}

bool GDocumentFileQueries::IsFileNBStyle()
{
    return Installed().isFileNBStyle && Installed().isFileNBStyle();
}
