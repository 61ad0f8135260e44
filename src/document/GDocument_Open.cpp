#include "document/GDocument.h"

#include <exception>
#include <ios>
#include <new>
#include <utility>

#include "collection/GMBLBrain.h"
#include "collection/GReplayWindow.h"
#include "collection/GSourceServer.h"
#include "core/GException.h"
#include "core/GUtils.h"
#include "core/SAppError.h"
#include "data/GDataWorld.h"
#include "data/GTextImportSource.h"
#include "data/SImportText.h"
#include "dialogs/GDialogs.h"
#include "fileio/GFileIO.h"
#include "gx/GStWaitCursor.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "prefs/GPreferences.h"
#include "text/GHook.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
const GDocument::SOpenServices& OpenServices() { return GHook<GDocument::SOpenServices>::Get(); }

void SetDoingFileNewOrOpen(bool doing)
{
    if (OpenServices().setDoingFileNewOrOpen)
        OpenServices().setDoingFileNewOrOpen(doing);
}

long ToController(GMsg::EMessage message, void* data = nullptr)
{
    return GMessenger::DispatchMessage(kMBLBrainType, message, data);
}

// Broadcasting comes back on however the clearing ends.
class GlobalBroadcastingOff
{
public:
    GlobalBroadcastingOff() { GStdObject::SetGlobalBroadcastingEnabled(false); }
    ~GlobalBroadcastingOff() { GStdObject::SetGlobalBroadcastingEnabled(true); }
    GlobalBroadcastingOff(const GlobalBroadcastingOff&) = delete;
    GlobalBroadcastingOff& operator=(const GlobalBroadcastingOff&) = delete;
};

// Objects read between the start and the end of the tracking keep a record of their clashing
// IDs; every way out of a read must end it, or the next read remaps against stale pairs.
class DuplicateIDTracking
{
public:
    DuplicateIDTracking() { GStdObject::StartDuplicateIDTracking(); }
    ~DuplicateIDTracking() { End(); }
    DuplicateIDTracking(const DuplicateIDTracking&) = delete;
    DuplicateIDTracking& operator=(const DuplicateIDTracking&) = delete;
    void End()
    {
        if (m_bActive)
            GStdObject::EndDuplicateIDTracking();
        m_bActive = false;
    }

private:
    bool m_bActive = true;
};

// The stream of a reference, closed on every way out.
class OpenStream
{
public:
    explicit OpenStream(GFileRef* file) : m_pFile(file)
    {
        m_bOpen = file->OSOpenFStream(static_cast<unsigned>(std::ios_base::in), true, kFileTypeText);
    }
    ~OpenStream()
    {
        if (m_bOpen)
            m_pFile->OSCloseFStream();
    }
    OpenStream(const OpenStream&) = delete;
    OpenStream& operator=(const OpenStream&) = delete;
    bool IsOpen() const { return m_bOpen; }

private:
    GFileRef* m_pFile;
    bool m_bOpen = false;
};

GPreferences* Preferences() { return GetAppPrefs(); }
}  // namespace

std::uint64_t GDocument::GetOpenProgressEstimate(std::uint64_t fileSize, const cppstring& fileName)
{
    const cppstring extension = GTextUtils::GetFileExtension(fileName);
    // Compressed documents hold about eight times their size in text.
    if (extension == L".cmbl" || extension == L".gmbl")
        return fileSize * 8;
    return fileSize;
}

bool GDocument::IsInDefaultOpenFolder(const cppstring& folder, const cppstring& defaultFolder)
{
    return folder.compare(0, defaultFolder.size(), defaultFolder) == 0;
}

