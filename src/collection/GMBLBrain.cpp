#include "collection/GMBLBrain.h"

#include <cmath>
#include <ostream>

#include "collection/GMBLSource.h"
#include "core/GUtils.h"
#include "data/GDataSet.h"
#include "fileio/GFileIO.h"
#include "objects/GMsg.h"
#include "sensors/GMBLSensor.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

namespace
{
// Sensors hang below their sources (the source server holds them) or, while a document names
// no source for them, below the controller.
void CollectSensors(const GStdObject* object, const cppstring& idName, std::vector<GMBLSensor*>& sensors)
{
    for (GStdObject* child : object->GetChildPtrList())
    {
        if (!child)
            continue;
        if (child->GetType() == kSensorType)
        {
            auto* sensor = static_cast<GMBLSensor*>(child);
            if (idName.empty() || sensor->GetIDName() == idName)
                sensors.push_back(sensor);
        }
        else
            CollectSensors(child, idName, sensors);
    }
}
}  // namespace

namespace
{
GMBLSensor* SensorOfColumn(StdIDT columnID)
{
    GMBLBrain* brain = GetRIRBrain(true);
    return brain ? brain->GetSensorPtrByDataObjectID(columnID) : nullptr;
}
}  // namespace

GMBLBrain::GMBLBrain(GStdObject* parent) : GStdObject(kMBLBrainType, parent)
{
    SDataCollectionQueries queries;
    queries.isMotionDetectorColumn = [](StdIDT columnID) {
        const GMBLSensor* sensor = SensorOfColumn(columnID);
        return sensor && sensor->IsMotionDetector();
    };
    queries.isPhotogateColumn = [](StdIDT columnID) {
        const GMBLSensor* sensor = SensorOfColumn(columnID);
        return sensor && sensor->IsPhotogate();
    };
    queries.userCollectMode = [](std::int32_t* mode) {
        GMBLBrain* brain = GetRIRBrain(false);
        if (brain)
            *mode = static_cast<std::int32_t>(brain->GetCollectionRecord()->GetUserCollectMode());
        return brain != nullptr;
    };
    queries.collectionRecord = []() -> GCollectionRecord* {
        GMBLBrain* brain = GetRIRBrain(false);
        return brain ? brain->GetCollectionRecord() : nullptr;
    };
    queries.latestDataSet = []() -> GDataSet* {
        GMBLBrain* brain = GetRIRBrain(false);
        return brain ? brain->GetLatestDataSetPtr() : nullptr;
    };
    queries.isUserCollecting = []() {
        GMBLBrain* brain = GetRIRBrain(false);
        return brain && brain->IsUserCollecting();
    };
    queries.extendCollectionTime = []() {
        GMBLBrain* brain = GetRIRBrain(false);
        return brain ? brain->GetExtendCollectionTime() : 0.0;
    };
    queries.numSensors = [](const cppstring& idName, StdIDT sourceID) -> std::uint64_t {
        GMBLBrain* brain = GetRIRBrain(false);
        return brain ? brain->GetNumSensors(idName, sourceID) : 0;
    };
    queries.tempAnalogOut = []() -> SAnalogOutSettings* {
        GMBLBrain* brain = GetRIRBrain(false);
        return brain ? brain->GetTempAnalogOutPtr() : nullptr;
    };
    queries.sensorColumnIDs = [](StdIDVector* columnIDs) {
        GMBLBrain* brain = GetRIRBrain(false);
        if (brain == nullptr)
            return false;
        for (const GMBLSensor* sensor : brain->GetSensorPtrVector(cppstring(), nullptr))
            columnIDs->push_back(sensor->GetSensorColumnID());
        return true;
    };
    queries.isWaitingForTrigger = []() {
        GMBLBrain* brain = GetRIRBrain(false);
        return brain && brain->IsWaitingForTrigger();
    };
    m_queries = GHook<SDataCollectionQueries>::Install(queries);
}

GMBLBrain::~GMBLBrain() = default;

cppstring GMBLBrain::GetAllRIRPortsToAutoOpen() const
{
    // No source goes online before the sources join the controller, so there is nothing to list.
    return cppstring();
}

std::vector<GMBLSensor*> GMBLBrain::GetSensorPtrVector(const cppstring& idName, const GStdObject* source) const
{
    std::vector<GMBLSensor*> sensors;
    CollectSensors(source ? source : this, idName, sensors);
    if (source == nullptr)
    {
        // Then the sensors of the interfaces, which the source server holds.
        for (const StdIDT id : GetRIRSourceIDs(kNoObjectType))
        {
            if (const GStdObject* rosterSource = GetSourceByID(id, false))
                CollectSensors(rosterSource, idName, sensors);
        }
    }
    return sensors;
}

GDataSet* GMBLBrain::GetLatestDataSetPtr() const
{
    const GStdObject* world = GStdObject::GetStdObjectPtr(kDataWorldType);
    if (!world || world->GetType() != kDataWorldType)
        return nullptr;
    for (GStdObject* child : world->GetChildPtrList())
    {
        if (child && child->GetType() == kDataSetType && static_cast<GDataSet*>(child)->IsLatest())
            return static_cast<GDataSet*>(child);
    }
    return nullptr;
}

GMBLSensor* GMBLBrain::GetSensorPtrByDataObjectID(StdIDT columnID) const
{
    if (columnID == 0)
        return nullptr;
    for (GMBLSensor* sensor : GetSensorPtrVector(cppstring(), nullptr))
    {
        if (sensor->GetSensorColumnID() == columnID)
            return sensor;
    }
    return nullptr;
}

