#pragma once

#include <cstdint>
#include <vector>

#include "units/SUnitConversion.h"

// One switch of a sensor column to other units, filled by the sensor that owns the column and
// handed to GColumn::SwitchUnits; the data of GMsg::kUnitsSwitched. Objects that hold values in
// the column's units (gauges, thermometers, the trigger level) move a range end that sat exactly
// on an old end to the matching new end.
struct SColumnChangeUnits
{
    std::uint64_t column = 0;  // the column's ID
    // One range in the old units (from the sensor's calibration) and the same range in the new.
    double oldMin = 0.0;
    double oldMax = 0.0;
    double newMin = 0.0;
    double newMax = 0.0;
    // Decimal places for the new units; negative for automatic.
    std::int32_t precision = 0;
    SUnitConversion conversion;
    // The values of the conversion equation's parameters.
    std::vector<double> parameters;

    // A value in the old units in the new ones: the conversion's equation at the value; NaN when
    // it gives nothing (no tree, a value outside the equation's domain, no evaluator).
    double Change(double value) const;
};
