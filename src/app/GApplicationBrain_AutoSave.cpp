// The autosave file: written while data are collected, deleted once it is no longer needed.

#include <cstdio>

#include "app/GApplicationBrain.h"
#include "core/GUtils.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "fileio/GFileReplacement.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

namespace
{
// The dump replaces the old one only once it is whole, as the autosave file does.
void WriteColumnDump(GDataWorld* world, const cppstring& path)
{
    GFileReplacement replacement(path);
    if (!replacement.Begin())
        return;
    std::FILE* file = GFileRef::OSfopenBinary(replacement.GetTemporaryPath(), true);
    if (file == nullptr)
        return;
    bool written = world->SaveColumnsAsBinaryData(file);
    written = std::fclose(file) == 0 && written;
    if (!written || !replacement.Commit())
    {
        // A dump that does not match the autosave file would restore wrong values: none at all.
        GFileRef old(path.c_str());
        if (old.OSIsFileExists())
            old.OSDeleteFile();
        GUtils::Trace(L"Autosave: the column dump could not be written", __FILE__, __func__, __LINE__);
    }
}
}  // namespace

GFileRef* GApplicationBrain::GetAutoSaveFileRef()
{
    m_autoSaveFileRef.SetStationery(true);
    m_autoSaveFileRef.SetIsDirectory(false);
    const cppstring name = QLBResourceStrings::StringValueForKey(L"IDSX_GN_AUTOSAVE_FILE_NAME");
    const cppstring folder = GUtils::OSGetApplicationTemporaryFolder();
    GSTD_ASSERT(!folder.empty());
    m_autoSaveFileRef.SetFilePath(folder + name);
    return &m_autoSaveFileRef;
}

void GApplicationBrain::DoAutoSaveToFile()
{
    GDocument* document = GetDocument();
    if (!GSTD_ASSERT(document != nullptr))
        return;
    GFileRef keptRef;
    keptRef.Assign(document->GetFileRefPtr());
    const cppstring keptName = document->GetFileName();

    GFileRef* autoSaveRef = GetAutoSaveFileRef();
    document->SetFileName(autoSaveRef->GetFilePath());
    document->SetFileRef(*autoSaveRef);
    const bool stationery = document->IsStationery();

    document->DoSaveCurrentFile(kFileSaveAutosave, false, nullptr, cppstring(), true, true);
    if (m_pDataWorld)
        WriteColumnDump(m_pDataWorld.get(), GetAutoSaveDumpPath());

    document->SetFileRef(keptRef);
    document->SetFileName(keptName);
    document->SetStationery(stationery);
    document->SetDirty(true);
    m_nLastAutoSaveTime = GTimeUtils::OSTime();
}

bool GApplicationBrain::DeleteAutoSaveFile()
{
    if (m_autoSaveFileRef.GetFilePath().empty() || !m_autoSaveFileRef.OSIsFileExists())
        return true;
    if (m_autoSaveFileRef.IsOpen())
    {
        GUtils::Sleep(2000);
        if (m_autoSaveFileRef.IsOpen())
        {
            GMessenger::PostAsyncMessage(kApplicationBrainType, GMsg::kRetryDeleteAutoSaveFile, __FILE__, __func__,
                                         __LINE__);
            return false;
        }
    }
    bool deleted = m_autoSaveFileRef.OSDeleteFile();
    GFileRef dump(GetAutoSaveDumpPath().c_str());
    deleted = dump.OSDeleteFile() && deleted;
    return deleted;
}
