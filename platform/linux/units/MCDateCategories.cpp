#include "units/MCDateCategories.h"

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <string>

#include <unicode/dtfmtsym.h>

namespace
{
// Raised by DestroyCachedFormatters; a thread whose formatter was made under an older value makes
// a new one.
std::atomic<std::uint64_t> s_formatterGeneration{1};

struct CachedFormatter
{
    std::unique_ptr<NSDateFormatterQLBDate> formatter;
    std::uint64_t generation = 0;
};

CachedFormatter& ThreadCache()
{
    thread_local CachedFormatter cache;
    return cache;
}

icu::DateFormat::EStyle IcuStyle(int style)
{
    switch (style)
    {
        case kTimeFormatStyleShort: return icu::DateFormat::kShort;
        case kTimeFormatStyleMedium: return icu::DateFormat::kMedium;
        case kTimeFormatStyleLong: return icu::DateFormat::kLong;
        case kTimeFormatStyleFull: return icu::DateFormat::kFull;
        default: return icu::DateFormat::kNone;
    }
}

std::string LocaleFromEnvironment()
{
    for (const char* name : {"LC_ALL", "LC_TIME", "LANG"})
    {
        const char* value = std::getenv(name);
        if (value && value[0])
            return value;
    }
    return std::string();
}

// True when the pattern has a field that names a zone; such a pattern reads the zone itself.
bool PatternHasZone(const icu::UnicodeString& pattern)
{
    bool quoted = false;
    for (int32_t i = 0; i < pattern.length(); ++i)
    {
        const char16_t c = pattern.charAt(i);
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && (c == u'z' || c == u'Z' || c == u'v' || c == u'V' || c == u'O' || c == u'X' || c == u'x'))
            return true;
    }
    return false;
}
}  // namespace

// ---- Text conversion and the user's locale ----

cppstring QLBDateICU::ToCppString(const icu::UnicodeString& text)
{
    cppstring result;
    result.reserve(static_cast<std::size_t>(text.length()));
    for (int32_t i = 0; i < text.length();)
    {
        const UChar32 c = text.char32At(i);
        result.push_back(static_cast<wchar_t>(c));
        i += U16_LENGTH(c);
    }
    return result;
}

icu::UnicodeString QLBDateICU::ToUnicodeString(const cppstring& text)
{
    icu::UnicodeString result;
    for (wchar_t c : text)
        result.append(static_cast<UChar32>(c));
    return result;
}

icu::Locale QLBDateICU::UserLocale()
{
    std::string name = LocaleFromEnvironment();
    // "en_GB.UTF-8@euro": the code set and modifier say nothing about dates.
    if (const std::size_t cut = name.find_first_of(".@"); cut != std::string::npos)
        name.erase(cut);
    if (name.empty() || name == "C" || name == "POSIX")
        name = "en_US_POSIX";
    icu::Locale locale(name.c_str());
    if (locale.isBogus())
        locale = icu::Locale("en_US_POSIX");
    return locale;
}

// ---- Components ----

void NSDateComponentsQLBDate::SetCalendarFromQLBDateComponents(icu::Calendar& calendar,
                                                               const QLBDateComponents& components)
{
    calendar.clear();
    calendar.setLenient(true);  // minute 60, day 32 and month 13 carry into the next unit
    auto setField = [&calendar](UCalendarDateFields field, std::int32_t value, std::int32_t offset) {
        if (value != QLBDateComponents::kNotSet)
            calendar.set(field, value + offset);
    };
    setField(UCAL_YEAR, components.year, 0);
    setField(UCAL_MONTH, components.month, -1);
    setField(UCAL_DATE, components.day, 0);
    setField(UCAL_HOUR_OF_DAY, components.hour, 0);
    setField(UCAL_MINUTE, components.minute, 0);
    setField(UCAL_SECOND, components.second, 0);
}

QLBDateComponents NSDateComponentsQLBDate::QLBDateComponentsFromCalendar(const icu::Calendar& calendar)
{
    UErrorCode status = U_ZERO_ERROR;
    QLBDateComponents components;
    components.year = calendar.get(UCAL_YEAR, status);
    components.month = calendar.get(UCAL_MONTH, status) + 1;
    components.day = calendar.get(UCAL_DATE, status);
    components.hour = calendar.get(UCAL_HOUR_OF_DAY, status);
    components.minute = calendar.get(UCAL_MINUTE, status);
    components.second = calendar.get(UCAL_SECOND, status);
    components.week = calendar.get(UCAL_WEEK_OF_YEAR, status);
    components.weekday = calendar.get(UCAL_DAY_OF_WEEK, status);
    if (U_FAILURE(status))
    {
        components.year = components.month = components.day = 0;
        components.hour = components.minute = components.second = 0;
        components.week = components.weekday = 0;
    }
    return components;
}

// ---- Formatters ----

