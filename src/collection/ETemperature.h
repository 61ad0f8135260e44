#pragma once

#include <cstdint>

// The temperature scale of the temperature setting, in the order of the temperature dialog's list.
enum ETemperature : std::int32_t
{
    kTemperatureCelsius = 0,
    kTemperatureFahrenheit = 1,
    kTemperatureKelvin = 2,
};
