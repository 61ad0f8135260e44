// Old sensor columns: which column a sensor plugged back in (or one like it) goes on filling,
// and the geographic role a GPS sensor gives its columns.

#include <array>
#include <utility>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/SSensorMatchInfo.h"
#include "objects/GMsg.h"
#include "objects/GSensorIDNames.h"
#include "units/SUnitConversion.h"

namespace
{
// What a candidate's record must share with the sensor in one pass.
enum class EMatchKey
{
    kIDName,
    kSubFamily,
    kFamily,
    kEquation,
};

struct SMatchPass
{
    EMatchKey key;
    bool throughConversion;  // the column's units are one of the sensor's conversions
};

// Strongest first.
constexpr std::array<SMatchPass, 7> kMatchPasses{{
    {EMatchKey::kIDName, false},
    {EMatchKey::kIDName, true},
    {EMatchKey::kSubFamily, false},
    {EMatchKey::kSubFamily, true},
    {EMatchKey::kFamily, false},
    {EMatchKey::kFamily, true},
    {EMatchKey::kEquation, false},
}};

// The equation of a column's calculation; the calculation lives above the data objects and
// answers with it.
bool HasEquation(const GColumn& column, const cppstring& equation)
{
    if (column.GetDataSourceType() != kSourceCalcColumnType)
        return false;
    GStdObject* source = column.GetDataSourcePtr();
    if (!source)
        return false;
    cppstring sourceEquation;
    source->Message(GMsg::kGetInfo, &sourceEquation);
    return sourceEquation == equation;
}

// Every conversion from the calibration's units to the column's units writes its index, so the
// last one in the list wins.
bool ConversionFits(const SSensorMatchInfo& sensor, const cppstring& columnUnits, std::int64_t* unitIndex)
{
    bool fits = false;
    for (std::size_t i = 0; i < sensor.conversions.size(); ++i)
    {
        const SUnitConversion& conversion = sensor.conversions[i];
        if (conversion.fromUnits == sensor.prettyUnits && conversion.toUnits == columnUnits)
        {
            fits = true;
            if (unitIndex)
                *unitIndex = static_cast<std::int64_t>(i);
        }
    }
    return fits;
}
}  // namespace

GColumn* GColumn::MatchOldSensorColumn(const SSensorMatchInfo& sensor, const GDataSet* dataSet,
                                       std::int64_t* unitIndex, std::uint64_t columnIndex,
                                       const cppstring& equation)
{
    if (unitIndex)
        *unitIndex = -1;
    if (!GSTD_ASSERT(dataSet != nullptr))
        return nullptr;
    const StdIDVector ids = dataSet->GetColumnIDs(true);
    const SOldSensorInfo& now = sensor.identity;
    for (const SMatchPass& pass : kMatchPasses)
    {
        if (pass.throughConversion && !unitIndex)
            continue;
        if (pass.key == EMatchKey::kEquation && (columnIndex == 0 || equation.empty()))
            continue;
        for (StdIDT id : ids)
        {
            GColumn* column = dataSet->GetColumn(id);
            if (!GSTD_ASSERT(column != nullptr))
                continue;
            if (!column->IsOldSensorColumn())
                continue;
            const SOldSensorInfo old = column->GetOldSensorInfo();
            if (old.columnIndex != columnIndex)
                continue;
            bool same = false;
            switch (pass.key)
            {
            case EMatchKey::kIDName:
                same = now.idName == old.idName;
                break;
            case EMatchKey::kSubFamily:
                same = now.subFamily == old.subFamily;
                break;
            case EMatchKey::kFamily:
                same = now.family == old.family;
                break;
            case EMatchKey::kEquation:
                if (HasEquation(*column, equation))
                    return column;
                continue;
            }
            if (!same)
                continue;
            if (pass.throughConversion ? ConversionFits(sensor, column->GetUnits(), unitIndex) : now.units == old.units)
                return column;
        }
    }
    return nullptr;
}

void GColumn::InitWithSensorName(const cppstring& sensorIDName)
{
    static const std::array<std::pair<const cppstring*, EGeoDataCoordinateRole>, 5> kRoles{{
        {&GMBLCommon::k_sGPSGarminLatitudeIDName, kGeoRoleLatitude},
        {&GMBLCommon::k_sGPSGarminLongitudeIDName, kGeoRoleLongitude},
        {&GMBLCommon::k_sGPSGarminAltitudeIDName, kGeoRoleAltitude},
        {&GMBLCommon::k_sGPSGroundSpeedIDName, kGeoRoleSpeed},
        {&GMBLCommon::k_sGPSGroundDirectionIDName, kGeoRoleDirection},
    }};
    for (const auto& [name, role] : kRoles)
    {
        if (*name == sensorIDName)
        {
            SetupColumnForGeoPositionalData(role, GetGeoPositionalDisplayType());
            return;
        }
    }
}
