#include "data/GDataCollectionQueries.h"

namespace
{
const SDataCollectionQueries& InstalledDataCollectionQueries()
{
    return GHook<SDataCollectionQueries>::Get();
}

const SDataCollectionPreferences& InstalledDataCollectionPreferences()
{
    return GHook<SDataCollectionPreferences>::Get();
}
}  // namespace

bool GDataCollectionQueries::GetUserCollectMode(std::int32_t* mode)
{
    return InstalledDataCollectionQueries().userCollectMode && mode && InstalledDataCollectionQueries().userCollectMode(mode);
}

bool GDataCollectionQueries::IsSpectrometerColumn(StdIDT columnID)
{
    return InstalledDataCollectionQueries().isSpectrometerColumn && InstalledDataCollectionQueries().isSpectrometerColumn(columnID);
}

bool GDataCollectionQueries::GetSensorDisplayedUnits(StdIDT columnID, cppstring* units)
{
    return InstalledDataCollectionQueries().sensorDisplayedUnits && units && InstalledDataCollectionQueries().sensorDisplayedUnits(columnID, units);
}

bool GDataCollectionQueries::IsMotionDetectorColumn(StdIDT columnID)
{
    return InstalledDataCollectionQueries().isMotionDetectorColumn && InstalledDataCollectionQueries().isMotionDetectorColumn(columnID);
}

bool GDataCollectionQueries::IsPhotogateColumn(StdIDT columnID)
{
    return InstalledDataCollectionQueries().isPhotogateColumn && InstalledDataCollectionQueries().isPhotogateColumn(columnID);
}

bool GDataCollectionQueries::IsDisplaySpectrometerLiveReadouts()
{
    return !InstalledDataCollectionQueries().displaySpectrometerLiveReadouts || InstalledDataCollectionQueries().displaySpectrometerLiveReadouts();
}

bool GDataCollectionQueries::GetMotionDetectorLiveReadouts(bool* show)
{
    if (!InstalledDataCollectionPreferences().motionDetectorLiveReadouts || !show)
        return false;
    *show = InstalledDataCollectionPreferences().motionDetectorLiveReadouts();
    return true;
}

bool GDataCollectionQueries::SetMotionDetectorLiveReadouts(bool show)
{
    if (!InstalledDataCollectionPreferences().setMotionDetectorLiveReadouts)
        return false;
    InstalledDataCollectionPreferences().setMotionDetectorLiveReadouts(show);
    return true;
}

bool GDataCollectionQueries::GetColumnSensor(StdIDT columnID, SColumnSensor* sensor)
{
    return InstalledDataCollectionQueries().columnSensor && sensor && InstalledDataCollectionQueries().columnSensor(columnID, sensor);
}

bool GDataCollectionQueries::SwitchSensorUnits(StdIDT columnID, const cppstring& units)
{
    return InstalledDataCollectionQueries().switchSensorUnits && InstalledDataCollectionQueries().switchSensorUnits(columnID, units);
}

// ==== The collection settings ====

GCollectionRecord* GDataCollectionQueries::GetCollectionRecord()
{
    return InstalledDataCollectionQueries().collectionRecord ? InstalledDataCollectionQueries().collectionRecord() : nullptr;
}

GDataSet* GDataCollectionQueries::GetLatestDataSet()
{
    return InstalledDataCollectionQueries().latestDataSet ? InstalledDataCollectionQueries().latestDataSet() : nullptr;
}

bool GDataCollectionQueries::IsUserCollecting()
{
    return InstalledDataCollectionQueries().isUserCollecting && InstalledDataCollectionQueries().isUserCollecting();
}

bool GDataCollectionQueries::IsHaveOnlineNRTsensors()
{
    return InstalledDataCollectionQueries().isHaveOnlineNRTsensors && InstalledDataCollectionQueries().isHaveOnlineNRTsensors();
}

bool GDataCollectionQueries::GetExtendCollectionTime(double* length)
{
    if (!InstalledDataCollectionQueries().extendCollectionTime || !length)
        return false;
    *length = InstalledDataCollectionQueries().extendCollectionTime();
    return true;
}

std::uint64_t GDataCollectionQueries::GetNumSensors(const cppstring& idName, StdIDT sourceID)
{
    return InstalledDataCollectionQueries().numSensors ? InstalledDataCollectionQueries().numSensors(idName, sourceID) : 0;
}

bool GDataCollectionQueries::IsInterfaceEnhancedTiming()
{
    return InstalledDataCollectionQueries().interfaceEnhancedTiming && InstalledDataCollectionQueries().interfaceEnhancedTiming();
}

bool GDataCollectionQueries::SetEnhancedTimingForAllInterfaces(bool enhanced)
{
    if (!InstalledDataCollectionQueries().setEnhancedTimingForAllInterfaces)
        return false;
    InstalledDataCollectionQueries().setEnhancedTimingForAllInterfaces(enhanced);
    return true;
}

SAnalogOutSettings* GDataCollectionQueries::GetTempAnalogOut()
{
    return InstalledDataCollectionQueries().tempAnalogOut ? InstalledDataCollectionQueries().tempAnalogOut() : nullptr;
}
// (end of the collection settings)

// ---- New columns and data sets ----

std::uint64_t GDataCollectionQueries::GetNumInputSensors()
{
    return InstalledDataCollectionQueries().numInputSensors ? InstalledDataCollectionQueries().numInputSensors() : 0;
}

bool GDataCollectionQueries::IsNewDataSetXY()
{
    return InstalledDataCollectionPreferences().newDataSetXY && InstalledDataCollectionPreferences().newDataSetXY();
}

// ---- Data objects read from documents ----

cppstring GDataCollectionQueries::GetSensorShortName(const cppstring& longName)
{
    cppstring shortName;
    if (!InstalledDataCollectionQueries().sensorShortName || !InstalledDataCollectionQueries().sensorShortName(longName, &shortName))
        return cppstring();
    return shortName;
}

// ---- Edited columns ----

bool GDataCollectionQueries::UpdateCollectionColumnHeader(StdIDT columnID, const cppstring& name,
                                                          const cppstring& shortName, const cppstring& units)
{
    return InstalledDataCollectionQueries().updateCollectionColumnHeader &&
           InstalledDataCollectionQueries().updateCollectionColumnHeader(columnID, name, shortName, units);
}

// ---- Calculated columns ----

StdIDVector GDataCollectionQueries::GetSensorColumnIDs()
{
    StdIDVector ids;
    if (!InstalledDataCollectionQueries().sensorColumnIDs || !InstalledDataCollectionQueries().sensorColumnIDs(&ids))
        ids.clear();
    return ids;
}

bool GDataCollectionQueries::IsWaitingForTrigger()
{
    return InstalledDataCollectionQueries().isWaitingForTrigger && InstalledDataCollectionQueries().isWaitingForTrigger();
}

void GDataCollectionQueries::AddEventMarkerToCurrentTime(std::uint32_t timeStamp)
{
    if (InstalledDataCollectionQueries().addEventMarkerToCurrentTime)
        InstalledDataCollectionQueries().addEventMarkerToCurrentTime(timeStamp);
}
