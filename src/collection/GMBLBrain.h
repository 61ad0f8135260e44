#pragma once

#include <vector>

#include "data/GCollectionRecord.h"
#include "data/GDataCollectionQueries.h"
#include "data/SAnalogOutSettings.h"
#include "data/SSensorMatchInfo.h"
#include "objects/GStdObject.h"
#include "text/cppstring.h"

class GDataSet;
class GMBLSensor;

// The data-collection controller, a singleton object (its ID is its kind). So far what the
// preferences and the data objects ask of it: while it lives, it answers the data objects'
// questions about the sensors that fill their columns.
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
    // Whether the program may quit: while a collection runs, the user is asked first.
    virtual bool IsOKToQuit();
    // Stops all collection activity.
    virtual void StopEverything();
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

    // The controller's block in the document: the collection settings' tags come first.
    void WriteToXMBLStream(std::wostream* stream) override;
    // Every tag is offered to the collection settings first.
    bool ProcessTag(GFileIO* io, ETagType tag) override;
    void StartRead() override;
    // GMsg::kReadFromFile reads the controller's block from the reader given as data (nothing
    // without one).
    long Message(GMsg::EMessage message, void* data) override;

private:
    SDataCollectionQueries m_replacedQueries;  // put back when the controller goes
    GCollectionRecord m_collectionRecord;
    SAnalogOutSettings m_tempAnalogOut;
    bool m_bUserCollecting = false;
    bool m_bCompletedFileRead = true;
    bool m_bCompletedNewFileRead = true;
};

class GDataSet;
class GMBLSensor;

// The data-collection controller, or null; with assertPresence its absence is an assertion.
GMBLBrain* GetRIRBrain(bool assertPresence);
