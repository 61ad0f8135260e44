#pragma once

#include <cstdint>

// How sensors are set up: automatically, or only by hand (the resource setting
// IDSX_MANUAL_SENSOR_CONFIG 1 selects the manual mode at start-up).
enum EApplicationMode : std::int32_t
{
    kApplicationModeNormal = 0,
    kApplicationModeManualSensorConfig = 1,
};
