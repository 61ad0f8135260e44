#include "units/GTimeUtils.h"

#include <array>
#include <vector>

#include "text/GDiagnostics.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
using GResourceText::Text;

// The markers in the order both directions try them.
enum EMarker
{
    kYear,
    kMonth,
    kMonthAbbreviation,
    kDay,
    kHour,
    kMinute,
    kSecond,
    kMarkerCount
};

std::array<cppstring, kMarkerCount> Markers()
{
    return {Text(L"IDSX_TIME_OF_DAY_FORMAT_YEAR_SUB"),   Text(L"IDSX_TIME_OF_DAY_FORMAT_MONTH_SUB"),
            Text(L"IDSX_TIME_OF_DAY_FORMAT_MONTH_ABBR_SUB"), Text(L"IDSX_TIME_OF_DAY_FORMAT_DAY_SUB"),
            Text(L"IDSX_TIME_OF_DAY_FORMAT_HOUR_SUB"),   Text(L"IDSX_TIME_OF_DAY_FORMAT_MINUTE_SUB"),
            Text(L"IDSX_TIME_OF_DAY_FORMAT_SECOND_SUB")};
}

// The run of string-table entries from the first key up to, not including, the end key.
std::vector<cppstring> List(const wchar_t* firstKey, const wchar_t* endKey)
{
    std::vector<cppstring> entries;
    const std::uint64_t first = QLBResourceStrings::GetStringIndexByKey(firstKey);
    const std::uint64_t end = QLBResourceStrings::GetStringIndexByKey(endKey);
    if (first == QLBResourceStrings::kNotFoundIndex || end == QLBResourceStrings::kNotFoundIndex)
        return entries;
    for (std::uint64_t i = first; i < end; ++i)
        entries.push_back(QLBResourceStrings::GetStringByIndex(i));
    return entries;
}

cppstring MonthAbbreviation(int month)  // 0 to 11
{
    const std::uint64_t first = QLBResourceStrings::GetStringIndexByKey(L"IDSX_SHORT_MONTH_NAME");
    if (first == QLBResourceStrings::kNotFoundIndex || month < 0 || month > 11)
        return cppstring();
    return QLBResourceStrings::GetStringByIndex(first + static_cast<std::uint64_t>(month));
}

cppstring TwoDigits(int value)
{
    return value < 10 ? Text(L"IDSX_0") + GTextUtils::LongToCPPString(value) : GTextUtils::LongToCPPString(value);
}

cppstring Replace(const cppstring& text, const cppstring& marker, const cppstring& replacement)
{
    return GTextUtils::StringReplace(text, marker, replacement);
}

constexpr std::size_t kNoPosition = cppstring::npos;

// The fields of time-of-day texts are two digits wide; anything larger is no time of day (and a
// field near 2^31 would overflow the arithmetic of the broken-down time).
constexpr int kMaxFieldValue = 99;

// A field of ASCII digits only, at most kMaxFieldValue; false for anything else.
bool ReadField(const cppstring& field, int& value)
{
    if (field.empty())
        return false;
    value = 0;
    for (wchar_t c : field)
    {
        if (c < L'0' || c > L'9')
            return false;
        value = value * 10 + (c - L'0');
        if (value > kMaxFieldValue)
            return false;
    }
    return true;
}
}  // namespace

cppstring GTimeUtils::ConvertToTimeOfDayFormat(std::int64_t seconds, const cppstring& format, std::int64_t reference,
                                               bool withDate)
{
    cppstring result = format;
    std::int64_t t = seconds + reference;
    if (t < 0)
        t = reference;
    GSTD_ASSERT(t >= 0);
    const std::tm local = *OSLocalTime(&t);
    const std::array<cppstring, kMarkerCount> markers = Markers();

    if (withDate)
    {
        result = Replace(result, markers[kYear], TwoDigits((local.tm_year + 1900) % 100));
        result = Replace(result, markers[kMonth], TwoDigits(local.tm_mon + 1));
        result = Replace(result, markers[kMonthAbbreviation], MonthAbbreviation(local.tm_mon));
        result = Replace(result, markers[kDay], TwoDigits(local.tm_mday));
    }
    else
    {
        for (EMarker marker : {kYear, kMonth, kMonthAbbreviation, kDay})
            result = Replace(result, markers[marker], cppstring());
        const cppstring blank = Text(L"IDSX_BLANK");
        for (const cppstring& delimiter : List(L"IDSX_TIME_OF_DAY_FORMAT_REMOVABLE_DELIMITER",
                                               L"IDSX_TIME_OF_DAY_FORMAT_REMOVABLE_DELIMITER_LAST"))
            result = Replace(result, delimiter, blank);
    }
    result = Replace(result, markers[kHour], TwoDigits(local.tm_hour));
    result = Replace(result, markers[kMinute], TwoDigits(local.tm_min));
    result = Replace(result, markers[kSecond], TwoDigits(local.tm_sec));
    return result;
}

