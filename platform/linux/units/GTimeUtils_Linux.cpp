#include "units/GTimeUtils.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <cstdio>
#include <ctime>

namespace
{
bool LocalNow(std::tm& parts)
{
    const std::time_t now = GTimeUtils::GetWallClockTime();
    return ::localtime_r(&now, &parts) != nullptr;
}

cppstring HoursAndMinutes(const std::tm& parts)
{
    wchar_t text[16];
    std::swprintf(text, 16, L"%02d:%02d", parts.tm_hour, parts.tm_min);
    return text;
}
}  // namespace

std::uint32_t GTimeUtils::OSGetTimeStamp()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const std::uint64_t ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
}

cppstring GTimeUtils::OSGetCurrentStdTimeText()
{
    std::tm parts{};
    return LocalNow(parts) ? HoursAndMinutes(parts) : cppstring();
}

cppstring GTimeUtils::OSGetCurrentStdDateTimeText()
{
    std::tm parts{};
    if (!LocalNow(parts))
        return cppstring();
    const QDate date(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
    const QString shortDate = QLocale::system().toString(date, QLocale::ShortFormat);
    return cppstring(shortDate.toStdWString()) + L" " + HoursAndMinutes(parts);
}
