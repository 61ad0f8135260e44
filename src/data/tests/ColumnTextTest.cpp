// The texts of a column's values: display and full-precision forms, differences, time-of-day and
// coordinate texts, typed values and cells set from typed text.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "DataWorldScene.h"
#include "OutsideTools.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GGeoDataUtils.h"
#include "data/SColumnUserDisplayFormat.h"
#include "dialogs/GNumericFormatValidator.h"
#include "objects/GMsg.h"
#include "objects/tests/GStdObjectTestSupport.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColumnTextTest
{
namespace
{
using GRealNumbers::kNaN;
constexpr std::uint64_t kNoRow = static_cast<std::uint64_t>(-1);

using GUTF8Text::Narrow;

cppstring Key(const wchar_t* key) { return QLBResourceStrings::StringValueForKey(key); }

// A calculation source that answers with its equation.
class EquationSource : public GStdObject
{
public:
    explicit EquationSource(GStdObject* parent) : GStdObject(kSourceCalcColumnType, parent) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kGetInfo && data)
        {
            *static_cast<cppstring*>(data) = L"\"Distance\"*2";
            return 0;
        }
        return GStdObject::Message(message, data);
    }
};

class ColumnTextTest : public ::testing::Test
{
protected:
    ColumnTextTest() : m_dataSet(new GDataSet(m_brain.World()))
    {
        m_brain.World()->GetChildPtrList().push_back(m_dataSet);
        GGeoDataUtils::ResetLastShownCoordinates();
    }

    GColumn* AddColumn() { return GraphoniTest::AppendBareColumn(m_dataSet); }

    // Seconds since 1970 of a local date and time.
    static std::int64_t LocalTime(int year, int month, int day, int hour, int minute)
    {
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_isdst = -1;
        return GTimeUtils::OSMkTime(&local);
    }

    ObjectTest::ApplicationStandIn m_brain;
    GDataSet* m_dataSet;
};

TEST_F(ColumnTextTest, FullPrecisionTextsAreTheGeneralFormOf12Digits)
{
    const std::vector<double> values = {0.1,    2.0 / 3.0, -1e-5,  123456789012345.0, 1e99,     -1.1e-99,
                                        1e100,  5e-324,    250.0,  0.000123456789,    9.99e15,  -7.25,
                                        1e12,   1e11,      3.14159265358979,         42.0,     1e-4};
    GColumn* column = AddColumn();
    column->SetPrecisionRelatedFlags(2);
    std::ostringstream input;
    input.precision(17);
    for (double value : values)
    {
        column->AddCell(GCell());
        GCell cell;
        cell.SetValue(value);
        column->SetCell(column->GetNumberOfCells() - 1, cell);
        input << value << "\n";
    }
    const std::string script =
        "import sys\n"
        "for line in open(sys.argv[1]).read().split():\n"
        "    print('%.12G' % float(line))\n";
    std::istringstream expected(GraphoniTest::RunPython(script, input.str()));
    std::string line;
    for (std::uint64_t row = 0; row < values.size(); ++row)
    {
        ASSERT_TRUE(std::getline(expected, line));
        EXPECT_EQ(Narrow(column->GetCellDisplayText(row, true)), line) << values[row];
        cppstring copied;
        ASSERT_TRUE(column->GetValidCellAsText(row, &copied, true));
        EXPECT_EQ(Narrow(copied), line);
    }
}

TEST_F(ColumnTextTest, DisplayTextsFollowTheColumnsStyle)
{
    GColumn* column = AddColumn();
    column->AddValueCell(2.5);
    column->SetPrecisionRelatedFlags(3);
    EXPECT_EQ(column->GetCellDisplayText(0, false), GTextUtils::RealToCPPString(2.5, 3, kFloatStyleDecimalPlaces));
    EXPECT_EQ(column->GetCellDisplayText(0, false), L"2.500");

    // Automatic decimal places: the count fits each value.
    column->SetPrecisionRelatedFlags(-1);
    EXPECT_EQ(column->GetCellDisplayText(0, false),
              GTextUtils::RealToCPPString(2.5, GTextUtils::RecommendedPrecisionForValue(2.5), kFloatStyleDecimalPlaces));

    column->SetAutomaticDecimal(false);
    column->SetPrecisionDecimal(false);
    column->SetPrecision(4);
    EXPECT_EQ(column->GetCellDisplayText(0, false), GTextUtils::RealToCPPString(2.5, 4, kFloatStyleSignificantFigures));

    // A struck-out number shows only in the full form.
    column->StrikeThroughOrRestoreCells(0, 0, true, false);
    EXPECT_EQ(column->GetCellDisplayText(0, false), L"");
    EXPECT_EQ(column->GetCellDisplayText(0, true), L"2.5");
    EXPECT_EQ(column->GetCellDisplayText(7, true), L"") << "no such row";
    EXPECT_EQ(column->GetCSVExportText(0), L"") << "only valid values are exported";
}

