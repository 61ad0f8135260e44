// What the controller tells the data objects about the sensors that fill their columns, and how
// it describes a sensor to the search for its old columns.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "DataHooks.h"
#include "DataWorldScene.h"
#include "collection/GMBLBrain.h"
#include "data/GColumn.h"
#include "data/GDataCollectionQueries.h"
#include "data/GDataSet.h"
#include "objects/tests/GStdObjectTestSupport.h"
#include "sensors/GMBLCommon.h"
#include "sensors/GMBLSensor.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InSensorColumnQueriesTest
{
namespace
{
class SensorColumnQueriesTest : public ::testing::Test
{
protected:
    SensorColumnQueriesTest() : m_dataSet(new GDataSet(m_brain.World()))
    {
        m_brain.World()->GetChildPtrList().push_back(m_dataSet);
    }

    GColumn* AddColumn() { return GraphoniTest::AppendBareColumn(m_dataSet); }
    GMBLSensor* Plug(GMBLBrain* controller, const cppstring& idName, const GColumn* column)
    {
        auto* sensor = new GMBLSensor(controller, idName);
        controller->GetChildPtrList().push_back(sensor);
        if (column)
            sensor->SetSensorColumnID(column->GetID());
        return sensor;
    }

    ObjectTest::ApplicationStandIn m_brain;
    GDataSet* m_dataSet;
    // Whatever the test changes goes back afterwards.
    GraphoniTest::DataCollectionQueriesScope m_queries;
};

TEST_F(SensorColumnQueriesTest, TheControllerAnswersForTheSensorsOfColumnsWhileItLives)
{
    GColumn* distance = AddColumn();
    GColumn* usbDistance = AddColumn();
    GColumn* gate = AddColumn();
    GColumn* temperature = AddColumn();
    GColumn* manual = AddColumn();
    struct SCase
    {
        const GColumn* column;
        bool motionDetector, photogate;
    };
    const std::vector<SCase> cases{
        {distance, true, false}, {usbDistance, true, false}, {gate, false, true},
        {temperature, false, false}, {manual, false, false},
    };
    {
        auto controller = std::make_unique<GMBLBrain>(nullptr);
        Plug(controller.get(), GMBLCommon::k_sMotionDetectorIDName, distance);
        Plug(controller.get(), GMBLCommon::k_sUSBMotionDetectorIDName, usbDistance);
        Plug(controller.get(), GMBLCommon::k_sPhotogateIDName, gate);
        GMBLSensor* probe = Plug(controller.get(), L"TMP", temperature);
        Plug(controller.get(), L"MD", nullptr);  // a detector without a column names none

        EXPECT_EQ(controller->GetSensorPtrByDataObjectID(temperature->GetID()), probe);
        EXPECT_EQ(controller->GetSensorPtrByDataObjectID(manual->GetID()), nullptr);
        EXPECT_EQ(controller->GetSensorPtrByDataObjectID(0), nullptr);
        for (const SCase& c : cases)
        {
            SCOPED_TRACE(c.column->GetID());
            EXPECT_EQ(GDataCollectionQueries::IsMotionDetectorColumn(c.column->GetID()), c.motionDetector);
            EXPECT_EQ(GDataCollectionQueries::IsPhotogateColumn(c.column->GetID()), c.photogate);
        }
    }
    // Gone with the controller.
    EXPECT_FALSE(GDataCollectionQueries::IsMotionDetectorColumn(distance->GetID()));
    EXPECT_FALSE(GDataCollectionQueries::IsPhotogateColumn(gate->GetID()));
}

TEST_F(SensorColumnQueriesTest, TheControllersComingAndGoingLeavesThePreferencesAnswers)
{
    SDataCollectionPreferences answers;
    answers.newDataSetXY = [] { return true; };
    GraphoniTest::DataCollectionPreferencesScope preferences(answers);
    GColumn* distance = AddColumn();
    {
        GMBLBrain controller(nullptr);
        Plug(&controller, GMBLCommon::k_sMotionDetectorIDName, distance);
        EXPECT_TRUE(GDataCollectionQueries::IsMotionDetectorColumn(distance->GetID()));
        EXPECT_TRUE(GDataCollectionQueries::IsNewDataSetXY());
    }
    EXPECT_FALSE(GDataCollectionQueries::IsMotionDetectorColumn(distance->GetID()));
    EXPECT_TRUE(GDataCollectionQueries::IsNewDataSetXY());
}

TEST_F(SensorColumnQueriesTest, APhotogateColumnShowsTheGatesStateThroughTheController)
{
    auto controller = std::make_unique<GMBLBrain>(nullptr);
    GColumn* gate = AddColumn();
    gate->SetSensorInputColumn(true);
    Plug(controller.get(), GMBLCommon::k_sPhotogateIDName, gate);
    gate->SetLiveDataValue(1.0);
    EXPECT_EQ(gate->ConvertLiveReadoutToString(), QLBResourceStrings::StringValueForKey(L"IDSX_BLOCKED"));
}

TEST_F(SensorColumnQueriesTest, ADisplayedConversionGivesTheSensorsUnits)
{
    GMBLSensor sensor(nullptr, L"TMP");
    sensor.SetPrettyUnits(L"°C");
    sensor.SetConversions({{L"°C", L"°F"}, {L"°C", L"K"}});
    struct SCase
    {
        std::int64_t index, stored;
        const wchar_t* units;
    };
    for (const SCase& c : std::vector<SCase>{{1, 1, L"K"}, {0, 0, L"°F"}, {-1, -1, L"°C"}, {2, -1, L"°C"}, {-5, -1, L"°C"}})
    {
        SCOPED_TRACE(c.index);
        sensor.SetDisplayedUnitIndex(c.index);
        EXPECT_EQ(sensor.GetDisplayedUnitIndex(), c.stored);
        EXPECT_EQ(sensor.GetDisplayedUnits(), c.units);
    }
    // A shorter list forgets a conversion it no longer holds.
    sensor.SetDisplayedUnitIndex(1);
    sensor.SetConversions({{L"°C", L"°F"}});
    EXPECT_EQ(sensor.GetDisplayedUnits(), L"°C");
}

TEST_F(SensorColumnQueriesTest, ASensorPluggedBackFindsItsOldColumnThroughItsConversion)
{
    auto controller = std::make_unique<GMBLBrain>(nullptr);
    GMBLSensor* probe = Plug(controller.get(), L"TMP", nullptr);
    probe->SetSensorFamily(L"Temperature");
    probe->SetSensorSubFamily(L"Stainless");
    probe->SetPrettyUnits(L"°C");
    probe->SetConversions({{L"°C", L"°F"}, {L"°C", L"K"}});
    probe->SetDisplayedUnitIndex(1);

    // Taken off while showing kelvin: the old column keeps the sensor's description.
    GColumn* old = AddColumn();
    old->SetUnits(probe->GetDisplayedUnits());
    SOldSensorInfo record = GMBLBrain::DescribeSensorForMatching(*probe).identity;
    record.columnIndex = 0;
    old->SetOldSensorColumn(true);
    old->SetOldSensorInfo(record);
    EXPECT_EQ(record.units, L"K");

    // Plugged back showing its calibration's units, it takes the column over through the conversion.
    probe->SetDisplayedUnitIndex(-1);
    std::int64_t unitIndex = -1;
    EXPECT_EQ(GColumn::MatchOldSensorColumn(GMBLBrain::DescribeSensorForMatching(*probe), m_dataSet, &unitIndex, 0,
                                            cppstring()),
              old);
    EXPECT_EQ(unitIndex, 1);
    probe->SetDisplayedUnitIndex(unitIndex);
    EXPECT_EQ(probe->GetDisplayedUnits(), old->GetUnits());
}
}  // namespace
}  // namespace InSensorColumnQueriesTest
