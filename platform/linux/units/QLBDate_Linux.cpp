#include "units/QLBDate.h"

#include <cmath>
#include <ctime>

#include "text/GDiagnostics.h"
#include "text/GTextUtils.h"
#include "units/GTimeUtils.h"
#include "units/MCDateCategories.h"

namespace
{

// The calendar of the calling thread's locale-aware formatter, set to the instant.
icu::Calendar& CalendarAt(double seconds)
{
    icu::Calendar& calendar = NSDateFormatterQLBDate::LocaleAwareFormatter().GetCalendar();
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(seconds * kMillisecondsPerSecond, status);
    return calendar;
}

cppstring DescribeComponents(const QLBDateComponents& c)
{
    return L"{year " + GTextUtils::LongToCPPString(c.year) + L", month " + GTextUtils::LongToCPPString(c.month) +
           L", day " + GTextUtils::LongToCPPString(c.day) + L", hour " + GTextUtils::LongToCPPString(c.hour) +
           L", minute " + GTextUtils::LongToCPPString(c.minute) + L", second " +
           GTextUtils::LongToCPPString(c.second) + L"}";
}

void AssignFromText(bool read, double seconds, QLBDate& date) { date.AssignSeconds(read ? seconds : 0.0); }

// The zone's offset east of GMT now, and whether daylight saving is in force, from the C library.
void CurrentZoneOffset(long& offsetEast, bool& daylight)
{
    ::tzset();
    const std::time_t now = GTimeUtils::GetWallClockTime();
    std::tm local{};
    if (!::localtime_r(&now, &local))
    {
        offsetEast = 0;
        daylight = false;
        return;
    }
    offsetEast = local.tm_gmtoff;
    daylight = local.tm_isdst > 0;
}
}  // namespace

double QLBDate::OSGetCurrentEpochSeconds() { return GTimeUtils::GetWallClockSeconds(); }

double QLBDate::OSGetCurrentTimezoneOffsetFromGMTSeconds(bool includeDaylightSaving)
{
    long offsetEast = 0;
    bool daylight = false;
    CurrentZoneOffset(offsetEast, daylight);
    if (!includeDaylightSaving && daylight)
        offsetEast -= 3600;
    return static_cast<double>(offsetEast);
}

cppstring QLBDate::OSGetCurrentTimezoneID()
{
    return QLBDateICU::ToCppString([] {
        icu::UnicodeString id;
        NSDateFormatterQLBDate::LocaleAwareFormatter().GetTimeZone().getID(id);
        return id;
    }());
}

void QLBDate::OSLocaleSettingsChanged() { NSDateFormatterQLBDate::DestroyCachedFormatters(); }

QLBDateComponents QLBDate::OSLocaleGetComponents() const
{
    QLBDateComponents components = NSDateComponentsQLBDate::QLBDateComponentsFromCalendar(CalendarAt(m_seconds));
    components.millisecond = std::fmod(m_seconds, 1.0) * kMillisecondsPerSecond;
    return components;
}

void QLBDate::OSLocaleAssignFromComponents(const QLBDateComponents& components)
{
    icu::Calendar& calendar = NSDateFormatterQLBDate::LocaleAwareFormatter().GetCalendar();
    NSDateComponentsQLBDate::SetCalendarFromQLBDateComponents(calendar, components);
    UErrorCode status = U_ZERO_ERROR;
    const UDate date = calendar.getTime(status);
    if (U_FAILURE(status))
    {
        GSTD_TRACE(L"*** Got no date from the calendar, components = " + DescribeComponents(components) +
                   L", calendar = " + GTextUtils::ConvertUTF8StringToUTF16WideString(calendar.getType()));
        m_seconds = components.millisecond / kMillisecondsPerSecond;
        return;
    }
    m_seconds = date / kMillisecondsPerSecond + components.millisecond / kMillisecondsPerSecond;
}

void QLBDate::OSIncrement(ETimeComponentID component, int count)
{
    // Set the fields and let the lenient calendar carry them (31 January + 1 month is early
    // March), rather than the calendar's own add, which would pin the day to the month's end.
    QLBDateComponents components = OSLocaleGetComponents();
    if (component == kTimeComponentYear)
        components.year += count;
    else if (component == kTimeComponentMonth)
        components.month += count;
    OSLocaleAssignFromComponents(components);
}

cppstring QLBDate::OSLocaleGetDateString(ETimeFormatStyle dateStyle, ETimeFormatStyle timeStyle) const
{
    NSDateFormatterQLBDate& formatter = NSDateFormatterQLBDate::LocaleAwareFormatter();
    formatter.SetQLBDateStyle(dateStyle);
    formatter.SetQLBTimeStyle(timeStyle);
    return formatter.StringFromDate(m_seconds);
}

cppstring QLBDate::OSLocaleGetDateStringWithFormat(const QLBDateFormat& format) const
{
    const cppstring pattern = format.OSGetLocaleFormat();
    NSDateFormatterQLBDate& formatter = NSDateFormatterQLBDate::LocaleAwareFormatter();
    formatter.SetDateFormat(pattern);
    return formatter.StringFromDate(m_seconds);
}

cppstring QLBDate::OSLocaleGetDayOfWeekString(ETimeComponentStyle style) const
{
    if (style < kTimeComponentStyleLong || style > kTimeComponentStyleShort)
        return cppstring();
    const std::int32_t weekday = OSLocaleGetComponents().weekday;
    const std::vector<cppstring> names =
        NSDateFormatterQLBDate::LocaleAwareFormatter().WeekdaySymbols(style != kTimeComponentStyleLong);
    if (names.empty())
        return cppstring();
    const std::size_t index = (weekday >= 1 && static_cast<std::size_t>(weekday) <= names.size()) ? weekday - 1 : 0;
    return names[index];
}

