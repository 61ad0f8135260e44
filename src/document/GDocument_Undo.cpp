#include <algorithm>
#include <cstdint>
#include <exception>
#include <istream>
#include <limits>
#include <new>
#include <ostream>
#include <string>

#include "collection/GMBLBrain.h"
#include "collection/GSourceServer.h"
#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataWorld.h"
#include "document/GDocument.h"
#include "document/cellMatrix.h"
#include "fileio/GFileIO.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GUIObject.h"
#include "sensors/GMBLSensor.h"
#include "text/GTextUtils.h"

namespace
{
// Objects that write themselves ask for the kind of save in progress: it names the snapshot only
// while the snapshot is written, whichever way the writing ends.
class FileSaveContextScope
{
public:
    FileSaveContextScope(GDocument* document, EFileSaveContext context)
        : m_document(document), m_previous(document->GetFileSaveContext())
    {
        m_document->SetFileSaveContext(context);
    }
    ~FileSaveContextScope() { m_document->SetFileSaveContext(m_previous); }
    FileSaveContextScope(const FileSaveContextScope&) = delete;
    FileSaveContextScope& operator=(const FileSaveContextScope&) = delete;

private:
    GDocument* m_document;
    EFileSaveContext m_previous;
};

// Reals that objects stream into a snapshot read back to the same double, whatever precision the
// stream had; the stream gets its own setting back afterwards.
class ExactRealsScope
{
public:
    explicit ExactRealsScope(std::wostream* stream)
        : m_stream(stream), m_precision(stream->precision(std::numeric_limits<double>::max_digits10))
    {
    }
    ~ExactRealsScope() { m_stream->precision(m_precision); }
    ExactRealsScope(const ExactRealsScope&) = delete;
    ExactRealsScope& operator=(const ExactRealsScope&) = delete;

private:
    std::wostream* m_stream;
    std::streamsize m_precision;
};

// Columns leave their cells out of the text while it is written; they go to the matrix instead.
class CellsLeftOutScope
{
public:
    explicit CellsLeftOutScope(GDataWorld* world) : m_world(world) { m_world->Message(GMsg::kWillWriteDocument, nullptr); }
    ~CellsLeftOutScope() { m_world->Message(GMsg::kDidWriteDocument, nullptr); }
    CellsLeftOutScope(const CellsLeftOutScope&) = delete;
    CellsLeftOutScope& operator=(const CellsLeftOutScope&) = delete;

private:
    GDataWorld* m_world;
};

// Nothing records undo steps while a snapshot is read back, also when the reading throws.
class RestoringUndoScope
{
public:
    explicit RestoringUndoScope(GDocument* document) : m_document(document) { m_document->SetRestoringUndo(true); }
    ~RestoringUndoScope() { m_document->SetRestoringUndo(false); }
    RestoringUndoScope(const RestoringUndoScope&) = delete;
    RestoringUndoScope& operator=(const RestoringUndoScope&) = delete;

private:
    GDocument* m_document;
};

GDataWorld* TheDataWorld() { return dynamic_cast<GDataWorld*>(GStdObject::GetStdObjectPtr(kDataWorldType)); }

// The sensors whose displayed unit a snapshot keeps, in the controller's order.
std::vector<GMBLSensor*> SnapshotSensors()
{
    const GMBLBrain* controller = GetRIRBrain(false);
    return controller ? controller->GetSensorPtrVector(cppstring(), nullptr) : std::vector<GMBLSensor*>();
}
}  // namespace

