#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "core/GUtils.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeValue.h"
#include "text/GRealNumbers.h"

// Distances between successive positions of a track (a GPS receiver's latitude, longitude and
// altitude columns), on a spherical earth.

namespace
{
using GRealNumbers::kNaN;
using GRealNumbers::kPi;
constexpr double kEarthRadiusKm = 6378.135;

// Positions are always in degrees: the document's angle unit is for the user's own trigonometry.
double Radians(double degrees) { return (kPi * degrees) / 180.0; }

// The cosine of the angle at the earth's centre between two positions (degrees). Rounding can
// carry it just past 1 for a repeated position (or past -1 for antipodes), where arccos and the
// square roots below would give NaN: it is held to [-1, 1].
double CentralCosine(double lat1, double lon1, double lat2, double lon2)
{
    const double phi1 = Radians(lat1);
    const double phi2 = Radians(lat2);
    const double c = ((std::cos(phi1) * std::cos(phi2)) * std::cos(Radians(lon2) - Radians(lon1))) +
                     (std::sin(phi1) * std::sin(phi2));
    return std::clamp(c, -1.0, 1.0);
}

// The first argument, in order, that is a single real, as its ordinal key; null when all are
// columns.
const wchar_t* FirstRealArgument(const std::vector<const GTreeValue*>& arguments)
{
    static const wchar_t* const kOrdinals[] = {L"IDSX_FIRST", L"IDSX_SECOND_NUM", L"IDSX_THIRD"};
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (arguments[i]->IsReal())
            return kOrdinals[i];
    return nullptr;
}

// Walks the rows: a row is usable when every argument reaches it with a valid number. Each
// usable row after the first gets distance(previous usable row, row); every other row NaN.
template <typename Distance>
GTreeValue Walk(const std::vector<const GTreeValue*>& arguments, const wchar_t* functionKey, Distance distance)
{
    GTreeValue result;
    if (const wchar_t* ordinal = FirstRealArgument(arguments))
    {
        GMathEngine::ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", ordinal, functionKey);
        return result;
    }
    std::size_t n = 0;
    for (const GTreeValue* argument : arguments)
        n = std::max(n, argument->m_vfVector.size());
    result.m_bIsReal = false;
    result.m_vfVector.reserve(n);

    bool havePrevious = false;
    std::size_t previous = 0;
    for (std::size_t i = 0; i < n; ++i)
    {
        const bool usable = std::all_of(arguments.begin(), arguments.end(), [i](const GTreeValue* argument) {
            return i < argument->m_vfVector.size() && GUtils::OSIsValidNumber(argument->m_vfVector[i]);
        });
        result.m_vfVector.push_back(usable && havePrevious ? distance(previous, i) : kNaN);
        if (usable)
        {
            havePrevious = true;
            previous = i;
        }
    }
    return result;
}
}  // namespace

GTreeValue GMathEngine::tv_GreatCircleDistance(const GTreeValue& latitudes, const GTreeValue& longitudes)
{
    const std::vector<double>& lat = latitudes.m_vfVector;
    const std::vector<double>& lon = longitudes.m_vfVector;
    return Walk({&latitudes, &longitudes}, L"IDSX_GreatCircleDistance", [&](std::size_t p, std::size_t i) {
        return std::acos(CentralCosine(lat[p], lon[p], lat[i], lon[i])) * kEarthRadiusKm;
    });
}

GTreeValue GMathEngine::tv_StraightLineDistance(const GTreeValue& latitudes, const GTreeValue& longitudes,
                                                const GTreeValue& altitudes)
{
    const std::vector<double>& lat = latitudes.m_vfVector;
    const std::vector<double>& lon = longitudes.m_vfVector;
    const std::vector<double>& alt = altitudes.m_vfVector;
    return Walk({&latitudes, &longitudes, &altitudes}, L"IDSX_StraightLineDistance", [&](std::size_t p, std::size_t i) {
        const double c = CentralCosine(lat[p], lon[p], lat[i], lon[i]);
        const double h1 = alt[p] / 1000.0;
        const double h2 = alt[i] / 1000.0;
        const double r1 = kEarthRadiusKm + h1;
        const double r2 = kEarthRadiusKm + h2;
        // Exact directions first: along one radius, through the centre, at a right angle.
        if (std::fabs(c - 1.0) < GUtils::kRealMin)
            return std::fabs(h1 - h2);
        if (std::fabs(c + 1.0) < GUtils::kRealMin)
            return r1 + r2;
        if (std::fabs(c) < GUtils::kRealMin)
            return std::sqrt(r1 * r1 + r2 * r2);
        // t along the previous point's radius, u across it: d^2 = r1^2 + r2^2 - 2 r1 r2 c. For
        // nearby points r1 - t rounds to about r2, and the square under u may come out just
        // below 0: that is a zero offset, not a missing distance.
        const double t = r1 - c * r2;
        const double u = std::sqrt(std::max(0.0, r2 * r2 - (r1 - t) * (r1 - t)));
        return std::sqrt(t * t + u * u);
    });
}
