// A column's units and data type, and how a change of units reaches the calculated columns whose
// units were built from them.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "data/GColumn.h"
#include "data/GDataCollectionQueries.h"
#include "data/GDataLookups.h"
#include "data/SColumnChangeUnits.h"
#include "data/SColumnDataChange.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GTextUtils.h"
#include "units/GTimeUtils.h"

namespace
{
using GDataLookups::ColumnWithID;

// Every column of every data set, data set by data set.
StdIDVector DataWorldColumnIDs()
{
    StdIDVector ids;
    const GStdObject* dataWorld = GStdObject::GetStdObjectPtr(static_cast<StdIDT>(kDataWorldType));
    if (!dataWorld)
        return ids;
    for (const GStdObject* dataSet : dataWorld->GetChildPtrList())
        for (StdIDT id : dataSet->GetChildIDVectorByType(kColumnType))
            ids.push_back(id);
    return ids;
}

// Private-use characters that none of the texts holds, one per text: stand-ins that no units text
// can match, whatever the texts are.
std::vector<wchar_t> Placeholders(std::size_t count, const std::vector<cppstring>& texts)
{
    std::vector<wchar_t> placeholders;
    for (wchar_t c = 0xE000; c <= 0xF8FF && placeholders.size() < count; ++c)
    {
        const bool used = std::any_of(texts.begin(), texts.end(),
                                      [c](const cppstring& text) { return text.find(c) != cppstring::npos; });
        if (!used)
            placeholders.push_back(c);
    }
    return placeholders;
}
}  // namespace

// ---- Units ----

cppstring GColumn::GetUnits() const
{
    if (IsSensorInputColumn() && !IsGeoPositionalLatLongType() && GetDataSourcePtr() != nullptr)
    {
        cppstring sensorUnits;
        // The sensor may have switched its displayed units since; the column follows it.
        if (GDataCollectionQueries::GetSensorDisplayedUnits(GetID(), &sensorUnits))
            const_cast<GColumn*>(this)->SetUnits(sensorUnits);
    }
    return m_units;
}

void GColumn::SetUnits(const cppstring& units)
{
    if (units == m_units)
        return;
    const cppstring oldUnits = m_units;
    m_units = units;
    GMessenger::AppMessage(GMsg::kColumnUnitsChanged, this);
    for (StdIDT id : DataWorldColumnIDs())
    {
        GColumn* column = ColumnWithID(id);
        if (GSTD_ASSERT(column != nullptr))
            column->DependentColumnChangedUnits(GetID(), oldUnits);
    }
    SetReadoutStale(true);
}

void GColumn::DependentColumnChangedUnits(StdIDT changedColumnID, const cppstring& oldUnits)
{
    if (!IsUserCalculatedColumn() || changedColumnID == GetID())
        return;
    StdIDVector ids = GetDependentColumnIDs(false);
    if (std::find(ids.begin(), ids.end(), changedColumnID) == ids.end())
        return;
    const GColumn* changed = ColumnWithID(changedColumnID);
    if (!GSTD_ASSERT(changed != nullptr))
        return;

    std::vector<cppstring> texts;
    for (StdIDT id : ids)
    {
        const GColumn* input = ColumnWithID(id);
        texts.push_back(id == changedColumnID ? oldUnits : input ? input->GetUnits() : cppstring());
    }
    // Longer texts first, so that one inside another (m inside m/s) is replaced after it.
    const std::size_t count = ids.size();
    for (std::size_t i = 1; i < count; ++i)
        for (std::size_t j = i - 1; j + 1 < count; ++j)
            if (texts[j].size() < texts[i].size())
            {
                std::swap(texts[i], texts[j]);
                std::swap(ids[i], ids[j]);
            }

    cppstring units = m_units;
    std::vector<cppstring> allTexts = texts;
    allTexts.push_back(units);
    const cppstring newUnits = changed->GetUnits();
    allTexts.push_back(newUnits);
    const std::vector<wchar_t> placeholders = Placeholders(count, allTexts);
    if (placeholders.size() < count)
        return;  // every private-use character in use: nothing can be replaced safely
    for (std::size_t i = 0; i < count; ++i)
        units = GTextUtils::StringReplace(units, texts[i], cppstring(1, placeholders[i]));
    for (std::size_t i = 0; i < count; ++i)
        units = GTextUtils::StringReplace(units, cppstring(1, placeholders[i]),
                                          ids[i] == changedColumnID ? newUnits : texts[i]);
    SetUnits(units);
}

void GColumn::SwitchUnits(const SColumnChangeUnits& change)
{
    // Gauges, thermometers and the trigger level convert their own settings first.
    GMessenger::AppMessage(GMsg::kUnitsSwitched, const_cast<SColumnChangeUnits*>(&change));
    SetPrecisionRelatedFlags(change.precision);
    const CellRow count = GetNumberOfCells();
    if (count == 0)
        return;
    for (CellRow row = 0; row < count; ++row)
    {
        double value = 0.0;
        if (GetValidCellValue(row, &value))
            SetCellValue(row, change.Change(value));
    }
    // Setting a value only widens the cached extremes; every value has moved, so the old
    // units' extremes would stay.
    InvalidateCachedValues();
    SColumnDataChange rows;
    rows.column = GetID();
    rows.firstRow = 0;
    rows.lastRow = count - 1;
    rows.appended = false;
    Broadcast(GMsg::kColumnDataChanged, &rows);
}

// ---- Data type ----

bool GColumn::SetDataType(EColumnDataType type)
{
    const EColumnDataType oldType = m_nDataType;
    const bool wasTimeOfDay = IsTimeOfDayDataType();
    const bool changed = SetMember(type, &m_nDataType);
    const bool isTimeOfDay = IsTimeOfDayDataType();
    const CellRow count = GetNumberOfCells();
    for (CellRow row = 0; row < count; ++row)
    {
        GCell cell = GetCell(row);
        const bool heldNumber = cell.GetType() == kCellNumber;
        cell.SetType(type == kColumnDataTypeText ? kCellText : kCellNumber);
        SetCell(row, cell);
        if (oldType == kColumnDataTypeText && type == kColumnDataTypeNumber)
            SetCellValue(row, GTextUtils::CPPStringToReal(cell.GetText()));
        else if (oldType == kColumnDataTypeNumber && type == kColumnDataTypeText && heldNumber)
            SetCellText(row, GTextUtils::RealToCPPString(cell.GetValue(), 3, kFloatStyleGeneral, false));
        else if (wasTimeOfDay && type == kColumnDataTypeText)
        {
            const double seconds = GTimeUtils::ConvertTimeToSeconds(cell.GetValue(), GetCollectionTimeUnit());
            // A value no calendar can place keeps its number as its text.
            if (std::isfinite(seconds) && std::fabs(seconds) < 1.0e15 && GetStartTime() >= 0)
                SetCellText(row, GTimeUtils::ConvertToTimeOfDayFormat(static_cast<std::int64_t>(std::trunc(seconds)),
                                                                      GetTimeOfDayFormat(), GetStartTime(), true));
            else
                SetCellText(row, GTextUtils::RealToCPPString(cell.GetValue(), 3, kFloatStyleGeneral, false));
        }
        else if (oldType == kColumnDataTypeText && isTimeOfDay)
        {
            double value = std::nan("");
            if (GetStartTime() >= 0)
                value = GTextUtils::CPPStringToReal(
                    GTimeUtils::ParseTimeOfDayText(cell.GetText(), GetTimeOfDayFormat(), GetStartTime()));
            SetCellValue(row, value);
        }
    }
    return changed;
}
