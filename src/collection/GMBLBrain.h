#pragma once

#include <vector>

#include "data/GCollectionRecord.h"
#include "data/GDataCollectionQueries.h"
#include "data/SAnalogOutSettings.h"
#include "data/SSensorMatchInfo.h"
#include "objects/GStdObject.h"
#include "text/cppstring.h"

class GColumn;
class GDataSet;
class GMBLSensor;
class GMBLSource;
class GUIGraph2D;
class GPage;
class GPortRef;

// The data-collection controller, a singleton object (its ID is its kind). So far what the
// preferences and the data objects ask of it: while it lives, it answers the data objects'
// questions about the sensors that fill their columns; and its roster of sources.
class GMBLBrain : public GStdObject
{
public:
    explicit GMBLBrain(GStdObject* parent);
    ~GMBLBrain() override;

    // Every online source as "<kind name>;<port location>;", in source order: the ports to open
    // again at the next start.
    cppstring GetAllRIRPortsToAutoOpen() const;

    // The sensors whose identifier name is idName (every sensor when it is empty), on the given
    // source or, with null, on every source; in source and then plug order.
    std::vector<GMBLSensor*> GetSensorPtrVector(const cppstring& idName, const GStdObject* source) const;

    // The data set the current or last collection fills, or null.
    GDataSet* GetLatestDataSetPtr() const;

    // ---- The sources (interfaces): the source server's device sources, in its order ----

    // The IDs of the sources of that kind (0: every kind); empty without a source server.
    StdIDVector GetRIRSourceIDs(EStdObjectType type) const;
    // Those of them that have no port.
    StdIDVector GetOfflineRIRSourceIDs(EStdObjectType type) const;
    // The source with that object ID, in the roster or not; null when the ID names none (an
    // assertion failure with assertPresence).
    GMBLSource* GetSourceByID(StdIDT id, bool assertPresence) const;
    // The source whose port has the port's type and location, or null.
    GMBLSource* GetSourceByPortRef(const GPortRef& port) const;
    // Whether any source is updating its device's firmware.
    bool IsUpdatingFirmware() const;
    // A new source of that kind without a port, its built-in sensor on channel 1; the document
    // is marked changed. Answers its ID, 0 when none could be made.
    StdIDT AddOfflineSource(EStdObjectType type);
    // Removes every source with its sensors, as when the user disconnects them all; nothing while
    // a collection runs.
    void UserRemoveAllInterfaces();
    // Whether a source that connects is set up with its sensors on its own, and whether opening a
    // document connects the interfaces it names.
    bool IsOKToAutoSetupOnConnect() const { return m_bOKToAutoSetupOnConnect; }
    void SetOKToAutoSetupOnConnect(bool ok) { m_bOKToAutoSetupOnConnect = ok; }
    bool IsOKToConnectOnFileOpen() const { return m_bOKToConnectOnFileOpen; }
    void SetOKToConnectOnFileOpen(bool ok) { m_bOKToConnectOnFileOpen = ok; }

    // The sensor whose data column is the column, or null.
    GMBLSensor* GetSensorPtrByDataObjectID(StdIDT columnID) const;

    // The sensor as the search for its old columns sees it (GColumn::MatchOldSensorColumn); its
    // identity is also the record an old column keeps once the sensor is taken off (with the
    // column's place among the sensor's columns filled in then).
    static SSensorMatchInfo DescribeSensorForMatching(const GMBLSensor& sensor);