NSDateFormatterQLBDate::NSDateFormatterQLBDate(const icu::Locale& locale, std::unique_ptr<icu::TimeZone> zone)
    : m_locale(locale), m_zone(std::move(zone))
{
    UErrorCode status = U_ZERO_ERROR;
    m_calendar.reset(icu::Calendar::createInstance(m_zone->clone(), m_locale, status));
    if (U_FAILURE(status) || !m_calendar)
    {
        status = U_ZERO_ERROR;
        m_calendar.reset(icu::Calendar::createInstance(m_zone->clone(), icu::Locale("en_US_POSIX"), status));
    }
}

NSDateFormatterQLBDate::~NSDateFormatterQLBDate() = default;

NSDateFormatterQLBDate& NSDateFormatterQLBDate::LocaleAwareFormatter()
{
    CachedFormatter& cache = ThreadCache();
    const std::uint64_t generation = s_formatterGeneration.load();
    if (!cache.formatter || cache.generation != generation)
    {
        // Pick up a changed TZ before asking for the host's zone, as the C library does in mktime.
        ::tzset();
        std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
        if (!zone)
            zone.reset(icu::TimeZone::getGMT()->clone());
        cache.formatter.reset(new NSDateFormatterQLBDate(QLBDateICU::UserLocale(), std::move(zone)));
        cache.generation = generation;
    }
    return *cache.formatter;
}

void NSDateFormatterQLBDate::DestroyCachedFormatters() { s_formatterGeneration.fetch_add(1); }

std::unique_ptr<NSDateFormatterQLBDate> NSDateFormatterQLBDate::CanonicalFormatter()
{
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"PST")));
    return std::unique_ptr<NSDateFormatterQLBDate>(new NSDateFormatterQLBDate(icu::Locale("en_US"), std::move(zone)));
}

int NSDateFormatterQLBDate::FormatForQLBFormatStyle(ETimeFormatStyle style)
{
    return (style >= kTimeFormatStyleNone && style <= kTimeFormatStyleFull) ? static_cast<int>(style) : 0;
}

ETimeFormatStyle NSDateFormatterQLBDate::QLBFormatStyleForFormat(int platformStyle)
{
    return (platformStyle >= 0 && platformStyle <= 4) ? static_cast<ETimeFormatStyle>(platformStyle)
                                                      : kTimeFormatStyleNone;
}

// Each setter keeps the ICU formatter when nothing changes: the log sets the same clock pattern
// for every line it writes.
void NSDateFormatterQLBDate::SetQLBDateStyle(ETimeFormatStyle style)
{
    if (!m_hasPattern && m_dateStyle == FormatForQLBFormatStyle(style))
        return;
    m_dateStyle = FormatForQLBFormatStyle(style);
    m_hasPattern = false;
    m_format.reset();
}

void NSDateFormatterQLBDate::SetQLBTimeStyle(ETimeFormatStyle style)
{
    if (!m_hasPattern && m_timeStyle == FormatForQLBFormatStyle(style))
        return;
    m_timeStyle = FormatForQLBFormatStyle(style);
    m_hasPattern = false;
    m_format.reset();
}

void NSDateFormatterQLBDate::SetDateFormat(const cppstring& pattern)
{
    const icu::UnicodeString unicodePattern = QLBDateICU::ToUnicodeString(pattern);
    if (m_hasPattern && m_pattern == unicodePattern)
        return;
    m_pattern = unicodePattern;
    m_hasPattern = true;
    m_format.reset();
}

icu::SimpleDateFormat* NSDateFormatterQLBDate::Formatter() const
{
    if (m_format)
        return m_format.get();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::SimpleDateFormat> format;
    if (m_hasPattern)
    {
        if (m_pattern.isEmpty())
            return nullptr;
        format = std::make_unique<icu::SimpleDateFormat>(m_pattern, m_locale, status);
    }
    else
    {
        // Neither style: no pattern at all, as the platform formatters behave.
        if (m_dateStyle == 0 && m_timeStyle == 0)
            return nullptr;
        std::unique_ptr<icu::DateFormat> made(
            icu::DateFormat::createDateTimeInstance(IcuStyle(m_dateStyle), IcuStyle(m_timeStyle), m_locale));
        if (dynamic_cast<icu::SimpleDateFormat*>(made.get()))
            format.reset(static_cast<icu::SimpleDateFormat*>(made.release()));
    }
    if (U_FAILURE(status) || !format)
        return nullptr;
    format->setCalendar(*m_calendar);
    format->setTimeZone(*m_zone);
    m_format = std::move(format);
    return m_format.get();
}

cppstring NSDateFormatterQLBDate::DateFormat() const
{
    if (m_hasPattern)
        return QLBDateICU::ToCppString(m_pattern);
    icu::SimpleDateFormat* format = Formatter();
    if (!format)
        return cppstring();
    icu::UnicodeString pattern;
    format->toPattern(pattern);
    return QLBDateICU::ToCppString(pattern);
}

cppstring NSDateFormatterQLBDate::StringFromDate(double secondsSince1970) const
{
    icu::SimpleDateFormat* format = Formatter();
    if (!format)
        return cppstring();
    icu::UnicodeString text;
    format->format(static_cast<UDate>(secondsSince1970 * 1000.0), text);
    return QLBDateICU::ToCppString(text);
}

