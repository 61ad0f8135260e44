#include "units/GTimeUtils.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include <unistd.h>

#include "text/GTextUtils.h"
#include "units/QLBDate.h"

namespace
{
cppstring FromUTF8(const std::string& text) { return GTextUtils::ConvertUTF8StringToUTF16WideString(text); }

// Local midnight of the given day of the current year (month 0 to 11).
std::tm LocalStartOfDay(int year, int month)
{
    std::tm parts{};
    parts.tm_year = year;
    parts.tm_mon = month;
    parts.tm_mday = 1;
    parts.tm_isdst = -1;
    std::time_t t = std::mktime(&parts);
    std::tm result{};
    ::localtime_r(&t, &result);
    return result;
}

// The zone's identifier as the system names it: TZ, else the link /etc/localtime points to,
// else /etc/timezone.
std::string ZoneIdentifier()
{
    if (const char* tz = std::getenv("TZ"); tz && tz[0])
        return tz[0] == ':' ? std::string(tz + 1) : std::string(tz);
    char target[512];
    const ssize_t length = ::readlink("/etc/localtime", target, sizeof target - 1);
    if (length > 0)
    {
        const std::string path(target, static_cast<std::size_t>(length));
        const std::string marker = "zoneinfo/";
        if (const std::size_t at = path.rfind(marker); at != std::string::npos)
            return path.substr(at + marker.size());
    }
    std::ifstream file("/etc/timezone");
    std::string name;
    std::getline(file, name);
    return name;
}

// Daylight flag now and the standard-time offset, positive west of Greenwich.
void DaylightAndOffset(bool& daylight, std::int64_t& offsetWest)
{
    ::tzset();
    const std::time_t now = GTimeUtils::GetWallClockTime();
    std::tm local{};
    ::localtime_r(&now, &local);
    daylight = local.tm_isdst > 0;
    offsetWest = (daylight ? 3600 : 0) - static_cast<std::int64_t>(local.tm_gmtoff);
}
}  // namespace

std::uint32_t GTimeUtils::OSGetTimeStamp()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const std::uint64_t ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
}

double GTimeUtils::OSGetSystemClockTime()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

const std::tm* GTimeUtils::OSLocalTime(const std::int64_t* seconds)
{
    // One record per thread: the log thread and the main thread convert times at the same moment.
    thread_local std::tm record{};
    const std::time_t t = seconds ? static_cast<std::time_t>(*seconds) : 0;
    if (!::localtime_r(&t, &record))
        record = std::tm{};
    return &record;
}

std::int64_t GTimeUtils::OSMkTime(std::tm* localTime)
{
    return static_cast<std::int64_t>(std::mktime(localTime));
}

cppstring GTimeUtils::OSGetCurrentStdDateTimeText()
{
    return QLBDate().OSLocaleGetDateStringWithFormat(QLBDateFormat(L"date_s time24_s"));
}

cppstring GTimeUtils::OSGetCurrentStdTimeText()
{
    return QLBDate().OSLocaleGetDateStringWithFormat(QLBDateFormat(L"time24_s"));
}

void GTimeUtils::OSTimeInfo(bool& daylight, std::int64_t& offsetWest, cppstring& standardName, cppstring& daylightName)
{
    DaylightAndOffset(daylight, offsetWest);
    const std::time_t now = GetWallClockTime();
    std::tm local{};
    ::localtime_r(&now, &local);
    const std::tm january = LocalStartOfDay(local.tm_year, 0);
    const std::tm june = LocalStartOfDay(local.tm_year, 5);
    const cppstring januaryName = january.tm_zone ? FromUTF8(january.tm_zone) : cppstring();
    const cppstring juneName = june.tm_zone ? FromUTF8(june.tm_zone) : cppstring();
    // Daylight saving in June is the northern summer; otherwise it is the southern one, or none.
    if (june.tm_isdst > 0)
    {
        standardName = januaryName;
        daylightName = juneName;
    }
    else
    {
        standardName = juneName;
        daylightName = januaryName;
    }
}

void GTimeUtils::OSGetTimeZoneInfo(bool& daylight, std::int64_t& offsetWest, cppstring& zoneName)
{
    DaylightAndOffset(daylight, offsetWest);
    zoneName = FromUTF8(ZoneIdentifier());
}