void GDocument::ClearCurrentFile()
{
    GlobalBroadcastingOff quiet;
    GMessenger::AppMessage(GMsg::kStopReplay, nullptr);
    if (GReplayWindow* replayWindow = GetReplayWindow())
        replayWindow->Hide();
    if (OpenServices().clearUndoAndRedo)
        OpenServices().clearUndoAndRedo();
    m_MathConstants.clear();
    SetMathConstantPI();
    ResetMathConstantReader();
    SetDirty(false);
    SetFileNew(false);
    SetFileNewForAutomatic(false);
    SetAutoConfigForSpectrometer(false);
    SetStationery(false);
    ResetFileSettings();
    SetFileAppType(kAppTypeNone);
    ClearCustomCurveFits();
    ClearIncommingColIDList();
    // A version of the file before must not steer the fix-ups of the next one.
    m_FileVersion.clear();
    m_bFileCoherent = true;
    m_BadTag.clear();

    m_CurrentPageIndex = kNoPage;
    DestroyAllChildren();
    if (auto* world = dynamic_cast<GDataWorld*>(GStdObject::GetStdObjectPtr(kDataWorldType)))
        world->DestroyDataWorld();
    ToController(GMsg::kDestroyAllSources);
    if (GSourceServer* server = GetSourceServer())
        server->DeleteAllSources();
    ToController(GMsg::kResetSensorSetup);
    GMessenger::AppMessage(GMsg::kClearDataBrowser, nullptr);
    // Nothing posted for the old content may reach the new one.
    GMessenger::ClearPendingMessages();
}

bool GDocument::AskToSaveChangesBeforeReplacing()
{
    if (!IsDirty())
        return true;
    const int answer = GDialogs::OSSaveDontCancelDialog(GetUserFileName(), false);
    if (answer == 2)
        return false;
    if (answer == 0)
    {
        // Save As for an untitled or stationery document, else Save: the document's own
        // commands, so that the question saves exactly as the menu does.
        Message((m_FileName.empty() || IsStationery()) ? GMsg::kSaveDocumentAs : GMsg::kSaveDocument, nullptr);
        // A save that was cancelled or failed leaves the changes only here: treat it as Cancel,
        // so that neither the changes nor the autosave copy are thrown away.
        if (IsDirty())
            return false;
    }
    SetDirty(false);
    GMessenger::AppMessage(GMsg::kRetryDeleteAutoSaveFile, nullptr);
    return true;
}

bool GDocument::OpenFile(GFileRef* file, bool startUp, cppstring displayName, bool addToRecentFiles)
{
    GMessenger::AppMessage(GMsg::kStopReplayAndPlayback, nullptr);
    if (!startUp)
        ToController(GMsg::kStopAutoIDFileTimer);
    bool collecting = false;
    ToController(GMsg::kIsCollecting, &collecting);
    if (collecting)
    {
        if (!GUtils::YesNo(QLBResourceStrings::StringValueForKey(L"IDSX_STOP_COLLECTION_FILENEW")))
            return true;
        ToController(GMsg::kStopCollection);
    }
    if (OpenServices().resetApplicationMode)
        OpenServices().resetApplicationMode();

    GFileRef localFile;
    if (file == nullptr)
        file = &localFile;

    bool chosen = true;
    bool failed = false;
    bool replaced = false;

    if (file->GetFilePath().empty() || file->OSIsFileDirectory())
    {
        cppstring defaultFolder;
        if (GPreferences* preferences = Preferences())
            defaultFolder = preferences->GetDefaultOpenFolderRef().GetFileFolder();
        const cppstring startFolder = m_LastOpenFolder.empty() ? defaultFolder : m_LastOpenFolder;
        chosen = GFileRef::OSUserSelectFile(startFolder, file, cppstring(), kFileTypeDocument);
        if (chosen && !file->GetFilePath().empty())
        {
            const cppstring folder = file->GetFileFolder();
            if (IsInDefaultOpenFolder(folder, defaultFolder))
                m_LastOpenFolder = folder;
        }
    }
    if (chosen && GTextImportSource::IsRIRFile(file->GetFileName()))
        chosen = false;

    if (chosen && !AskToSaveChangesBeforeReplacing())
        return false;

    const bool toOpen = chosen && !file->GetFilePath().empty();
    file->SetEncodingType(kEncodingUTF8);
    if (toOpen)
    {
        GFileRef copy(*file);
        OpenStream copyStream(&copy);
        if (copyStream.IsOpen() && !PreCheckVersion(&copy))
            return false;
    }

    {
        std::unique_ptr<OpenStream> stream;
        if (toOpen)
            stream = std::make_unique<OpenStream>(file);
        if (!stream || !stream->IsOpen())
        {
            if (!file->GetFilePath().empty() && !file->IsDirectory() && !file->OSIsFileDirectory())
            {
                GUtils::MessageBox(GTextUtils::StringReplace(
                    QLBResourceStrings::StringValueForKey(L"IDSX_FILE_OPEN_FAILED"),
                    QLBResourceStrings::StringValueForKey(L"IDSX_FILE_OPEN_FAILED_NAME"), file->GetFilePath()));
            }
            failed = true;
        }
        else
        {
            SetDoingFileNewOrOpen(true);
            GMessenger::AppMessage(GMsg::kStopReplay, nullptr);
            if (addToRecentFiles)
            {
                if (GPreferences* preferences = Preferences())
                    preferences->AppendRecentFileName(file->GetFilePath());
            }
            SetFileCoherent(true);
            SetBadTag(cppstring());
            m_MathConstants.clear();
            SetAbsoluteFileVersion(L"0");
            {
                GStWaitCursor waitCursor;
                ClearCurrentFile();
                SetDelayedActivateTableID(0, kNoRow, 0);
                bool good = false;
                {
                    DuplicateIDTracking tracking;
                    if (!startUp)
                        ToController(GMsg::kReadingFromFile);
                    SetResetShowLiveReadoutFlags(true);
                    if (displayName.empty())
                        displayName = file->GetFileName();
                    ReadWholeFile(file, displayName);
                    stream.reset();
                    good = IsFileCoherent() && !IsBadTag() && GetNumPages() > 0;
                    if (good)
                    {
                        tracking.End();
                        FinishGoodRead(file, startUp, &displayName);
                    }
                }
                if (!good)
                    replaced = RecoverFromBadRead(file, startUp);
                GMessenger::PostAsyncMessage(kMBLBrainType, GMsg::kDoneReadingFromFile, __FILE__, __func__,
                                             __LINE__);
            }
        }
    }

    if (!failed)
    {
        const GPreferences* preferences = Preferences();
        if (startUp && preferences != nullptr && preferences->IsStartupFileReadOnly())
        {
            SetFileName(GFileRef::GetDefaultFileName(kFileTypeDocument));
        }
        else if (replaced)
        {
            SetFileName(QLBResourceStrings::StringValueForKey(L"IDSX_BLANK"));
            ClearFileRef();
        }
        else
        {
            SetFileName(displayName);
        }
    }
    OSUpdateUserFileNameDisplay();
    return !failed;
}

