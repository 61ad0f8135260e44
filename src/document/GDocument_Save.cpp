// Saving the document: choosing the file, writing it beside the old one and putting it in place,
// and the name the user sees.

#include <exception>
#include <ios>
#include <locale>
#include <memory>
#include <new>
#include <ostream>
#include <utility>

#include "core/GProgressMonitor.h"
#include "core/GUtils.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "fileio/GFileReplacement.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "prefs/GPreferences.h"
#include "text/GBasePreferences.h"
#include "text/GHook.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
const GDocument::SaveWrittenObserver& WrittenObserver()
{
    return GHook<GDocument::SSaveWrittenObserver>::Get().observe;
}

using GResourceText::Text;

unsigned long TotalCells()
{
    const auto* world = dynamic_cast<const GDataWorld*>(GStdObject::GetStdObjectPtr(kDataWorldType));
    return world ? world->GetTotalColumnPoints() : 0;
}

// The preferences' number locale is "C" while the file is written, and comes back however the
// writing ends. Without preferences (no brain) there is no locale to swap.
class NumberLocaleForWrite
{
public:
    explicit NumberLocaleForWrite(GDocument* document) : m_document(document), m_preferences(FindAppPrefs())
    {
        if (GBasePreferences::DecimalPoint() != L'.')
            m_document->SetLocaleChangedForWrite(true);
        if (m_preferences != nullptr)
        {
            m_saved = m_preferences->GetLocale();
            m_preferences->SetLocale(std::locale::classic());
        }
    }
    ~NumberLocaleForWrite()
    {
        if (m_preferences != nullptr)
            m_preferences->SetLocale(m_saved);
        m_document->SetLocaleChangedForWrite(false);
    }
    NumberLocaleForWrite(const NumberLocaleForWrite&) = delete;
    NumberLocaleForWrite& operator=(const NumberLocaleForWrite&) = delete;

private:
    GDocument* m_document;
    GPreferences* m_preferences;
    std::locale m_saved;
};

// Columns leave their cells out of the write while this lives.
class CellsLeftOut
{
public:
    explicit CellsLeftOut(bool leaveOut) : m_leaveOut(leaveOut)
    {
        if (m_leaveOut)
            GMessenger::DispatchMessage(kDataWorldType, GMsg::kWillWriteDocument, nullptr);
    }
    ~CellsLeftOut()
    {
        if (m_leaveOut)
            GMessenger::DispatchMessage(kDataWorldType, GMsg::kDidWriteDocument, nullptr);
    }
    CellsLeftOut(const CellsLeftOut&) = delete;
    CellsLeftOut& operator=(const CellsLeftOut&) = delete;

private:
    bool m_leaveOut;
};
}  // namespace

cppstring GDocument::GetUserFileName() const
{
    cppstring name = m_FileRef.IsStationery() ? cppstring() : m_FileRef.GetFileName();
    if (name.empty())
        name = Text(L"IDSX_FILE_DEFAULT_NAME") + Text(L"IDSX_DOT") + GUtils::GetNativeFileExtension();
    return name;
}

bool GDocument::SaveFileAs(EFileSaveContext context, EFileType fileType, GFileRef* fileRef, cppstring name,
                           bool addToRecentFiles)
{
    GFileRef working;
    const bool fromPanel = fileRef == nullptr;
    if (fileRef != nullptr)
    {
        working.Assign(fileRef);
    }
    else
    {
        working.Assign(&m_FileRef);
        working.SetStationery(m_bStationery);
        cppstring startFolder = working.GetFileFolder();
        if (startFolder.empty() || working.IsStationery())
            startFolder = m_LastSaveFolder;
        if (startFolder.empty())
        {
            if (const GPreferences* preferences = FindAppPrefs())
                startFolder = preferences->GetDefaultSaveFolderRef().GetFilePath();
        }
        cppstring title;
        if (!GFileRef::OSUserPutNewFile(startFolder, fileType, &working, &title))
            return false;
        m_LastSaveFolder = working.GetFileFolder();
    }

    // A save that fails leaves the document under the name it had.
    const cppstring previousName = m_FileName;
    if (name.empty())
    {
        name = working.GetFileName();
        SetFileName(name);
    }
    SetFileNewForAutomatic(false);
    const bool saved = DoSaveCurrentFile(context, false, &working, name, true, true);
    if (!saved)
    {
        if (m_FileName != previousName)
            SetFileName(previousName);
        return false;
    }
    if (context == kFileSaveUser)
        SetSessionDescription(name);
    if (!IsDirty() && fromPanel)
    {
        working.SetStationery(false);
        SetFileRef(working);
        OSUpdateUserFileNameDisplay();
    }
    ClearAutoShowZeroButton();
    if (addToRecentFiles)
    {
        if (GPreferences* preferences = FindAppPrefs())
            preferences->AppendRecentFileName(working.GetFilePath());
    }
    return true;
}

