// The autosave file: written while data are collected, deleted once it is no longer needed.

#include <cmath>
#include <cstdio>
#include <vector>

#include "app/GApplicationBrain.h"
#include "core/GUtils.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "fileio/GFileReplacement.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "prefs/GPreferences.h"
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

// Whole minutes between autosaves, as seconds; a text below one minute counts as 0.
std::int64_t AutoSaveIntervalSeconds()
{
    double minutes = QLBResourceStrings::GetRealFromStringsFile(L"IDSX_AUTOSAVE_INTERVAL_MINUTES", 5.0);
    if (!std::isfinite(minutes) || std::fabs(minutes) > 1e12)
        minutes = 5.0;
    return static_cast<std::int64_t>(std::trunc(minutes)) * 60;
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

void GApplicationBrain::StartAutoSaveTimerIfEnabled()
{
    if (m_pPreferences == nullptr || !m_pPreferences->IsAutoSaveEnabled())
        return;
    m_autoSaveTimer.StartTimer();
    m_nLastAutoSaveTime = 0;
}

void GApplicationBrain::StopAutoSaveTimerAndSave()
{
    m_autoSaveTimer.StopTimer();
    m_nLastAutoSaveTime = 0;
    // A clean document has nothing the last autosave lacks.
    GDocument* document = GetDocument();
    if (document != nullptr && document->IsDirty())
        GMessenger::PostAsyncMessage(kApplicationBrainType, GMsg::kAutoSave, __FILE__, __func__, __LINE__);
}

void GApplicationBrain::CheckForTimeToAutoSave()
{
    if (m_nLastAutoSaveTime == 1)
        return;  // one is queued already
    const std::int64_t interval = AutoSaveIntervalSeconds();
    const std::int64_t now = GTimeUtils::OSTime();
    const bool due = now - m_nLastAutoSaveTime >= interval;
    GDocument* document = GetDocument();
    if (m_autoSaveFileRef.IsOpen())
    {
        if (due)
            GUtils::Trace(L"AutoSave Temp file was open when we should be AutoSaving!! How can that happen?", __FILE__,
                          __func__, __LINE__);
        return;
    }
    if (document != nullptr && document->GetFileRefPtr()->IsOpen())
    {
        // The document is being read or written: the next tick tries again.
        if (due)
            GUtils::Trace(L"Application file was open when we should have been AutoSaving to Temp File... wait for "
                          L"next time",
                          __FILE__, __func__, __LINE__);
        return;
    }
    if (m_nLastAutoSaveTime == 0)
    {
        // The first tick comes one interval of the timer after it started: count from the start.
        m_nLastAutoSaveTime = now - m_autoSaveTimer.GetInterval() / 1000;
        return;
    }
    if (due)
    {
        m_nLastAutoSaveTime = 1;
        GMessenger::PostAsyncMessage(kApplicationBrainType, GMsg::kAutoSave, __FILE__, __func__, __LINE__);
    }
}

void GApplicationBrain::HandleAutoSaveFileOnInit()
{
    if (!m_autoSaveFileRef.OSIsFileExists())
        return;
    if (m_autoSaveFileRef.OSGetFileSize() != 0)
    {
        GUtils::Sleep(200);
        GUtils::Trace(L"Auto-Recovery File found during init. Ask user to open it...", __FILE__, __func__, __LINE__);
        const std::vector<cppstring> buttons = {QLBResourceStrings::StringValueForKey(L"IDSX_AUTOSAVE_OPEN"),
                                                QLBResourceStrings::StringValueForKey(L"IDSX_AUTOSAVE_DELETE")};
        const int answer = GUtils::CustomMessageBox(QLBResourceStrings::StringValueForKey(L"IDSX_RECOVERED_DATA_TITLE"),
                                                    QLBResourceStrings::StringValueForKey(L"IDSX_RECOVERED_DATA_MSG"),
                                                    &buttons, 0);
        GDocument* document = GetDocument();
        if (answer == 0 && GSTD_ASSERT(document != nullptr))
        {
            // The reference is a template: the recovered document opens untitled, so a save
            // never writes over the autosave file.
            document->OpenFile(&m_autoSaveFileRef, false, cppstring(), false);
            std::FILE* dump = GFileRef::OSfopenBinary(GetAutoSaveDumpPath(), false);
            if (dump != nullptr && m_pDataWorld)
                m_pDataWorld->ReadColumnsAsBinaryData(dump);
            if (dump != nullptr)
                std::fclose(dump);
            // The autosave file goes below: from here the recovered run exists only in memory, so
            // quitting or New must offer to save it.
            document->SetDirty(true);
        }
    }
    DeleteAutoSaveFile();
}
