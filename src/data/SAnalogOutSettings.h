#pragma once

#include <cstdint>

// The analog output's signal as the data-collection controller keeps it; older documents store
// it among the collection settings.
struct SAnalogOutSettings
{
    std::int32_t waveForm = 0;
    double frequency = 0.0;
    double amplitude = 0.0;
};
