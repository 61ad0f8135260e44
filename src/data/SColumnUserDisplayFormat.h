#pragma once

#include <cstdint>

#include "data/GGeoDataUtils.h"
#include "text/GTextUtils_FloatStyle.h"
#include "text/cppstring.h"
#include "units/ETimeUnit.h"

enum EColumnDataType : std::int32_t;

// How a column shows its values, for code that formats values without the column at hand (axes,
// helpers, dialogs). The formatting routines only read it; a caller that wants another style
// changes a field of its own copy.
struct SColumnUserDisplayFormat
{
    // Every field is given: there are no defaults.
    SColumnUserDisplayFormat(EFloatStyle inFloatStyle, int inPrecision, bool inAutomaticDecimal,
                             EColumnDataType inDataType, const cppstring& inTimeOfDayFormat, ETimeUnit inTimeUnit,
                             std::int64_t inStartTime, EGeoDataCoordinateRole inGeoRole,
                             EGeoDataDisplayType inGeoDisplayType, EGeoDataDisplayUTMZone inUTMZoneMode)
        : floatStyle(inFloatStyle),
          precision(inPrecision),
          automaticDecimal(inAutomaticDecimal),
          dataType(inDataType),
          timeOfDayFormat(inTimeOfDayFormat),
          geoRole(inGeoRole),
          geoDisplayType(inGeoDisplayType),
          timeUnit(inTimeUnit),
          startTime(inStartTime),
          utmZoneMode(inUTMZoneMode)
    {
    }

    EFloatStyle floatStyle;
    // Decimal places or significant figures; -1 for no fixed count.
    int precision;
    // The decimal places are chosen for each value.
    bool automaticDecimal;
    EColumnDataType dataType;
    // The template of time-of-day texts.
    cppstring timeOfDayFormat;
    EGeoDataCoordinateRole geoRole;
    EGeoDataDisplayType geoDisplayType;
    // What time-of-day values count, from the start time (seconds since 1970 UTC).
    ETimeUnit timeUnit;
    std::int64_t startTime;
    EGeoDataDisplayUTMZone utmZoneMode;
};
