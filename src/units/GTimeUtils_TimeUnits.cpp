#include "units/GTimeUtils.h"

#include "text/GDiagnostics.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
constexpr double kSecondsPerMinute = 60.0;
constexpr double kSecondsPerHour = 3600.0;

struct UnitKeys
{
    const wchar_t* singular;
    const wchar_t* plural;
    const wchar_t* abbreviation;
};

// Indexed by the unit's value.
constexpr UnitKeys kUnitKeys[] = {
    {L"IDSX_MILLISECOND", L"IDSX_MILLISECONDS", L"IDSX_MILLISECONDS_ABBREVIATION"},
    {L"IDSX_SECOND", L"IDSX_SECONDS", L"IDSX_SECONDS_ABBREVIATION"},
    {L"IDSX_MINUTE", L"IDSX_MINUTES", L"IDSX_MINUTES_ABBREVIATION"},
    {L"IDSX_HOUR", L"IDSX_HOURS", L"IDSX_HOURS_ABBREVIATION"},
};

bool IsKnownUnit(ETimeUnit unit) { return unit >= kTimeUnitMilliseconds && unit <= kTimeUnitHours; }

// Seconds to the unit with no validity test; unknown units pass the value through.
double SecondsToUnit(double seconds, ETimeUnit unit)
{
    switch (unit)
    {
    case kTimeUnitMilliseconds: return seconds * kMillisecondsPerSecond;
    case kTimeUnitSeconds: return seconds;
    case kTimeUnitMinutes: return seconds / kSecondsPerMinute;
    case kTimeUnitHours: return seconds / kSecondsPerHour;
    }
    return seconds;
}
}  // namespace

cppstring GTimeUtils::GetStringFromTimeUnit(ETimeUnit unit, bool abbreviated, bool plural)
{
    if (!IsKnownUnit(unit))
        return cppstring();
    const UnitKeys& keys = kUnitKeys[unit];
    const wchar_t* key = abbreviated ? keys.abbreviation : (plural ? keys.plural : keys.singular);
    return QLBResourceStrings::StringValueForKey(key);
}

cppstring GTimeUtils::GetStringForTimeInUnitsFromSeconds(double seconds, ETimeUnit unit, bool abbreviated,
                                                         bool plural)
{
    const double value = SecondsToUnit(seconds, unit);
    cppstring text = GTextUtils::RealToCPPString(value, 3, kFloatStyleGeneral, false);
    text += L' ';
    text += GetStringFromTimeUnit(unit, abbreviated, plural);
    return text;
}

std::vector<cppstring> GTimeUtils::GetTimeUnitStrings(bool abbreviated, bool plural, ETimeUnit smallestUnit)
{
    std::vector<cppstring> names;
    for (std::int32_t unit = kTimeUnitMilliseconds; unit <= kTimeUnitHours; ++unit)
    {
        if (unit >= static_cast<std::int32_t>(smallestUnit))
            names.push_back(GetStringFromTimeUnit(static_cast<ETimeUnit>(unit), abbreviated, plural));
    }
    return names;
}

ETimeUnit GTimeUtils::GetTimeUnitFromString(const cppstring& text, bool /*unusedFlag*/)
{
    // Only the abbreviations are recognised, exactly as they stand; the smaller unit wins a tie.
    for (std::int32_t unit = kTimeUnitMilliseconds; unit <= kTimeUnitHours; ++unit)
    {
        if (text == QLBResourceStrings::StringValueForKey(kUnitKeys[unit].abbreviation))
            return static_cast<ETimeUnit>(unit);
    }
    return kTimeUnitSeconds;
}

SColumnHeader GTimeUtils::GetTimeColumnHeader(ETimeUnit unit)
{
    return SColumnHeader(QLBResourceStrings::StringValueForKey(L"IDSX_TIME"),
                         QLBResourceStrings::StringValueForKey(L"IDSX_SHORT_TIME"),
                         GetStringFromTimeUnit(unit, true, false));
}

double GTimeUtils::ConvertTimeToSeconds(double value, ETimeUnit unit)
{
    if (!GRealNumbers::IsValid(value))
        return value;
    switch (unit)
    {
    case kTimeUnitMilliseconds: return value / kMillisecondsPerSecond;
    case kTimeUnitSeconds: return value;
    case kTimeUnitMinutes: return value * kSecondsPerMinute;
    case kTimeUnitHours: return value * kSecondsPerHour;
    }
    return value;
}

double GTimeUtils::ConvertSecondsToTime(double seconds, ETimeUnit unit)
{
    if (!GRealNumbers::IsValid(seconds))
        return seconds;
    return SecondsToUnit(seconds, unit);
}

double GTimeUtils::ConvertRateInSecondsToTime(double ratePerSecond, ETimeUnit unit)
{
    switch (unit)
    {
    case kTimeUnitMilliseconds: return ratePerSecond / kMillisecondsPerSecond;
    case kTimeUnitSeconds: return ratePerSecond;
    case kTimeUnitMinutes: return ratePerSecond * kSecondsPerMinute;
    case kTimeUnitHours: return ratePerSecond * kSecondsPerHour;
    }
    return ratePerSecond;
}
