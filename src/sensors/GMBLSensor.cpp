#include "sensors/GMBLSensor.h"

GMBLSensor::GMBLSensor(GStdObject* parent, const cppstring& idName) : GStdObject(kSensorType, parent), m_idName(idName)
{
}
