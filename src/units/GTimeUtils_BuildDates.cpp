#include "units/GTimeUtils.h"

#include <array>
#include <locale>
#include <sstream>

#include "text/GDiagnostics.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
const wchar_t* const kHandheldStampMarker = L"svn";

// The English month abbreviations of build texts; never localized.
const std::array<cppstring, 12>& Months()
{
    static const std::array<cppstring, 12> sMonths = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                                      L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
    return sMonths;
}

// The characters of text from start, at most count of them; a field past the end reads as 0.
int ReadStampField(const cppstring& text, std::size_t start, std::size_t count)
{
    if (start >= text.size())
        return 0;
    return static_cast<int>(GTextUtils::CPPStringToLong(cppstring(text.substr(start, count))));
}

bool IsValidBuildDateTime(int year, int month, int day, int hour, int minute, int second)
{
    return year > 2000 && month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 && hour <= 24 &&
           minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

int CompareValues(long first, long second)
{
    if (first < second)
        return -1;
    return first > second ? 1 : 0;
}
}  // namespace

bool GTimeUtils::ConvertBuildDateTime(const cppstring& text, int& year, int& month, int& day, int& hour,
                                      int& minute, int& second)
{
    year = month = day = hour = minute = second = 0;

    const std::size_t stamp = text.find(kHandheldStampMarker);
    if (stamp != cppstring::npos)
    {
        // A handheld stamp: "svn" and then yyyymmdd; it carries no time of day.
        year = ReadStampField(text, stamp + 3, 4);
        month = ReadStampField(text, stamp + 7, 2);
        day = ReadStampField(text, stamp + 9, 2);
    }
    else
    {
        cppstring fields = GTextUtils::StringReplace(text, L":", L" ");
        std::wistringstream in(fields);
        in.imbue(std::locale::classic());

        std::wstring monthName;
        if (in >> monthName)
        {
            const auto& months = Months();
            for (std::size_t i = 0; i < months.size(); ++i)
            {
                if (monthName == months[i])
                {
                    month = static_cast<int>(i) + 1;
                    break;
                }
            }
        }
        // A missing or unreadable field leaves it and every later one at 0.
        for (int* field : {&day, &year, &hour, &minute, &second})
        {
            int value = 0;
            if (!(in >> value))
                break;
            *field = value;
        }
    }

    if (!IsValidBuildDateTime(year, month, day, hour, minute, second))
    {
        GSTD_TRACE(text + L" was NOT valid!");
        return false;
    }
    return true;
}

int GTimeUtils::CompareBuildDateTimes(const cppstring& first, const cppstring& second)
{
    int y1 = 0, mo1 = 0, d1 = 0, h1 = 0, mi1 = 0, s1 = 0;
    int y2 = 0, mo2 = 0, d2 = 0, h2 = 0, mi2 = 0, s2 = 0;
    const bool firstValid = ConvertBuildDateTime(first, y1, mo1, d1, h1, mi1, s1);
    const bool secondValid = ConvertBuildDateTime(second, y2, mo2, d2, h2, mi2, s2);
    if (!firstValid || !secondValid)
        return -1;

    if (int order = CompareValues(y1, y2); order != 0)
        return order;
    if (int order = CompareValues(mo1, mo2); order != 0)
        return order;
    if (int order = CompareValues(d1, d2); order != 0)
        return order;
    return CompareValues(h1 * 3600L + mi1 * 60L + s1, h2 * 3600L + mi2 * 60L + s2);
}

cppstring GTimeUtils::CleanUpNMBLDate(const cppstring& text)
{
    if (text.find(kHandheldStampMarker) == cppstring::npos)
        return text;

    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ConvertBuildDateTime(text, year, month, day, hour, minute, second))
        return cppstring();

    cppstring date = QLBResourceStrings::StringValueForKey(L"IDSX_NMBL_DATE");
    date = GTextUtils::StringReplace(date, QLBResourceStrings::StringValueForKey(L"IDSX_NMBL_DATE_YEAR_SUB"),
                                     GTextUtils::LongToCPPString(year));

    // The short month names are twelve consecutive entries from IDSX_SHORT_MONTH_NAME on. A
    // missing first key must not wrap round to some unrelated entry of the table.
    cppstring monthName;
    const std::uint64_t january = QLBResourceStrings::GetStringIndexByKey(L"IDSX_SHORT_MONTH_NAME");
    if (january != QLBResourceStrings::kNotFoundIndex)
        monthName = QLBResourceStrings::GetStringByIndex(january + static_cast<std::uint64_t>(month - 1));
    date = GTextUtils::StringReplace(date, QLBResourceStrings::StringValueForKey(L"IDSX_NMBL_DATE_MONTH_SUB"),
                                     monthName);

    date = GTextUtils::StringReplace(date, QLBResourceStrings::StringValueForKey(L"IDSX_NMBL_DATE_DAY_SUB"),
                                     GTextUtils::LongToCPPString(day));
    return date;
}
