#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "document/EAppType.h"
#include "app/SUndo.h"
#include "core/SStdIDPair.h"
#include "fileio/GFileRef.h"
#include "objects/GMsgFwd.h"
#include "prefs/EApplicationMode.h"
#include "objects/GStdObject.h"
#include "text/GEdition.h"
#include "text/cppstring.h"

class GAccessibility;
class GDataWorld;
class GDocument;
class GFileIO;
class GPage;
class GPreferences;
class GSourceServer;
class GTemporaryObjects;

// The application object: owner of the core objects and router of application messages.
class GApplicationBrain : public GStdObject
{
public:
    GApplicationBrain();
    ~GApplicationBrain() override;

    // GMsg::kDebugTrace traces the text given as data, or without data the dump of the whole
    // object tree; GMsg::kGetDecimalPointChar writes the preferences' decimal-point character
    // where data points. Anything else is offered to the core objects.
    long Message(GMsg::EMessage message, void* data) override;
    // A separator line, the brain's own description, then every core object's dump.
    void DebugTrace() override;

    // Offers the message to the core objects in turn until one answers non-zero.
    long MessageToAllObjects(GMsg::EMessage message, void* data);
    // The walks over tagged or untagged objects go through every core object's subtree; the
    // brain itself takes no part.
    long MessageToTaggedChildren(GMsg::EMessage message, void* data) override;
    long MessageToUnTaggedChildren(GMsg::EMessage message, void* data) override;

    GPreferences* GetPreferences() const { return m_pPreferences.get(); }
    GDataWorld* GetDataWorld() const { return m_pDataWorld.get(); }
    GTemporaryObjects* GetTemporaryObjects() const { return m_pTemporaryObjects.get(); }
    GSourceServer* GetSourceServer() const { return m_pSourceServer.get(); }
    // The application's document (the single object of kind 5), or null while there is none.
    GDocument* GetDocument() const;

    // The display name of this edition; usable before the brain exists.
    static cppstring GetApplicationName();
    // Which document types of the other analysis application the file filters offer.
    static bool SupportVM4InFilters() { return GEdition::kSupportVM4InFilters; }
    static bool SupportALLVM4TypesInOpenSaveFilters() { return GEdition::kSupportALLVM4TypesInOpenSaveFilters; }
    static bool SupportALLVM4TypesInImportFilters() { return GEdition::kSupportALLVM4TypesInImportFilters; }

    // The exit for fatal states: logs, lets the application controller clean up, ends the
    // process with status 1. Platform half.
    [[noreturn]] static void OSEmergencyExit();

    // ---- prefstore: what the preferences ask of the brain ----
    // The accessibility object (the singleton of its kind), or null while there is none.
    GAccessibility* GetAccessibility() const;
    EApplicationMode GetApplicationMode() const { return m_eApplicationMode; }
    void SetApplicationMode(EApplicationMode mode) { m_eApplicationMode = mode; }
    // Empties the undo and redo stacks.
    void ClearUndoAndRedo();
    // Makes the one document of the program, with its first page, clean.
    void NewDocument();
    // The Preferences command: runs the preferences dialog; after OK stores the settings, makes
    // the default open folder the current one and tells everyone (GMsg::kPreferencesChanged).
    void OnFileUserPreferences();

private:
    EApplicationMode m_eApplicationMode = kApplicationModeNormal;
    // ---- end prefstore ----

public:
    // ==== Construction, core objects and teardown ====

    // ==== end construction ====

public:
    // ==== Message router ====

    // ==== end message router ====

public:
    // ==== Platform layer ====

    // ==== end platform layer ====

public:
    // ==== Quit, new document, sleep and wake ====

    // ==== end quit ====

public:
    // ==== Graphing new and imported columns ====

    // After an import: the first two columns of each data set (null: the data world's last data
    // set) go onto a suitable Cartesian graph of the page on show, or a new one.
    void EnsureImportIsGraphed(const StdIDVector* dataSetIDs);
    // After retrieved data became data sets: each (x, y) pair goes to the graph of the document
    // that shows columns of the same names (or units) over the same x, else to a graph without a
    // base column, else, when allowed, to a new graph on the page on show. The graphs showing the
    // motion detector's column are x-linked, every graph that took data autoscales, and a
    // document without a table gets one.
    void EnsureColumnsAreGraphed(const std::vector<SStdIDPair>& pairs, bool allowNewGraphs);
    // The data sets a new calculated or manual column may go into.
    StdIDVector GetDataSetsForAddingColumn() const;
    // The two autoscale commands: normal (false) and from zero (true).
    void DoHandleAutoscale(bool from0);

    // ==== end graphing ====

public:
    // ==== Page footers ====

    // The footer line of a printed document page, from the footer preferences; empty when the
    // footer is off.
    cppstring GetFooterString(const GPage* page) const;
    // The footer of a printed sheet that has only a number: as above with the page on show's
    // title and the number given. With the footer off, the page-number text when
    // numberWhenFooterOff is set, else nothing.
    cppstring GetNumberedFooterString(std::uint64_t pageNumber, bool numberWhenFooterOff) const;

    // ==== end page footers ====

public:
    // ==== Reading documents ====

    // A document file is one Document block, which the document reads; the brain's own ID and
    // common tags are never taken from a file.
    bool ProcessTag(GFileIO* io, ETagType tag) override;

    // ==== Saving and autosave ====

