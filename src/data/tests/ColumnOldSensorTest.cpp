// Old sensor columns: the search for the column a connected sensor goes on filling, and the
// geographic roles GPS sensors give their columns.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DataWorldScene.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/SSensorMatchInfo.h"
#include "objects/GMsg.h"
#include "objects/tests/GStdObjectTestSupport.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColumnOldSensorTest
{
namespace
{
// A calculation that answers with its equation, as the calculated-column sources do.
class EquationSource : public GStdObject
{
public:
    EquationSource(GStdObject* parent, cppstring equation)
        : GStdObject(kSourceCalcColumnType, parent), m_equation(std::move(equation))
    {
    }
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kGetInfo && data)
        {
            *static_cast<cppstring*>(data) = m_equation;
            return 0;
        }
        return GStdObject::Message(message, data);
    }

private:
    cppstring m_equation;
};

SOldSensorInfo Record(const cppstring& idName, const cppstring& subFamily, const cppstring& family,
                      const cppstring& units, std::uint64_t columnIndex = 0)
{
    SOldSensorInfo info;
    info.idName = idName;
    info.subFamily = subFamily;
    info.family = family;
    info.units = units;
    info.columnIndex = columnIndex;
    return info;
}

// A temperature probe calibrated in °C that can also show °F and K.
SSensorMatchInfo Probe(const cppstring& idName, const cppstring& displayedUnits)
{
    SSensorMatchInfo sensor;
    sensor.identity = Record(idName, L"Stainless", L"Temperature", displayedUnits);
    sensor.prettyUnits = L"°C";
    sensor.conversions = {{L"°C", L"°F"}, {L"°C", L"K"}, {L"mV", L"°F"}, {L"°C", L"°F"}};
    return sensor;
}

class ColumnOldSensorTest : public ::testing::Test
{
protected:
    ColumnOldSensorTest() : m_dataSet(new GDataSet(m_brain.World()))
    {
        m_brain.World()->GetChildPtrList().push_back(m_dataSet);
    }

    // An old column left by the described sensor, showing the record's units.
    GColumn* AddOldColumn(const SOldSensorInfo& info)
    {
        GColumn* column = AddColumn();
        column->SetUnits(info.units);
        column->SetOldSensorColumn(true);
        column->SetOldSensorInfo(info);
        return column;
    }
    GColumn* AddColumn() { return GraphoniTest::AppendBareColumn(m_dataSet); }
    GColumn* Match(const SSensorMatchInfo& sensor, std::int64_t* unitIndex, std::uint64_t columnIndex = 0,
                   const cppstring& equation = cppstring())
    {
        return GColumn::MatchOldSensorColumn(sensor, m_dataSet, unitIndex, columnIndex, equation);
    }

    ObjectTest::ApplicationStandIn m_brain;
    GDataSet* m_dataSet;
};

TEST_F(ColumnOldSensorTest, NothingOldMatchesNothing)
{
    AddColumn()->SetUnits(L"°C");  // a column in use, not an old one
    std::int64_t unitIndex = 7;
    EXPECT_EQ(Match(Probe(L"TMP", L"°C"), &unitIndex), nullptr);
    EXPECT_EQ(unitIndex, -1);
}

TEST_F(ColumnOldSensorTest, EachPassOutranksTheNext)
{
    // One old column per pass, laid out weakest first so that order in the data set decides
    // nothing: every search must find the strongest one left.
    GColumn* family = AddOldColumn(Record(L"GAS", L"Gas", L"Temperature", L"°C"));
    GColumn* familyConverted = AddOldColumn(Record(L"GAS", L"Gas", L"Temperature", L"K"));
    GColumn* subFamilyConverted = AddOldColumn(Record(L"TMP2", L"Stainless", L"Temperature", L"°F"));
    GColumn* subFamily = AddOldColumn(Record(L"TMP2", L"Stainless", L"Temperature", L"°C"));
    GColumn* sameConverted = AddOldColumn(Record(L"TMP", L"Stainless", L"Temperature", L"K"));
    GColumn* same = AddOldColumn(Record(L"TMP", L"Stainless", L"Temperature", L"°C"));

    struct SStep
    {
        const char* what;
        GColumn* expected;
        std::int64_t unitIndex;
    };
    const std::vector<SStep> steps{
        {"same sensor, same units", same, -1},
        {"same sensor through a conversion", sameConverted, 1},
        {"same sub-family, same units", subFamily, -1},
        {"same sub-family through a conversion (the last fitting one)", subFamilyConverted, 3},
        {"same family, same units", family, -1},
        {"same family through a conversion", familyConverted, 1},
    };
    for (const SStep& step : steps)
    {
        SCOPED_TRACE(step.what);
        std::int64_t unitIndex = 9;
        GColumn* found = Match(Probe(L"TMP", L"°C"), &unitIndex);
        EXPECT_EQ(found, step.expected);
        EXPECT_EQ(unitIndex, step.unitIndex);
        // Taken over: no longer old, so the next search finds the next pass's column.
        if (found)
            found->SetOldSensorColumn(false);
    }
    EXPECT_EQ(Match(Probe(L"TMP", L"°C"), nullptr), nullptr);
}

