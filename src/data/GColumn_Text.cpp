// The texts of a column's values and names, and typed texts read back into values.
#include <cmath>
#include <cstdint>
#include <ctime>
#include <string>

#include "data/GColumn.h"
#include "data/GGeoDataUtils.h"
#include "data/SColumnUserDisplayFormat.h"
#include "objects/GMsg.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

namespace
{
constexpr std::uint64_t kNoRow = static_cast<std::uint64_t>(-1);

bool IsTimeOfDayKind(EColumnDataType type)
{
    return type == kColumnDataTypeDate || type == kColumnDataTypeDateAndTime || type == kColumnDataTypeTimeOfDay;
}

bool IsLatLong(EGeoDataCoordinateRole role)
{
    return role == kGeoRoleLatitude || role == kGeoRoleLongitude;
}

// Times beyond this many seconds from 1970 (some 30 million years) have no calendar date the
// system can give; such values, like a start time before 1970 from a damaged document, are shown
// as numbers.
constexpr double kLargestCalendarSeconds = 1.0e15;

bool HasCalendarTime(double seconds, std::int64_t startTime)
{
    return startTime >= 0 && std::fabs(seconds) < kLargestCalendarSeconds &&
           static_cast<double>(startTime) < kLargestCalendarSeconds;
}

// Whole seconds, fractions dropped toward minus infinity; the caller keeps them in range.
std::int64_t WholeSeconds(double seconds)
{
    return static_cast<std::int64_t>(std::floor(seconds));
}
}  // namespace

// ---- Display format ----

EFloatStyle GColumn::GetPreferredFloatStyle() const
{
    return GTextUtils::GetFloatStyle(IsPrecisionDecimal(), IsForceScientific());
}

SColumnUserDisplayFormat GColumn::GetColumnUserDisplayFormat() const
{
    const bool utm = IsGeoPositionalLatLongType() && GetGeoPositionalDisplayType() == kGeoDisplayUTM;
    ETimeUnit timeUnit = GetCollectionTimeUnit();
    if (timeUnit == static_cast<ETimeUnit>(-1))
        timeUnit = GTimeUtils::GetTimeUnitFromString(GetUnits(), false);
    // UTM coordinates are metres, shown to the decimetre whatever the column's own precision.
    return SColumnUserDisplayFormat(utm ? kFloatStyleDecimalPlaces : GetPreferredFloatStyle(), utm ? 1 : GetPrecision(),
                                    IsAutomaticDecimal(), GetDataType(), GetTimeOfDayFormat(), timeUnit,
                                    GetStartTime(), GetGeoPositionalRole(), GetGeoPositionalDisplayType(),
                                    kGeoUTMZonePerCoordinate);
}

bool GColumn::IsSpecialDisplayFormatType() const
{
    return IsGeoPositionalLatLongType() || (IsTimeOfDayDataType() && GetStartTime() > 0);
}

// ---- One value ----

void GColumn::SGenerateFormattedTextForValue(double value, cppstring* out, const SColumnUserDisplayFormat& format)
{
    if (!out)
        return;
    const double seconds = GTimeUtils::ConvertTimeToSeconds(value, format.timeUnit);
    if (IsTimeOfDayKind(format.dataType) && GUtils::OSIsValidNumber(value) && HasCalendarTime(seconds, format.startTime))
    {
        *out = GTimeUtils::ConvertToTimeOfDayFormat(WholeSeconds(seconds), format.timeOfDayFormat, format.startTime,
                                                    true);
    }
    else if (IsLatLong(format.geoRole) && GUtils::OSIsValidNumber(value))
    {
        *out = GGeoDataUtils::ComputeGeoPositionalDisplayStringForValue(value, format.geoRole, format.geoDisplayType,
                                                                       format.floatStyle, format.precision,
                                                                       format.utmZoneMode, std::nan(""));
    }
    else
    {
        const int count = format.automaticDecimal ? GTextUtils::RecommendedPrecisionForValue(value) : format.precision;
        *out = GTextUtils::RealToCPPString(value, count, format.floatStyle, false);
    }
}

