#include "data/GGeoDataUtils.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/GColumn.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

EGeoDataDisplayType GGeoDataUtils::s_globalDisplayType = kGeoDisplayDecimalDegrees;

EGeoDataDisplayType GGeoDataUtils::GetGlobalGeoDisplayType()
{
    return s_globalDisplayType;
}

void GGeoDataUtils::SetGlobalGeoDisplayType(EGeoDataDisplayType type, bool applyToColumns, bool announce)
{
    if (type == s_globalDisplayType)
        return;
    s_globalDisplayType = type;
    if (applyToColumns)
    {
        if (const GStdObject* dataWorld = GStdObject::GetStdObjectPtr(static_cast<StdIDT>(kDataWorldType)))
        {
            for (GStdObject* object : dataWorld->GetDeepListOfChildPtrsByType(kColumnType))
            {
                auto* column = dynamic_cast<GColumn*>(object);
                if (column && column->IsGeoPositionalType())
                    column->SetGeoPositionalDisplayType(type);
            }
        }
    }
    if (announce)
        GMessenger::PostAsyncMessage(static_cast<StdIDT>(kApplicationBrainType), GMsg::kRefresh, __FILE__,
                                     "SetGlobalGeoDisplayType", __LINE__);
}

cppstring GGeoDataUtils::GetTagContentForGeoRole(EGeoDataCoordinateRole role)
{
    switch (role)
    {
    case kGeoRoleLatitude: return L"lat";
    case kGeoRoleLongitude: return L"lon";
    case kGeoRoleAltitude: return L"alt";
    case kGeoRoleSpeed: return L"spd";
    case kGeoRoleDirection: return L"dir";
    default: return L"n-a";
    }
}

EGeoDataCoordinateRole GGeoDataUtils::GetGeoRoleForTagContent(const cppstring& text)
{
    for (EGeoDataCoordinateRole role :
         {kGeoRoleLatitude, kGeoRoleLongitude, kGeoRoleAltitude, kGeoRoleSpeed, kGeoRoleDirection})
        if (text == GetTagContentForGeoRole(role))
            return role;
    return kGeoRoleNone;
}

cppstring GGeoDataUtils::GetTagContentForGeoDisplayType(EGeoDataDisplayType type)
{
    switch (type)
    {
    case kGeoDisplayDegreesMinutes: return L"DM";
    case kGeoDisplayUTM: return L"UTM";
    default: return L"DD";
    }
}

EGeoDataDisplayType GGeoDataUtils::GetGeoDisplayTypeForTagContent(const cppstring& text)
{
    if (text == L"DM")
        return kGeoDisplayDegreesMinutes;
    if (text == L"UTM")
        return kGeoDisplayUTM;
    return kGeoDisplayDecimalDegrees;
}

// ---- Coordinate texts ----

namespace
{
using GRealNumbers::kPi;
// WGS 84.
constexpr double kSemiMajorAxis = 6378137.0;
constexpr double kFlattening = 1.0 / 298.257223563;
constexpr double kScale = 0.9996;
constexpr double kFalseEasting = 500000.0;
constexpr double kFalseNorthingSouth = 10000000.0;

double g_lastLatitude = std::nan("");
double g_lastLongitude = std::nan("");

cppstring Fill(cppstring text, const std::vector<cppstring>& values)
{
    // Markers ^1, ^2 ... each filled once, left to right, so a value never fills a later marker.
    cppstring result;
    for (std::size_t pos = 0; pos < text.size(); ++pos)
    {
        if (text[pos] == L'^' && pos + 1 < text.size() && text[pos + 1] >= L'1' && text[pos + 1] <= L'9')
        {
            const std::size_t index = static_cast<std::size_t>(text[pos + 1] - L'1');
            if (index < values.size())
                result += values[index];
            ++pos;
        }
        else
            result += text[pos];
    }
    return result;
}

cppstring Number(double value, EFloatStyle style, int precision)
{
    return GTextUtils::RealToCPPString(value, precision, style, false);
}

// The numbers in a text, in order; anything else separates them.
std::vector<double> NumbersIn(const cppstring& text)
{
    std::vector<double> numbers;
    cppstring current;
    auto flush = [&]() {
        double value = std::nan("");
        if (!current.empty() && GTextUtils::IsStringRealNumber(current, &value))
            numbers.push_back(value);
        else if (!current.empty())
            numbers.push_back(std::nan(""));
        current.clear();
    };
    for (wchar_t c : text)
    {
        // A comma may be the user's decimal point; IsStringRealNumber decides.
        if ((c >= L'0' && c <= L'9') || c == L'.' || c == L',' || (c == L'-' && current.empty()))
            current += c;
        else
            flush();
    }
    flush();
    return numbers;
}
}  // namespace