void GDocument::ReadWholeFile(GFileRef* file, const cppstring& displayName)
{
    std::wistream* stream = file->GetFStream();
    const std::uint64_t size = static_cast<std::uint64_t>(std::max<long>(file->OSGetFileSize(), 0));
    try
    {
        GFileIO reader(stream, GetOpenProgressEstimate(size, file->GetFileName()), displayName);
        if (OpenServices().readDocumentFile)
            OpenServices().readDocumentFile(&reader);
    }
    catch (std::bad_alloc& exception)
    {
        // A damaged or hostile file may ask for any amount of memory: give the reserve back so
        // that the recovery below can run, and treat the file as damaged.
        GMessenger::AppMessage(GMsg::kFreeLowMemoryReserve, nullptr);
        GException::OSHandleBadAllocObject(exception);
        SetFileCoherent(false);
    }
    catch (const std::exception& exception)
    {
        GUtils::MessageBox(GTextUtils::ConvertUTF8StringToUTF16WideString(exception.what()));
    }
}

void GDocument::FinishGoodRead(GFileRef* file, bool startUp, cppstring* displayName)
{
    SetMathConstantPI();
    if (IsFileNBStyle())
        CleanupNexbenchDifferences(*displayName);
    if (IsFileVM4())
        FixupVMMBLIssues();
    SetFileRef(*file);
    GMessenger::AppMessage(GMsg::kDocumentRead, nullptr);
    if (file->IsStationery())
    {
        SetStationery(true);
        file->SetStationery(false);
        SetFileRef(*file);
    }
    if (IsFileVM4())
    {
        file->Clear();
        SetFileRef(*file);
        *displayName = QLBResourceStrings::StringValueForKey(L"IDSX_BLANK");
        SetFileName(*displayName);
        OSUpdateUserFileNameDisplay();
    }
    SetDirty(false);
    SetFileNew(startUp);
    SetFileNewForAutomatic(false);
    if (startUp)
    {
        const GPreferences* preferences = Preferences();
        if (preferences != nullptr && preferences->IsStartupFileReadOnly())
            SetFileNewForAutomatic(true);
    }
    SetUserExperimentFile(!startUp);
    SetCurrentPageIndex(0, false);
    SetPageLayoutDefaults();
    // Each page fits its objects from the page area the file was written with.
    GRealRect oldPageRect = m_OldPageRect;
    MessageToAllChildren(GMsg::kSizeObjectsToNewScreen, &oldPageRect, true);
    SetCurrentPageIndex(0, true);
    if (IsFileVM4())
    {
        // The other application's documents may set up and connect their sensors on their own.
        if (GMBLBrain* controller = GetRIRBrain(false))
        {
            controller->SetOKToAutoSetupOnConnect(true);
            controller->SetOKToConnectOnFileOpen(true);
        }
    }
    CreateNewSessionInfo(false);
    SetSessionDescription(file->GetFileName());
    SetDoingFileNewOrOpen(false);
}

