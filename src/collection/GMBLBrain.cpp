#include "collection/GMBLBrain.h"

#include "core/GUtils.h"
#include "data/GDataSet.h"
#include "sensors/GMBLSensor.h"

namespace
{
// Sensors hang below their sources, which hang below the controller.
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
    // The answers of others (the preferences') stay as they are.
    SDataCollectionQueries queries = GDataCollectionQueries::Get();
    queries.isMotionDetectorColumn = [](StdIDT columnID) {
        const GMBLSensor* sensor = SensorOfColumn(columnID);
        return sensor && sensor->IsMotionDetector();
    };
    queries.isPhotogateColumn = [](StdIDT columnID) {
        const GMBLSensor* sensor = SensorOfColumn(columnID);
        return sensor && sensor->IsPhotogate();
    };
    m_replacedQueries = GDataCollectionQueries::Install(queries);
}

GMBLBrain::~GMBLBrain()
{
    SDataCollectionQueries queries = GDataCollectionQueries::Get();
    queries.isMotionDetectorColumn = m_replacedQueries.isMotionDetectorColumn;
    queries.isPhotogateColumn = m_replacedQueries.isPhotogateColumn;
    GDataCollectionQueries::Install(queries);
}

cppstring GMBLBrain::GetAllRIRPortsToAutoOpen() const
{
    // No source goes online before the sources join the controller, so there is nothing to list.
    return cppstring();
}

std::vector<GMBLSensor*> GMBLBrain::GetSensorPtrVector(const cppstring& idName, const GStdObject* source) const
{
    std::vector<GMBLSensor*> sensors;
    CollectSensors(source ? source : this, idName, sensors);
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

GMBLBrain* GetRIRBrain(bool assertPresence)
{
    GStdObject* object = GStdObject::GetStdObjectPtr(kMBLBrainType);
    GMBLBrain* brain = (object && object->GetType() == kMBLBrainType) ? static_cast<GMBLBrain*>(object) : nullptr;
    if (assertPresence)
        GSTD_ASSERT(brain != nullptr);
    return brain;
}