bool GDocument::DoSaveCurrentFile(EFileSaveContext context, bool asTemplate, GFileRef* fileRef, cppstring name,
                                  bool includeData, bool clearDirty)
{
    m_FileSaveContext = context;
    m_bStationery = asTemplate;
    GFileRef target;
    target.Assign(fileRef != nullptr ? fileRef : &m_FileRef);
    GMessenger::AppMessage(GMsg::kDocumentWillBeSaved, &target);

    if (target.GetFilePath().empty() && context == kFileSaveUser)
    {
        // The folder of the file went away (an unmounted server): the next Save asks for a file.
        GUtils::MessageBox(Text(L"IDSX_SAVE_FILE_UNMOUNTED_SERVER_ERROR"));
        ClearFileRef();
        OSUpdateUserFileNameDisplay();
        SetFileName(Text(L"IDSX_BLANK"));
        m_FileSaveContext = kFileSaveUser;
        return false;
    }

    bool saved = false;
    bool couldNotOpen = false;
    try
    {
        saved = WriteDocumentFile(&target, includeData, name, &couldNotOpen);
    }
    catch (const std::bad_alloc& exception)
    {
        ReportSaveFailure(context, GUtils::OSGetExceptionErrorString(exception));
    }
    catch (const std::bad_exception& exception)
    {
        ReportSaveFailure(context, GUtils::OSGetExceptionErrorString(exception));
    }
    catch (const std::exception& exception)
    {
        ReportSaveFailure(context, GTextUtils::ConvertUTF8StringToUTF16WideString(exception.what()));
    }
    m_pFileSaveProgressMonitor = nullptr;
    m_FileSaveContext = kFileSaveUser;
    GMessenger::DispatchMessage(kMBLBrainType, GMsg::kDocumentWasSaved, nullptr);

    if (saved)
    {
        // Only now that the new file is in place: until then the autosave is the only copy of
        // the unsaved work.
        if (context == kFileSaveUser)
            GMessenger::AppMessage(GMsg::kRetryDeleteAutoSaveFile, nullptr);
        if (clearDirty)
            SetDirty(false);
    }
    else if (couldNotOpen)
    {
        cppstring text = Text(L"IDSX_ERROR_FILE_COULD_NOT_BE_WRITTEN");
        GTextUtils::StringReplace(&text, Text(L"IDSX_ERROR_FILE_COULD_NOT_BE_WRITTEN_SUB"), target.GetFileName());
        ReportSaveFailure(context, text);
        // Another file is offered only for the user's own Save of the document's file; an
        // autosave must never put up a panel during a collection, and an export or a handheld
        // target belongs to its caller.
        if (context == kFileSaveUser && fileRef == nullptr)
            saved = SaveFileAs(kFileSaveUser, kFileTypeDocument, nullptr, cppstring(), true);
    }
    m_FileSaveContext = kFileSaveUser;
    return saved;
}