SSensorMatchInfo GMBLBrain::DescribeSensorForMatching(const GMBLSensor& sensor)
{
    SSensorMatchInfo description;
    description.identity.idName = sensor.GetIDName();
    description.identity.subFamily = sensor.GetSensorSubFamily();
    description.identity.family = sensor.GetSensorFamily();
    description.identity.units = sensor.GetDisplayedUnits();
    description.prettyUnits = sensor.GetPrettyUnits();
    description.conversions = sensor.GetConversions();
    return description;
}

std::uint64_t GMBLBrain::GetNumSensors(const cppstring& idName, StdIDT sourceID) const
{
    const GStdObject* source = nullptr;
    if (sourceID != 0)
    {
        source = GStdObject::GetStdObjectPtr(sourceID);
        // A source that is gone has no sensors; it must not mean every source.
        if (source == nullptr)
            return 0;
    }
    return GetSensorPtrVector(idName, source).size();
}

double GMBLBrain::GetExtendCollectionTime() const
{
    const double seconds = 1.5 * m_collectionRecord.GetMaxDuration();
    const double length = GTimeUtils::ConvertSecondsToTime(seconds, m_collectionRecord.GetTimeUnit());
    if (length == 0.0 || !GUtils::OSIsValidNumber(length))
        return length;
    // Three significant figures, as the command shows it.
    const double scale = std::pow(10.0, 2 - static_cast<int>(std::floor(std::log10(std::fabs(length)))));
    return std::round(length * scale) / scale;
}

// ---- The controller's block ----

void GMBLBrain::WriteToXMBLStream(std::wostream* stream)
{
    if (stream == nullptr || !IsWriteOn())
        return;
    GFileIO::WriteStartTag(stream, kTagRIRBrain, true);
    m_collectionRecord.WriteToXMBLStream(stream);
    GFileIO::WriteEndTag(stream, kTagRIRBrain, true);
}

void GMBLBrain::StartRead()
{
    // The settings' reader reads nested groups with itself, so the header count starts here.
    m_collectionRecord.StartColumnHeaderReading();
}

bool GMBLBrain::ProcessTag(GFileIO* io, ETagType tag)
{
    if (m_collectionRecord.ProcessTag(io, tag))
        return true;
    if (tag == kTagRIRCollection)
    {
        m_collectionRecord.ReadFromFile(io);
        return true;
    }
    // Not the common object tags: the controller's ID is fixed, whatever a document says.
    return GFileIOObject::ProcessTag(io, tag);
}

long GMBLBrain::Message(GMsg::EMessage message, void* data)
{
    if (message == GMsg::kReadFromFile)
    {
        if (data != nullptr)
            ReadFromFile(static_cast<GFileIO*>(data));
        return 0;
    }
    if (message == GMsg::kIsCollecting)
    {
        if (data != nullptr)
            *static_cast<bool*>(data) = IsUserCollecting();
        return 0;
    }
    if (message == GMsg::kStopCollection)
    {
        m_bUserCollecting = false;
        return 0;
    }
    if (message == GMsg::kSaveSensorColumnIDs)
    {
        m_vSensorColumnIDs.clear();
        for (const GMBLSensor* sensor : GetSensorPtrVector(cppstring(), nullptr))
            m_vSensorColumnIDs.push_back(sensor->GetSensorColumnID());
        return 0;
    }
    if (message == GMsg::kRestoreSensorColumnIDs)
    {
        // The sensors do not change during a restore; a differing count means they did.
        const std::vector<GMBLSensor*> sensors = GetSensorPtrVector(cppstring(), nullptr);
        GSTD_ASSERT(sensors.size() == m_vSensorColumnIDs.size());
        for (std::size_t index = 0; index < sensors.size() && index < m_vSensorColumnIDs.size(); ++index)
            sensors[index]->SetSensorColumnID(m_vSensorColumnIDs[index]);
        m_vSensorColumnIDs.clear();
        return 0;
    }
    return GStdObject::Message(message, data);
}

GMBLBrain* GetRIRBrain(bool assertPresence)
{
    GStdObject* object = GStdObject::GetStdObjectPtr(kMBLBrainType);
    GMBLBrain* brain = (object && object->GetType() == kMBLBrainType) ? static_cast<GMBLBrain*>(object) : nullptr;
    if (assertPresence)
        GSTD_ASSERT(brain != nullptr);
    return brain;
}

bool GMBLBrain::IsOKToQuit()
{
    if (!m_bUserCollecting)
        return true;
    return GUtils::OKCancel(QLBResourceStrings::StringValueForKey(L"IDSX_QUIT_WHILE_COLLECTING"));
}

void GMBLBrain::StopEverything() { m_bUserCollecting = false; }

// No source runs worker threads or live readouts: stopping them leaves the collection.
void GMBLBrain::StopWorkerThreads(StdIDT /*sourceID*/) { m_bUserCollecting = false; }

// No online source reads preferences.
void GMBLBrain::SetAppPrefs() {}

void GMBLBrain::HandleSleepDemand()
{
    m_bCollectionInterruptedBySleep = m_bUserCollecting;
    StopWorkerThreads(0);
    for (const StdIDT id : GetRIRSourceIDs(kNoObjectType))
        if (GMBLSource* source = GetSourceByID(id, false))
            source->Disconnect();
}

void GMBLBrain::HandleWakeup()
{
    // The sources come back as their devices are found again.
    m_bCollectionInterruptedBySleep = false;
}
