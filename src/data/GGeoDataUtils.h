#pragma once

#include <cstdint>

#include "text/GTextUtils_FloatStyle.h"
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

// How a UTM text shows its zone: 2 gives a latitude its band letter and a longitude its zone number.
enum EGeoDataDisplayUTMZone : std::int32_t
{
    kGeoUTMZoneNone = 0,
    kGeoUTMZoneFull = 1,
    kGeoUTMZonePerCoordinate = 2,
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

    // ---- Coordinate texts ----
    // A latitude or longitude (decimal degrees) as shown: decimal degrees, degrees and minutes,
    // or the UTM northing (latitude) or easting (longitude) in metres. A UTM text needs the other
    // coordinate: the counterpart when it is a valid number, else the one shown last; the value
    // itself becomes the last shown of its kind.
    static cppstring ComputeGeoPositionalDisplayStringForValue(double value, EGeoDataCoordinateRole role,
                                                               EGeoDataDisplayType type, EFloatStyle style,
                                                               int precision, EGeoDataDisplayUTMZone zoneMode,
                                                               double counterpart);
    // The size of the difference: in UTM display the difference of the northings or eastings in
    // metres, else of the values.
    static cppstring ComputeGeoPositionalDisplayStringForDelta(double first, double second, EGeoDataCoordinateRole role,
                                                               EGeoDataDisplayType type, EFloatStyle style,
                                                               int precision);
    // The decimal degrees of a typed coordinate; the default when the text does not read.
    static double ParseGeoPositionalString(const cppstring& text, EGeoDataCoordinateRole role,
                                           EGeoDataDisplayType type, double defaultValue, const cppstring& zoneText);

    // UTM on the WGS 84 ellipsoid: northing and easting in metres, the zone (1 to 60) and the
    // latitude band letter; false outside the UTM latitudes (80 S to 84 N).
    static bool LatLongToUTM(double latitude, double longitude, double* northing, double* easting, int* zone,
                             wchar_t* band);
    // Forgets the coordinates shown last.
    static void ResetLastShownCoordinates();

private:
    static EGeoDataDisplayType s_globalDisplayType;
};