TEST_F(ColumnTextTest, CStyleFormats)
{
    GColumn* column = AddColumn();
    const struct
    {
        bool decimal, scientific;
        int precision;
        std::wstring format;
    } cases[] = {
        {true, false, 3, L"%0.3f"}, {false, false, 4, L"%0.4g"}, {true, true, 2, L"%0.2E"},
        {true, false, -1, L"%g"},   {false, true, -1, L"%g"},    {true, false, 12, L"%0.12f"},
    };
    for (const auto& c : cases)
    {
        column->SetAutomaticDecimal(false);
        column->SetPrecisionDecimal(c.decimal);
        column->SetForceScientific(c.scientific);
        column->SetPrecision(c.precision);
        EXPECT_EQ(column->GetCStyleFormatString(), c.format);
    }
}

TEST_F(ColumnTextTest, TimeOfDayValuesAndDifferences)
{
    GColumn* column = AddColumn();
    const std::int64_t start = LocalTime(2024, 3, 5, 8, 0);
    column->SetDataType(kColumnDataTypeDateAndTime);
    column->SetCollectionTimeUnit(kTimeUnitMinutes);
    column->SetStartTime(start);
    column->SetTimeOfDayFormat(L"MM/DD/YY HH:MIN:SS");
    const SColumnUserDisplayFormat format = column->GetColumnUserDisplayFormat();
    EXPECT_EQ(format.timeUnit, kTimeUnitMinutes);

    // 90.5 minutes after eight: fractions of a second drop toward minus infinity.
    EXPECT_EQ(column->GenerateFormattedTextForValue(90.5), L"03/05/24 09:30:30");
    EXPECT_EQ(column->GenerateFormattedTextForValue(-0.001),
              GTimeUtils::ConvertToTimeOfDayFormat(-1, format.timeOfDayFormat, start, true));
    EXPECT_EQ(column->GenerateFormattedTextForValue(kNaN), Key(L"IDSX_NOT_A_NUMBER"));
    // Values no calendar can place are shown as numbers rather than failing.
    EXPECT_EQ(column->GenerateFormattedTextForValue(1e99), GTextUtils::RealToCPPString(1e99, 0, kFloatStyleDecimalPlaces));

    // Differences in seconds: small parts drop away as spans grow, rounded into what stays.
    SColumnUserDisplayFormat seconds = format;
    seconds.timeUnit = kTimeUnitSeconds;
    const struct
    {
        double span, shown;
        bool fractions, showSeconds, showMinutes;
    } deltas[] = {
        {3600.0, 3600.0, true, true, true},
        {90000.0, 90030.4, false, false, true},
        {345600.0, 347394.5, false, true, false},
    };
    for (const auto& d : deltas)
    {
        const cppstring expected =
            GTimeUtils::ConvertAbsoluteSecondsToTimeFormat(d.shown, true, d.fractions, d.showSeconds, d.showMinutes);
        EXPECT_EQ(GColumn::SGenerateFormattedTextForDelta(100.0, 100.0 + d.span, seconds), expected) << d.span;
        EXPECT_EQ(GColumn::SGenerateFormattedTextForDelta(100.0 + d.span, 100.0, seconds), expected) << d.span;
    }
    // An invalid end makes it a plain number.
    EXPECT_EQ(GColumn::SGenerateFormattedTextForDelta(1.0, kNaN, seconds), Key(L"IDSX_NOT_A_NUMBER"));

    // A typed time reads back into minutes from the start.
    EXPECT_DOUBLE_EQ(column->ParseFormattedText(L"03/05/24 09:30:30", 0, nullptr, nullptr), 90.5);
    EXPECT_DOUBLE_EQ(column->ConvertTextToTimeOfDay(-1, L""), -1);
}

