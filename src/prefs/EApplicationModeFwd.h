#pragma once

#include <cstdint>

// The application-mode enum without its names, for headers that only pass it along (prefs/EApplicationMode.h).
enum EApplicationMode : std::int32_t;
