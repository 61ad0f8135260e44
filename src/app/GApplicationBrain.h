#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <new>
#include <vector>

#include "document/EAppType.h"
#include "app/SUndo.h"
#include "core/SStdIDPair.h"
#include "fileio/GFileRef.h"
#include "objects/GQLBTimer.h"
#include "objects/GMsgFwd.h"
#include "prefs/EApplicationMode.h"
#include "objects/GStdObject.h"
#include "text/GDeviceRect.h"
#include "text/GEdition.h"
#include "text/cppstring.h"

class GAccessibility;
class GDataBrowser;
class GDataWorld;
class GMainWindow;
class GMBLBrain;
class GPage;
class GraphoniAppController;
class GDeviceRect;
class GDocument;
class GFileIO;
class GPage;
class GPreferences;
class GReplayWindow;
class GSourceServer;
class GTemporaryObjects;

// The application object: owner of the core objects and router of application messages.
class GApplicationBrain : public GStdObject
{
public:
    // The application controller is the platform's delegate that made the brain (none in tests);
    // the platform layer asks it about dialogs, printing and the main window.
    explicit GApplicationBrain(GraphoniAppController* appController = nullptr);
    ~GApplicationBrain() override;

    // The router of application messages: about forty messages the brain handles itself, the
    // others go by name to one core object, the page on show, the controller or all core objects
    // (GetMessageRoute). Whatever the number, the data-sharing interface hears it last.
    long Message(GMsg::EMessage message, void* data) override;
    // A separator line, the brain's own description, then every core object's dump.
    void DebugTrace() override;

    // Offers the message to the data world, the document, the main window, the source server and
    // the temporary objects in turn until one answers non-zero; the controller and the
    // accessibility object hear it whatever the others answered.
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

    GMainWindow* GetMainWindow() const { return m_pMainWindow.get(); }
    // The data-collection controller; the flag is only for the global function's assertion.
    GMBLBrain* GetRIRBrain(bool assertPresence) const;
    // The document's page on show, or null without a document.
    GPage* GetCurrentPage() const;
    // Asserts that the brain and its data world exist.
    static GDataWorld* GetRequiredAccessToDataWorld();
    GraphoniAppController* GetAppController() const { return m_appController; }
    // Another copy of the program was already running when this one started: this copy then
    // leaves the shared temporary folder and the device library alone at its end.
    bool IsSecondInstance() const { return m_bSecondInstance; }
    void SetSecondInstance(bool second) { m_bSecondInstance = second; }
    // Empties the program's temporary folder (the autosave file and its dump with it).
    static void CleanUpTemporaryFolder();
    // The device library's trace threshold for the text of IDSX_HVIO_TRACE_SEVERITY; 0 when
    // the text names none (the library keeps its own).
    static int HVIOTraceThresholdForSeverity(const cppstring& severity);
    // The resource keys the sensor catalogue and the device code need in every language.
    static const std::vector<const wchar_t*>& RequiredResourceKeys();

    // ==== end construction ====

public:
    // ==== Message router ====

    // Where the router sends a message number that the brain does not handle itself.
    enum class EAppRoute
    {
        kSelf,            // handled by the brain
        kDocument,        // the document's answer (0 without a document)
        kPageOnShow,      // the page on show, when there is one; the answer is 0
        kDataWorld,       // the data world's answer
        kMainWindow,      // the main window's answer
        kReplay,          // the data world, the main window and the document, in this order; 0
        kController,      // the data-collection controller's answer, when it exists
        kAllObjects,      // MessageToAllObjects
    };
    // The route of a message, by its name alone; every message not listed goes to all objects.
    static EAppRoute GetMessageRoute(GMsg::EMessage message);

    // The utility windows, addressed by object ID. An ID that names no utility window is not
    // visible, has an all-zero position and is not moved.
    bool IsUtilityWindowVisible(StdIDT id) const;
    void SetUtilityWindowVisible(StdIDT id, bool show);
    GDeviceRect GetUtilityWindowPosition(StdIDT id) const;
    // A rectangle without width (equal left and right edges) leaves the window where it is.
    void SetUtilityWindowPosition(StdIDT id, const GDeviceRect& position);
    // The replay window and the data browser, or null.
    GReplayWindow* GetReplayWindow() const;
    GDataBrowser* GetDataBrowser() const;

    // ==== end message router ====

public:
    // ==== Platform layer ====

    bool OSInitialize() override;
    void OSUnitialize();
    // Whether live readouts and collection may redraw now: always on this platform.
    bool OSCanUpdateUI() const { return true; }
    // A modal dialog runs (the controller's count).
    bool OSIsInADialog() const;
    // Whether pages or chosen views are printing now (the application controller's flag): graphs
    // draw for paper then.
    static bool OS_XIsPrinting();
    bool OSIsMainWindowVisible() const;
    bool OSIsVideoCaptureSupported() const;
    // Asks the application to quit through its one gate.
    void OSDoQuit();
    void OSLiveReadoutsChanged() {}
    void OSPulseVideoTask();
    cppstring OSGetRootRegistryKey() const;
    void OSHandleBLEWake() {}
    // Places the main window at the stored frame (screen coordinates, y down); a frame whose
    // right edge lies beyond the visible area of its screen is narrowed to end there. An empty
    // frame leaves the window where it is; the zoomed flag is not used.
    void OSSetMainWindowPosition(const GDeviceRect* rect, bool zoomed);
    // The main window's frame and whether it is maximised; false, with nothing written,
    // without a main window.
    bool OSGetMainWindowPosition(GDeviceRect* rect, bool* zoomed) const;

