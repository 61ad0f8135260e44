#include "sensors/GMBLSensor.h"

#include "sensors/GMBLCommon.h"

GMBLSensor::GMBLSensor(GStdObject* parent, const cppstring& idName) : GStdObject(kSensorType, parent), m_idName(idName)
{
}

bool GMBLSensor::IsMotionDetector() const
{
    return m_idName == GMBLCommon::k_sMotionDetectorIDName || m_idName == GMBLCommon::k_sUSBMotionDetectorIDName;
}

bool GMBLSensor::IsPhotogate() const
{
    return m_idName == GMBLCommon::k_sPhotogateIDName;
}

void GMBLSensor::SetConversions(const std::vector<SUnitConversion>& conversions)
{
    m_conversions = conversions;
    // A shorter list may no longer hold the conversion shown.
    SetDisplayedUnitIndex(m_nDisplayedUnitIndex);
}

void GMBLSensor::SetDisplayedUnitIndex(std::int64_t index)
{
    const bool names = index >= 0 && static_cast<std::uint64_t>(index) < m_conversions.size();
    m_nDisplayedUnitIndex = names ? index : -1;
}

cppstring GMBLSensor::GetDisplayedUnits() const
{
    if (m_nDisplayedUnitIndex >= 0)
        return m_conversions[static_cast<std::size_t>(m_nDisplayedUnitIndex)].toUnits;
    return m_calibrationUnits;
}
