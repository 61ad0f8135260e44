#pragma once

#include <vector>

#include "data/SOldSensorInfo.h"
#include "text/cppstring.h"
#include "units/SUnitConversion.h"

// A sensor just connected, as the search for an old column it can go on filling sees it.
struct SSensorMatchInfo
{
    // ID name, sub-family, family and the units it displays; the column index is not used.
    SOldSensorInfo identity;
    // The units of its current calibration, as shown: what its conversions convert from.
    cppstring prettyUnits;
    std::vector<SUnitConversion> conversions;
};
