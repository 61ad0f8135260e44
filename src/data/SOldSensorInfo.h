#pragma once

#include <cstdint>

#include "text/cppstring.h"

// The sensor that filled a column before it was taken off its channel; kept with the column so
// that a sensor plugged back in can go on filling it.
struct SOldSensorInfo
{
    cppstring idName;        // the sensor-map key
    cppstring subFamily;
    cppstring family;
    cppstring units;         // the units the sensor displayed
    std::uint64_t columnIndex = 0;  // the column's position in the sensor's list of columns
};