void GDocument::CreateUndo(std::wostream* stream, cellMatrix* cells, bool includeData, bool /*closeEdits*/)
{
    if (!GSTD_ASSERT(stream != nullptr))
        return;
    const FileSaveContextScope context(this, kFileSaveUndo);
    const ExactRealsScope exactReals(stream);

    // An open edit goes into the snapshot as typed: the page objects that allow it end their
    // edits first, keeping them.
    for (GStdObject* page : GetChildPtrList())
    {
        if (page == nullptr || page->GetType() != kPageType)
            continue;
        for (GStdObject* child : page->GetChildPtrList())
        {
            if (auto* object = dynamic_cast<GUIObject*>(child); object && object->IsDeactivateEditDuringUndo())
                object->Deactivate(true);
        }
    }

    // Every page writes its block and answers 0, so the walk reaches them all.
    MessageToAllChildren(GMsg::kWriteToStream, stream, true);

    if (includeData)
    {
        GDataWorld* world = TheDataWorld();
        if (GSTD_ASSERT(world != nullptr && cells != nullptr))
        {
            {
                const CellsLeftOutScope cellsLeftOut(world);
                world->Message(GMsg::kWriteToStream, stream);
            }
            cells->columns.clear();
            const StdIDVector columnIDs = world->GetAllColumnIDs();
            cells->columns.reserve(columnIDs.size());
            for (const StdIDT columnID : columnIDs)
            {
                const GColumn* column = world->GetColumn(columnID);
                GSTD_ASSERT(column != nullptr);
                // An entry per column, even for one that failed to resolve, keeps the positions.
                cells->columns.push_back(column ? column->GetCellStore() : GColumnCells());
            }
        }
    }

    if (GSourceServer* server = GetSourceServer())
        server->WriteNonRIRToXMBLStream(stream);

    WriteMathConstants(stream);

    for (const GMBLSensor* sensor : SnapshotSensors())
    {
        // -1 (the calibration's units) goes out as its unsigned form and reads back the same.
        const cppstring content = std::to_wstring(sensor->GetID()) + L" " +
                                  std::to_wstring(static_cast<std::uint64_t>(sensor->GetDisplayedUnitIndex()));
        GFileIO::WriteLeafTag(stream, kTagUndoUnitConversion, content);
    }
}

void GDocument::RestoreUndo(std::wistream* stream, const cellMatrix* cells, bool includeData, bool rebindSensorColumns)
{
    if (stream == nullptr)
        return;
    const RestoringUndoScope restoring(this);

    DestroyAllChildren();

    GDataWorld* world = TheDataWorld();
    GStdObject* controller = GStdObject::GetStdObjectPtr(kMBLBrainType);
    if (includeData)
    {
        if (controller)
            controller->Message(GMsg::kSaveSensorColumnIDs, nullptr);
        if (GSTD_ASSERT(world != nullptr))
            world->DestroyDataWorld();
    }

    GMessenger::AppMessage(GMsg::kStopReplay, nullptr);
    if (GSourceServer* server = GetSourceServer())
        server->DeleteAllNonRIRSources();
    GMessenger::AppMessage(GMsg::kClearDataBrowser, nullptr);
    // Nothing queued for the old objects may reach the rebuilt ones.
    GMessenger::ClearPendingMessages();

    SetDelayedActivateTableID(0, kNoRow, 0);
    GStdObject::StartDuplicateIDTracking();
    m_MathConstants.clear();
    // A constant half read by an earlier reading must not leak into this one.
    ResetMathConstantReader();

    try
    {
        GFileIO io(stream, 0, cppstring());
        ReadFromFile(&io);
    }
    catch (const std::bad_alloc& exception)
    {
        // What was read stays; the document still gets its page below and the user hears why.
        GUtils::MessageBox(GUtils::OSGetExceptionErrorString(exception));
    }
    catch (const std::exception& exception)
    {
        GUtils::MessageBox(GTextUtils::ConvertUTF8StringToUTF16WideString(exception.what()));
    }

    GSTD_ASSERT(GetNumPages() > 0);
    GStdObject::EndDuplicateIDTracking();
    // A document always has a page to show, even after a snapshot that held none.
    if (GetNumPages() == 0)
        CreateDummyFirstPage();

    // No table takes its cell edit back after a restore: the request is dropped.
    SetDelayedActivateTableID(0, kNoRow, 0);

    if (includeData && GSTD_ASSERT(world != nullptr && cells != nullptr))
    {
        const StdIDVector columnIDs = world->GetAllColumnIDs();
        GSTD_ASSERT(columnIDs.size() == cells->columns.size());
        const std::size_t count = std::min(columnIDs.size(), cells->columns.size());
        for (std::size_t index = 0; index < count; ++index)
        {
            if (GColumn* column = world->GetColumn(columnIDs[index]))
                column->SetCellStore(cells->columns[index]);
        }
        if (rebindSensorColumns && controller)
            controller->Message(GMsg::kRestoreSensorColumnIDs, nullptr);
    }

    GMessenger::AppMessage(GMsg::kUndoRestored, nullptr);
}
