#pragma once

#include <cstdint>
#include <ctime>

#include "text/cppstring.h"

// Clock readings and the standard texts of dates and times. Static members only.
class GTimeUtils
{
public:
    GTimeUtils() = delete;

    // Milliseconds of the monotonic event clock, kept to 32 bits: only differences mean anything.
    static std::uint32_t OSGetTimeStamp();
    // The current local time as "HH:mm" (24-hour).
    static cppstring OSGetCurrentStdTimeText();
    // The current local date in the locale's short form, a blank, and the time as "HH:mm".
    static cppstring OSGetCurrentStdDateTimeText();
    // When the program was built, as the compiler gives it: "Mmm dd yyyy hh:mm:ss".
    static cppstring GetBuildDateTimeText();

    // The wall clock (seconds since the epoch) that the date and time texts read. Tests pin it
    // with SetWallClock so texts made from it are repeatable; null returns to the system clock.
    using WallClock = std::time_t (*)();
    static std::time_t GetWallClockTime();
    static void SetWallClock(WallClock clock);
};