cppstring GColumn::SGenerateFormattedTextForValue(double value, const SColumnUserDisplayFormat& format)
{
    cppstring text;
    SGenerateFormattedTextForValue(value, &text, format);
    return text;
}

void GColumn::GenerateFormattedTextForValue(double value, cppstring* out, const SColumnUserDisplayFormat* format)
{
    if (!out)
        return;
    if (IsTreatAsText())
    {
        // A text column stands on an axis by row; its values are rows.
        if (!std::isfinite(value) || value < 0)
            return;
        const double row = std::trunc(value);
        if (row < static_cast<double>(GetNumberOfCells()))
            *out = GetCellDisplayText(static_cast<std::uint64_t>(row), false);
        return;
    }
    SGenerateFormattedTextForValue(value, out, format ? *format : GetColumnUserDisplayFormat());
}

cppstring GColumn::GenerateFormattedTextForValue(double value, const SColumnUserDisplayFormat* format)
{
    cppstring text;
    GenerateFormattedTextForValue(value, &text, format);
    return text;
}

// ---- Differences ----

void GColumn::SGenerateFormattedTextForDelta(double a, double b, cppstring* out, const SColumnUserDisplayFormat& format)
{
    if (!out)
        return;
    const bool bothValid = GUtils::OSIsValidNumber(a) && GUtils::OSIsValidNumber(b);
    if (IsTimeOfDayKind(format.dataType) && bothValid)
    {
        double seconds = GTimeUtils::ConvertTimeToSeconds(std::fabs(b - a), format.timeUnit);
        bool fractions = true;
        bool showSeconds = true;
        bool showMinutes = true;
        // Parts too small to matter are dropped; the remainder is rounded into what stays shown.
        if (seconds > 259200.0)
        {
            seconds += 1794.0;
            showMinutes = false;
        }
        else if (seconds > 86400.0)
        {
            seconds += 29.9;
            showSeconds = false;
        }
        if (seconds > 7200.0)
        {
            seconds += 0.5;
            fractions = false;
        }
        *out = GTimeUtils::ConvertAbsoluteSecondsToTimeFormat(seconds, true, fractions, showSeconds, showMinutes);
    }
    else if (IsLatLong(format.geoRole) && bothValid)
    {
        *out = GGeoDataUtils::ComputeGeoPositionalDisplayStringForDelta(a, b, format.geoRole, format.geoDisplayType,
                                                                       format.floatStyle, format.precision);
    }
    else
    {
        *out = GTextUtils::RealToCPPString(std::fabs(b - a), format.precision, format.floatStyle, false);
    }
}

cppstring GColumn::SGenerateFormattedTextForDelta(double a, double b, const SColumnUserDisplayFormat& format)
{
    cppstring text;
    SGenerateFormattedTextForDelta(a, b, &text, format);
    return text;
}

// ---- Typed texts ----

double GColumn::SParseFormattedText(const cppstring& text, const SColumnUserDisplayFormat& format, double defaultValue,
                                    std::uint64_t* errorStart, std::uint64_t* errorLength)
{
    if (errorStart)
        *errorStart = kNoRow;
    if (errorLength)
        *errorLength = 0;
    if (IsTimeOfDayKind(format.dataType))
    {
        // The time routines need a start time on or after 1970.
        if (!HasCalendarTime(0, format.startTime))
            return std::nan("");
        const cppstring seconds = GTimeUtils::ParseTimeOfDayText(text, format.timeOfDayFormat, format.startTime);
        return GTimeUtils::ConvertSecondsToTime(GTextUtils::CPPStringToReal(seconds), format.timeUnit);
    }
    if (IsLatLong(format.geoRole))
    {
        const double value = GGeoDataUtils::ParseGeoPositionalString(text, format.geoRole, format.geoDisplayType,
                                                                    std::nan(""), cppstring());
        if (GUtils::OSIsValidNumber(value))
            return value;
        if (errorStart)
            *errorStart = 0;
        if (errorLength)
            *errorLength = text.size();
        return defaultValue;
    }
    return GTextUtils::CPPStringToReal(text);
}