TEST_F(ColumnTextTest, DateAndTimeTicksShowTheDateWhereTheDayChanges)
{
    GColumn* column = AddColumn();
    const std::int64_t start = LocalTime(2024, 6, 1, 22, 0);
    column->SetDataType(kColumnDataTypeDateAndTime);
    column->SetUnits(Key(L"IDSX_SECONDS_ABBREVIATION"));
    column->SetStartTime(start);
    column->SetTimeOfDayFormat(L"MM/DD/YY HH:MIN");
    const std::vector<double> ticks = {0, 3600, 7200, 10800};
    const std::vector<cppstring> labels = column->ComputeTimeOfDayTickStrings(ticks);
    ASSERT_EQ(labels.size(), 4u);
    const bool withDate[] = {true, false, true, false};
    for (std::size_t k = 0; k < ticks.size(); ++k)
        EXPECT_EQ(labels[k], GTimeUtils::ConvertToTimeOfDayFormat(static_cast<std::int64_t>(ticks[k]),
                                                                  column->GetTimeOfDayFormat(), start, withDate[k]))
            << k;

    // Time-only columns show what their format holds on every tick.
    column->SetDataType(kColumnDataTypeTimeOfDay);
    EXPECT_EQ(column->ComputeTimeOfDayTickStrings(ticks)[1],
              GTimeUtils::ConvertToTimeOfDayFormat(3600, column->GetTimeOfDayFormat(), start, true));
    // A start time before 1970 (a damaged document) gives no label rather than a failure.
    column->SetStartTime(-5);
    EXPECT_EQ(column->ComputeTimeOfDayTickStrings({0.0}), (std::vector<cppstring>{cppstring()}));
    EXPECT_EQ(column->GenerateFormattedTextForValue(3.0), GTextUtils::RealToCPPString(3.0, 0, kFloatStyleDecimalPlaces));
}

TEST_F(ColumnTextTest, TypedTextsBecomeValuesOrMarkTheirError)
{
    GColumn* longitude = AddColumn();
    longitude->SetupColumnForGeoPositionalData(kGeoRoleLongitude, kGeoDisplayDecimalDegrees);
    std::uint64_t errorStart = 0, errorLength = 0;
    EXPECT_EQ(longitude->ParseFormattedText(L"east", 7.0, &errorStart, &errorLength), 7.0);
    EXPECT_EQ(errorStart, 0u);
    EXPECT_EQ(errorLength, 4u);
    EXPECT_DOUBLE_EQ(longitude->ParseFormattedText(L"-71.25", 0, &errorStart, &errorLength), -71.25);
    EXPECT_EQ(errorStart, kNoRow);

    GColumn* number = AddColumn();
    EXPECT_TRUE(std::isnan(number->ParseFormattedText(L"abc", 3.0, &errorStart, &errorLength)));
    EXPECT_EQ(errorStart, kNoRow);
    EXPECT_EQ(errorLength, 0u);
}

TEST_F(ColumnTextTest, CellsSetFromTypedText)
{
    GColumn* column = AddColumn();
    for (double value : {1.0, 2.0, 3.0})
        column->AddValueCell(value);

    column->SetCellFromText(5, L"2.5");
    ASSERT_EQ(column->GetNumberOfCells(), 6u);
    for (std::uint64_t row : {3u, 4u})
    {
        EXPECT_EQ(column->GetCellState(row), kCellValid) << row;
        EXPECT_TRUE(std::isnan(column->GetCellValue(row)));
    }
    EXPECT_TRUE(column->IsCellValidValue(5));
    EXPECT_EQ(column->GetCellValue(5), 2.5);

    column->SetCellFromText(5, L"north");
    EXPECT_TRUE(column->IsCellValidText(5));
    EXPECT_EQ(column->GetCellText(5), L"north");
    EXPECT_EQ(column->GetLiveDataValue(), 5.0);

    column->StrikeThroughOrRestoreCells(5, 5, true, false);
    column->SetCellFromText(5, L"south");
    EXPECT_EQ(column->GetCellState(5), kCellValid) << "typing over a struck-out cell restores it";

    column->SetCellFromText(5, L"");
    EXPECT_EQ(column->GetCellState(5), kCellEmpty);
    EXPECT_EQ(column->GetCell(5).GetType(), kCellText);
    EXPECT_EQ(column->GetCellText(5), Key(L"IDSX_BLANK"));

    // A text column keeps what looks like a number as text.
    GColumn* names = AddColumn();
    names->SetDataType(kColumnDataTypeText);
    names->SetCellFromText(0, L"2.5");
    EXPECT_TRUE(names->IsCellValidText(0));
    EXPECT_EQ(names->GetCellDisplayText(0, false), L"2.5");

    // A latitude column reads degrees and minutes.
    GColumn* latitude = AddColumn();
    latitude->SetupColumnForGeoPositionalData(kGeoRoleLatitude, kGeoDisplayDegreesMinutes);
    latitude->SetCellFromText(0, L"-12 30");
    EXPECT_DOUBLE_EQ(latitude->GetCellValue(0), -12.5);
}

