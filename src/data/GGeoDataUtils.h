#pragma once

#include <cstdint>

#include "text/cppstring.h"

// What the values of a geographic column are.
enum EGeoDataCoordinateRole : std::int32_t
{
    kGeoRoleNone = 0,
    kGeoRoleLatitude = 1,
    kGeoRoleLongitude = 2,
    kGeoRoleAltitude = 3,
    kGeoRoleSpeed = 4,
    kGeoRoleDirection = 5,
};

// How latitudes and longitudes are shown; the stored values are always decimal degrees.
enum EGeoDataDisplayType : std::int32_t
{
    kGeoDisplayDecimalDegrees = 0,
    kGeoDisplayDegreesMinutes = 1,
    kGeoDisplayUTM = 2,
};

// The application-wide geographic display setting and the tag texts of roles and display types.
class GGeoDataUtils
{
public:
    GGeoDataUtils() = delete;

    static EGeoDataDisplayType GetGlobalGeoDisplayType();
    // Nothing when the type is the stored one. Otherwise stores it; with applyToColumns, every
    // geographic column of the data world takes it (in data-set and column order); with announce,
    // the application brain is told to refresh its views.
    static void SetGlobalGeoDisplayType(EGeoDataDisplayType type, bool applyToColumns, bool announce);

    // "lat", "lon", "alt", "spd", "dir"; "n-a" for anything else.
    static cppstring GetTagContentForGeoRole(EGeoDataCoordinateRole role);
    // The inverse; 0 for any other text.
    static EGeoDataCoordinateRole GetGeoRoleForTagContent(const cppstring& text);
    // "DD", "DM", "UTM".
    static cppstring GetTagContentForGeoDisplayType(EGeoDataDisplayType type);
    // "DM" and "UTM"; decimal degrees for any other text.
    static EGeoDataDisplayType GetGeoDisplayTypeForTagContent(const cppstring& text);

private:
    static EGeoDataDisplayType s_globalDisplayType;
};
