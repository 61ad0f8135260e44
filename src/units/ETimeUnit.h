#pragma once

#include <cstdint>

// The unit in which a collection, a time column or a time entry field measures time. The values
// are stored in documents and preferences and run in order of size, smallest first.
enum ETimeUnit : std::int32_t
{
    kTimeUnitMilliseconds = 0,
    kTimeUnitSeconds = 1,
    kTimeUnitMinutes = 2,
    kTimeUnitHours = 3,
};