    // The autosave file, in the program's own temporary folder, marked as a template so that
    // recovering it never overwrites it under its own name; refreshed on every call.
    GFileRef* GetAutoSaveFileRef();
    // Writes the document to the autosave file (replaced whole, never half written) and the
    // collected columns to its dump beside it; the document keeps its own file, name and
    // template mark and stays marked as changed.
    void DoAutoSaveToFile();
    // Deletes the autosave file and its dump; true when nothing was there or both went. A file
    // still open is tried again later (GMsg::kRetryDeleteAutoSaveFile) and answers false.
    bool DeleteAutoSaveFile();
    // The dump of the autosave file: its path with ".bin" appended.
    cppstring GetAutoSaveDumpPath() const { return m_autoSaveFileRef.GetFilePath() + L".bin"; }

    // ==== New and open ====

    // A New or Open is in progress: from the start of reading (or of New) to its end.
    bool IsDoingFileNewOrOpen() const { return m_bDoingFileNewOrOpen; }
    void SetDoingFileNewOrOpen(bool doing) { m_bDoingFileNewOrOpen = doing; }
    // The reserve of memory that lets the program recover from running out: any reserve held is
    // freed and a new one of kLowMemoryBufferSize bytes taken; freeing it again gives it up.
    static constexpr std::size_t kLowMemoryBufferSize = 10240;
    void AllocateLowMemoryBuffer();
    void FreeLowMemoryBuffer();
    bool HasLowMemoryBuffer() const { return m_pLowMemoryBuffer != nullptr; }
    // The application type a new document records as its writer.
    static EAppType GetAppType() { return kAppTypeThisEdition; }
    // The New command: settles a running collection, offers to save unsaved changes (Cancel, or
    // a save that did not complete, keeps the document), then opens the start-up file as the
    // template when the preferences say so, else makes an empty document.
    void OnFileNew();
    // The document just emptied becomes a new one: its default data set, this application as
    // its writer, new for the automatic set-up; then everyone hears of it.
    void SetUpNewFile();

    // ==== Undo and redo ====

    // Records a step under the name, taken just before a change: the document's snapshot, with
    // the data when includeData is set; closeEdits ends the in-place edits of the page on show
    // that ask for it while the snapshot is written. Nothing is recorded while a snapshot is
    // being restored. Otherwise the redo steps go, the document becomes dirty and everyone hears
    // GMsg::kUndoRecorded, also when the undo levels are 0 and no step is kept.
    void RecordComboUndo(const cppstring& name, bool includeData, bool closeEdits);
    // Undo (GMsg::kUndo) and Redo (GMsg::kRedo): the present state becomes a step of the other
    // stack and the document is rebuilt from the top step. Nothing happens on an empty stack.
    void DoAppUndo();
    void DoAppRedo();
    std::uint64_t GetNumPossibleUndos() const { return m_UndoStack.size(); }
    std::uint64_t GetNumPossibleRedos() const { return m_RedoStack.size(); }
    // The Undo and Redo menu texts: the template with the top step's name in place of the
    // marker (the blank text when the stack is empty).
    cppstring GetTopUndoString() const;
    cppstring GetTopRedoString() const;
    // Drops the most recent undo step, when there is one.
    void ClearTopUndo();
    void ClearRedos() { m_RedoStack.clear(); }
    // Every kept step counts as made on a document with unsaved changes: the document was just
    // saved, so going back to any of them leaves changes to save.
    void SetUndoRedoStackDirty();
    // Drops the oldest steps until the undo levels are kept.
    void TrimUndoStack();

private:
    // ==== Members of construction, core objects and teardown ====

    // ==== end members of construction ====

private:
    // ==== Members of the message router ====

    // ==== end members of the message router ====

private:
    // ==== Members of the platform layer ====

    // ==== end members of the platform layer ====

private:
    // ==== Members of quit, new document, sleep and wake ====

    // ==== end members of quit ====

private:
    // ==== Members of graphing new and imported columns ====

    // ==== end members of graphing ====

private:
    // ==== Members of reading documents ====

    // ==== Members of saving and autosave ====

    GFileRef m_autoSaveFileRef;
    // Seconds since 1970 of the last autosave; 0 none yet, 1 one is requested.
    std::int64_t m_nLastAutoSaveTime = 0;

    // ==== Members of new and open ====

    // Handles the messages of New and Open; false for any other message.
    bool RouteNewAndOpenMessage(GMsg::EMessage message, void* data, long* result);
    // What the document asks of the application while opening, put back when the brain goes.
    void InstallOpenServices();
    void RemoveOpenServices();
    bool m_bDoingFileNewOrOpen = false;
    std::unique_ptr<char[]> m_pLowMemoryBuffer;

    // ==== Members of undo and redo ====

    // A step of the document as it is now.
    SUndo MakeUndoStep(const cppstring& name, bool includeData, bool closeEdits) const;
    // Undo or redo: the present state goes onto the other stack, the top step of from is
    // restored and removed.
    void RestoreTopStep(std::deque<SUndo>* from, std::deque<SUndo>* to, bool toIsUndoStack);
    // Oldest at the front, the most recent at the back.
    std::deque<SUndo> m_UndoStack;
    std::deque<SUndo> m_RedoStack;

private:
    std::unique_ptr<GPreferences> m_pPreferences;
    std::unique_ptr<GDataWorld> m_pDataWorld;
    std::unique_ptr<GSourceServer> m_pSourceServer;
    // After the data world, so that the pages go before the data they show.
    std::unique_ptr<GDocument> m_pDocument;
    std::unique_ptr<GTemporaryObjects> m_pTemporaryObjects;
    std::unique_ptr<GAccessibility> m_pAccessibility;

    // The core objects that exist so far, in the order messages reach them.
    std::vector<GStdObject*> CoreObjects() const;
};

// The single application brain, or null before it is made and after it is destroyed.
GApplicationBrain* GetAppBrain();
// ==== Global access ====

// ==== end global access ====
// The application's preferences (prefs/GPreferences.h) are registered by the brain while it lives.