bool NSDateFormatterQLBDate::ParseWith(icu::SimpleDateFormat& format, const icu::UnicodeString& text,
                                       double& seconds, std::int32_t* stoppedAt) const
{
    icu::ParsePosition position(0);
    const UDate date = format.parse(text, position);
    std::int32_t end = position.getIndex();
    if (position.getErrorIndex() >= 0 || end == 0)
    {
        if (stoppedAt)
            *stoppedAt = position.getErrorIndex() >= 0 ? position.getErrorIndex() : 0;
        return false;
    }
    // Only trailing blanks may be left over: a text read in part was not read.
    while (end < text.length() && u_isUWhiteSpace(text.char32At(end)))
        end += U16_LENGTH(text.char32At(end));
    if (end < text.length())
    {
        if (stoppedAt)
            *stoppedAt = position.getIndex();
        return false;
    }
    seconds = date / 1000.0;
    return true;
}

bool NSDateFormatterQLBDate::DateFromString(const cppstring& text, double& secondsSince1970,
                                            std::uint64_t* errorStart, std::uint64_t* errorLength) const
{
    const icu::UnicodeString unicodeText = QLBDateICU::ToUnicodeString(text);
    std::int32_t stoppedAt = 0;
    icu::SimpleDateFormat* format = Formatter();
    if (format)
    {
        if (ParseWith(*format, unicodeText, secondsSince1970, &stoppedAt))
            return true;
        // A time with a zone after it ("02:47 PM PST") names its own instant: read the zone too
        // rather than taking the time in the local zone.
        icu::UnicodeString pattern;
        format->toPattern(pattern);
        if (m_timeStyle != 0 && !PatternHasZone(pattern))
        {
            UErrorCode status = U_ZERO_ERROR;
            icu::SimpleDateFormat withZone(pattern + u" z", m_locale, status);
            if (U_SUCCESS(status))
            {
                withZone.setCalendar(*m_calendar);
                withZone.setTimeZone(*m_zone);
                std::int32_t zoneStoppedAt = 0;
                if (ParseWith(withZone, unicodeText, secondsSince1970, &zoneStoppedAt))
                    return true;
            }
        }
    }
    const std::int32_t start = stoppedAt < 0 ? 0 : stoppedAt;
    const std::uint64_t startChars = static_cast<std::uint64_t>(unicodeText.countChar32(0, start));
    if (errorStart)
        *errorStart = startChars;
    if (errorLength)
        *errorLength = static_cast<std::uint64_t>(text.size()) - startChars;
    return false;
}

std::optional<double> NSDateFormatterQLBDate::IterativeDateFromString(const cppstring& text)
{
    std::optional<double> candidate;
    for (int timeStyle = 0; timeStyle <= 4; ++timeStyle)
    {
        for (int dateStyle = 0; dateStyle <= 4; ++dateStyle)
        {
            SetQLBTimeStyle(static_cast<ETimeFormatStyle>(timeStyle));
            SetQLBDateStyle(static_cast<ETimeFormatStyle>(dateStyle));
            double seconds = 0.0;
            if (DateFromString(text, seconds))
                candidate = seconds;
        }
    }
    return candidate;
}

cppstring NSDateFormatterQLBDate::LocaleAwareDateString(ETimeFormatStyle style)
{
    NSDateFormatterQLBDate& formatter = LocaleAwareFormatter();
    formatter.SetQLBDateStyle(style);
    formatter.SetQLBTimeStyle(kTimeFormatStyleNone);
    return formatter.DateFormat();
}

cppstring NSDateFormatterQLBDate::LocaleAwareTimeString(ETimeFormatStyle style)
{
    NSDateFormatterQLBDate& formatter = LocaleAwareFormatter();
    formatter.SetQLBDateStyle(kTimeFormatStyleNone);
    formatter.SetQLBTimeStyle(style);
    return formatter.DateFormat();
}

namespace
{
std::vector<cppstring> Symbols(const icu::UnicodeString* names, int32_t count, int32_t first)
{
    std::vector<cppstring> result;
    for (int32_t i = first; i < count; ++i)
        result.push_back(QLBDateICU::ToCppString(names[i]));
    return result;
}
}  // namespace

std::vector<cppstring> NSDateFormatterQLBDate::WeekdaySymbols(bool abbreviated) const
{
    UErrorCode status = U_ZERO_ERROR;
    icu::DateFormatSymbols symbols(m_locale, status);
    if (U_FAILURE(status))
        return {};
    int32_t count = 0;
    const icu::UnicodeString* names = abbreviated ? symbols.getShortWeekdays(count) : symbols.getWeekdays(count);
    // ICU's list starts with an empty entry so that its index is the weekday number.
    return Symbols(names, count, 1);
}

std::vector<cppstring> NSDateFormatterQLBDate::MonthSymbols(bool abbreviated) const
{
    UErrorCode status = U_ZERO_ERROR;
    icu::DateFormatSymbols symbols(m_locale, status);
    if (U_FAILURE(status))
        return {};
    int32_t count = 0;
    const icu::UnicodeString* names = abbreviated ? symbols.getShortMonths(count) : symbols.getMonths(count);
    return Symbols(names, count, 0);
}
