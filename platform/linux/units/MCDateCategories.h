#pragma once

// The date formatters and calendar behind QLBDate, on ICU: the locale-aware formatter (one per
// thread, cached until the system's locale or time-zone settings change) and the canonical one
// (US English, US Pacific time, made afresh for each use).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "text/cppstring.h"
#include "units/QLBDate.h"

namespace QLBDateICU
{
cppstring ToCppString(const icu::UnicodeString& text);
icu::UnicodeString ToUnicodeString(const cppstring& text);
// The user's locale as the environment gives it (LC_ALL, LC_TIME, LANG); "C" reads as POSIX English.
icu::Locale UserLocale();
}  // namespace QLBDateICU

// Conversion between the calendar's fields and QLBDateComponents.
class NSDateComponentsQLBDate
{
public:
    NSDateComponentsQLBDate() = delete;

    // The unit set of every component request: year, month, day, hour, minute, second, week,
    // weekday and weekday ordinal.
    static constexpr std::uint32_t kQLBUnitFlags = 2044;
    static std::uint32_t QLBUnitFlags() { return kQLBUnitFlags; }

    // Clears the calendar and sets year, month, day, hour, minute and second from the record
    // (millisecond, weekday and week are not carried; fields not set are left at their defaults).
    static void SetCalendarFromQLBDateComponents(icu::Calendar& calendar, const QLBDateComponents& components);
    // The calendar's current year, month, day, hour, minute, second, week and weekday
    // (millisecond stays 0); a record of zeros when the calendar cannot give them.
    static QLBDateComponents QLBDateComponentsFromCalendar(const icu::Calendar& calendar);
};

// A date formatter with the program's vocabulary: styles 0 to 4 as ETimeFormatStyle, a pattern,
// reading by style search.
class NSDateFormatterQLBDate
{
public:
    ~NSDateFormatterQLBDate();
    NSDateFormatterQLBDate(const NSDateFormatterQLBDate&) = delete;
    NSDateFormatterQLBDate& operator=(const NSDateFormatterQLBDate&) = delete;

    // The calling thread's locale-aware formatter, made on first use and after
    // DestroyCachedFormatters. The log writes its clock text from its own thread, so threads never
    // share one.
    static NSDateFormatterQLBDate& LocaleAwareFormatter();
    // Drops every thread's cached formatter; each thread makes a new one at its next request.
    static void DestroyCachedFormatters();
    // A new formatter in the canonical locale and zone, with neither styles nor a pattern.
    static std::unique_ptr<NSDateFormatterQLBDate> CanonicalFormatter();

    // The platform style of the same number; values outside 0 to 4 map to none (0).
    static int FormatForQLBFormatStyle(ETimeFormatStyle style);
    static ETimeFormatStyle QLBFormatStyleForFormat(int platformStyle);

    void SetQLBDateStyle(ETimeFormatStyle style);
    void SetQLBTimeStyle(ETimeFormatStyle style);
    ETimeFormatStyle QLBDateStyle() const { return static_cast<ETimeFormatStyle>(m_dateStyle); }
    ETimeFormatStyle QLBTimeStyle() const { return static_cast<ETimeFormatStyle>(m_timeStyle); }
    // Setting a pattern replaces the styles' pattern until the styles are set again.
    void SetDateFormat(const cppstring& pattern);
    // The pattern in use: the one set, or the styles' pattern (empty when both styles are none).
    cppstring DateFormat() const;

    // The instant as text; empty when the formatter has no pattern.
    cppstring StringFromDate(double secondsSince1970) const;
    // Reads the whole text; on failure the out-parameters get the start and length of the part
    // that could not be read.
    bool DateFromString(const cppstring& text, double& secondsSince1970, std::uint64_t* errorStart = nullptr,
                        std::uint64_t* errorLength = nullptr) const;
    // Tries every style combination (time style outer, date style inner, 0 to 4) and keeps the
    // date of the last one that reads the text; leaves both styles at full.
    std::optional<double> IterativeDateFromString(const cppstring& text);

    // The locale-aware formatter's pattern for a date style without time, or a time style without
    // date. Both leave the calling thread's formatter with those styles.
    static cppstring LocaleAwareDateString(ETimeFormatStyle style);
    static cppstring LocaleAwareTimeString(ETimeFormatStyle style);

    // Weekday names Sunday first, month names January first.
    std::vector<cppstring> WeekdaySymbols(bool abbreviated) const;
    std::vector<cppstring> MonthSymbols(bool abbreviated) const;

    // The formatter's own calendar (its locale's calendar in its time zone).
    icu::Calendar& GetCalendar() { return *m_calendar; }
    const icu::TimeZone& GetTimeZone() const { return *m_zone; }
    const icu::Locale& GetLocale() const { return m_locale; }

private:
    NSDateFormatterQLBDate(const icu::Locale& locale, std::unique_ptr<icu::TimeZone> zone);
    // The ICU formatter for the current styles or pattern; null when there is no pattern.
    icu::SimpleDateFormat* Formatter() const;
    bool ParseWith(icu::SimpleDateFormat& format, const icu::UnicodeString& text, double& seconds,
                   std::int32_t* stoppedAt) const;

    icu::Locale m_locale;
    std::unique_ptr<icu::TimeZone> m_zone;
    std::unique_ptr<icu::Calendar> m_calendar;
    int m_dateStyle = 0;
    int m_timeStyle = 0;
    bool m_hasPattern = false;
    icu::UnicodeString m_pattern;
    mutable std::unique_ptr<icu::SimpleDateFormat> m_format;  // made on demand, dropped on changes
};
