#pragma once

#include "text/cppstring.h"

// Sensor-map identifier names that code below the sensors looks for too (a GPS column takes its
// geographic role from its sensor's name). The sensors' own names are in sensors/GMBLCommon.h.
namespace GMBLCommon
{
inline const cppstring k_sGPSGarminLatitudeIDName = L"GPS_LAT";
inline const cppstring k_sGPSGarminLongitudeIDName = L"GPS_LONG";
inline const cppstring k_sGPSGarminAltitudeIDName = L"GPS_ALT";
inline const cppstring k_sGPSGroundSpeedIDName = L"GPS_SPEED";
inline const cppstring k_sGPSGroundDirectionIDName = L"GPS_DIRECTION";
// Counted into the collection settings that documents store.
inline const cppstring k_sDropCounterIDName = L"VDC";
}  // namespace GMBLCommon