TEST_F(ColumnTextTest, NamesUnitsAndInformation)
{
    GColumn* column = AddColumn();
    column->SetName(L"Temperature");
    column->SetShortName(L"");  // a new column starts with the default short name
    column->SetUnits(L"°C");
    m_dataSet->SetName(L"Run 1");
    EXPECT_EQ(GColumn::CombineNameAndUnits(L"Time", L""), L"Time");
    EXPECT_EQ(column->GetNameWithUnits(), L"Temperature (°C)");
    EXPECT_EQ(column->GetFullNameWithUnits(), L"Run 1" + Key(L"IDSX_SEPARATOR") + L"Temperature (°C)");
    EXPECT_EQ(column->GetShortNameWithUnits(), L"T (°C)");
    EXPECT_EQ(column->GetUnitsWithParen(), L"(°C)");

    // A date column shows its format where units stand.
    GColumn* date = AddColumn();
    date->SetUnits(L"");
    date->SetDataType(kColumnDataTypeDate);
    date->SetTimeOfDayFormat(L"MM/DD/YY");
    EXPECT_EQ(date->GetUnitsWithParen(), L"(MM/DD/YY)");

    // Long names give way to the short name, or are cut.
    const cppstring longName(31, L'x');
    column->SetName(longName);
    column->SetShortName(L"");
    EXPECT_EQ(column->GetNameForHelperDisplay(), L"");
    column->SetShortName(cppstring(31, L's'));
    EXPECT_EQ(column->GetNameForHelperDisplay(), cppstring(30, L'x'));
    column->SetName(cppstring(30, L'y'));
    EXPECT_EQ(column->GetNameForHelperDisplay(), cppstring(30, L'y'));

    EXPECT_EQ(column->GetInfoString(), L"---");
    column->SetProtected(true);
    EXPECT_EQ(column->GetInfoString(), Key(L"IDSX_INFO_READ_ONLY"));
    EquationSource source(nullptr);
    column->SetDataSourceID(source.GetID());
    EXPECT_EQ(column->GetInfoString(), L"\"Distance\"*2");
}

TEST_F(ColumnTextTest, TextColumnsStandOnAxesByRow)
{
    GColumn* column = AddColumn();
    column->SetDataType(kColumnDataTypeText);
    for (const wchar_t* text : {L"a", L"b", L"c"})
        column->AddTextCell(text);
    EXPECT_EQ(column->ConvertRealRowNumberToText(2), L"b");
    for (double position : {2.5, 0.0, 4.0, -1.0, kNaN})
        EXPECT_EQ(column->ConvertRealRowNumberToText(position), L"") << position;
    EXPECT_EQ(column->GenerateFormattedTextForValue(1.7), L"b") << "values are rows, cut toward zero";
    EXPECT_EQ(column->GenerateFormattedTextForValue(-1.0), L"");

    GColumn* two = AddColumn();
    two->AddTextCell(L"a");
    two->AddTextCell(L"b");
    EXPECT_EQ(two->ConvertTextToRowNumber(L"b"), 2u);
    EXPECT_EQ(two->ConvertTextToRowNumber(L"1"), 1u);
    EXPECT_EQ(two->ConvertTextToRowNumber(L"2"), kNoRow);
    EXPECT_EQ(two->ConvertTextToRowNumber(Key(L"IDSX_ROW") + L"7"), 7u);
}

