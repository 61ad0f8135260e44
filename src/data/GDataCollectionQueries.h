#pragma once

#include <cstdint>
#include <vector>

#include "objects/GStdObject.h"
#include "text/GHook.h"
#include "text/cppstring.h"

class GCollectionRecord;
class GDataSet;
struct SAnalogOutSettings;

// What the column options show of the sensor that fills a column.
struct SColumnSensor
{
    cppstring description;
    StdIDT sourceID = 0;
    std::vector<cppstring> unitConversions;
};

// What the data objects ask of the data-collection controller, which lives above them and
// installs the answers, as GHook<SDataCollectionQueries>, while it lives. Without it there is no
// controller: no collection mode and no sensors.
struct SDataCollectionQueries
{
    // The collection mode the user chose; false when there is no controller.
    bool (*userCollectMode)(std::int32_t* mode) = nullptr;
    // Whether an online sensor fills the column and is a spectrometer.
    bool (*isSpectrometerColumn)(StdIDT columnID) = nullptr;
    // The units an online, calibrated sensor that fills the column displays; false when there is
    // no such sensor.
    bool (*sensorDisplayedUnits)(StdIDT columnID, cppstring* units) = nullptr;
    // The kind of sensor the controller finds for the column (it asserts that it exists).
    bool (*isMotionDetectorColumn)(StdIDT columnID) = nullptr;
    bool (*isPhotogateColumn)(StdIDT columnID) = nullptr;
    // Whether spectrometer columns show live readouts in the current collection mode.
    bool (*displaySpectrometerLiveReadouts)() = nullptr;
    // The sensor of an online source that fills the column: its description (with source and
    // channel), its source's ID and the units it may be shown in; false when there is none.
    bool (*columnSensor)(StdIDT columnID, SColumnSensor* sensor) = nullptr;
    // Switches that sensor's displayed units, which renames and rescales its columns, graphs and
    // meters; false when there is no such sensor.
    bool (*switchSensorUnits)(StdIDT columnID, const cppstring& units) = nullptr;

    // ==== The collection settings ====
    // The controller's collection settings, which the document stores.
    GCollectionRecord* (*collectionRecord)() = nullptr;
    // The data set the current or last collection fills, or null.
    GDataSet* (*latestDataSet)() = nullptr;
    // A collection is running.
    bool (*isUserCollecting)() = nullptr;
    // An online sensor needs non-real-time collection at the settings' delta t.
    bool (*isHaveOnlineNRTsensors)() = nullptr;
    // The length Extend Collection proposes, in the settings' time unit.
    double (*extendCollectionTime)() = nullptr;
    // Connected sensors of that identifier name on that source (0: every source).
    std::uint64_t (*numSensors)(const cppstring& idName, StdIDT sourceID) = nullptr;
    // Whether an interface source uses enhanced timing, and switching it on every one of them.
    bool (*interfaceEnhancedTiming)() = nullptr;
    void (*setEnhancedTimingForAllInterfaces)(bool enhanced) = nullptr;
    // The analog output's settings as a document being read states them.
    SAnalogOutSettings* (*tempAnalogOut)() = nullptr;
    // (end of the collection settings)

    // ---- New columns and data sets ----
    // The number of input sensors on all sources.
    std::uint64_t (*numInputSensors)() = nullptr;

    // ---- Data objects read from documents ----
    // The short name the sensor catalogue gives the sensor of that long name; false when it has
    // none. The sensor map installs it.
    bool (*sensorShortName)(const cppstring& longName, cppstring* shortName) = nullptr;

    // ---- Edited columns ----
    // When the column is one of the collection settings' entry columns or its row-index column,
    // copies the names and units into that column's header there; false otherwise.
    bool (*updateCollectionColumnHeader)(StdIDT columnID, const cppstring& name, const cppstring& shortName,
                                         const cppstring& units) = nullptr;

    // ---- Calculated columns ----
    // The column of every connected sensor, on all sources, in the controller's order (0 for a
    // sensor that fills none); false when there is no controller.
    bool (*sensorColumnIDs)(StdIDVector* columnIDs) = nullptr;

    // ---- Keys on the page ----
    // Whether a started collection waits for its trigger; false without an answer.
    bool (*isWaitingForTrigger)() = nullptr;
    // During a collection: an event marker at the key's time stamp in the latest data set.
    void (*addEventMarkerToCurrentTime)(std::uint32_t timeStamp) = nullptr;
};

// What the data objects ask of the preferences, which the application installs as
// GHook<SDataCollectionPreferences> while it lives.
struct SDataCollectionPreferences
{
    // The one preference that every motion-detector column's live readout follows; the setter
    // stores it and writes the preferences.
    bool (*motionDetectorLiveReadouts)() = nullptr;
    void (*setMotionDetectorLiveReadouts)(bool show) = nullptr;
    // Whether New Data Set makes an empty default data set rather than copying the structure of
    // the first listed one.
    bool (*newDataSetXY)() = nullptr;
};

// The callers' side of both bundles, with their fallbacks.
class GDataCollectionQueries
{
public:
    GDataCollectionQueries() = delete;

    static bool GetUserCollectMode(std::int32_t* mode);
    static bool IsSpectrometerColumn(StdIDT columnID);
    static bool GetSensorDisplayedUnits(StdIDT columnID, cppstring* units);
    static bool IsMotionDetectorColumn(StdIDT columnID);
    static bool IsPhotogateColumn(StdIDT columnID);
    // True without a controller: no column is then a spectrometer column.
    static bool IsDisplaySpectrometerLiveReadouts();
    // False, without an answer, when no preferences are installed.
    static bool GetMotionDetectorLiveReadouts(bool* show);
    // False when no preferences are installed (nothing is stored then).
    static bool SetMotionDetectorLiveReadouts(bool show);
    static bool GetColumnSensor(StdIDT columnID, SColumnSensor* sensor);
    static bool SwitchSensorUnits(StdIDT columnID, const cppstring& units);

    // ==== The collection settings ====
    // Null without a controller.
    static GCollectionRecord* GetCollectionRecord();
    static GDataSet* GetLatestDataSet();
    static bool IsUserCollecting();
    static bool IsHaveOnlineNRTsensors();
    // False, without an answer, when no controller proposes one.
    static bool GetExtendCollectionTime(double* length);
    static std::uint64_t GetNumSensors(const cppstring& idName, StdIDT sourceID);
    static bool IsInterfaceEnhancedTiming();
    // False when there is nobody to tell.
    static bool SetEnhancedTimingForAllInterfaces(bool enhanced);
    // Null without a controller.
    static SAnalogOutSettings* GetTempAnalogOut();
    // (end of the collection settings)

    // ---- New columns and data sets ----
    // 0 without a controller.
    static std::uint64_t GetNumInputSensors();
    // Off (the preference's default) without preferences.
    static bool IsNewDataSetXY();

    // ---- Data objects read from documents ----
    // Empty when the catalogue is not installed or has no sensor of that name.
    static cppstring GetSensorShortName(const cppstring& longName);

    // ---- Edited columns ----
    // False without a controller.
    static bool UpdateCollectionColumnHeader(StdIDT columnID, const cppstring& name, const cppstring& shortName,
                                             const cppstring& units);

    // ---- Calculated columns ----
    // Empty without a controller.
    static StdIDVector GetSensorColumnIDs();

    // ---- Keys on the page ----
    static bool IsWaitingForTrigger();
    // Nothing without an answer.
    static void AddEventMarkerToCurrentTime(std::uint32_t timeStamp);
};
