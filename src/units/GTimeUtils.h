#pragma once

#include <cstdint>
#include <ctime>
#include <vector>

#include "units/SColumnHeader.h"
#include "text/GHook.h"
#include "text/cppstring.h"
#include "units/ETimeUnit.h"

// How SecondsToTimeCPPString is asked to write seconds; every value writes them the same way.
enum ETimeFormatIndex : std::int32_t
{
    kTimeFormatSeconds = 0
};

inline constexpr double kMillisecondsPerSecond = 1000.0;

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
    // by installing GHook<SWallClock> so texts made from it are repeatable; null is the system clock.
    using WallClock = std::time_t (*)();
    static std::time_t GetWallClockTime();
    // The same clock with the fraction of the second (a pinned clock gives whole seconds).
    static double GetWallClockSeconds();
    // The pinned clock, or null for the system clock.
    static WallClock GetWallClock();

    // ---- System clock and elapsed-time texts ----
    // Calendar seconds now (the wall clock above, whole seconds since 1970-01-01 UTC).
    static std::int64_t OSTime();
    // Seconds of the monotonic event clock (since the system started), with fraction.
    static double OSGetSystemClockTime();
    // The local time of the seconds pointed to (of 0 when null). The record belongs to the calling
    // thread and is overwritten by that thread's next call: copy it at once.
    static const std::tm* OSLocalTime(const std::int64_t* seconds);
    // Local broken-down time back to calendar seconds; out-of-range fields are normalised and the
    // record is updated.
    static std::int64_t OSMkTime(std::tm* localTime);
    // The zone now: daylight saving in force, the standard-time offset in seconds west of
    // Greenwich, and the standard and daylight abbreviations (the same twice without DST).
    static void OSTimeInfo(bool& daylight, std::int64_t& offsetWest, cppstring& standardName,
                           cppstring& daylightName);
    // As OSTimeInfo, with the zone's identifier ("Europe/Paris") instead of the abbreviations.
    static void OSGetTimeZoneInfo(bool& daylight, std::int64_t& offsetWest, cppstring& zoneName);
    // The seconds with the given number of decimal places; the format index is not consulted.
    static cppstring SecondsToTimeCPPString(double seconds, ETimeFormatIndex format, int places);
    // A span of seconds as [D:][HH:][MM:]SS[.mmm], truncated, never rounded; see the .cpp.
    static cppstring ConvertAbsoluteSecondsToTimeFormat(double seconds, bool abbreviations, bool milliseconds,
                                                        bool showSeconds, bool showMinutes);

    // ---- Time-of-day texts ----
    // Fills a time-of-day template with the local date and time of seconds + reference.
    static cppstring ConvertToTimeOfDayFormat(std::int64_t seconds, const cppstring& format, std::int64_t reference,
                                              bool withDate);
    // How a time-of-day text read.
    enum ETimeOfDayParse : std::int32_t
    {
        kTimeOfDayParsed = 0,
        kTimeOfDayNotATime,   // a field is no number of at most two digits, or no month name
        kTimeOfDayYearNotRead // a two-digit year from 36 to 69 (IDSX_TIME_OF_DAY_INVALID_YEAR)
    };
    // Reads a text laid out by a template; the decimal seconds of the parsed local time minus the
    // reference. Fields the text does not supply keep the reference's values; numbers up to 99
    // that overshoot their field carry over as the C library's mktime carries them (hour 24 is
    // the next day's 00). A text that does not read gives an empty result and says why in
    // *result; telling the user is the caller's part. The reference must not be negative.
    static cppstring ParseTimeOfDayText(const cppstring& text, const cppstring& format, std::int64_t reference,
                                        ETimeOfDayParse* result = nullptr);

    // ---- Time units ----
    // Names are looked up afresh at each call. A unit outside the four gives an empty name,
    // and the conversions hand its value back unchanged.
    static cppstring GetStringFromTimeUnit(ETimeUnit unit, bool abbreviated, bool plural);
    // The time in the unit (general number style), a blank, and the unit's name.
    static cppstring GetStringForTimeInUnitsFromSeconds(double seconds, ETimeUnit unit, bool abbreviated,
                                                        bool plural);
    // The names of the units from smallestUnit up to hours, smallest first.
    static std::vector<cppstring> GetTimeUnitStrings(bool abbreviated, bool plural, ETimeUnit smallestUnit);
    // The unit whose abbreviation equals the text exactly; seconds when none does. The flag has
    // no effect.
    static ETimeUnit GetTimeUnitFromString(const cppstring& text, bool unusedFlag);
    static SColumnHeader GetTimeColumnHeader(ETimeUnit unit);
    // NaN and infinities come back unchanged.
    static double ConvertTimeToSeconds(double value, ETimeUnit unit);
    static double ConvertSecondsToTime(double seconds, ETimeUnit unit);
    // A rate per second as a rate per unit (samples per minute from samples per second).
    static double ConvertRateInSecondsToTime(double ratePerSecond, ETimeUnit unit);

    // ---- Build and handheld dates ----
    // A build text "Mmm dd yyyy hh:mm:ss", or a handheld stamp holding "svn" and "yyyymmdd",
    // split into its parts; false (with a trace) when they do not make a valid date and time.
    static bool ConvertBuildDateTime(const cppstring& text, int& year, int& month, int& day, int& hour,
                                     int& minute, int& second);
    // -1, 0 or 1 as the first text names an earlier, the same or a later moment than the second;
    // -1 when either is not valid.
    static int CompareBuildDateTimes(const cppstring& first, const cppstring& second);
    // A handheld stamp as a localized date; other texts unchanged; an invalid stamp gives "".
    static cppstring CleanUpNMBLDate(const cppstring& text);
};

// The hook of the wall clock above (null: the system's).
struct SWallClock
{
    GTimeUtils::WallClock now = nullptr;
};
