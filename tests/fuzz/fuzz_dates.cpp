// The readers of date and time texts (GTimeUtils, QLBDate): time-of-day texts against a
// template, build and handheld date stamps, dates in the locale's and the canonical form. An input with a line feed gives the template before it and the text
// after it; otherwise the first byte picks one of the program's templates for the rest.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <iterator>

#include "FuzzSupport.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"
#include "units/QLBDate.h"

namespace
{
cppstring Key(const wchar_t* key) { return QLBResourceStrings::StringValueForKey(key); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        FuzzSupport::SetUp();
        // A zone with daylight saving, so that the parsed dates cross its changes.
        ::setenv("TZ", "America/New_York", 1);
        ::tzset();
        FuzzSupport::MakeBrain();  // month names are compared in the preferences' locale
        QLBResourceStrings::LoadResourceStrings();
        return true;
    }();
    (void)ready;

    const cppstring year = Key(L"IDSX_TIME_OF_DAY_FORMAT_YEAR_SUB"), month = Key(L"IDSX_TIME_OF_DAY_FORMAT_MONTH_SUB"),
                    monthName = Key(L"IDSX_TIME_OF_DAY_FORMAT_MONTH_ABBR_SUB"),
                    day = Key(L"IDSX_TIME_OF_DAY_FORMAT_DAY_SUB"), hour = Key(L"IDSX_TIME_OF_DAY_FORMAT_HOUR_SUB"),
                    minute = Key(L"IDSX_TIME_OF_DAY_FORMAT_MINUTE_SUB"),
                    second = Key(L"IDSX_TIME_OF_DAY_FORMAT_SECOND_SUB");
    const cppstring templates[] = {
        month + L"/" + day + L"/" + year + L" " + hour + L":" + minute + L":" + second,
        hour + L":" + minute + L":" + second + L" " + month + L"/" + day + L"/" + year,
        day + L"-" + monthName + L"-" + year + L" " + hour + L"." + minute,
        hour + L":" + minute + L":" + second,
    };

    auto [format, text] = FuzzSupport::SplitAtLineFeed(data, size);
    if (format.empty() && !text.empty())
    {
        format = templates[static_cast<std::size_t>(text[0]) % std::size(templates)];
        text.erase(0, 1);
    }
    const std::int64_t reference = 1173067568;  // 2007-03-05, daylight saving time
    GTimeUtils::ETimeOfDayParse result = GTimeUtils::kTimeOfDayParsed;
    const cppstring seconds = GTimeUtils::ParseTimeOfDayText(text, format, reference, &result);
    if ((result == GTimeUtils::kTimeOfDayParsed) == seconds.empty())
        std::abort();  // a result text exactly when the text read
    if (result == GTimeUtils::kTimeOfDayParsed)
        GTimeUtils::ConvertToTimeOfDayFormat(GTextUtils::CPPStringToLong(seconds), format, reference, true);

    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    GTimeUtils::ConvertBuildDateTime(text, y, mo, d, h, mi, s);
    GTimeUtils::CompareBuildDateTimes(text, L"Mar  5 2007 04:06:08");
    GTimeUtils::CleanUpNMBLDate(text);

    // Dates typed in the user's locale and stored in the canonical form.
    QLBDate date(0.0);
    std::uint64_t errorStart = 0, errorLength = 0;
    if (date.OSCanonicalAssignFromString(text, &errorStart, &errorLength) && text.size() < 64)
        date.OSCanonicalGetDateString(kTimeFormatStyleShort, kTimeFormatStyleShort);
    date.OSLocaleAssignFromString(text, &errorStart, &errorLength);
    return 0;
}