bool GDocument::WriteDocumentFile(GFileRef* target, bool includeData, cppstring name, bool* couldNotOpen)
{
    const unsigned long totalCells = TotalCells();
    const double useCompression = QLBResourceStrings::GetRealFromStringsFile(L"IDSX_FILE_USE_COMPRESSION", 1.0);
    bool compress = true;
    if (useCompression == 0.0)
        compress = false;
    else if (useCompression != 1.0)
        compress = static_cast<double>(totalCells) >=
                   QLBResourceStrings::GetRealFromStringsFile(L"IDSX_FILE_USE_COMPRESSION_THRESHHOLD", 25000.0);

    // The old file stays whole until the new one is completely on the disk.
    GFileReplacement replacement(target->GetFilePath());
    if (!replacement.Begin())
    {
        if (replacement.IsTargetReadOnly())
        {
            // Left as its mode asks; the user hears why, and may save under another name.
            cppstring text = Text(L"IDSX_ERROR_FILE_IS_READ_ONLY");
            GTextUtils::StringReplace(&text, Text(L"IDSX_ERROR_FILE_COULD_NOT_BE_WRITTEN_SUB"), target->GetFileName());
            ReportSaveFailure(m_FileSaveContext, text);
            return false;
        }
        *couldNotOpen = true;
        return false;
    }
    GFileRef file(replacement.GetTemporaryPath().c_str());
    file.SetEncodingType(kEncodingUTF8);
    if (!file.OSOpenFStream(std::ios_base::out | std::ios_base::trunc, compress, kFileTypeDocument))
    {
        *couldNotOpen = true;
        return false;
    }
    std::wostream* stream = file.GetFStream();
    bool written = false;
    {
        NumberLocaleForWrite numberLocale(this);
        // Numbers the stream formats itself use a full stop whatever the program's locale.
        stream->imbue(std::locale::classic());
        stream->precision(
            static_cast<std::streamsize>(QLBResourceStrings::GetRealFromStringsFile(L"IDSX_FILE_IO_PRECISION", 12.0)));

        std::unique_ptr<GProgressMonitor> monitor;
        if (includeData && static_cast<double>(totalCells) >= QLBResourceStrings::GetRealFromStringsFile(
                                                                  L"IDSX_NUM_POINTS_TO_DISPLAY_FILESAVE_MONITOR", 1000.0))
        {
            monitor = std::make_unique<GProgressMonitor>(false);
            if (name.empty())
                name = target->GetFileName();
            cppstring text = Text(L"IDSX_SAVING_FILE_PROGRESS");
            GTextUtils::StringReplace(&text, Text(L"IDSX_SAVING_FILE_PROGRESS_SUB"), name);
            monitor->SetMonitorMainText(text);
            monitor->ShowMonitor();
            monitor->SetMonitorMaxValue(static_cast<std::uint32_t>(
                totalCells > 0xFFFFFFFFul ? 0xFFFFFFFFul : totalCells));
        }
        m_pFileSaveProgressMonitor = monitor.get();
        struct MonitorRelease
        {
            GProgressMonitor** slot;
            ~MonitorRelease() { *slot = nullptr; }
        } release{&m_pFileSaveProgressMonitor};

        CellsLeftOut cells(!includeData);
        // The writer's indentation starts at the left, whatever an earlier writer left behind.
        GFileIO::nTab = 0;
        WriteToXMBLStream(stream);
        written = !stream->fail();
    }

    // The close writes what zlib still holds: its failure is a failed save like any other.
    written = file.OSCloseFStream() && written;
    if (written && WrittenObserver())
        WrittenObserver()(replacement.GetTemporaryPath());
    if (!written || !replacement.Commit())
    {
        ReportSaveFailure(m_FileSaveContext, Text(L"IDSX_FILE_WRITE_FAILURE"));
        return false;
    }
    return true;
}

void GDocument::ReportSaveFailure(EFileSaveContext context, const cppstring& text)
{
    // An autosave runs unattended, during a collection: it is traced, never put to the user.
    if (context == kFileSaveAutosave)
        GUtils::Trace(L"Autosave failed: " + text, __FILE__, __func__, __LINE__);
    else
        GUtils::MessageBox(text);
}