cppstring GTimeUtils::ParseTimeOfDayText(const cppstring& text, const cppstring& format, std::int64_t reference,
                                         ETimeOfDayParse* result)
{
    ETimeOfDayParse ignored = kTimeOfDayParsed;
    ETimeOfDayParse& outcome = result != nullptr ? *result : ignored;
    outcome = kTimeOfDayParsed;
    GSTD_ASSERT(reference >= 0);
    std::tm parsed = *OSLocalTime(&reference);
    const std::array<cppstring, kMarkerCount> markers = Markers();
    const std::vector<cppstring> delimiters =
        List(L"IDSX_TIME_OF_DAY_FORMAT_DELIMITER", L"IDSX_TIME_OF_DAY_FORMAT_DELIMITER_LAST");

    std::size_t formatPosition = 0;
    std::size_t textPosition = 0;
    std::size_t formatDelimiter = 0;
    std::size_t textDelimiter = 0;
    bool anyFieldRead = false;
    while (formatDelimiter != kNoPosition && formatDelimiter < format.size() && textDelimiter != kNoPosition)
    {
        // The first delimiter entry found anywhere in the rest of the template wins, even when
        // another entry's character stands nearer.
        bool found = false;
        for (const cppstring& delimiter : delimiters)
        {
            if (delimiter.empty())
                continue;
            const std::size_t at = format.find_first_of(delimiter, formatPosition);
            if (at != kNoPosition)
            {
                formatDelimiter = at;
                textDelimiter = textPosition <= text.size() ? text.find_first_of(delimiter, textPosition) : kNoPosition;
                found = true;
                break;
            }
        }
        if (!found)
        {
            formatDelimiter = format.size();
            textDelimiter = text.size();
        }

        if (formatDelimiter > formatPosition && textDelimiter != kNoPosition && textDelimiter > textPosition)
        {
            const cppstring formatField = format.substr(formatPosition, formatDelimiter - formatPosition);
            const cppstring textField = text.substr(textPosition, textDelimiter - textPosition);
            int marker = kMarkerCount;
            for (int m = 0; m < kMarkerCount; ++m)
            {
                if (formatField == markers[m])
                {
                    marker = m;
                    break;
                }
            }
            int value = 0;
            if (marker == kMonthAbbreviation)
            {
                const cppstring upper = GTextUtils::ConvertToUppercase(textField);
                value = -1;
                for (int month = 0; month < 12 && value < 0; ++month)
                {
                    if (GTextUtils::ConvertToUppercase(MonthAbbreviation(month)) == upper)
                        value = month;
                }
                if (value < 0)
                {
                    outcome = kTimeOfDayNotATime;
                    return cppstring();
                }
                parsed.tm_mon = value;
                anyFieldRead = true;
            }
            else if (marker != kMarkerCount)
            {
                if (!ReadField(textField, value))
                {
                    outcome = kTimeOfDayNotATime;
                    return cppstring();
                }
                anyFieldRead = true;
                switch (marker)
                {
                    case kYear:
                        // Two-digit years stand for 1970-1999 and 2000-2035; 36 to 69 name
                        // neither, and the caller tells the user which years read.
                        if (value >= 36 && value <= 69)
                        {
                            outcome = kTimeOfDayYearNotRead;
                            return cppstring();
                        }
                        parsed.tm_year = value >= 70 ? value : 100 + value;  // 1970-1999, 2000-2035
                        break;
                    case kMonth:
                        parsed.tm_mon = value - 1;
                        break;
                    case kDay:
                        parsed.tm_mday = value;
                        break;
                    case kHour:
                        parsed.tm_hour = value;
                        break;
                    case kMinute:
                        parsed.tm_min = value;
                        break;
                    default:
                        parsed.tm_sec = value;
                        break;
                }
            }
        }
        formatPosition = formatDelimiter + 1;
        if (textDelimiter != kNoPosition)
            textPosition = textDelimiter + 1;
    }

    // A text that is there but gave no field at all is no time of day either ("hello").
    if (!anyFieldRead && text.find_first_not_of(L" \t") != kNoPosition)
    {
        outcome = kTimeOfDayNotATime;
        return cppstring();
    }

    // Let the C library decide daylight saving for the parsed date: the reference's flag would
    // shift a time in the other season by an hour.
    parsed.tm_isdst = -1;
    const std::int64_t parsedSeconds = OSMkTime(&parsed);
    return GTextUtils::LongToCPPString(static_cast<long>(parsedSeconds - reference));
}
