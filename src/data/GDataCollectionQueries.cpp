#include "data/GDataCollectionQueries.h"

namespace
{
SDataCollectionQueries& Installed()
{
    static SDataCollectionQueries queries;
    return queries;
}
}  // namespace

SDataCollectionQueries GDataCollectionQueries::Install(const SDataCollectionQueries& queries)
{
    const SDataCollectionQueries previous = Installed();
    Installed() = queries;
    return previous;
}

SDataCollectionQueries GDataCollectionQueries::Get()
{
    return Installed();
}

bool GDataCollectionQueries::GetUserCollectMode(std::int32_t* mode)
{
    return Installed().userCollectMode && mode && Installed().userCollectMode(mode);
}

bool GDataCollectionQueries::IsSpectrometerColumn(StdIDT columnID)
{
    return Installed().isSpectrometerColumn && Installed().isSpectrometerColumn(columnID);
}

bool GDataCollectionQueries::GetSensorDisplayedUnits(StdIDT columnID, cppstring* units)
{
    return Installed().sensorDisplayedUnits && units && Installed().sensorDisplayedUnits(columnID, units);
}

bool GDataCollectionQueries::IsMotionDetectorColumn(StdIDT columnID)
{
    return Installed().isMotionDetectorColumn && Installed().isMotionDetectorColumn(columnID);
}

bool GDataCollectionQueries::IsPhotogateColumn(StdIDT columnID)
{
    return Installed().isPhotogateColumn && Installed().isPhotogateColumn(columnID);
}

bool GDataCollectionQueries::IsDisplaySpectrometerLiveReadouts()
{
    return !Installed().displaySpectrometerLiveReadouts || Installed().displaySpectrometerLiveReadouts();
}

bool GDataCollectionQueries::GetMotionDetectorLiveReadouts(bool* show)
{
    if (!Installed().motionDetectorLiveReadouts || !show)
        return false;
    *show = Installed().motionDetectorLiveReadouts();
    return true;
}

bool GDataCollectionQueries::SetMotionDetectorLiveReadouts(bool show)
{
    if (!Installed().setMotionDetectorLiveReadouts)
        return false;
    Installed().setMotionDetectorLiveReadouts(show);
    return true;
}

bool GDataCollectionQueries::GetColumnSensor(StdIDT columnID, SColumnSensor* sensor)
{
    return Installed().columnSensor && sensor && Installed().columnSensor(columnID, sensor);
}

bool GDataCollectionQueries::SwitchSensorUnits(StdIDT columnID, const cppstring& units)
{
    return Installed().switchSensorUnits && Installed().switchSensorUnits(columnID, units);
}

// ==== The collection settings ====

GCollectionRecord* GDataCollectionQueries::GetCollectionRecord()
{
    return Installed().collectionRecord ? Installed().collectionRecord() : nullptr;
}

GDataSet* GDataCollectionQueries::GetLatestDataSet()
{
    return Installed().latestDataSet ? Installed().latestDataSet() : nullptr;
}

bool GDataCollectionQueries::IsUserCollecting()
{
    return Installed().isUserCollecting && Installed().isUserCollecting();
}

bool GDataCollectionQueries::IsHaveOnlineNRTsensors()
{
    return Installed().isHaveOnlineNRTsensors && Installed().isHaveOnlineNRTsensors();
}

bool GDataCollectionQueries::GetExtendCollectionTime(double* length)
{
    if (!Installed().extendCollectionTime || !length)
        return false;
    *length = Installed().extendCollectionTime();
    return true;
}

std::uint64_t GDataCollectionQueries::GetNumSensors(const cppstring& idName, StdIDT sourceID)
{
    return Installed().numSensors ? Installed().numSensors(idName, sourceID) : 0;
}

bool GDataCollectionQueries::IsInterfaceEnhancedTiming()
{
    return Installed().interfaceEnhancedTiming && Installed().interfaceEnhancedTiming();
}

bool GDataCollectionQueries::SetEnhancedTimingForAllInterfaces(bool enhanced)
{
    if (!Installed().setEnhancedTimingForAllInterfaces)
        return false;
    Installed().setEnhancedTimingForAllInterfaces(enhanced);
    return true;
}

SAnalogOutSettings* GDataCollectionQueries::GetTempAnalogOut()
{
    return Installed().tempAnalogOut ? Installed().tempAnalogOut() : nullptr;
}
// (end of the collection settings)

// ---- New columns and data sets ----

std::uint64_t GDataCollectionQueries::GetNumInputSensors()
{
    return Installed().numInputSensors ? Installed().numInputSensors() : 0;
}

bool GDataCollectionQueries::IsNewDataSetXY()
{
    return Installed().newDataSetXY && Installed().newDataSetXY();
}

// ---- Data objects read from documents ----

cppstring GDataCollectionQueries::GetSensorShortName(const cppstring& longName)
{
    cppstring shortName;
    if (!Installed().sensorShortName || !Installed().sensorShortName(longName, &shortName))
        return cppstring();
    return shortName;
}

// ---- Edited columns ----

bool GDataCollectionQueries::UpdateCollectionColumnHeader(StdIDT columnID, const cppstring& name,
                                                          const cppstring& shortName, const cppstring& units)
{
    return Installed().updateCollectionColumnHeader &&
           Installed().updateCollectionColumnHeader(columnID, name, shortName, units);
}

// ---- Calculated columns ----

StdIDVector GDataCollectionQueries::GetSensorColumnIDs()
{
    StdIDVector ids;
    if (!Installed().sensorColumnIDs || !Installed().sensorColumnIDs(&ids))
        ids.clear();
    return ids;
}

bool GDataCollectionQueries::IsWaitingForTrigger()
{
    return Installed().isWaitingForTrigger && Installed().isWaitingForTrigger();
}

void GDataCollectionQueries::AddEventMarkerToCurrentTime(std::uint32_t timeStamp)
{
    if (Installed().addEventMarkerToCurrentTime)
        Installed().addEventMarkerToCurrentTime(timeStamp);
}