cppstring QLBDate::OSLocaleGetMonthString(ETimeComponentStyle style) const
{
    if (style < kTimeComponentStyleLong || style > kTimeComponentStyleShort)
        return cppstring();
    const std::int32_t month = OSLocaleGetComponents().month;
    const std::vector<cppstring> names =
        NSDateFormatterQLBDate::LocaleAwareFormatter().MonthSymbols(style != kTimeComponentStyleLong);
    if (names.empty())
        return cppstring();
    const std::size_t index = (month >= 1 && static_cast<std::size_t>(month) <= names.size()) ? month - 1 : 0;
    return names[index];
}

bool QLBDate::OSLocaleAssignFromString(const cppstring& text, std::uint64_t* errorStart, std::uint64_t* errorLength)
{
    const std::optional<double> date = NSDateFormatterQLBDate::LocaleAwareFormatter().IterativeDateFromString(text);
    AssignFromText(date.has_value(), date.value_or(0.0), *this);
    if (date)
        return true;
    if (errorStart)
        *errorStart = 0;
    if (errorLength)
        *errorLength = text.size();
    return false;
}

cppstring QLBDate::OSCanonicalGetDateString(ETimeFormatStyle dateStyle, ETimeFormatStyle timeStyle) const
{
    std::unique_ptr<NSDateFormatterQLBDate> formatter = NSDateFormatterQLBDate::CanonicalFormatter();
    formatter->SetQLBDateStyle(dateStyle);
    formatter->SetQLBTimeStyle(timeStyle);
    return formatter->StringFromDate(m_seconds);
}

cppstring QLBDate::OSCanonicalGetDateStringWithFormat(const QLBDateFormat& format) const
{
    std::unique_ptr<NSDateFormatterQLBDate> formatter = NSDateFormatterQLBDate::CanonicalFormatter();
    formatter->SetDateFormat(format.OSGetLocaleFormat());
    return formatter->StringFromDate(m_seconds);
}

bool QLBDate::OSCanonicalAssignFromString(const cppstring& text, std::uint64_t* errorStart,
                                          std::uint64_t* errorLength)
{
    std::unique_ptr<NSDateFormatterQLBDate> formatter = NSDateFormatterQLBDate::CanonicalFormatter();
    double seconds = 0.0;
    const bool read = formatter->DateFromString(text, seconds, errorStart, errorLength);
    AssignFromText(read, seconds, *this);
    return read;
}

cppstring QLBDateFormat::OSGetLocaleFormat() const
{
    struct Token
    {
        const wchar_t* token;
        const wchar_t* pattern;  // null: one of the locale's own patterns
        bool datePattern;
        ETimeFormatStyle style;
    };
    // Longer tokens stand before the shorter ones they contain, so each is replaced whole; later
    // rows also search what earlier rows put in.
    static const Token kTokens[] = {
        {L"date_s", nullptr, true, kTimeFormatStyleShort},
        {L"date_m", nullptr, true, kTimeFormatStyleMedium},
        {L"date_l", nullptr, true, kTimeFormatStyleLong},
        {L"date_f", nullptr, true, kTimeFormatStyleFull},
        {L"time_s", nullptr, false, kTimeFormatStyleMedium},  // with seconds
        {L"time_l", nullptr, false, kTimeFormatStyleLong},
        {L"time24_s", L"HH:mm", false, kTimeFormatStyleNone},
        {L"time24_l", L"HH:mm:ss", false, kTimeFormatStyleNone},
        {L"year_2", L"yy", false, kTimeFormatStyleNone},
        {L"year_4", L"yyyy", false, kTimeFormatStyleNone},
        {L"month_s", L"MMMMM", false, kTimeFormatStyleNone},
        {L"month_m", L"MMM", false, kTimeFormatStyleNone},
        {L"month_l", L"MMMM", false, kTimeFormatStyleNone},
        {L"day_s", L"EEEEE", false, kTimeFormatStyleNone},
        {L"day_m", L"EEE", false, kTimeFormatStyleNone},
        {L"day_l", L"EEEE", false, kTimeFormatStyleNone},
        {L"day", L"dd", false, kTimeFormatStyleNone},
        {L"hour_24", L"HH", false, kTimeFormatStyleNone},
        {L"hour", L"hh", false, kTimeFormatStyleNone},
        {L"ampm", L"a", false, kTimeFormatStyleNone},
        {L"min", L"mm", false, kTimeFormatStyleNone},
        {L"sec_f1", L"S", false, kTimeFormatStyleNone},
        {L"sec_f2", L"SS", false, kTimeFormatStyleNone},
        {L"sec_f3", L"SSS", false, kTimeFormatStyleNone},
        {L"sec_f4", L"SSSS", false, kTimeFormatStyleNone},
        {L"sec_f5", L"SSSSS", false, kTimeFormatStyleNone},
        {L"sec_f6", L"SSSSSS", false, kTimeFormatStyleNone},
        {L"sec", L"ss", false, kTimeFormatStyleNone},
    };
    cppstring result = m_format;
    for (const Token& row : kTokens)
    {
        if (result.find(row.token) == cppstring::npos)
            continue;  // the locale's patterns are only asked for when the token is there
        cppstring replacement;
        if (row.pattern)
            replacement = row.pattern;
        else if (row.datePattern)
            replacement = NSDateFormatterQLBDate::LocaleAwareDateString(row.style);
        else
            replacement = NSDateFormatterQLBDate::LocaleAwareTimeString(row.style);
        result = GTextUtils::StringReplace(result, row.token, replacement);
    }
    return result;
}
