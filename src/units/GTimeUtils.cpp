#include "units/GTimeUtils.h"

#include <atomic>
#include <cmath>

#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"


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
    WallClock clock = GHook<SWallClock>::Get().now;
    return clock ? clock() : std::time(nullptr);
}

double GTimeUtils::GetWallClockSeconds()
{
    if (WallClock clock = GHook<SWallClock>::Get().now)
        return static_cast<double>(clock());
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}


GTimeUtils::WallClock GTimeUtils::GetWallClock() { return GHook<SWallClock>::Get().now; }

std::int64_t GTimeUtils::OSTime() { return static_cast<std::int64_t>(GetWallClockTime()); }

cppstring GTimeUtils::SecondsToTimeCPPString(double seconds, ETimeFormatIndex, int places)
{
    return GTextUtils::RealToCPPString(seconds, places, true);
}

namespace
{
cppstring TwoDigits(std::uint64_t value)
{
    const cppstring digits = GTextUtils::LongToCPPString(static_cast<long>(value));
    return value < 10 ? cppstring(L"0" + digits) : digits;
}
}  // namespace

cppstring GTimeUtils::ConvertAbsoluteSecondsToTimeFormat(double seconds, bool abbreviations, bool milliseconds,
                                                         bool showSeconds, bool showMinutes)
{
    // A span is never negative; a negative or non-finite value (which has no meaningful text)
    // reads as 0 rather than as an enormous count of days.
    if (!std::isfinite(seconds) || seconds < 0.0)
        seconds = 0.0;
    // Truncated throughout: the milliseconds never carry into the seconds.
    const double clamped = std::fmin(seconds, 1.8e16);
    const std::uint64_t whole = static_cast<std::uint64_t>(clamped);
    const std::uint64_t S = whole % 60;
    const std::uint64_t M = (whole / 60) % 60;
    const std::uint64_t H = (whole / 3600) % 24;
    const std::uint64_t D = whole / 86400;
    const std::uint64_t F = static_cast<std::uint64_t>(clamped * 1000.0) % 1000;

    cppstring text;
    if (D > 0)
    {
        text += GTextUtils::LongToCPPString(static_cast<long>(D));
        if (abbreviations)
            text += QLBResourceStrings::StringValueForKey(L"IDSX_DAYS_ABBREVIATION");
        text += L":";
    }
    if (D > 0 || H > 0)
    {
        text += TwoDigits(H);
        if (abbreviations)
            text += QLBResourceStrings::StringValueForKey(L"IDSX_HOURS_ABBREVIATION");
        text += L":";
    }
    if (!showMinutes)
        return text;
    if (M > 0 || H > 0 || D > 0)
    {
        text += TwoDigits(M);
        if (abbreviations)
            text += QLBResourceStrings::StringValueForKey(L"IDSX_MINUTES_ABBREVIATION_SHORT");
        text += L":";
    }
    if (!showSeconds)
        return text;
    text += TwoDigits(S);
    if (milliseconds)
    {
        text += L".";
        if (F < 10)
            text += L"00";
        else if (F < 100)
            text += L"0";
        text += GTextUtils::LongToCPPString(static_cast<long>(F));
    }
    if (abbreviations)
        text += QLBResourceStrings::StringValueForKey(L"IDSX_SECONDS_ABBREVIATION");
    return text;
}
