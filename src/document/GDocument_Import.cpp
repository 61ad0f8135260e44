// Importing the data sets and calculated columns of another document file into the open one.

#include <exception>
#include <ios>
#include <istream>
#include <memory>
#include <new>
#include <string>

#include "collection/GSourceServer.h"
#include "core/GUtils.h"
#include "data/EUserCollectMode.h"
#include "data/GColumn.h"
#include "data/GDataApplicationServices.h"
#include "data/GDataCollectionQueries.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "gx/GStWaitCursor.h"
#include "gx/GXColor.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "prefs/GPreferences.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
using GResourceText::Text;

// Documents saved with their cells in a binary companion read about eight times their size.
std::uint64_t ProgressSize(const GFileRef& file)
{
    const long bytes = file.OSGetFileSize();
    const std::uint64_t size = bytes > 0 ? static_cast<std::uint64_t>(bytes) : 0;
    const cppstring name = file.GetFileName();
    const std::size_t dot = name.rfind(L'.');
    return dot != cppstring::npos && name.substr(dot) == L".cmbl" ? size * 8 : size;
}

// In a handheld document the event column carries its own name; the import gives it the name of
// the latest run's first column and keeps its own as the short name. Only the first column that
// qualifies changes: under selected events the one named as the handheld names it, under events
// with entry simply the first.
void NameHandheldEventColumn(GDataSet* dataSet)
{
    std::int32_t mode = -1;
    if (!GDataCollectionQueries::GetUserCollectMode(&mode))
        return;
    const GDataSet* latest = GDataCollectionQueries::GetLatestDataSet();
    const auto* primary =
        latest ? dynamic_cast<const GColumn*>(GStdObject::GetStdObjectPtr(latest->GetPrimaryColumnID())) : nullptr;
    if (primary == nullptr)
        return;
    const cppstring eventName = Text(L"IDSX_NEXBENCH_EVENT_BASE_COLUMN_NAME");
    for (GStdObject* child : dataSet->GetChildPtrList())
    {
        auto* column = dynamic_cast<GColumn*>(child);
        if (column == nullptr)
            continue;
        if ((mode == kUserCollectModeSelectedEvents && column->GetName() == eventName) ||
            mode == kUserCollectModeEventsWithEntry)
        {
            column->SetShortName(column->GetName());
            column->SetName(primary->GetName(), true);
            return;
        }
    }
}

// The rest of the line after the marker, as the column ID it names; 0 when it names none.
StdIDT BaseColumnIDAfter(const std::wstring& line, std::size_t markerEnd)
{
    const long id = GTextUtils::CPPStringToLong(line.substr(markerEnd));
    return id > 0 ? static_cast<StdIDT>(id) : 0;
}

// What one import adds, gathered while the file is read.
struct SImportRun
{
    GDataWorld* world = nullptr;
    GSourceServer* server = nullptr;
    std::wistream* stream = nullptr;
    std::uint64_t progressSize = 0;
    cppstring fileName;
    EFileType fileType = kFileTypeDocument;
    bool keepColors = true;
    SFileImportInfo* result = nullptr;
    StdIDVector columnIDs;
};

void ImportDataSet(SImportRun* run)
{
    GFileIO reader(run->stream, run->progressSize, run->fileName);
    auto dataSet = std::make_unique<GDataSet>(run->world);
    dataSet->ReadFromFile(&reader);
    if (run->fileType == kFileTypeNexbenchDocument)
        NameHandheldEventColumn(dataSet.get());
    dataSet->SetLatest(false);
    // Spectra and histograms belong to the graphs of the other document: they are not taken.
    if (dataSet->IsFFT() || dataSet->IsHistogram())
        return;

    GDataSet* added = run->world->AddNewDataSet(dataSet.release());
    for (GStdObject* child : added->GetChildPtrList())
    {
        auto* column = dynamic_cast<GColumn*>(child);
        if (column == nullptr)
            continue;
        run->columnIDs.push_back(column->GetID());
        if (run->keepColors)
            continue;
        if (column->IsTimeColumn())
            column->SetColor(GXColor::GetStandardColor(kColorBlack));
        else
            added->ChooseColumnColor(column);
    }
    run->result->dataSetIDs.push_back(added->GetID());
}

