#pragma once

#include "text/cppstring.h"

// One of the unit conversions a sensor offers: readings in the "from" units (its calibration's)
// shown in the "to" units.
struct SUnitConversion
{
    cppstring fromUnits;
    cppstring toUnits;
};