double GColumn::ParseFormattedText(const cppstring& text, double defaultValue, std::uint64_t* errorStart,
                                   std::uint64_t* errorLength) const
{
    return SParseFormattedText(text, GetColumnUserDisplayFormat(), defaultValue, errorStart, errorLength);
}

std::wstring GColumn::GetCStyleFormatString() const
{
    EFloatStyle style = GetPreferredFloatStyle();
    const int count = GetPrecision();
    if (count == -1)
        style = kFloatStyleGeneral;
    else if (style == kFloatStyleDecimalPlacesOrGeneral)
        style = count <= 7 ? kFloatStyleDecimalPlaces : kFloatStyleGeneral;
    const std::wstring digits = std::to_wstring(count);
    switch (style)
    {
    case kFloatStyleDecimalPlaces: return L"%0." + digits + L"f";
    case kFloatStyleSignificantFigures: return L"%0." + digits + L"g";
    case kFloatStyleScientific: return L"%0." + digits + L"E";
    default: return L"%g";
    }
}

// ---- Names ----

cppstring GColumn::CombineNameAndUnits(const cppstring& name, const cppstring& units)
{
    if (units.empty())
        return name;
    const cppstring pattern = QLBResourceStrings::StringValueForKey(L"IDSX_COLUMNNAME_WITH_UNITS");
    const cppstring nameMarker = QLBResourceStrings::StringValueForKey(L"IDSX_COLUMNNAME_WITH_UNITS_NAME_SUB");
    const cppstring unitsMarker = QLBResourceStrings::StringValueForKey(L"IDSX_COLUMNNAME_WITH_UNITS_UNITS_SUB");
    // One left-to-right pass over the template, so a name that happens to hold the units marker
    // (or units holding the name marker) stays as it is.
    cppstring result;
    std::size_t pos = 0;
    while (pos < pattern.size())
    {
        if (!nameMarker.empty() && pattern.compare(pos, nameMarker.size(), nameMarker) == 0)
        {
            result += name;
            pos += nameMarker.size();
        }
        else if (!unitsMarker.empty() && pattern.compare(pos, unitsMarker.size(), unitsMarker) == 0)
        {
            result += units;
            pos += unitsMarker.size();
        }
        else
            result += pattern[pos++];
    }
    return result;
}

cppstring GColumn::GetFullNameWithUnits() const
{
    return CombineNameAndUnits(GetFullName(), m_units);
}

cppstring GColumn::GetNameWithUnits() const
{
    return CombineNameAndUnits(GetName(), IsTimeOfDayDataType() ? GetTimeOfDayFormat() : m_units);
}

cppstring GColumn::GetShortNameWithUnits() const
{
    cppstring shortName = GetShortName();
    if (shortName.empty())
        shortName = GetName().substr(0, 1);
    return CombineNameAndUnits(shortName, m_units);
}

cppstring GColumn::GetUnitsWithParen() const
{
    const cppstring units = IsTimeOfDayDataType() ? GetTimeOfDayFormat() : m_units;
    if (units.empty())
        return units;
    return QLBResourceStrings::StringValueForKey(L"IDSX_LPAREN") + units +
           QLBResourceStrings::StringValueForKey(L"IDSX_RPAREN");
}

cppstring GColumn::GetNameForHelperDisplay() const
{
    const cppstring name = GetName();
    if (name.size() <= kMaxDisplayNameCharacters)
        return name;
    const cppstring shortName = GetShortName();
    if (shortName.size() <= kMaxDisplayNameCharacters)
        return shortName;
    return name.substr(0, kMaxDisplayNameCharacters);
}

