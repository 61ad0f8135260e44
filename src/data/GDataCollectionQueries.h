#pragma once

#include <cstdint>
#include <functional>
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
    std::function<bool(std::int32_t* mode)> userCollectMode;
    // Whether an online sensor fills the column and is a spectrometer.
    std::function<bool(StdIDT columnID)> isSpectrometerColumn;
    // The units an online, calibrated sensor that fills the column displays; false when there is
    // no such sensor.
    std::function<bool(StdIDT columnID, cppstring* units)> sensorDisplayedUnits;
    // The kind of sensor the controller finds for the column (it asserts that it exists).
    std::function<bool(StdIDT columnID)> isMotionDetectorColumn;
    std::function<bool(StdIDT columnID)> isPhotogateColumn;
    // Whether spectrometer columns show live readouts in the current collection mode.
    std::function<bool()> displaySpectrometerLiveReadouts;
    // The sensor of an online source that fills the column: its description (with source and
    // channel), its source's ID and the units it may be shown in; false when there is none.
    std::function<bool(StdIDT columnID, SColumnSensor* sensor)> columnSensor;
    // Switches that sensor's displayed units, which renames and rescales its columns, graphs and
    // meters; false when there is no such sensor.
    std::function<bool(StdIDT columnID, const cppstring& units)> switchSensorUnits;

    // ==== The collection settings ====
    // The controller's collection settings, which the document stores.
    std::function<GCollectionRecord*()> collectionRecord;
    // The data set the current or last collection fills, or null.
    std::function<GDataSet*()> latestDataSet;
    // A collection is running.
    std::function<bool()> isUserCollecting;
    // An online sensor needs non-real-time collection at the settings' delta t.
    std::function<bool()> isHaveOnlineNRTsensors;
    // The length Extend Collection proposes, in the settings' time unit.
    std::function<double()> extendCollectionTime;
    // Connected sensors of that identifier name on that source (0: every source).
    std::function<std::uint64_t(const cppstring& idName, StdIDT sourceID)> numSensors;
    // Whether an interface source uses enhanced timing, and switching it on every one of them.
    std::function<bool()> interfaceEnhancedTiming;
    std::function<void(bool enhanced)> setEnhancedTimingForAllInterfaces;
    // The analog output's settings as a document being read states them.
    std::function<SAnalogOutSettings*()> tempAnalogOut;
    // (end of the collection settings)

    // ---- New columns and data sets ----
    // The number of input sensors on all sources.
    std::function<std::uint64_t()> numInputSensors;

    // ---- Data objects read from documents ----
    // The short name the sensor catalogue gives the sensor of that long name; false when it has
    // none. The sensor map installs it.
    std::function<bool(const cppstring& longName, cppstring* shortName)> sensorShortName;

    // ---- Edited columns ----
    // When the column is one of the collection settings' entry columns or its row-index column,
    // copies the names and units into that column's header there; false otherwise.
    std::function<bool(StdIDT columnID, const cppstring& name, const cppstring& shortName, const cppstring& units)>
        updateCollectionColumnHeader;

    // ---- Calculated columns ----
    // The column of every connected sensor, on all sources, in the controller's order (0 for a
    // sensor that fills none); false when there is no controller.
    std::function<bool(StdIDVector* columnIDs)> sensorColumnIDs;

    // ---- Keys on the page ----
    // Whether a started collection waits for its trigger; false without an answer.
    std::function<bool()> isWaitingForTrigger;
    // During a collection: an event marker at the key's time stamp in the latest data set.
    std::function<void(std::uint32_t timeStamp)> addEventMarkerToCurrentTime;
};

// What the data objects ask of the preferences, which the application installs as
// GHook<SDataCollectionPreferences> while it lives.
struct SDataCollectionPreferences
{
    // The one preference that every motion-detector column's live readout follows; the setter
    // stores it and writes the preferences.
    std::function<bool()> motionDetectorLiveReadouts;
    std::function<void(bool show)> setMotionDetectorLiveReadouts;
    // Whether New Data Set makes an empty default data set rather than copying the structure of
    // the first listed one.
    std::function<bool()> newDataSetXY;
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