TEST_F(ColumnOldSensorTest, WithinAPassTheFirstColumnWinsAndNothingChanges)
{
    GColumn* first = AddOldColumn(Record(L"TMP", L"Stainless", L"Temperature", L"°C"));
    AddOldColumn(Record(L"TMP", L"Stainless", L"Temperature", L"°C"));
    std::int64_t unitIndex = 0;
    EXPECT_EQ(Match(Probe(L"TMP", L"°C"), &unitIndex), first);
    EXPECT_EQ(unitIndex, -1);
    EXPECT_TRUE(first->IsOldSensorColumn()) << "the controller clears the mark, not the search";
    EXPECT_EQ(first->GetUnits(), L"°C");
}

TEST_F(ColumnOldSensorTest, ComparisonsAreExact)
{
    AddOldColumn(Record(L"TMP", L"Stainless", L"Temperature", L"°C"));
    for (const cppstring& idName : {cppstring(L"tmp"), cppstring(L"TMP "), cppstring(L" TMP")})
    {
        SSensorMatchInfo sensor = Probe(idName, L"°C");
        sensor.identity.subFamily = L"stainless";
        sensor.identity.family = L"Temperature ";
        std::int64_t unitIndex = 0;
        EXPECT_EQ(Match(sensor, &unitIndex), nullptr);
    }
}

TEST_F(ColumnOldSensorTest, WithoutAUnitIndexOnlyTheSameUnitsAndEquationsCount)
{
    GColumn* old = AddOldColumn(Record(L"TMP", L"Stainless", L"Temperature", L"K"));
    std::int64_t unitIndex = 0;
    EXPECT_EQ(Match(Probe(L"TMP", L"°C"), &unitIndex), old) << "through a conversion";
    EXPECT_EQ(Match(Probe(L"TMP", L"°C"), nullptr), nullptr);
}

TEST_F(ColumnOldSensorTest, CalculatedColumnsMatchByIndexThenByEquation)
{
    auto* source = new EquationSource(m_brain.World(), L"C1*1.8+32");
    m_brain.World()->GetChildPtrList().push_back(source);
    auto* otherSource = new EquationSource(m_brain.World(), L"C1+273.15");
    m_brain.World()->GetChildPtrList().push_back(otherSource);

    // Calculated columns of an unrelated sensor: only their equations can tie them to the probe.
    GColumn* wrongIndex = AddOldColumn(Record(L"PH", L"Glass", L"pH", L"°F", 2));
    wrongIndex->SetDataSourceID(source->GetID());
    GColumn* otherEquation = AddOldColumn(Record(L"PH", L"Glass", L"pH", L"K", 1));
    otherEquation->SetDataSourceID(otherSource->GetID());
    GColumn* sameEquation = AddOldColumn(Record(L"PH", L"Glass", L"pH", L"°F", 1));
    sameEquation->SetDataSourceID(source->GetID());

    struct SCase
    {
        const char* what;
        std::uint64_t columnIndex;
        cppstring equation;
        bool withUnitIndex;
        GColumn* expected;
    };
    const std::vector<SCase> cases{
        {"same equation and index", 1, L"C1*1.8+32", false, sameEquation},
        {"with a unit index too", 1, L"C1*1.8+32", true, sameEquation},
        {"the index decides before the equation", 3, L"C1*1.8+32", false, nullptr},
        {"never for the data column", 0, L"C1*1.8+32", false, nullptr},
        {"never for an empty equation", 1, L"", false, nullptr},
        {"an equation no column has", 1, L"C1*2", false, nullptr},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::int64_t unitIndex = 5;
        EXPECT_EQ(Match(Probe(L"TMP", L"°C"), c.withUnitIndex ? &unitIndex : nullptr, c.columnIndex, c.equation),
                  c.expected);
        if (c.withUnitIndex)
        {
            EXPECT_EQ(unitIndex, -1);
        }
    }

    // A sensor match at the same index outranks the equation.
    GColumn* sameSensor = AddOldColumn(Record(L"TMP", L"Stainless", L"Temperature", L"°C", 1));
    EXPECT_EQ(Match(Probe(L"TMP", L"°C"), nullptr, 1, L"C1*1.8+32"), sameSensor);
}

TEST_F(ColumnOldSensorTest, GPSSensorsGiveTheirColumnsAGeographicRole)
{
    struct SCase
    {
        cppstring name;
        EGeoDataCoordinateRole role;
    };
    const std::vector<SCase> cases{
        {L"GPS_LAT", kGeoRoleLatitude},   {L"GPS_LONG", kGeoRoleLongitude},
        {L"GPS_ALT", kGeoRoleAltitude},   {L"GPS_SPEED", kGeoRoleSpeed},
        {L"GPS_DIRECTION", kGeoRoleDirection}, {L"GPS_LAT ", kGeoRoleNone},
        {L"gps_lat", kGeoRoleNone},       {L"TMP", kGeoRoleNone},
        {L"", kGeoRoleNone},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
        GColumn* column = AddColumn();
        column->SetDataType(kColumnDataTypeText);
        column->SetGeoPositionalDisplayType(kGeoDisplayDegreesMinutes);
        column->InitWithSensorName(c.name);
        EXPECT_EQ(column->GetGeoPositionalRole(), c.role);
        EXPECT_EQ(column->GetDataType(), c.role == kGeoRoleNone ? kColumnDataTypeText : kColumnDataTypeNumber);
        EXPECT_EQ(column->GetGeoPositionalDisplayType(), kGeoDisplayDegreesMinutes) << "kept";
    }
}
}  // namespace
}  // namespace InColumnOldSensorTest