cppstring GColumn::GetInfoString()
{
    cppstring info = L"---";
    if (GetDataSourceType() == kSourceCalcColumnType)
    {
        // The calculation lives above the data objects; it answers with its equation.
        if (GStdObject* source = GetDataSourcePtr())
        {
            cppstring equation;
            source->Message(GMsg::kGetInfo, &equation);
            if (!equation.empty())
                info = equation;
        }
        return info;
    }
    if (IsProtected())
        info = QLBResourceStrings::StringValueForKey(L"IDSX_INFO_READ_ONLY");
    return info;
}

// ---- Time-of-day axes ----

std::vector<cppstring> GColumn::ComputeTimeOfDayTickStrings(const std::vector<double>& ticks) const
{
    std::vector<cppstring> labels;
    labels.reserve(ticks.size());
    const ETimeUnit unit = GTimeUtils::GetTimeUnitFromString(GetUnits(), false);
    const std::int64_t start = GetStartTime();
    bool haveReference = false;
    int referenceYear = 0, referenceMonth = 0, referenceDay = 0;
    for (double tick : ticks)
    {
        double seconds = GTimeUtils::ConvertTimeToSeconds(tick, unit);
        if (!HasCalendarTime(seconds, start))
        {
            // No date to show (a damaged start time, an absurd tick).
            labels.emplace_back();
            continue;
        }
        std::int64_t absolute = start + WholeSeconds(seconds);
        if (absolute < 0)
        {
            absolute = start;
            seconds = 0;
        }
        bool withDate = true;
        if (const std::tm* local = GTimeUtils::OSLocalTime(&absolute))
        {
            const bool sameDay = haveReference && local->tm_year == referenceYear && local->tm_mon == referenceMonth &&
                                 local->tm_mday == referenceDay;
            if (GetDataType() == kColumnDataTypeDateAndTime && sameDay)
                withDate = false;
            else
            {
                haveReference = true;
                referenceYear = local->tm_year;
                referenceMonth = local->tm_mon;
                referenceDay = local->tm_mday;
            }
        }
        labels.push_back(GTimeUtils::ConvertToTimeOfDayFormat(WholeSeconds(seconds), GetTimeOfDayFormat(), start, withDate));
    }
    return labels;
}

double GColumn::ConvertTextToTimeOfDay(double defaultValue, const cppstring& text) const
{
    if (text.empty() || !IsTimeOfDayDataType() || !HasCalendarTime(0, GetStartTime()))
        return defaultValue;
    const cppstring seconds = GTimeUtils::ParseTimeOfDayText(text, GetTimeOfDayFormat(), GetStartTime());
    return GTimeUtils::ConvertSecondsToTime(GTextUtils::CPPStringToReal(seconds),
                                            GTimeUtils::GetTimeUnitFromString(GetUnits(), false));
}

// ---- Cell texts ----

cppstring GColumn::GetCellDisplayText(std::uint64_t row, bool full)
{
    if (row >= GetNumberOfCells())
        return cppstring();
    if (!IsTreatAsText() && GetCell(row).GetType() == kCellNumber)
        return GetValueAsText(row, full);
    return GetCellText(row);
}

cppstring GColumn::GetValueAsText(std::uint64_t row, bool full)
{
    double value = 0;
    if (!GetValidCellValue(row, &value, !full))
        return cppstring();
    SColumnUserDisplayFormat format = GetColumnUserDisplayFormat();
    if (full)
        format.floatStyle = kFloatStyleGeneral;
    else if (!(IsGeoPositionalLatLongType() && GetGeoPositionalDisplayType() == kGeoDisplayUTM))
        format.floatStyle = GetPreferredFloatStyle();
    return GenerateFormattedTextForValue(value, &format);
}

bool GColumn::GetValidCellText(std::uint64_t row, cppstring* out) const
{
    if (!IsCellValidText(row))
        return false;
    if (out)
        *out = GetCellText(row);
    return true;
}