TEST_F(ColumnTextTest, CoordinateTexts)
{
    GColumn* latitude = AddColumn();
    latitude->SetPrecisionRelatedFlags(5);
    latitude->SetupColumnForGeoPositionalData(kGeoRoleLatitude, kGeoDisplayUTM);
    const SColumnUserDisplayFormat format = latitude->GetColumnUserDisplayFormat();
    EXPECT_EQ(format.floatStyle, kFloatStyleDecimalPlaces);
    EXPECT_EQ(format.precision, 1) << "UTM metres to the decimetre whatever the column's precision";

    // On the central meridian of zone 31 the easting is the false easting; on the equator the
    // northing is 0, and south of it the false northing less the northern twin's.
    double northing = 0, easting = 0;
    int zone = 0;
    wchar_t band = 0;
    ASSERT_TRUE(GGeoDataUtils::LatLongToUTM(0.0, 3.0, &northing, &easting, &zone, &band));
    EXPECT_NEAR(easting, 500000.0, 1e-6);
    EXPECT_NEAR(northing, 0.0, 1e-6);
    EXPECT_EQ(zone, 31);
    EXPECT_EQ(band, L'N');
    double north = 0, south = 0;
    GGeoDataUtils::LatLongToUTM(45.0, -75.0, &north, &easting, &zone, &band);
    EXPECT_EQ(zone, 18);
    EXPECT_EQ(band, L'T');
    GGeoDataUtils::LatLongToUTM(-45.0, -75.0, &south, nullptr, nullptr, nullptr);
    EXPECT_NEAR(south, 10000000.0 - north, 1e-6);
    // The meridian arc from the equator to 45 degrees on WGS 84, at the central scale.
    EXPECT_NEAR(north, 0.9996 * 4984944.378, 0.01);
    EXPECT_FALSE(GGeoDataUtils::LatLongToUTM(85.0, 0.0, nullptr, nullptr, nullptr, nullptr));

    // Degrees and minutes.
    GColumn* longitude = AddColumn();
    longitude->SetPrecisionRelatedFlags(2);
    longitude->SetupColumnForGeoPositionalData(kGeoRoleLongitude, kGeoDisplayDegreesMinutes);
    longitude->AddValueCell(-71.5);
    EXPECT_EQ(longitude->GetCellDisplayText(0, false), L"-71° 30.00'");
    longitude->SetCellFromText(1, L"-71° 30.00'");
    EXPECT_DOUBLE_EQ(longitude->GetCellValue(1), -71.5);
    EXPECT_EQ(longitude->GetCellDisplayText(0, true), L"-71° 30'") << "the full form is general";
}
}  // namespace

namespace
{
TEST_F(ColumnTextTest, AColumnSaysWhatItsEntriesMayBe)
{
    GColumn* column = AddColumn();
    EXPECT_EQ(GNumericFormatValidator::GetNumericFormatTypeForValidation(column), kValidateReal);
    column->AddTextCell(L"label");
    EXPECT_EQ(GNumericFormatValidator::GetNumericFormatTypeForValidation(column), kValidateAnyText)
        << "a column of texts takes any text";

    GColumn* times = AddColumn();
    const struct
    {
        EColumnDataType type;
        const wchar_t* key;
        EValidateNumericType kind;
    } cases[] = {
        {kColumnDataTypeDate, L"IDSX_TIME_OF_DAY_FORMAT_DATE", kValidateDate0},
        {kColumnDataTypeDateAndTime, L"IDSX_TIME_OF_DAY_FORMAT_DATE_AND_TIME", kValidateDateTime0},
        {kColumnDataTypeTimeOfDay, L"IDSX_TIME_OF_DAY_FORMAT_TIME1", kValidateTime1},
    };
    for (const auto& c : cases)
    {
        times->SetDataType(c.type);
        times->SetTimeOfDayFormat(Key(c.key));
        EXPECT_EQ(GNumericFormatValidator::GetNumericFormatTypeForValidation(times), c.kind) << c.type;
    }
    times->SetTimeOfDayFormat(L"no such layout");
    EXPECT_EQ(GNumericFormatValidator::GetNumericFormatTypeForValidation(times), kValidateAnyText);
}
}  // namespace
}  // namespace InColumnTextTest