    // ==== end platform layer ====

public:
    // ==== Quit, new document, sleep and wake ====

    // The last steps of quitting, once the user and the document agreed: active edits end,
    // every source is disconnected and the preferences are written.
    void DoQuit();
    // Requests to keep the computer awake, counted: each activity that needs it pairs one
    // PreventSleep with one RestoreSleep. The count never goes below 0; a non-zero
    // IDSX_QA_TEST_OVERRIDE_PREVENT_SLEEP turns both off.
    void PreventSleep();
    void RestoreSleep();
    bool IsSleepOK() const { return m_nPreventSleepCount == 0; }
    // The system is about to sleep, or woke up: the controller closes or reopens its sources.
    void HandleSleepDemand();
    void HandleWakeup();
    void SetAppSleeping(bool sleeping) { m_bAppSleeping = sleeping; }
    bool IsAppSleeping() const { return m_bAppSleeping; }
    // Closes the log file when it is open, else opens it; tells the user either way (nothing
    // when it could not be opened).
    void OnToggleLog();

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
    // Autosave runs while data are collected: the controller starts the timer with a collection
    // (when the preference allows) and stops it at the end, which queues one last autosave of a
    // document with unsaved changes.
    void StartAutoSaveTimerIfEnabled();
    void StopAutoSaveTimerAndSave();
    // Each tick of the autosave timer (GMsg::kAutoSaveTimer): queues an autosave
    // (GMsg::kAutoSave) once the interval of IDSX_AUTOSAVE_INTERVAL_MINUTES has passed since the
    // timer started or the last autosave, unless a file is being read or written.
    void CheckForTimeToAutoSave();
    // At start (GMsg::kCheckAutoSaveRecovery): an autosave file left by a run that did not end
    // normally is offered to the user, opened with its dump or not, then deleted. Waits while a
    // modal dialog shows.
    void HandleAutoSaveFileOnInit();
    const GQLBTimer& GetAutoSaveTimer() const { return m_autoSaveTimer; }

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

    // The main window, the source server, the holders of temporary objects and accessibility;
    // out of memory they all go again and the program ends.
    void NewCoreObjects();
    // Asserts that every required resource key has a text.
    void CheckRequiredResourceStrings();
    // Out of memory while the core objects or the document were made: the objects made so far
    // go (the preferences stay), the reserve is freed, the user is told and the program ends.
    [[noreturn]] void FailStartUpOutOfMemory(std::bad_alloc& failure, bool includingDocument);
    // Data sharing at launch, when its web package is present.
    void StartDataSharing();
    GraphoniAppController* m_appController = nullptr;
    std::unique_ptr<GMainWindow> m_pMainWindow;
    std::unique_ptr<GMBLBrain> m_pRIRBrain;
    bool m_bSecondInstance = false;

    // ==== end members of construction ====

private:
    // ==== Members of the message router ====

    // The messages routed to the brain itself; false for any other, and for those of them it has
    // no handler for (the first of each number is traced).
    bool HandleOwnMessage(GMsg::EMessage message, void* data, long* result);
    // A number forwarded by its route.
    long ForwardMessage(EAppRoute route, GMsg::EMessage message, void* data);
    // A query: stores the answer where data points; -1 and nothing stored without a place.
    static long AnswerQuery(void* data, void* answer);
    // Replays the latest run, or stops the replay that runs.
    void ReplayLatestRun();
    // Streamed data were dropped: a running collection stops and the user hears why.
    void WarnCorruptIncomingData();
    // The other analysis application's version-4 documents place their helpers once shown.
    void PlaceVM4Objects();

    // ==== end members of the message router ====

private:
    // ==== Members of the platform layer ====

    // ==== end members of the platform layer ====

private:
    // ==== Members of quit, new document, sleep and wake ====

    std::int32_t m_nPreventSleepCount = 0;
    bool m_bAppSleeping = false;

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
    // Every 60 s while running: GMsg::kAutoSaveTimer to the brain.
    GQLBTimer m_autoSaveTimer;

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
};

// The single application brain, or null before it is made and after it is destroyed.
GApplicationBrain* GetAppBrain();
// ==== Global access ====

// The data-collection controller is answered by GetRIRBrain (collection/GMBLBrain.h).
// The brain's page on show: with assertPresence, the brain and the page must exist.
GPage* GetCurrentPage(bool assertPresence);

// ==== end global access ====
// The application's preferences (prefs/GPreferences.h) are registered by the brain while it lives.