void GGeoDataUtils::ResetLastShownCoordinates()
{
    g_lastLatitude = std::nan("");
    g_lastLongitude = std::nan("");
}

bool GGeoDataUtils::LatLongToUTM(double latitude, double longitude, double* northing, double* easting, int* zone,
                                 wchar_t* band)
{
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || latitude < -80.0 || latitude > 84.0)
        return false;
    // Longitudes of any turn count fold into -180 .. 180.
    double lon = std::fmod(longitude + 180.0, 360.0);
    if (lon < 0)
        lon += 360.0;
    lon -= 180.0;
    int utmZone = static_cast<int>(std::floor((lon + 180.0) / 6.0)) + 1;
    if (utmZone > 60)
        utmZone = 60;
    const double centralMeridian = (utmZone - 1) * 6.0 - 180.0 + 3.0;

    const double e2 = kFlattening * (2.0 - kFlattening);
    const double e4 = e2 * e2;
    const double e6 = e4 * e2;
    const double ep2 = e2 / (1.0 - e2);
    const double phi = latitude * kPi / 180.0;
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const double tanPhi = std::tan(phi);
    const double n = kSemiMajorAxis / std::sqrt(1.0 - e2 * sinPhi * sinPhi);
    const double t = tanPhi * tanPhi;
    const double c = ep2 * cosPhi * cosPhi;
    const double a = cosPhi * (lon - centralMeridian) * kPi / 180.0;
    const double m =
        kSemiMajorAxis * ((1.0 - e2 / 4.0 - 3.0 * e4 / 64.0 - 5.0 * e6 / 256.0) * phi -
                          (3.0 * e2 / 8.0 + 3.0 * e4 / 32.0 + 45.0 * e6 / 1024.0) * std::sin(2.0 * phi) +
                          (15.0 * e4 / 256.0 + 45.0 * e6 / 1024.0) * std::sin(4.0 * phi) -
                          (35.0 * e6 / 3072.0) * std::sin(6.0 * phi));
    const double x =
        kScale * n *
            (a + (1.0 - t + c) * a * a * a / 6.0 + (5.0 - 18.0 * t + t * t + 72.0 * c - 58.0 * ep2) * std::pow(a, 5) / 120.0) +
        kFalseEasting;
    double y = kScale * (m + n * tanPhi *
                                 (a * a / 2.0 + (5.0 - t + 9.0 * c + 4.0 * c * c) * std::pow(a, 4) / 24.0 +
                                  (61.0 - 58.0 * t + t * t + 600.0 * c - 330.0 * ep2) * std::pow(a, 6) / 720.0));
    if (latitude < 0)
        y += kFalseNorthingSouth;
    static const wchar_t kBands[] = L"CDEFGHJKLMNPQRSTUVWXX";
    const int bandIndex = std::min(20, static_cast<int>(std::floor((latitude + 80.0) / 8.0)));
    if (northing)
        *northing = y;
    if (easting)
        *easting = x;
    if (zone)
        *zone = utmZone;
    if (band)
        *band = kBands[bandIndex];
    return true;
}

