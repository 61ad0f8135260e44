// Latitude, longitude and the other geographic columns: their role, their display and the names
// and units each display gives them.
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

bool GColumn::GetGeoPositionalDisplayNames(EGeoDataDisplayType type, cppstring* name, cppstring* shortName,
                                           cppstring* units) const
{
    if (!IsGeoPositionalLatLongType())
        return false;
    const bool latitude = GetGeoPositionalRole() == kGeoRoleLatitude;
    const wchar_t* nameKey = nullptr;
    const wchar_t* shortKey = nullptr;
    const wchar_t* unitsKey = nullptr;
    if (type == kGeoDisplayUTM)
    {
        nameKey = latitude ? L"IDSX_GPS_UNIT_UTM_NORTHING_LONG" : L"IDSX_GPS_UNIT_UTM_EASTING_LONG";
        shortKey = latitude ? L"IDSX_GPS_UNIT_UTM_NORTHING_SHORT" : L"IDSX_GPS_UNIT_UTM_EASTING_SHORT";
        unitsKey = L"IDSX_SENSORMAP_UNITS_METERS";
    }
    else
    {
        nameKey = latitude ? L"IDSX_SENSORMAP_GPS_LAT_COLUMN_NAME" : L"IDSX_SENSORMAP_GPS_LONG_COLUMN_NAME";
        shortKey = latitude ? L"IDSX_SENSORMAP_GPS_LAT_SNAME_BASE" : L"IDSX_SENSORMAP_GPS_LONG_SNAME_BASE";
        // Degrees and minutes carry their marks in each value.
        unitsKey = type == kGeoDisplayDegreesMinutes ? nullptr : L"IDSX_SENSORMAP_UNITS_DEGREES";
    }
    if (name)
        *name = QLBResourceStrings::StringValueForKey(nameKey);
    if (shortName)
        *shortName = QLBResourceStrings::StringValueForKey(shortKey);
    if (units)
        *units = unitsKey ? QLBResourceStrings::StringValueForKey(unitsKey) : cppstring();
    return true;
}

bool GColumn::IsGeneratedGeoName(const cppstring& text, bool shortName) const
{
    // A new column's default names are none the user gave either.
    if (text.empty() || text == QLBResourceStrings::StringValueForKey(shortName ? L"IDSX_COLUMN_SHORT_NAME" : L"IDSX_COLUMN"))
        return true;
    const cppstring space = QLBResourceStrings::StringValueForKey(L"IDSX_SPACE");
    for (EGeoDataDisplayType type : {kGeoDisplayDecimalDegrees, kGeoDisplayUTM})
    {
        cppstring name, shortBase;
        if (!GetGeoPositionalDisplayNames(type, &name, &shortBase, nullptr))
            return false;
        const cppstring& base = shortName ? shortBase : name;
        if (text == base)
            return true;
        // The data set numbers a base that another of its objects has: "Latitude 2".
        const cppstring prefix = base + space;
        if (text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0 &&
            GTextUtils::StringIsAllDigits(text.substr(prefix.size())))
            return true;
    }
    return false;
}

void GColumn::SetGeoPositionalDisplayType(EGeoDataDisplayType type)
{
    cppstring nameBase, shortBase, units;
    if (GetGeoPositionalDisplayNames(type, &nameBase, &shortBase, &units))
    {
        if (IsGeneratedGeoName(GetName(), false) && IsGeneratedGeoName(GetShortName(), true))
        {
            // Out of the way first, so the data set may hand the column its own base name again.
            SetName(L"Temporary", false);
            const auto* dataSet = dynamic_cast<const GDataSet*>(GetParent());
            SetName(dataSet ? dataSet->GetUniqueDataObjectName(nameBase, cppstring()) : nameBase, true);
            SetShortName(dataSet ? dataSet->GetUniqueDataObjectName(shortBase, cppstring()) : shortBase);
        }
        SetUnits(units);
    }
    m_nGeoDisplayType = type;
}

void GColumn::SetupColumnForGeoPositionalData(EGeoDataCoordinateRole role, EGeoDataDisplayType type)
{
    SetGeoPositionalRole(role);
    SetGeoPositionalDisplayType(type);
    if (role != kGeoRoleNone)
        SetDataType(kColumnDataTypeNumber);
}
