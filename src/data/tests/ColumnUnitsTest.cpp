// A column's units and data type: how a change of units reaches calculated columns, and how a
// change of data type converts the cells.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DataHooks.h"
#include "DataWorldScene.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/SColumnChangeUnits.h"
#include "data/SColumnDataChange.h"
#include "objects/GMsg.h"
#include "objects/tests/GStdObjectTestSupport.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColumnUnitsTest
{
using ObjectTest::Recorder;
using ObjectTest::SReceived;

namespace
{
class ColumnUnitsTest : public ::testing::Test
{
protected:
    ColumnUnitsTest() : m_dataSet(new GDataSet(m_brain.World()))
    {
        m_brain.World()->GetChildPtrList().push_back(m_dataSet);
        m_calculation = ObjectTest::AddChild(m_brain.World(), nullptr, kSourceCalcColumnType);
    }

    GColumn* AddColumn(const cppstring& units)
    {
        GColumn* column = GraphoniTest::AppendBareColumn(m_dataSet);
        column->SetUnits(units);
        return column;
    }

    // A column calculated from the inputs, with the units given.
    GColumn* AddCalculated(const cppstring& units, const StdIDVector& inputs)
    {
        GColumn* column = AddColumn(units);
        column->SetDataSourceID(m_calculation->GetID());
        column->SetCalculationInputs(inputs, 1);
        return column;
    }

    // What recorders hear; it outlives them (they go with the application).
    std::vector<SReceived> m_heard;
    ObjectTest::ApplicationStandIn m_brain;
    GDataSet* m_dataSet;
    GStdObject* m_calculation;
};

TEST_F(ColumnUnitsTest, CalculatedUnitsFollowTheUnitsTheyWereBuiltFrom)
{
    GColumn* distance = AddColumn(L"m");
    GColumn* time = AddColumn(L"s");
    GColumn* velocity = AddCalculated(L"m/s", {distance->GetID(), time->GetID()});
    GColumn* unrelated = AddCalculated(L"kg", {distance->GetID()});
    GColumn* manual = AddColumn(L"m/s");

    distance->SetUnits(L"cm");
    EXPECT_EQ(velocity->GetUnits(), L"cm/s");
    EXPECT_EQ(unrelated->GetUnits(), L"kg") << "units without the old text stay";
    EXPECT_EQ(manual->GetUnits(), L"m/s") << "a manual column is nobody's dependant";
    time->SetUnits(L"min");
    EXPECT_EQ(velocity->GetUnits(), L"cm/min");
}

TEST_F(ColumnUnitsTest, AChainOfCalculationsFollowsEachStep)
{
    GColumn* a = AddColumn(L"m");
    GColumn* time = AddColumn(L"s");
    GColumn* b = AddCalculated(L"m/s", {a->GetID(), time->GetID()});
    GColumn* c = AddCalculated(L"m/s/s", {b->GetID(), time->GetID()});
    a->SetUnits(L"km");
    EXPECT_EQ(b->GetUnits(), L"km/s");
    EXPECT_EQ(c->GetUnits(), L"km/s/s");
}

TEST_F(ColumnUnitsTest, PlaceholdersNeverMatchInsideOneAnother)
{
    // Inputs whose placeholders would be prefixes of each other if they were numbered by ID, and
    // units that look like such placeholders.
    std::vector<GColumn*> inputs;
    StdIDVector ids;
    for (int k = 0; k < 12; ++k)
    {
        inputs.push_back(AddColumn(k == 1 ? L"N" : k == 10 ? L"#1" : L"u" + std::to_wstring(k)));
        ids.push_back(inputs.back()->GetID());
    }
    GColumn* product = AddCalculated(L"N*#1*u11", ids);
    inputs[1]->SetUnits(L"kN");
    EXPECT_EQ(product->GetUnits(), L"kN*#1*u11");
    inputs[10]->SetUnits(L"x");
    EXPECT_EQ(product->GetUnits(), L"kN*x*u11");
    inputs[11]->SetUnits(L"#12");
    EXPECT_EQ(product->GetUnits(), L"kN*x*#12");
}

TEST_F(ColumnUnitsTest, EmptyOldUnitsReplaceNothing)
{
    GColumn* count = AddColumn(L"");
    GColumn* time = AddColumn(L"s");
    GColumn* rate = AddCalculated(L"1/s", {count->GetID(), time->GetID()});
    count->SetUnits(L"drops");
    EXPECT_EQ(rate->GetUnits(), L"1/s");
}

TEST_F(ColumnUnitsTest, SameUnitsChangeNothingAndNewUnitsAreAnnounced)
{
    std::vector<SReceived> heard;
    auto* application = ObjectTest::AddChild(m_brain.World(), &heard, kPageGraphCartesianType);
    (void)application;
    GColumn* column = AddColumn(L"m");
    heard.clear();
    column->SetUnits(L"m");
    EXPECT_TRUE(heard.empty());
    column->SetUnits(L"cm");
    ASSERT_FALSE(heard.empty()) << "the application hands the message to every object";
    EXPECT_EQ(heard.back().message, GMsg::kColumnUnitsChanged);
    EXPECT_EQ(heard.back().data, column);
}

TEST_F(ColumnUnitsTest, SensorInputColumnsTakeTheirSensorsUnits)
{
    GColumn* column = AddColumn(L"V");
    column->SetSensorInputColumn(true);
    column->SetDataSourceID(m_calculation->GetID());
    SDataCollectionQueries queries;
    queries.sensorDisplayedUnits = [](StdIDT, cppstring* units) {
        *units = L"mV";
        return true;
    };
    GraphoniTest::DataCollectionQueriesScope controller(queries);
    EXPECT_EQ(column->GetUnits(), L"mV");

    GColumn* latitude = AddColumn(L"deg");
    latitude->SetSensorInputColumn(true);
    latitude->SetDataSourceID(m_calculation->GetID());
    latitude->SetGeoPositionalRole(kGeoRoleLatitude);
    EXPECT_EQ(latitude->GetUnits(), L"deg") << "coordinates keep their own units";
}

TEST_F(ColumnUnitsTest, ChangingTheDataTypeConvertsTheCells)
{
    GColumn* column = AddColumn(L"");
    column->AddValueCell(2.0 / 3.0);
    column->AddValueCell(1250.0);
    column->AddTextCell(L"7.5");
    column->StrikeThroughOrRestoreCells(1, 1, true, false);

    EXPECT_TRUE(column->SetDataType(kColumnDataTypeText));
    EXPECT_EQ(column->GetCellText(0), GTextUtils::RealToCPPString(2.0 / 3.0, 3, kFloatStyleGeneral));
    EXPECT_EQ(column->GetCellText(1), L"1250");
    EXPECT_EQ(column->GetCellState(1), kCellStruckOut) << "struck cells stay struck";
    EXPECT_EQ(column->GetCellText(2), L"7.5");

    EXPECT_TRUE(column->SetDataType(kColumnDataTypeNumber));
    EXPECT_NEAR(column->GetCellValue(0), 2.0 / 3.0, 1e-12);
    EXPECT_EQ(column->GetCellValue(1), 1250.0);
    EXPECT_EQ(column->GetCellValue(2), 7.5);
    EXPECT_EQ(column->GetCell(2).GetType(), kCellNumber);

    // The same type converts nothing but every cell takes the column's kind.
    column->SetCellText(0, L"note");
    EXPECT_FALSE(column->SetDataType(kColumnDataTypeNumber));
    EXPECT_EQ(column->GetCell(0).GetType(), kCellNumber);

    // Between number and time of day the values stay.
    EXPECT_TRUE(column->SetDataType(kColumnDataTypeTimeOfDay));
    EXPECT_EQ(column->GetCellValue(1), 1250.0);
}

TEST_F(ColumnUnitsTest, TimeOfDayTextsRoundTrip)
{
    GColumn* column = AddColumn(L"");
    column->SetStartTime(86400 * 365);
    column->SetCollectionTimeUnit(kTimeUnitSeconds);
    column->SetTimeOfDayFormat(L"MM/DD/YY HH:MIN:SS");
    column->SetDataType(kColumnDataTypeDateAndTime);
    column->AddValueCell(3725.0);
    column->SetDataType(kColumnDataTypeText);
    const cppstring text = column->GetCellText(0);
    EXPECT_FALSE(text.empty());
    column->SetDataType(kColumnDataTypeDateAndTime);
    EXPECT_EQ(column->GetCellValue(0), 3725.0) << GTextUtils::ConvertUTF16WideStringToUTF8String(text);
}

// The test's conversions: the value times the first parameter; nothing for a negative value.
void ScaleUnlessNegative(const GTreeNode*, double x, const std::vector<double>& parameters, double* result)
{
    if (x >= 0 && !parameters.empty())
        *result = x * parameters[0];
}

SExpressionEvaluation Scaling()
{
    SExpressionEvaluation evaluation;
    evaluation.evaluateTreeAtX = &ScaleUnlessNegative;
    return evaluation;
}

SColumnChangeUnits Switch(const GColumn* column, double factor, std::int32_t precision)
{
    SColumnChangeUnits change;
    change.column = column->GetID();
    change.precision = precision;
    change.conversion.fromUnits = L"V";
    change.conversion.toUnits = L"mV";
    change.parameters = {factor};
    return change;
}

TEST_F(ColumnUnitsTest, AChangeIsTheConversionAtTheValueOrNaN)
{
    const SColumnChangeUnits fresh;
    EXPECT_EQ(fresh.column, 0u);
    EXPECT_EQ(fresh.oldMin, 0.0);
    EXPECT_EQ(fresh.newMax, 0.0);
    EXPECT_EQ(fresh.precision, 0);
    EXPECT_TRUE(fresh.conversion.equation.empty());
    EXPECT_EQ(fresh.conversion.tree, nullptr);
    EXPECT_TRUE(fresh.parameters.empty());

    SColumnChangeUnits change;
    change.parameters = {1000.0};
    {
        GraphoniTest::ExpressionEvaluationScope nothing{SExpressionEvaluation()};
        EXPECT_TRUE(std::isnan(change.Change(2.0))) << "no evaluator, no value";
    }
    GraphoniTest::ExpressionEvaluationScope evaluation(Scaling());
    EXPECT_EQ(change.Change(2.0), 2000.0);
    EXPECT_TRUE(std::isnan(change.Change(-2.0))) << "an evaluation that gives nothing";
    change.parameters.clear();
    EXPECT_TRUE(std::isnan(change.Change(2.0)));
}

TEST_F(ColumnUnitsTest, SwitchingUnitsConvertsTheValidValuesAfterAnnouncingTheRecord)
{
    GraphoniTest::ExpressionEvaluationScope evaluation(Scaling());
    GColumn* column = AddColumn(L"V");
    column->AddValueCell(1.5);
    column->AddValueCell(2.0);
    column->AddTextCell(L"a");
    column->AddEmptyCell();
    column->AddValueCell(-1.0);
    column->AddValueCell(3.0);
    column->StrikeThroughOrRestoreCells(1, 1, true, false);
    double extreme = 0.0;
    ASSERT_TRUE(column->GetValidMin(&extreme, nullptr, false));
    EXPECT_EQ(extreme, -1.0);

    // One object hears both: the application's message and the column's broadcast.
    std::vector<SReceived>& heard = m_heard;
    Recorder* meter = ObjectTest::AddChild(m_brain.World(), &heard, kPageGraphCartesianType);
    column->RegisterListener(meter->GetID());
    const SColumnChangeUnits change = Switch(column, 1000.0, 3);
    const int precisionBefore = column->GetPrecision();
    double firstValueWhenAnnounced = 0.0;
    int precisionWhenAnnounced = -5;
    std::vector<SColumnDataChange> rows;
    double firstValueWhenRowsChanged = 0.0;
    meter->m_reaction = [&](GMsg::EMessage message, void* data) {
        if (message == GMsg::kUnitsSwitched)
        {
            EXPECT_EQ(data, &change);
            firstValueWhenAnnounced = column->GetCellValue(0);
            precisionWhenAnnounced = column->GetPrecision();
        }
        else if (message == GMsg::kColumnDataChanged)
        {
            rows.push_back(*static_cast<const SColumnDataChange*>(data));
            firstValueWhenRowsChanged = column->GetCellValue(0);
        }
    };
    heard.clear();
    column->SwitchUnits(change);

    std::vector<GMsg::EMessage> messages;
    for (const SReceived& r : heard)
        if (r.message == GMsg::kUnitsSwitched || r.message == GMsg::kColumnDataChanged)
            messages.push_back(r.message);
    EXPECT_EQ(messages, (std::vector<GMsg::EMessage>{GMsg::kUnitsSwitched, GMsg::kColumnDataChanged}));
    EXPECT_EQ(firstValueWhenAnnounced, 1.5) << "the others convert their settings before the column";
    EXPECT_EQ(precisionWhenAnnounced, precisionBefore);
    meter->m_reaction = nullptr;
    EXPECT_EQ(firstValueWhenRowsChanged, 1500.0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].column, column->GetID());
    EXPECT_EQ(rows[0].firstRow, 0u);
    EXPECT_EQ(rows[0].lastRow, 5u);
    EXPECT_FALSE(rows[0].appended);

    EXPECT_EQ(column->GetPrecision(), 3);
    EXPECT_FALSE(column->IsAutomaticDecimal());
    const struct
    {
        const char* what;
        double value;  // NaN: NaN expected
        ECellState state;
        ECellType type;
    } cells[] = {
        {"a valid value is converted", 1500.0, kCellValid, kCellNumber},
        {"a struck value stays struck and unconverted", 2.0, kCellStruckOut, kCellNumber},
        {"a text stays", 0.0, kCellValid, kCellText},
        {"a blank stays blank", std::nan(""), kCellValid, kCellNumber},
        {"a value without an image holds NaN", std::nan(""), kCellValid, kCellNumber},
        {"the last value is converted", 3000.0, kCellValid, kCellNumber},
    };
    for (std::size_t row = 0; row < std::size(cells); ++row)
    {
        const auto& c = cells[row];
        const GCell cell = column->GetCell(row);
        EXPECT_EQ(cell.GetState(), c.state) << c.what;
        EXPECT_EQ(cell.GetType(), c.type) << c.what;
        if (c.type != kCellNumber)
            continue;
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(cell.GetValue())) << c.what;
        else
            EXPECT_EQ(cell.GetValue(), c.value) << c.what;
    }
    EXPECT_EQ(column->GetCellText(2), L"a");
    // The extremes are those of the new values, not the old ones'.
    ASSERT_TRUE(column->GetValidMin(&extreme, nullptr, false));
    EXPECT_EQ(extreme, 1500.0);
    ASSERT_TRUE(column->GetValidMax(&extreme, nullptr, false));
    EXPECT_EQ(extreme, 3000.0);
    EXPECT_EQ(column->GetUnits(), L"V") << "the sensor sets the units afterwards";
}

TEST_F(ColumnUnitsTest, SwitchingAnEmptyColumnOnlyAnnouncesAndTakesThePrecision)
{
    GraphoniTest::ExpressionEvaluationScope evaluation(Scaling());
    GColumn* column = AddColumn(L"V");
    std::vector<SReceived>& heard = m_heard;
    Recorder* meter = ObjectTest::AddChild(m_brain.World(), &heard, kPageGraphCartesianType);
    column->RegisterListener(meter->GetID());
    heard.clear();
    column->SwitchUnits(Switch(column, 1000.0, -1));
    std::vector<GMsg::EMessage> messages;
    for (const SReceived& r : heard)
        if (r.message == GMsg::kUnitsSwitched || r.message == GMsg::kColumnDataChanged)
            messages.push_back(r.message);
    EXPECT_EQ(messages, (std::vector<GMsg::EMessage>{GMsg::kUnitsSwitched}));
    EXPECT_TRUE(column->IsAutomaticDecimal()) << "a negative precision asks for automatic decimals";
    EXPECT_EQ(column->GetNumberOfCells(), 0u);
}
}  // namespace
}  // namespace InColumnUnitsTest