cppstring GGeoDataUtils::ComputeGeoPositionalDisplayStringForValue(double value, EGeoDataCoordinateRole role,
                                                                   EGeoDataDisplayType type, EFloatStyle style,
                                                                   int precision, EGeoDataDisplayUTMZone zoneMode,
                                                                   double counterpart)
{
    const bool latitude = role == kGeoRoleLatitude;
    if (!std::isfinite(value) || (role != kGeoRoleLatitude && role != kGeoRoleLongitude))
        return Number(value, style, precision);
    switch (type)
    {
    case kGeoDisplayDegreesMinutes:
    {
        const double magnitude = std::fabs(value);
        double degrees = std::floor(magnitude);
        double minutes = (magnitude - degrees) * 60.0;
        cppstring minutesText = Number(minutes, style, precision);
        // Minutes that round up to 60 carry into the degrees.
        if (GTextUtils::CPPStringToReal(minutesText) >= 60.0)
        {
            degrees += 1.0;
            minutesText = Number(0.0, style, precision);
        }
        const cppstring degreesText = (value < 0 ? L"-" : L"") + GTextUtils::RealToCPPString(degrees, 0, kFloatStyleDecimalPlaces);
        return Fill(QLBResourceStrings::StringValueForKey(L"IDSX_GPS_UNIT_DM_FORMAT"), {degreesText, minutesText});
    }
    case kGeoDisplayUTM:
    {
        double& last = latitude ? g_lastLatitude : g_lastLongitude;
        const double other = std::isfinite(counterpart) ? counterpart : (latitude ? g_lastLongitude : g_lastLatitude);
        last = value;
        const double lat = latitude ? value : other;
        const double lon = latitude ? other : value;
        double northing = 0, easting = 0;
        int zone = 0;
        wchar_t band = 0;
        if (!std::isfinite(other) || !LatLongToUTM(lat, lon, &northing, &easting, &zone, &band))
            return Fill(QLBResourceStrings::StringValueForKey(L"IDSX_GPS_UNIT_UTM_VALUE_OUT_OF_RANGE_FORMAT"),
                        {Number(value, kFloatStyleGeneral, 0)});
        const cppstring metres = Number(latitude ? northing : easting, style, precision);
        if (zoneMode == kGeoUTMZoneNone)
            return metres;
        const cppstring zoneText = zoneMode == kGeoUTMZonePerCoordinate && latitude ? cppstring(1, band)
                                   : zoneMode == kGeoUTMZonePerCoordinate        ? std::to_wstring(zone)
                                                                                  : std::to_wstring(zone) + band;
        return Fill(QLBResourceStrings::StringValueForKey(L"IDSX_GPS_UNIT_UTM_COORDINATE_FORMAT"), {metres, zoneText});
    }
    default:
        return Number(value, style, precision);
    }
}

cppstring GGeoDataUtils::ComputeGeoPositionalDisplayStringForDelta(double first, double second,
                                                                   EGeoDataCoordinateRole role,
                                                                   EGeoDataDisplayType type, EFloatStyle style,
                                                                   int precision)
{
    const bool latLong = role == kGeoRoleLatitude || role == kGeoRoleLongitude;
    if (latLong && type == kGeoDisplayUTM)
    {
        const bool latitude = role == kGeoRoleLatitude;
        const double other = latitude ? g_lastLongitude : g_lastLatitude;
        double n1 = 0, e1 = 0, n2 = 0, e2 = 0;
        if (std::isfinite(other) &&
            LatLongToUTM(latitude ? first : other, latitude ? other : first, &n1, &e1, nullptr, nullptr) &&
            LatLongToUTM(latitude ? second : other, latitude ? other : second, &n2, &e2, nullptr, nullptr))
            return Number(latitude ? std::fabs(n2 - n1) : std::fabs(e2 - e1), style, precision);
    }
    return Number(std::fabs(second - first), style, precision);
}

double GGeoDataUtils::ParseGeoPositionalString(const cppstring& text, EGeoDataCoordinateRole role,
                                               EGeoDataDisplayType type, double defaultValue, const cppstring&)
{
    const double limit = role == kGeoRoleLatitude ? 90.0 : 180.0;
    const std::vector<double> numbers = NumbersIn(text);
    double value = std::nan("");
    if (type == kGeoDisplayUTM)
        // A northing or an easting alone names no place; only degrees can be typed.
        value = numbers.size() == 1 ? numbers[0] : std::nan("");
    else if (numbers.size() == 1)
        value = numbers[0];
    else if (numbers.size() == 2 && std::isfinite(numbers[0]) && std::isfinite(numbers[1]) && numbers[1] >= 0 &&
             numbers[1] < 60.0 && numbers[0] == std::trunc(numbers[0]))
    {
        // Degrees and minutes; the sign of the degrees (or of a "-0") belongs to the whole.
        const bool negative = numbers[0] < 0 || text.find(L'-') != cppstring::npos;
        value = std::fabs(numbers[0]) + numbers[1] / 60.0;
        if (negative)
            value = -value;
    }
    if (!std::isfinite(value) || std::fabs(value) > limit)
        return defaultValue;
    return value;
}
