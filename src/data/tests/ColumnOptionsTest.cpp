// The option records of columns: filling them, applying them to one or several columns, and the
// start values of new columns.
#include <cmath>
#include <limits>
#include <vector>

#include "ColumnOptionsKit.h"
#include "DataHooks.h"
#include "MessageHooks.h"
#include "data/GCalculationSources.h"
#include "data/GDataCollectionQueries.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColumnOptionsTest
{
using namespace ColumnOptionsTest;

namespace
{
constexpr std::uint64_t kNoRow = SColumnOptions::kNoRow;

class ColumnOptions : public Document
{
protected:
    // A column with every display setting away from where a new column starts.
    GColumn* DistinctColumn(const cppstring& name, GColumn* markers, GColumn* errors)
    {
        GColumn* column = AppendColumn(run1, name);
        column->SetPointProtectorStyle(static_cast<EPointProtectorStyle>(5));
        column->SetPointProtectorSize(kPPSize4);
        column->SetDisplayPPInterval(10);
        column->SetDisplayPPIntervalAuto(true);
        column->SetDisplayPPFromColumn(true);
        column->SetDisplayPPColumnID(markers->GetID());
        column->SetColor(GXColor::GetStandardColor(kColorRed));
        column->SetAutomaticDecimal(false);
        column->SetPrecisionDecimal(false);
        column->SetPrecision(4);
        column->SetForceScientific(true);
        column->SetUseErrorCalculations(true);
        column->SetErrorFixed(false);
        column->SetErrorConstant(false);
        column->SetErrorValue(2.5);
        column->SetErrorColumnID(errors->GetID());
        return column;
    }
};

TEST_F(ColumnOptions, DisplayOptionsRoundTripEveryValue)
{
    GColumn* markers = AppendColumn(run1, L"Markers");
    GColumn* errors = AppendColumn(run1, L"Errors");
    GColumn* source = DistinctColumn(L"Source", markers, errors);
    GColumn* target = AppendColumn(AddDataSet(L"Run 2"), L"Target");

    // The manual filler supplies the name lists through which the marker and error columns travel.
    const SColumnOptions record = source->GetManualColumnMultiDlgOptions().options;
    EXPECT_TRUE(target->SetDisplayOptions(record));

    SColumnOptions copied = target->GetManualColumnMultiDlgOptions().options;
    EXPECT_EQ(copied, record);
    EXPECT_EQ(target->GetDisplayPPColumnID(), markers->GetID());
    EXPECT_EQ(target->GetErrorColumnID(), errors->GetID());
    EXPECT_EQ(target->GetPrecision(), 4);
    EXPECT_FALSE(target->IsPrecisionDecimal());
    EXPECT_DOUBLE_EQ(target->GetErrorValue(), 2.5);
    // Applying the same record again changes nothing.
    EXPECT_FALSE(target->SetDisplayOptions(record));
}

TEST_F(ColumnOptions, DisplayFillerSetsEveryFlagAndLeavesTheListsToTheOthers)
{
    GColumn* column = AppendColumn(run1, L"X");
    const SColumnOptions options = column->GetDisplayOptions();
    for (bool flag : {options.setMarkerStyle, options.setMarkerSize, options.setMarkerInterval,
                      options.setAutomaticInterval, options.setMarkersFromColumn, options.setMarkerColumn,
                      options.setColor, options.setDecimalPlaces, options.setPrecision, options.setAutomaticDecimals,
                      options.setScientific, options.setUseErrorCalculations, options.setErrorFixed,
                      options.setErrorConstant, options.setErrorValue, options.setErrorColumn})
        EXPECT_TRUE(flag);
    EXPECT_TRUE(options.markerColumnNames.empty());
    EXPECT_TRUE(options.errorColumnNames.empty());
    EXPECT_EQ(options.markerColumnRow, 0u);
    EXPECT_EQ(options.errorColumnRow, 0u);
    EXPECT_TRUE(options.userEditable);
}

TEST_F(ColumnOptions, NameListsHoldEveryColumnAndRowsNameTheLinkedOnes)
{
    GColumn* a = AppendColumn(run1, L"A");
    GColumn* b = AppendColumn(run1, L"B");
    GDataSet* run2 = AddDataSet(L"Run 2");
    GColumn* c = AppendColumn(run2, L"C");
    const cppstring separator = Text(L"IDSX_SEPARATOR");
    const std::vector<cppstring> names{L"Run 1" + separator + L"A", L"Run 1" + separator + L"B",
                                       L"Run 2" + separator + L"C"};

    SColumnOptions options = b->GetManualColumnMultiDlgOptions().options;
    EXPECT_EQ(options.markerColumnNames, names);
    EXPECT_EQ(options.errorColumnNames, names);
    EXPECT_EQ(options.markerColumnRow, kNoRow);
    EXPECT_EQ(options.errorColumnRow, kNoRow);

    b->SetDisplayPPColumnID(c->GetID());
    b->SetErrorColumnID(a->GetID());
    options = b->GetCalcColumnMultiDlgOptions().options;
    EXPECT_EQ(options.markerColumnNames, names);
    EXPECT_EQ(options.markerColumnRow, 2u);
    EXPECT_EQ(options.errorColumnRow, 0u);
}

TEST_F(ColumnOptions, AMarkerOrErrorRowThatNamesNoColumnChangesNothing)
{
    GColumn* column = AppendColumn(run1, L"A");
    SColumnOptions options;
    options.setMarkerColumn = options.setErrorColumn = true;
    options.markerColumnNames = {L"No such column"};
    options.errorColumnNames = {L"No such column"};
    struct SCase
    {
        std::uint64_t row;
    };
    for (const SCase& c : {SCase{0}, SCase{1}, SCase{kNoRow}})
    {
        options.markerColumnRow = options.errorColumnRow = c.row;
        EXPECT_FALSE(column->SetDisplayOptions(options)) << c.row;
        EXPECT_EQ(column->GetDisplayPPColumnID(), 0u);
        EXPECT_EQ(column->GetErrorColumnID(), 0u);
    }
}

TEST_F(ColumnOptions, ErrorChangesAreAnnouncedCalculationsFirst)
{
    GColumn* column = AppendColumn(run1, L"A");
    Listen(column);
    SColumnOptions options;
    options.setUseErrorCalculations = true;
    options.useErrorCalculations = !column->IsUseErrorCalculations();
    options.setErrorValue = true;
    options.errorValue = 7.0;
    EXPECT_TRUE(column->SetDisplayOptions(options));
    EXPECT_EQ(Heard(), (std::vector<GMsg::EMessage>{GMsg::kErrorCalculationsChanged, GMsg::kErrorSettingsChanged}));

    // Nothing changed: nothing is announced.
    Listen(column);
    EXPECT_FALSE(column->SetDisplayOptions(options));
    EXPECT_TRUE(Heard().empty());
}

TEST_F(ColumnOptions, OnlyChangedErrorSettingsAreAnnouncedAndOnlyAChangeDropsCachedTexts)
{
    GColumn* column = AppendColumn(run1, L"A");
    // A number cell that carries its formatted text.
    GCell cached;
    cached.SetValue(1.23456);
    cached.GetCellAsText(2, kFloatStyleDecimalPlaces);
    column->SetCell(0, cached);
    ASSERT_EQ(column->GetCell(0).GetText(), L"1.23");

    const auto markerSize = [&](EPointProtectorSize size) {
        SColumnOptions options;
        options.setMarkerSize = true;
        options.markerSize = size;
        return options;
    };
    const auto errorValue = [&](double value) {
        SColumnOptions options;
        options.setErrorValue = true;
        options.errorValue = value;
        return options;
    };
    const struct
    {
        const char* what;
        SColumnOptions options;
        bool changed;
        std::vector<GMsg::EMessage> heard;
    } cases[] = {
        {"the same marker size", markerSize(column->GetPointProtectorSize()), false, {}},
        {"the same error value", errorValue(column->GetErrorValue()), false, {}},
        {"another marker size is a change nobody hears of", markerSize(kPPSize4), true, {}},
        {"another error value", errorValue(0.5), true, {GMsg::kErrorSettingsChanged}},
    };
    for (const auto& c : cases)
    {
        Listen(column);
        EXPECT_EQ(column->SetDisplayOptions(c.options), c.changed) << c.what;
        EXPECT_EQ(Heard(), c.heard) << c.what;
        // The unchanged cases come first: until a change the cached text stays.
        EXPECT_EQ(column->GetCell(0).GetText(), c.changed ? L"" : L"1.23") << c.what;
    }
    EXPECT_EQ(column->GetPointProtectorSize(), kPPSize4);
    EXPECT_EQ(column->GetErrorValue(), 0.5);
}

TEST_F(ColumnOptions, AChangedPrecisionReRunsAutomaticDecimals)
{
    GColumn* column = AppendColumn(run1, L"A");
    for (double x : {1.5, 2.25, 3.125})
        column->AddValueCell(x);
    // Automatic decimals stay on, but the record also changes the precision.
    column->SetAutomaticDecimal(true);
    column->SetPrecision(5);
    SColumnOptions options;
    options.setPrecision = true;
    options.precision = 1;
    options.setAutomaticDecimals = true;
    options.automaticDecimals = true;
    EXPECT_TRUE(column->SetDisplayOptions(options));
    EXPECT_TRUE(column->IsAutomaticDecimal());
    // Reset to 0 first, then raised to what 3.125 needs.
    EXPECT_EQ(column->GetPrecision(), 3);
}

TEST_F(ColumnOptions, ManualRecordRoundTripsEveryValue)
{
    GColumn* markers = AppendColumn(run1, L"Markers");
    GColumn* errors = AppendColumn(run1, L"Errors");
    GColumn* source = DistinctColumn(L"Pressure", markers, errors);
    source->SetShortName(L"P");
    source->SetUnits(L"kPa");
    source->SetProtected(true);
    source->SetDataType(kColumnDataTypeTimeOfDay);
    source->SetTimeOfDayFormat(L"HH:MIN");
    source->SetShowLiveReadout(true);
    // Named alike from the start, so that the lists of full names stay the same.
    GColumn* target = AppendColumn(AddDataSet(L"Run 2"), L"Pressure");
    target->SetShortName(L"T");

    const SManualColumnMultiDlgOptions record = source->GetManualColumnMultiDlgOptions();
    EXPECT_TRUE(record.existingColumns);
    EXPECT_TRUE(record.definition.reserved);
    EXPECT_TRUE(record.definition.timeOfDayAllowed);
    EXPECT_EQ(record.dataSets.newDataSetName, Text(L"IDSX_BLANK"));
    target->SetManualColumnMultiDlgOptions(record);

    SManualColumnMultiDlgOptions copied = target->GetManualColumnMultiDlgOptions();
    EXPECT_EQ(copied, record);
    EXPECT_EQ(target->GetName(), L"Pressure");
    EXPECT_EQ(target->GetShortName(), L"P");
    EXPECT_EQ(target->GetUnits(), L"kPa");
    EXPECT_TRUE(target->IsProtected());
    EXPECT_EQ(target->GetDataType(), kColumnDataTypeTimeOfDay);
    EXPECT_EQ(target->GetTimeOfDayFormat(), L"HH:MIN");
    EXPECT_TRUE(target->IsShowLiveReadout());
}

TEST_F(ColumnOptions, GenerationIsAppliedOnlyToColumnsTheUserMayEdit)
{
    GColumn* column = AppendColumn(run1, L"A");
    GColumn* locked = AppendColumn(run1, L"B");
    locked->SetUserEditable(false);
    SManualColumnMultiDlgOptions record;
    record.definition.setGenerate = true;
    record.definition.generateValues = true;
    record.definition.generateType = kGenerateSequence;
    record.definition.start = 0.0;
    record.definition.end = 1.0;
    record.definition.increment = 0.25;
    record.definition.setProtected = true;
    record.definition.isProtected = true;

    Listen(column);
    column->SetManualColumnMultiDlgOptions(record);
    EXPECT_EQ(column->GetValidCellVector(), (std::vector<double>{0.0, 0.25, 0.5, 0.75, 1.0}));
    EXPECT_TRUE(column->IsGenerateValues());
    EXPECT_DOUBLE_EQ(column->GetIncrement(), 0.25);
    EXPECT_TRUE(column->IsProtected());
    EXPECT_EQ(Heard(), (std::vector<GMsg::EMessage>{GMsg::kOptionsChanged, GMsg::kDataChanged,
                                                    GMsg::kAttributesChanged}));

    locked->SetManualColumnMultiDlgOptions(record);
    EXPECT_EQ(locked->GetNumberOfCells(), 0u);
    EXPECT_FALSE(locked->IsProtected());
}

TEST_F(ColumnOptions, ARecordWithNoFlagsOnlyAnnouncesTheBatch)
{
    GColumn* column = AppendColumn(run1, L"A");
    column->SetShowLiveReadout(true);
    SManualColumnMultiDlgOptions record;
    record.definition.showLiveReadout = true;  // applied whenever it differs; here it does not
    const SManualColumnMultiDlgOptions before = column->GetManualColumnMultiDlgOptions();
    Listen(column);
    column->SetManualColumnMultiDlgOptions(record);
    EXPECT_EQ(Heard(), (std::vector<GMsg::EMessage>{GMsg::kOptionsChanged}));
    EXPECT_EQ(column->GetManualColumnMultiDlgOptions(), before);
}

TEST_F(ColumnOptions, TheSameNameIsNoChangeAndAChangedOneIsAnnouncedLast)
{
    GColumn* column = AppendColumn(run1, L"A");
    SManualColumnMultiDlgOptions record;
    record.definition.showLiveReadout = column->IsShowLiveReadout();
    record.definition.setName = true;
    record.definition.name = L"A";
    Listen(column);
    column->SetManualColumnMultiDlgOptions(record);
    EXPECT_EQ(Heard(), (std::vector<GMsg::EMessage>{GMsg::kOptionsChanged}));

    record.definition.name = L"B";
    record.definition.setDataType = true;
    record.definition.dataType = kColumnDataTypeText;
    Listen(column);
    column->SetManualColumnMultiDlgOptions(record);
    EXPECT_EQ(column->GetName(), L"B");
    EXPECT_EQ(Heard(), (std::vector<GMsg::EMessage>{GMsg::kOptionsChanged, GMsg::kDataChanged,
                                                    GMsg::kAttributesChanged}));
}

// ---- A sensor's column ----

cppstring gSwitchedTo;
int gSwitches = 0;
bool SensorOfColumn(StdIDT, SColumnSensor* sensor)
{
    sensor->description = L"Pressure sensor on CH 1";
    sensor->sourceID = 4242;
    sensor->unitConversions = {L"kPa", L"atm", L"mm Hg"};
    return true;
}
bool SwitchUnits(StdIDT, const cppstring& units)
{
    gSwitchedTo = units;
    ++gSwitches;
    return true;
}

class Application : public GStdObject
{
public:
    // Of another kind than the brain, so that the brain's ID stays with the document's root.
    Application() : GStdObject(kPageGraphCartesianType, nullptr) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        heard.push_back(message);
        return GStdObject::Message(message, data);
    }
    std::vector<GMsg::EMessage> heard;
};

TEST_F(ColumnOptions, ASensorSwitchesItsOwnUnits)
{
    GColumn* column = AppendColumn(run1, L"Pressure");
    column->SetUnits(L"kPa");
    SDataCollectionQueries queries;
    queries.columnSensor = &SensorOfColumn;
    queries.switchSensorUnits = &SwitchUnits;
    GraphoniTest::DataCollectionQueriesScope sensors(queries);
    gSwitches = 0;

    SManualColumnMultiDlgOptions record = column->GetManualColumnMultiDlgOptions();
    EXPECT_TRUE(record.definition.hasSensor);
    EXPECT_EQ(record.definition.sensorDescription, L"Pressure sensor on CH 1");
    EXPECT_EQ(record.definition.sourceID, 4242u);
    EXPECT_EQ(record.definition.unitConversions, (std::vector<cppstring>{L"kPa", L"atm", L"mm Hg"}));

    Application application;
    GraphoniTest::ApplicationObjectScope routed(&application);
    record.definition.units = L"atm";
    Listen(column);
    column->SetManualColumnMultiDlgOptions(record);
    EXPECT_EQ(gSwitches, 1);
    EXPECT_EQ(gSwitchedTo, L"atm");
    EXPECT_EQ(column->GetUnits(), L"kPa") << "the sensor, not the record, renames the column";
    EXPECT_EQ(application.heard, (std::vector<GMsg::EMessage>{GMsg::kSensorUnitsChanging}));
    EXPECT_EQ(Heard(), (std::vector<GMsg::EMessage>{GMsg::kOptionsChanged, GMsg::kDataChanged,
                                                    GMsg::kAttributesChanged}));

    // Without the sensor's list the column takes the units itself.
    record.definition.unitConversions.clear();
    column->SetManualColumnMultiDlgOptions(record);
    EXPECT_EQ(gSwitches, 1);
    EXPECT_EQ(column->GetUnits(), L"atm");
}

// ---- New columns ----

TEST_F(ColumnOptions, DefaultRecordsOfManualAndCalculatedColumns)
{
    const SManualColumnMultiDlgOptions manual = GColumn::GetDefaultManualColumnMultiDlgOptions();
    const SCalcColumnMultiDlgOptions calc = GColumn::GetDefaultCalcColumnMultiDlgOptions();
    EXPECT_FALSE(manual.existingColumns);
    EXPECT_FALSE(calc.existingColumns);
    EXPECT_EQ(manual.definition.name, Text(L"IDSX_COLUMN"));
    EXPECT_EQ(manual.definition.shortName, Text(L"IDSX_COLUMN_SHORT_NAME"));
    EXPECT_EQ(calc.definition.name, Text(L"IDSX_CALC_COLUMN"));
    EXPECT_EQ(calc.definition.shortName, Text(L"IDSX_CALC_COLUMN_SHORT_NAME"));
    EXPECT_EQ(manual.definition.generateType, kGenerateSequence);
    EXPECT_EQ(manual.definition.start, 1.0);
    EXPECT_EQ(manual.definition.end, 100.0);
    EXPECT_EQ(manual.definition.number, 1u);
    EXPECT_EQ(manual.definition.timeOfDayFormat, Text(L"IDSX_TIME_OF_DAY_FORMAT_TIME"));
    EXPECT_TRUE(calc.definition.addToSimilarDataSets);
    EXPECT_TRUE(calc.definition.hideLiveReadout);

    // What the two share, and where they part.
    for (const SColumnOptions* options : {&manual.options, &calc.options})
    {
        EXPECT_EQ(options->markerStyle, static_cast<EPointProtectorStyle>(9));
        EXPECT_EQ(options->markerSize, kPPSize2);
        EXPECT_EQ(options->markerInterval, 1);
        EXPECT_TRUE(options->color == GXColor::GetStandardColor(kColorBlack));
        EXPECT_TRUE(options->errorFixed);
        EXPECT_TRUE(options->errorConstant);
        EXPECT_EQ(options->errorColumnRow, kNoRow);
    }
    EXPECT_TRUE(manual.options.automaticDecimals);
    EXPECT_EQ(manual.options.precision, 0);
    EXPECT_EQ(manual.options.markerColumnRow, kNoRow);
    EXPECT_TRUE(manual.options.setMarkerColumn);
    EXPECT_TRUE(manual.options.userEditable);
    EXPECT_FALSE(calc.options.automaticDecimals);
    EXPECT_EQ(calc.options.precision, 3);
    EXPECT_EQ(calc.options.markerColumnRow, 0u);
    EXPECT_FALSE(calc.options.setMarkerColumn);
    EXPECT_FALSE(calc.options.userEditable);
}

TEST_F(ColumnOptions, ANewColumnTakesOverTheOptionsOfTheColumnMadeBeforeIt)
{
    GColumn* first = AppendColumn(run1, L"Pressure");
    first->SetShortName(L"P");
    first->SetColor(GXColor::GetStandardColor(kColorBlue));
    first->SetErrorValue(3.0);
    first->SetForceScientific(true);
    first->SetShowLiveReadout(true);
    first->SetGenerateValues(true);
    first->AddValueCell(1.0);

    auto* second = new GColumn(run1);
    run1->GetChildPtrList().push_back(second);
    EXPECT_EQ(second->GetName(), L"Pressure");
    EXPECT_EQ(second->GetShortName(), L"P");
    EXPECT_TRUE(second->GetColor() == GXColor::GetStandardColor(kColorBlue));
    EXPECT_EQ(second->GetErrorValue(), 3.0);
    EXPECT_TRUE(second->IsForceScientific());
    EXPECT_TRUE(second->IsShowLiveReadout());
    // Then it starts empty, numeric, unprotected, with automatic decimals and no markers.
    EXPECT_FALSE(second->IsGenerateValues());
    EXPECT_EQ(second->GetNumberOfCells(), 0u);
    EXPECT_EQ(second->GetPointProtectorStyle(), kPointProtectorNone);
    EXPECT_TRUE(second->IsAutomaticDecimal());
    EXPECT_EQ(second->GetUnits(), Text(L"IDSX_DEFAULT_UNITS"));
}

TEST_F(ColumnOptions, TheNewColumnCommandPicksAColourAndAMarkerNoShownColumnUses)
{
    GDataSet* hidden = AddDataSet(L"Fit");
    hidden->SetShowInDataBrowser(false);
    GColumn* a = AppendColumn(run1, L"A");
    GColumn* b = AppendColumn(run1, L"B");
    GColumn* h = AppendColumn(hidden, L"H");
    a->SetColor(GXColor::GetDefaultNewSingleColumnColor(0));
    a->SetPointProtectorStyle(kPointProtectorNone);
    b->SetColor(GXColor::GetDefaultNewSingleColumnColor(1));
    b->SetPointProtectorStyle(kPointProtectorCircle);
    // A hidden data set's column does not count.
    h->SetColor(GXColor::GetDefaultNewSingleColumnColor(2));
    h->SetPointProtectorStyle(kPointProtectorSquare);
    const std::uint64_t registered = run1->GetNumChildren();

    const SManualColumnMultiDlgOptions record = GColumn::GetNewDefaultManualColumnOptions();
    EXPECT_TRUE(record.options.color == GXColor::GetDefaultNewSingleColumnColor(2));
    EXPECT_EQ(record.options.markerStyle, kPointProtectorSquare);
    EXPECT_TRUE(record.existingColumns);
    EXPECT_EQ(record.definition.name, L"H") << "taken from the column made last";
    EXPECT_EQ(run1->GetNumChildren(), registered);
}

TEST_F(ColumnOptions, WithEveryColourAndMarkerInUseTheTemporaryColumnsStay)
{
    for (int i = 0; i < 17; ++i)
    {
        GColumn* column = AppendColumn(run1, L"C" + std::to_wstring(i));
        column->SetColor(GXColor::GetDefaultNewSingleColumnColor(static_cast<std::uint64_t>(i % 15)));
        column->SetPointProtectorStyle(static_cast<EPointProtectorStyle>(i));
    }
    GColumn* last = AppendColumn(run1, L"Last");
    last->SetColor(GXColor::GetStandardColor(kColorBlue));
    const SManualColumnMultiDlgOptions record = GColumn::GetNewDefaultManualColumnOptions();
    EXPECT_TRUE(record.options.color == GXColor::GetStandardColor(kColorBlue));
    // The temporary column's own style: a new column starts without markers.
    EXPECT_EQ(record.options.markerStyle, kPointProtectorNone);
}

// ---- Several columns ----

TEST_F(ColumnOptions, ColumnsThatDisagreeLeaveTheValueAlone)
{
    GColumn* a = AppendColumn(run1, L"A");
    GDataSet* run2 = AddDataSet(L"Run 2");
    GColumn* b = AppendColumn(run2, L"B");
    a->SetUnits(L"m");
    b->SetUnits(L"m");
    a->SetPrecision(2);
    b->SetPrecision(5);
    a->SetErrorValue(1.0);
    b->SetErrorValue(1.0);
    a->SetColor(GXColor::GetStandardColor(kColorRed));
    b->SetColor(GXColor::GetStandardColor(kColorBlue));

    SManualColumnMultiDlgOptions merged = GColumn::GetManualColumnMultiDlgOptions({a->GetID(), b->GetID()});
    EXPECT_EQ(merged.definition.columnIDs, (StdIDVector{a->GetID(), b->GetID()}));
    EXPECT_FALSE(merged.definition.nameLocked);
    struct SCase
    {
        const char* what;
        bool flag;
        bool expected;
    };
    for (const SCase& c : {SCase{"name", merged.definition.setName, false},
                           SCase{"units", merged.definition.setUnits, true},
                           SCase{"precision", merged.options.setPrecision, false},
                           SCase{"colour", merged.options.setColor, false},
                           SCase{"error value", merged.options.setErrorValue, true},
                           SCase{"marker style", merged.options.setMarkerStyle, true}})
        EXPECT_EQ(c.flag, c.expected) << c.what;

    // The user gives a new error value; the mixed values stay as each column had them.
    merged.options.errorValue = 4.0;
    merged.definition.units = L"cm";
    for (GColumn* column : {a, b})
        column->SetManualColumnMultiDlgOptions(merged);
    EXPECT_EQ(a->GetName(), L"A");
    EXPECT_EQ(b->GetName(), L"B");
    EXPECT_EQ(a->GetPrecision(), 2);
    EXPECT_EQ(b->GetPrecision(), 5);
    EXPECT_FALSE(a->GetColor() == b->GetColor());
    for (GColumn* column : {a, b})
    {
        EXPECT_EQ(column->GetErrorValue(), 4.0);
        EXPECT_EQ(column->GetUnits(), L"cm");
    }
}

TEST_F(ColumnOptions, ColumnsOfOneDataSetLockTheName)
{
    GColumn* a = AppendColumn(run1, L"A");
    GColumn* b = AppendColumn(run1, L"B");
    EXPECT_TRUE(GColumn::GetManualColumnMultiDlgOptions({a->GetID(), b->GetID()}).definition.nameLocked);
    EXPECT_TRUE(GColumn::GetCalcColumnMultiDlgOptions({a->GetID(), b->GetID()}).definition.nameLocked);
    // An ID of no column is passed over.
    const SManualColumnMultiDlgOptions one = GColumn::GetManualColumnMultiDlgOptions({a->GetID(), run1->GetID()});
    EXPECT_FALSE(one.definition.nameLocked);
    EXPECT_EQ(one.definition.columnIDs, StdIDVector{a->GetID()});
    EXPECT_TRUE(one.definition.setName);
}

TEST(ColumnOptionsMerge, TheLastColumnMergedDecidesWhetherTheUnitsShow)
{
    struct Column
    {
        std::vector<cppstring> choices;
        cppstring units;
    };
    struct Case
    {
        const char* what;
        std::vector<Column> columns;  // the first gives the record, the others are merged in turn
        bool showUnits;
        std::vector<cppstring> choices;  // the record's choices afterwards
    } cases[] = {
        {"no choices anywhere", {{{}, L"m"}, {{}, L"s"}}, true, {}},
        {"the first takes the second's choices", {{{}, L"C"}, {{L"C", L"F"}, L"C"}}, true, {L"C", L"F"}},
        {"same choices, other units", {{{L"C", L"F"}, L"C"}, {{L"C", L"F"}, L"F"}}, false, {L"C", L"F"}},
        {"other choices", {{{L"C", L"F"}, L"C"}, {{L"kPa"}, L"C"}}, false, {L"C", L"F"}},
        {"the last one decides", {{{}, L"C"}, {{L"C", L"F"}, L"C"}, {{}, L"C"}}, false, {L"C", L"F"}},
        {"the last one decides, agreeing", {{{L"kPa"}, L"m"}, {{}, L"m"}, {{L"kPa"}, L"m"}}, true, {L"kPa"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto record = [](const Column& column) {
            SManualColumnMultiDlgOptions r;
            r.definition.unitConversions = column.choices;
            r.definition.units = column.units;
            r.definition.showUnits = false;
            return r;
        };
        SManualColumnMultiDlgOptions merged = record(c.columns.front());
        for (std::size_t i = 1; i < c.columns.size(); ++i)
            MergeManualColumnOptions(&merged, record(c.columns[i]));
        EXPECT_EQ(merged.definition.showUnits, c.showUnits);
        EXPECT_EQ(merged.definition.unitConversions, c.choices);
    }
}

TEST_F(ColumnOptions, MergingTheSameRecordKeepsEveryFlag)
{
    GColumn* a = AppendColumn(run1, L"A");
    SManualColumnMultiDlgOptions merged = a->GetManualColumnMultiDlgOptions();
    const SManualColumnMultiDlgOptions alone = merged;
    MergeManualColumnOptions(&merged, alone);
    EXPECT_EQ(merged, alone);
    SCalcColumnMultiDlgOptions calc = a->GetCalcColumnMultiDlgOptions();
    const SCalcColumnMultiDlgOptions calcAlone = calc;
    MergeCalcColumnOptions(&calc, calcAlone);
    EXPECT_EQ(calc, calcAlone);
}

TEST(ColumnOptionsMerge, ADisagreementClearsOnlyItsOwnFlagAndTheShortListComparesLess)
{
    // Every set flag and every information flag on; the other record differs in one value.
    auto allSet = [] {
        SColumnOptions o;
        for (bool SColumnOptions::*flag :
             {&SColumnOptions::setMarkerStyle, &SColumnOptions::setMarkerSize, &SColumnOptions::setMarkerInterval,
              &SColumnOptions::setAutomaticInterval, &SColumnOptions::setMarkersFromColumn,
              &SColumnOptions::setMarkerColumn, &SColumnOptions::setColor, &SColumnOptions::setDecimalPlaces,
              &SColumnOptions::setPrecision, &SColumnOptions::userEditable, &SColumnOptions::setAutomaticDecimals,
              &SColumnOptions::setScientific, &SColumnOptions::setUseErrorCalculations,
              &SColumnOptions::setErrorFixed, &SColumnOptions::setErrorConstant, &SColumnOptions::setErrorValue,
              &SColumnOptions::setErrorColumn, &SColumnOptions::timeOfDay, &SColumnOptions::fft,
              &SColumnOptions::histogram})
            o.*flag = true;
        o.markerColumnNames = {L"Run 1 | Time", L"Run 1 | Position"};
        o.errorColumnNames = o.markerColumnNames;
        return o;
    };
    struct Case
    {
        const char* what;
        void (*change)(SColumnOptions*);
        bool SColumnOptions::*cleared;  // in the full merge
        bool inShortList;               // the FFT and histogram merge clears it too
    } cases[] = {
        {"marker style", [](SColumnOptions* o) { o->markerStyle = static_cast<EPointProtectorStyle>(5); },
         &SColumnOptions::setMarkerStyle, true},
        {"marker interval", [](SColumnOptions* o) { o->markerInterval = 7; }, &SColumnOptions::setMarkerInterval, true},
        {"automatic interval", [](SColumnOptions* o) { o->automaticInterval = false; },
         &SColumnOptions::setAutomaticInterval, true},
        {"colour", [](SColumnOptions* o) { o->color.red = 0xFFFF; }, &SColumnOptions::setColor, true},
        {"decimal places", [](SColumnOptions* o) { o->decimalPlaces = true; }, &SColumnOptions::setDecimalPlaces, true},
        {"precision", [](SColumnOptions* o) { o->precision = 3; }, &SColumnOptions::setPrecision, true},
        {"error calculations", [](SColumnOptions* o) { o->useErrorCalculations = true; },
         &SColumnOptions::setUseErrorCalculations, true},
        {"error fixed", [](SColumnOptions* o) { o->errorFixed = true; }, &SColumnOptions::setErrorFixed, true},
        {"error constant", [](SColumnOptions* o) { o->errorConstant = true; }, &SColumnOptions::setErrorConstant, true},
        {"error value", [](SColumnOptions* o) { o->errorValue = 0.5; }, &SColumnOptions::setErrorValue, true},
        {"error column row", [](SColumnOptions* o) { o->errorColumnRow = 1; }, &SColumnOptions::setErrorColumn, true},
        {"error column list", [](SColumnOptions* o) { o->errorColumnNames.pop_back(); },
         &SColumnOptions::setErrorColumn, true},
        {"markers from a column", [](SColumnOptions* o) { o->markersFromColumn = true; },
         &SColumnOptions::setMarkersFromColumn, false},
        {"marker column row", [](SColumnOptions* o) { o->markerColumnRow = 1; }, &SColumnOptions::setMarkerColumn, false},
        {"marker column list", [](SColumnOptions* o) { o->markerColumnNames.pop_back(); },
         &SColumnOptions::setMarkerColumn, false},
        {"automatic decimals", [](SColumnOptions* o) { o->automaticDecimals = true; },
         &SColumnOptions::setAutomaticDecimals, false},
        {"scientific", [](SColumnOptions* o) { o->scientific = true; }, &SColumnOptions::setScientific, false},
        {"editable", [](SColumnOptions* o) { o->userEditable = false; }, &SColumnOptions::userEditable, false},
        {"time of day", [](SColumnOptions* o) { o->timeOfDay = false; }, &SColumnOptions::timeOfDay, false},
        {"FFT", [](SColumnOptions* o) { o->fft = false; }, &SColumnOptions::fft, false},
        {"histogram", [](SColumnOptions* o) { o->histogram = false; }, &SColumnOptions::histogram, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SColumnOptions other = allSet();
        c.change(&other);

        SColumnOptions full = allSet();
        MergeColumnOptions(&full, other);
        SColumnOptions expected = allSet();
        expected.*c.cleared = false;
        EXPECT_EQ(full, expected);

        SColumnOptions shortList = allSet();
        MergeFFTHistColumnOptions(&shortList, other);
        expected = allSet();
        if (c.inShortList)
            expected.*c.cleared = false;
        EXPECT_EQ(shortList, expected);
    }
    // The marker size is never compared: the first column's size goes to them all.
    SColumnOptions other = allSet();
    other.markerSize = static_cast<EPointProtectorSize>(4);
    SColumnOptions full = allSet();
    MergeColumnOptions(&full, other);
    EXPECT_TRUE(full.setMarkerSize);
}

// ---- Calculated columns ----

class CalcSource : public GStdObject
{
public:
    explicit CalcSource(GStdObject* parent) : GStdObject(kSourceCalcColumnType, parent) {}
    long Message(GMsg::EMessage message, void* data) override
    {
        heard.push_back(message);
        return GStdObject::Message(message, data);
    }
    cppstring equation = L"\"Time\"*2";
    bool editable = false;
    std::vector<GMsg::EMessage> heard;
};

bool GetEquation(GStdObject* object, cppstring* equation, bool* editable)
{
    auto* source = dynamic_cast<CalcSource*>(object);
    if (!source)
        return false;
    *equation = source->equation;
    *editable = source->editable;
    return true;
}
bool SetEquation(GStdObject* object, const cppstring& equation)
{
    auto* source = dynamic_cast<CalcSource*>(object);
    if (!source)
        return false;
    source->equation = equation;
    return true;
}

TEST_F(ColumnOptions, CalculatedRecordCarriesTheEquationAndAChangeRecomputes)
{
    SCalculationSourceAccess calculation;
    calculation.getEquation = &GetEquation;
    calculation.setEquation = &SetEquation;
    GraphoniTest::CalculationSourcesScope access(calculation);
    CalcSource source(nullptr);
    GColumn* column = AppendColumn(run1, L"Twice");
    column->SetDataSourceID(source.GetID());

    SCalcColumnMultiDlgOptions record = column->GetCalcColumnMultiDlgOptions();
    EXPECT_FALSE(record.existingColumns);
    EXPECT_EQ(record.definition.equation, L"\"Time\"*2");
    EXPECT_FALSE(record.definition.equationEditable);
    EXPECT_TRUE(record.definition.hideLiveReadout);

    // The same equation: nothing to recompute.
    Listen(column);
    column->SetCalcColumnMultiDlgOptions(record);
    EXPECT_TRUE(source.heard.empty());
    EXPECT_EQ(Heard(), (std::vector<GMsg::EMessage>{GMsg::kOptionsChanged}));

    record.definition.equation = L"\"Time\"*3";
    record.definition.units = L"s";
    Listen(column);
    column->SetCalcColumnMultiDlgOptions(record);
    EXPECT_EQ(source.equation, L"\"Time\"*3");
    EXPECT_EQ(source.heard, (std::vector<GMsg::EMessage>{GMsg::kGenerateData}));
    EXPECT_EQ(column->GetUnits(), L"s");
    EXPECT_EQ(Heard(), (std::vector<GMsg::EMessage>{GMsg::kOptionsChanged, GMsg::kDataChanged,
                                                    GMsg::kAttributesChanged}));
}

TEST_F(ColumnOptions, ALiveReadoutIsOfferedForAColumnThatReadsASensorOfTheLatestRun)
{
    GColumn* sensorColumn = AppendColumn(run1, L"Temperature");
    sensorColumn->SetSensorColumn(true);
    GColumn* calculated = AppendColumn(run1, L"Kelvin");
    calculated->SetCalculationInputs({sensorColumn->GetID()}, 1);
    GColumn* other = AppendColumn(run1, L"Other");

    // No controller, or no latest run: hidden.
    EXPECT_TRUE(calculated->GetCalcColumnMultiDlgOptions().definition.hideLiveReadout);
    GStdObject controller(kMBLBrainType, nullptr);
    EXPECT_TRUE(calculated->GetCalcColumnMultiDlgOptions().definition.hideLiveReadout);
    run1->SetLatest(true);
    EXPECT_FALSE(calculated->GetCalcColumnMultiDlgOptions().definition.hideLiveReadout);
    EXPECT_TRUE(other->GetCalcColumnMultiDlgOptions().definition.hideLiveReadout);
}
}  // namespace
}  // namespace InColumnOptionsTest