void ImportCalcColumnSource(SImportRun* run)
{
    GFileIO reader(run->stream, run->progressSize, run->fileName);
    run->server->ReadCalcColumnSource(&reader);
}

// Reads the file line by line; each marker hands the stream to the reader of its element, which
// reads up to its own end tag, and scanning goes on after it.
void ScanFile(SImportRun* run)
{
    const cppstring markers[] = {GFileIO::MakeWellFormedStartTag(kTagDataSet),
                                 GFileIO::MakeWellFormedStartTag(kTagCalcColumnSource2),
                                 GFileIO::MakeWellFormedStartTag(kTagGraphPlotBaseColumnID)};
    std::wstring line;
    while (std::getline(*run->stream, line))
    {
        if (line.find(markers[0]) != std::wstring::npos)
            ImportDataSet(run);
        else if (line.find(markers[1]) != std::wstring::npos)
            ImportCalcColumnSource(run);
        else if (const std::size_t at = line.find(markers[2]); at != std::wstring::npos)
            run->result->baseColumnID = BaseColumnIDAfter(line, at + markers[2].size());
    }
}
}  // namespace

SFileImportInfo GDocument::OnFileImportGraphoniPro(EFileType fileType, GFileRef* file, bool /*unused*/,
                                                   bool recordUndo, bool keepColors)
{
    SFileImportInfo result;

    GMessenger::AppMessage(GMsg::kStopReplayAndPlayback, nullptr);
    GMessenger::DispatchMessage(static_cast<StdIDT>(kMBLBrainType), GMsg::kStopAutoIDFileTimer, nullptr);
    if (GDataCollectionQueries::IsUserCollecting())
    {
        if (!GUtils::YesNo(Text(L"IDSX_STOP_COLLECTION_FILENEW")))
            return result;
        GMessenger::DispatchMessage(static_cast<StdIDT>(kMBLBrainType), GMsg::kStopCollection, nullptr);
    }

    GFileRef chosen;
    if (file != nullptr)
        chosen.Assign(file);
    if (!chosen.OSIsFileExists())
    {
        cppstring startFolder = m_LastOpenFolder;
        if (startFolder.empty())
        {
            if (const GPreferences* preferences = GetAppPrefs())
                startFolder = preferences->GetDefaultOpenFolderRef().GetFilePath();
        }
        if (!GFileRef::OSUserSelectFile(startFolder, &chosen, cppstring(), fileType))
            return result;
        m_LastOpenFolder = chosen.GetFileFolder();
    }

    chosen.SetEncodingType(kEncodingUTF8);
    if (!chosen.OSOpenFStream(std::ios_base::in, false, fileType))
        return result;
    // Recorded before anything is read, so undoing it removes all the import adds.
    if (recordUndo)
        GDataApplicationServices::RecordComboUndo(Text(L"IDSX_FILEIMPORTGRAPHONIPRO"), true, false);
    std::wiostream* stream = chosen.GetFStream();
    if (stream == nullptr)
        return result;

    SImportRun run;
    run.world = dynamic_cast<GDataWorld*>(GetStdObjectPtr(kDataWorldType));
    run.server = GetSourceServer();
    if (!GSTD_ASSERT(run.world != nullptr && run.server != nullptr))
        return result;
    run.stream = stream;
    run.progressSize = ProgressSize(chosen);
    run.fileName = chosen.GetFileName();
    run.fileType = fileType;
    run.keepColors = keepColors;
    run.result = &result;

    GStWaitCursor waitCursor;
    StartDuplicateIDTracking();
    SetResetShowLiveReadoutFlags(true);
    try
    {
        ScanFile(&run);
    }
    catch (const std::bad_alloc&)
    {
        // A damaged or hostile file must not end the program: what was read so far stays.
        GUtils::MessageBox(Text(L"IDSX_FILE_TOO_DAMAGED_TO_READ"));
    }
    catch (const std::exception&)
    {
        GUtils::MessageBox(GUtils::OSGetExceptionErrorString(std::bad_exception()));
    }
    chosen.OSCloseFStream();

    result.baseColumnID = ChangeOldIDToNew(result.baseColumnID);
    if (!run.columnIDs.empty())
        GMessenger::AppMessage(GMsg::kNewDataObjects, &run.columnIDs);
    EndDuplicateIDTracking();
    CleanupNexbenchDifferences(run.fileName);
    return result;
}
