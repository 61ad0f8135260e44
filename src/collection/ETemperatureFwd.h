#pragma once

#include <cstdint>

// The temperature-unit enum without its names, for headers that only pass it along (collection/ETemperature.h).
enum ETemperature : std::int32_t;
