#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>

#include "text/cppstring.h"

// The style of the date part or the time part of a date text.
enum ETimeFormatStyle : std::int32_t
{
    kTimeFormatStyleNone = 0,
    kTimeFormatStyleShort = 1,
    kTimeFormatStyleMedium = 2,
    kTimeFormatStyleLong = 3,
    kTimeFormatStyleFull = 4
};

// The form of a weekday or month name.
enum ETimeComponentStyle : std::int32_t
{
    kTimeComponentStyleLong = 0,
    kTimeComponentStyleMedium = 1,
    kTimeComponentStyleShort = 2
};

// A calendar unit to step a date by.
enum ETimeComponentID : std::int32_t
{
    kTimeComponentYear = 0,
    kTimeComponentMonth = 1,
    kTimeComponentWeek = 2,
    kTimeComponentDay = 3,
    kTimeComponentHour = 4,
    kTimeComponentMinute = 5,
    kTimeComponentSecond = 6,
    kTimeComponentMillisecond = 7
};

// A boundary that QLBDate::Align moves a date to.
enum ETimeAlignmentType : std::int32_t
{
    kAlignYear = 0,
    kAlignMonth,
    kAlignWeek,
    kAlignDay,
    kAlignHour,
    kAlignHalfHour,
    kAlignQuarterHour,
    kAlignFiveMinutes,
    kAlignMinute,
    kAlignHalfMinute,
    kAlignQuarterMinute,
    kAlignFiveSeconds,
    kAlignSecond,
    kAlignFraction10,
    kAlignFraction100,
    kAlignFraction1000,
    kAlignFraction10000,
    kAlignFraction100000,
    kAlignFraction1000000
};

// 1, 0.1, ... 1e-10, indexed by a number of decimal places.
extern const double sFractionsOfTen[11];

// The next multiple of 10^-places at or after seconds; a value less than a tenth of a step above a
// multiple counts as aligned and comes back unchanged.
double AlignFractionsOfSeconds(double seconds, int places);

// A date broken down in the user's calendar and time zone. Fields may run out of range when the
// record is turned back into a date: the calendar carries them into the next larger unit.
struct QLBDateComponents
{
    static constexpr std::int32_t kNotSet = INT_MAX;

    std::int32_t year = kNotSet;
    std::int32_t month = kNotSet;   // 1 to 12
    std::int32_t day = kNotSet;     // from 1
    std::int32_t hour = kNotSet;    // 0 to 23
    std::int32_t minute = kNotSet;  // 0 to 59
    std::int32_t second = kNotSet;  // 0 to 59
    double millisecond = 0.0;       // the fraction of the second times 1,000; negative before 1970
    std::int32_t weekday = kNotSet; // 1 Sunday ... 7 Saturday
    std::int32_t week = kNotSet;    // week of the year as the calendar counts it
};

// A named date format: tokens ("date_s", "time24_s", "month_l" ...) and literal characters. The
// platform pattern is built afresh at every use so a change of the user's locale shows at once.
class QLBDateFormat
{
public:
    explicit QLBDateFormat(const cppstring& format = cppstring()) { Assign(format); }
    virtual ~QLBDateFormat() = default;
    QLBDateFormat(const QLBDateFormat&) = default;
    QLBDateFormat& operator=(const QLBDateFormat&) = default;

    void Assign(const cppstring& format) { m_format = format; }
    const cppstring& GetFormat() const { return m_format; }

    // The format with every token replaced by its date pattern (Unicode LDML).
    virtual cppstring OSGetLocaleFormat() const;
    // The current time in this format, in the user's locale: an example to show the user.
    virtual cppstring GetUserDisplayableExample() const;

private:
    cppstring m_format;
};

// One instant: real seconds since 1970-01-01 00:00:00 UTC, with fraction.
class QLBDate
{
public:
    QLBDate();  // now
    explicit QLBDate(double seconds) { AssignSeconds(seconds); }
    QLBDate(const QLBDate& other) { AssignFromDate(other); }
    QLBDate& operator=(const QLBDate& other)
    {
        AssignFromDate(other);
        return *this;
    }
    virtual ~QLBDate() = default;

    void AssignSeconds(double seconds) { m_seconds = seconds; }
    void AssignFromDate(const QLBDate& other) { m_seconds = other.m_seconds; }
    double GetSeconds() const { return m_seconds; }

    bool operator!=(const QLBDate& other) const { return m_seconds != other.m_seconds; }
    bool operator<(const QLBDate& other) const { return m_seconds < other.m_seconds; }
    bool operator>(const QLBDate& other) const { return m_seconds > other.m_seconds; }

    // Moves the date forward to the nearest boundary at or after it (kAlignSecond drops the fraction).
    void Align(ETimeAlignmentType alignment);
    // Steps by fixed lengths, or by calendar years and months (the count truncated toward zero).
    void Increment(ETimeComponentID component, double count);
    // Seconds rounded down to a whole number.
    void IgnoreFractionsOfSeconds();

    // ---- Platform half ----
    // Calendar step of years or months; the day of the month runs over into the next month where
    // the target month is shorter (31 January + 1 month is early March).
    void OSIncrement(ETimeComponentID component, int count);
    QLBDateComponents OSLocaleGetComponents() const;
    void OSLocaleAssignFromComponents(const QLBDateComponents& components);
    cppstring OSLocaleGetDateString(ETimeFormatStyle dateStyle, ETimeFormatStyle timeStyle) const;
    cppstring OSLocaleGetDateStringWithFormat(const QLBDateFormat& format) const;
    cppstring OSLocaleGetDayOfWeekString(ETimeComponentStyle style) const;
    cppstring OSLocaleGetMonthString(ETimeComponentStyle style) const;
    // True when the text was read (the date is set); otherwise the date becomes 0 and the
    // out-parameters (when given) the start and length of what could not be read.
    bool OSLocaleAssignFromString(const cppstring& text, std::uint64_t* errorStart = nullptr,
                                  std::uint64_t* errorLength = nullptr);
    // The canonical form: US English names, US Pacific time.
    cppstring OSCanonicalGetDateString(ETimeFormatStyle dateStyle, ETimeFormatStyle timeStyle) const;
    cppstring OSCanonicalGetDateStringWithFormat(const QLBDateFormat& format) const;
    bool OSCanonicalAssignFromString(const cppstring& text, std::uint64_t* errorStart = nullptr,
                                     std::uint64_t* errorLength = nullptr);

    static double OSGetCurrentEpochSeconds();
    // Seconds east of GMT now; without daylight saving when the flag is false.
    static double OSGetCurrentTimezoneOffsetFromGMTSeconds(bool includeDaylightSaving);
    // The identifier of the current time zone ("America/Chicago"), empty when unknown.
    static cppstring OSGetCurrentTimezoneID();
    // Drops the cached locale-aware formatters (every thread's), so that the next texts follow a
    // change of the user's locale, formats or time zone.
    static void OSLocaleSettingsChanged();

private:
    double m_seconds = 0.0;
};