bool GDocument::RecoverFromBadRead(GFileRef* file, bool startUp)
{
    ToController(GMsg::kDoneReadingFromFile);
    const GMsg::EMessage newDocument = startUp ? GMsg::kSetUpNewFile : GMsg::kNewDocument;
    const bool coherent = IsFileCoherent();
    const cppstring badTag = GetBadTag();
    // What a damaged file brought stays out of the new document, whatever the questions below.
    ClearCurrentFile();
    CreateDummyFirstPage();
    SetDirty(false);
    bool replaced = false;
    bool handled = false;
    if (coherent && badTag.empty())
    {
        if (GUtils::YesNo(QLBResourceStrings::StringValueForKey(L"IDSX_FILE_ERROR")))
        {
            handled = true;
            GMessenger::AppMessage(newDocument, nullptr);
            SImportText request;
            request.m_FilePath = file->GetFilePath();
            file->SetFilePath(cppstring());
            if (GMessenger::AppMessage(GMsg::kImportTextFile, &request) != 0)
            {
                if (!startUp)
                {
                    GMessenger::AppMessage(GMsg::kNewDocument, nullptr);
                }
                else
                {
                    ClearCurrentFile();
                    CreateDummyFirstPage();
                    GMessenger::AppMessage(GMsg::kSetUpNewFile, nullptr);
                    SetDirty(false);
                }
                replaced = true;
            }
        }
    }
    else
    {
        ShowDamagedFileError(*file, badTag);
    }
    if (!handled)
    {
        GMessenger::AppMessage(newDocument, nullptr);
        replaced = true;
    }
    // The reserve given up to a failed read is taken again for the next emergency.
    GMessenger::AppMessage(GMsg::kRestoreLowMemoryReserve, nullptr);
    // The new document is made; no New or Open is in progress any more.
    SetDoingFileNewOrOpen(false);
    return replaced;
}

void GDocument::ShowDamagedFileError(const GFileRef& file, const cppstring& badTag)
{
    SAppError error;
    if (!badTag.empty())
        error.message = GTextUtils::StringReplace(
            QLBResourceStrings::StringValueForKey(L"IDSX_BAD_TAG_FILE_PARSING"),
            QLBResourceStrings::StringValueForKey(L"IDSX_BAD_TAG_FILE_PARSING_TAG_SUB"), badTag);
    else
        error.message = QLBResourceStrings::StringValueForKey(L"IDSX_BAD_FILE_PARSING");
    error.message = GTextUtils::StringReplace(
        error.message, QLBResourceStrings::StringValueForKey(L"IDSX_BAD_FILE_PARSING_FILE_SUB"), file.GetFilePath());
    const double cutoff =
        QLBResourceStrings::GetRealFromStringsFile(L"IDSX_FILESIZE_CUTOFF_FOR_ERROR_FILE", 50000);
    const long size = file.OSGetFileSize();
    if (static_cast<double>(size) <= cutoff)
    {
        if (!GUtils::ReadFileIntoString(file.GetFilePath(), &error.details))
            error.details = L"Can't read file for error string.";
    }
    else
    {
        error.details = L"File too large to load in webpage.";
    }
    error.reportPath =
        GUtils::SetUpAssertReport(L"GDocument", L"OpenFile", 0, error.message, error.details, cppstring());
    GDialogs::OSAppErrorDialog(&error);
}