bool GColumn::GetValidCellAsText(std::uint64_t row, cppstring* out, bool full)
{
    if (GetValidCellText(row, out))
        return true;
    double value = 0;
    if (!GetValidCellValue(row, &value, !full))
        return false;
    SColumnUserDisplayFormat format = GetColumnUserDisplayFormat();
    if (full)
        format.floatStyle = kFloatStyleGeneral;
    if (out)
        *out = GenerateFormattedTextForValue(value, &format);
    return true;
}

cppstring GColumn::GetCellAsText(std::uint64_t row)
{
    if (row >= GetNumberOfCells())
        return cppstring();
    const GCell cell = GetCell(row);
    if (cell.GetType() != kCellText && !IsTreatAsText())
        return GenerateFormattedTextForValue(cell.GetValue());
    return cell.GetText();
}

cppstring GColumn::GetCellText(std::uint64_t row) const
{
    return GetCell(row).GetText();
}

cppstring GColumn::GetNumericTextForCSVExport(std::uint64_t row)
{
    if (!IsCellValidValue(row))
        return cppstring();
    SColumnUserDisplayFormat format = GetColumnUserDisplayFormat();
    format.floatStyle = kFloatStyleGeneral;
    format.precision = 9;
    return GenerateFormattedTextForValue(GetCellValue(row), &format);
}

cppstring GColumn::GetCSVExportText(std::uint64_t row)
{
    if (row >= GetNumberOfCells())
        return cppstring();
    if (!IsTreatAsText() && GetCell(row).GetType() == kCellNumber)
        return GetNumericTextForCSVExport(row);
    return GetCellText(row);
}

void GColumn::SetCellFromText(std::uint64_t row, const cppstring& text)
{
    while (GetNumberOfCells() <= row)
        AddEmptyCell();
    if (text.empty())
    {
        GCell cell;
        cell.SetValue(std::nan(""));
        cell.SetText(QLBResourceStrings::StringValueForKey(L"IDSX_BLANK"));
        cell.SetState(kCellEmpty);
        SetCell(row, cell);
        return;
    }
    double value = std::nan("");
    if (IsSpecialDisplayFormatType())
        value = SParseFormattedText(text, GetColumnUserDisplayFormat(), std::nan(""), nullptr, nullptr);
    if (GUtils::OSIsValidNumber(value))
    {
        SetCellValue(row, value);
        return;
    }
    if (!IsTreatAsText() && GTextUtils::IsStringRealNumber(text, &value))
    {
        SetCellValue(row, value);
        return;
    }
    SetLiveDataValue(static_cast<double>(row));
    SetCellText(row, text);
    SetCellState(row, kCellValid);
}

// ---- Row positions of text columns ----

std::uint64_t GColumn::ConvertTextToRowNumber(const cppstring& text) const
{
    const cppstring rowWord = QLBResourceStrings::StringValueForKey(L"IDSX_ROW");
    if (!rowWord.empty() && text.compare(0, rowWord.size(), rowWord) == 0)
        return static_cast<std::uint64_t>(GTextUtils::CPPStringToLong(text.substr(rowWord.size())));
    const std::uint64_t count = GetNumberOfCells();
    for (std::uint64_t row = 0; row < count; ++row)
        if (GetCell(row).Text() == text)
            return row + 1;
    const auto number = static_cast<std::uint64_t>(GTextUtils::CPPStringToLong(text));
    return number < count ? number : kNoRow;
}

cppstring GColumn::ConvertRealRowNumberToText(double position) const
{
    if (!std::isfinite(position) || position < 1.0)
        return cppstring();
    const double whole = std::floor(position);
    if (std::fabs(whole - position) >= GUtils::kRealMin || whole > static_cast<double>(GetNumberOfCells()))
        return cppstring();
    const auto row = static_cast<std::uint64_t>(whole);
    return IsCellValid(row - 1) ? GetCellText(row - 1) : cppstring();
}
