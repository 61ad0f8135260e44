#include "units/GTimeUtils.h"

#include <atomic>

namespace
{
std::atomic<GTimeUtils::WallClock> s_wallClock{nullptr};
}

cppstring GTimeUtils::GetBuildDateTimeText()
{
    // __DATE__ is "Mmm dd yyyy" with the day padded by a blank; both are plain ASCII.
    const char* stamp = __DATE__ " " __TIME__;
    cppstring text;
    for (const char* p = stamp; *p; ++p)
        text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*p)));
    return text;
}

std::time_t GTimeUtils::GetWallClockTime()
{
    WallClock clock = s_wallClock.load();
    return clock ? clock() : std::time(nullptr);
}

void GTimeUtils::SetWallClock(WallClock clock) { s_wallClock.store(clock); }
