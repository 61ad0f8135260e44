#pragma once

#include "objects/GSensorIDNames.h"
#include "text/cppstring.h"

// Identifier names shared between the sensor map and the code that looks for one kind of sensor.
namespace GMBLCommon
{
inline const cppstring k_sMotionDetectorIDName = L"MD";
inline const cppstring k_sUSBMotionDetectorIDName = L"USB_MD";
inline const cppstring k_sPhotogateIDName = L"PhotoGate";
}  // namespace GMBLCommon