    // ---- The collection settings ----
    // The document's settings; the data-collection dialog edits a copy and assigns it back.
    GCollectionRecord* GetCollectionRecord() { return &m_collectionRecord; }
    // The defaults, for a new document.
    void CreateDefaultCollectionRecord() { m_collectionRecord = GCollectionRecord(); }
    // The analog output's settings as a document being read states them.
    SAnalogOutSettings* GetTempAnalogOutPtr() { return &m_tempAnalogOut; }
    // A collection is running.
    bool IsUserCollecting() const { return m_bUserCollecting; }
    // A started collection waits for its trigger (a key on the page may give it).
    bool IsWaitingForTrigger() const { return m_bWaitingForTrigger; }
    void SetWaitingForTrigger(bool waiting) { m_bWaitingForTrigger = waiting; }
    // Whether the program may quit: while a collection runs, the user is asked first.
    virtual bool IsOKToQuit();
    // Stops all collection activity.
    virtual void StopEverything();
    // ---- Quit, New and system sleep ----
    // Stops live readouts and collection, then the worker threads of the source with that ID
    // (0: of every source).
    virtual void StopWorkerThreads(StdIDT sourceID);
    // Passes the application preferences on to every online source.
    virtual void SetAppPrefs();
    // Before the system sleeps: notes a collection that the sleep interrupts, stops the worker
    // threads and closes the sources. After waking: the sources come back and an interrupted
    // collection is reported.
    virtual void HandleSleepDemand();
    virtual void HandleWakeup();
    bool IsCollectionInterruptedBySleep() const { return m_bCollectionInterruptedBySleep; }
    // Whether reading a document with its sensor set-up, and setting up a new document, are done.
    bool IsCompletedFileRead() const { return m_bCompletedFileRead; }
    void SetCompletedFileRead(bool completed) { m_bCompletedFileRead = completed; }
    bool IsCompletedNewFileRead() const { return m_bCompletedNewFileRead; }
    void SetCompletedNewFileRead(bool completed) { m_bCompletedNewFileRead = completed; }
    // The connected sensors of that identifier name (every sensor when it is empty) on the
    // source with that ID, or on every source with 0.
    std::uint64_t GetNumSensors(const cppstring& idName, StdIDT sourceID) const;
    // The length Extend Collection proposes, in the settings' time unit, to 3 significant
    // figures: half as long again as now. The settings keep their own length.
    double GetExtendCollectionTime() const;

    // ---- Graphs for sensor columns ----
    // The graph of the list that suits the (x, y) pair: the first one whose traces the pair fits,
    // else the last one without traces, else null. Traces fit when the x column's name with units
    // is the graph's base column's and every trace column has y's units; a graph with a right y
    // axis fits y there when its right-axis traces all have y's units and either the names
    // matched or it has no left-axis traces (*rightAxis is then set). With a sensor, a trace of a
    // connected sensor of another family makes a graph unfit. The graph chosen joins its points
    // by lines without point protectors.
    GUIGraph2D* CheckGraphSuitability(const StdIDVector& graphIDs, StdIDT xColumnID, const GMBLSensor* sensor,
                                      const GColumn* yColumn, bool* rightAxis) const;
    // Keeps the thermometers of the page Y-linked to graphs that plot their columns: a thermometer
    // leaves every Y-linked graph that no longer plots its column, and one linked to no graph that
    // does links itself to such a graph of its page (none on a null page).
    void VerifyYLinks(GPage* page) const;

    // The controller's block in the document: the collection settings' tags come first.
    void WriteToXMBLStream(std::wostream* stream) override;
    // Every tag is offered to the collection settings first.
    bool ProcessTag(GFileIO* io, ETagType tag) override;
    void StartRead() override;
    // GMsg::kIsCollecting writes whether a collection runs where data points; GMsg::kStopCollection
    // stops it. GMsg::kReadFromFile reads the controller's block from the reader given as data (nothing
    // without one). GMsg::kSaveSensorColumnIDs keeps the column of every sensor before an undo
    // restore empties the data world; GMsg::kRestoreSensorColumnIDs gives the sensors those
    // columns back once they are read again.
    long Message(GMsg::EMessage message, void* data) override;

private:
    bool m_bOKToAutoSetupOnConnect = true;
    bool m_bOKToConnectOnFileOpen = true;
    GCollectionRecord m_collectionRecord;
    SAnalogOutSettings m_tempAnalogOut;
    bool m_bUserCollecting = false;
    bool m_bWaitingForTrigger = false;
    bool m_bCollectionInterruptedBySleep = false;
    // The sensors' columns kept across an undo restore, in sensor order.
    std::vector<StdIDT> m_vSensorColumnIDs;
    bool m_bCompletedFileRead = true;
    bool m_bCompletedNewFileRead = true;
    // The controller's answers to the data objects, installed while it lives; last, so they go
    // before the settings they point into.
    GHook<SDataCollectionQueries>::Token m_queries;
};

class GDataSet;
class GMBLSensor;

// The data-collection controller, or null; with assertPresence its absence is an assertion.
GMBLBrain* GetRIRBrain(bool assertPresence);
