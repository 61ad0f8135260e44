// The column's live readout: the reading's text, the reserved width and the cached lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "DataHooks.h"
#include "DataWorldScene.h"
#include "data/GColumn.h"
#include "data/GDataCollectionQueries.h"
#include "data/GDataSet.h"
#include "objects/GMsg.h"
#include "objects/tests/GStdObjectTestSupport.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColumnReadoutTest
{
using ObjectTest::SReceived;

namespace
{
using GRealNumbers::kNaN;

using GResourceText::Text;

// The line the template gives for a name, a value text and units, before padding.
cppstring Line(const cppstring& name, const cppstring& value, const cppstring& units)
{
    cppstring line = Text(L"IDSX_LIVEREADOUT");
    line = GTextUtils::StringReplace(line, Text(L"IDSX_LIVEREADOUT_NAME_SUB"), name);
    line = GTextUtils::StringReplace(line, Text(L"IDSX_LIVEREADOUT_VALUE_SUB"), value);
    return GTextUtils::StringReplace(line, Text(L"IDSX_LIVEREADOUT_UNITS_SUB"), units);
}

// What the controller and the preferences answer about the columns' sensors.
struct SSensorScene
{
    StdIDT motionDetector = 0, otherMotionDetector = 0, photogate = 0, spectrometer = 0;
    bool preference = true;
    int preferenceWrites = 0;
    bool spectrometerModes = false;
    int sensorQueries = 0;
};
SSensorScene g_scene;

SDataCollectionQueries SceneQueries()
{
    SDataCollectionQueries queries;
    queries.isMotionDetectorColumn = [](StdIDT id) {
        ++g_scene.sensorQueries;
        return id != 0 && (id == g_scene.motionDetector || id == g_scene.otherMotionDetector);
    };
    queries.isPhotogateColumn = [](StdIDT id) {
        ++g_scene.sensorQueries;
        return id != 0 && id == g_scene.photogate;
    };
    queries.isSpectrometerColumn = [](StdIDT id) { return id != 0 && id == g_scene.spectrometer; };
    queries.displaySpectrometerLiveReadouts = [] { return g_scene.spectrometerModes; };
    return queries;
}

SDataCollectionPreferences ScenePreferences()
{
    SDataCollectionPreferences preferences;
    preferences.motionDetectorLiveReadouts = [] { return g_scene.preference; };
    preferences.setMotionDetectorLiveReadouts = [](bool show) {
        g_scene.preference = show;
        ++g_scene.preferenceWrites;
    };
    return preferences;
}

class ColumnReadoutTest : public ::testing::Test
{
protected:
    ColumnReadoutTest() : m_dataSet(new GDataSet(m_brain.World()))
    {
        g_scene = SSensorScene();
        m_brain.World()->GetChildPtrList().push_back(m_dataSet);
    }

    // A column showing two decimal places, with a name, a short name and units.
    GColumn* AddColumn(const cppstring& name = L"Position")
    {
        GColumn* column = GraphoniTest::AppendColumn(m_dataSet, name, L"m", {}, L"x");
        column->SetAutomaticDecimal(false);
        column->SetPrecisionDecimal(true);
        column->SetPrecision(2);
        return column;
    }

    ObjectTest::ApplicationStandIn m_brain;
    GDataSet* m_dataSet;
    GraphoniTest::DataCollectionQueriesScope m_controller{SceneQueries()};
    GraphoniTest::DataCollectionPreferencesScope m_preferences{ScenePreferences()};
};

TEST_F(ColumnReadoutTest, TheWidthGrowsWithOneSpareCharacterAndNeverShrinks)
{
    GColumn* column = AddColumn();
    struct SStep
    {
        double value;
        const wchar_t* text;
        std::uint64_t width;
    };
    const std::vector<SStep> steps{
        {1.23, L"1.23", 5}, {10.23, L"10.23", 5}, {100.23, L"100.23", 7}, {1.23, L"1.23", 7}, {2.5, L"2.50", 7}};
    for (const SStep& step : steps)
    {
        SCOPED_TRACE(step.text);
        column->SetLiveDataValue(step.value);
        EXPECT_EQ(column->GetLiveReadoutStringValue(), step.text);
        EXPECT_EQ(column->GetLiveReadoutLen(), step.width);
    }

    // Shorter values are padded to the width: a 4-character value by 3 blanks, a 6-character one by 1.
    column->SetLiveDataValue(1.23);
    EXPECT_EQ(column->GetLiveReadoutString(), Line(L"Position", L"1.23", L"m") + L"   ");
    EXPECT_EQ(column->GetShortLiveReadoutString(), Line(L"x", L"1.23", L"m") + L"   ");
    column->SetLiveDataValue(100.23);
    EXPECT_EQ(column->GetLiveReadoutString(), Line(L"Position", L"100.23", L"m") + L" ");

    // Formatting without the width leaves it alone.
    column->SetLiveDataValue(123456.78);
    EXPECT_EQ(column->ConvertLiveReadoutToString(), L"123456.78");
    EXPECT_EQ(column->GetLiveReadoutLen(), 7u);
}

TEST_F(ColumnReadoutTest, WithoutAReadingTheLineKeepsNameAndUnits)
{
    GColumn* column = AddColumn();
    EXPECT_EQ(column->GetLiveReadoutStringValue(), L"");
    column->SetLiveDataValue(3.0);
    EXPECT_EQ(column->GetLiveReadoutString(), Line(L"Position", L"3.00", L"m") + L" ");
    column->ClearLiveDataValue();
    EXPECT_EQ(column->GetLiveReadoutString(), Line(L"Position", L"", L"m") + cppstring(5, L' '))
        << "padded to the width the last reading reserved";
}

TEST_F(ColumnReadoutTest, APhotogateShowsItsBlockedState)
{
    GColumn* column = AddColumn(L"Gate State");
    column->SetSensorInputColumn(true);
    g_scene.photogate = column->GetID();
    const cppstring unblocked = Text(L"IDSX_UNBLOCKED");
    const cppstring blocked = Text(L"IDSX_BLOCKED");
    ASSERT_NE(unblocked.size(), blocked.size()) << "the width checks below need different lengths";

    // The unknown state offers only the unblocked text's length.
    EXPECT_EQ(column->GetLiveReadoutStringValue(), Text(L"IDSX_BLOCKED_STATE_UNKNOWN"));
    EXPECT_EQ(column->GetLiveReadoutLen(), unblocked.size() + 1);

    struct SCase
    {
        double value;
        cppstring text;
    };
    for (const SCase& c : std::vector<SCase>{{0.5, unblocked}, {0.51, blocked}, {0.0, unblocked}, {1.0, blocked}})
    {
        SCOPED_TRACE(c.value);
        column->SetLiveDataValue(c.value);
        EXPECT_EQ(column->ConvertLiveReadoutToString(), c.text);
        EXPECT_EQ(column->GetLiveReadoutStringValue(), c.text);
    }
    EXPECT_EQ(column->GetLiveReadoutLen(), std::max(unblocked.size(), blocked.size()) + 1);

    // A column calculated from the gate is no input column: it shows its number.
    column->SetSensorInputColumn(false);
    EXPECT_EQ(column->GetLiveReadoutStringValue(), L"1.00");
}

TEST_F(ColumnReadoutTest, SpectrometerColumnsShowNoLineOutsideTheirModesYetReserveWidth)
{
    GColumn* column = AddColumn(L"Absorbance");
    column->SetSensorInputColumn(true);
    g_scene.spectrometer = column->GetID();
    column->SetLiveDataValue(0.25);
    EXPECT_EQ(column->GetLiveReadoutString(), L"");
    EXPECT_EQ(column->GetShortLiveReadoutString(), L"");
    EXPECT_EQ(column->GetLiveReadoutLen(), 5u);

    g_scene.spectrometerModes = true;
    column->SetLiveDataValue(0.5);
    EXPECT_EQ(column->GetLiveReadoutString(), Line(L"Absorbance", L"0.50", L"m") + L" ");
}

TEST_F(ColumnReadoutTest, MotionDetectorColumnsShareOnePreference)
{
    std::vector<SReceived> heard;
    auto* listener = ObjectTest::AddChild(m_brain.World(), &heard, kPageGraphCartesianType);
    GColumn* distance = AddColumn(L"Distance");
    GColumn* otherDistance = AddColumn(L"Distance 2");
    GColumn* temperature = AddColumn(L"Temperature");
    g_scene.motionDetector = distance->GetID();
    g_scene.otherMotionDetector = otherDistance->GetID();
    auto preferenceNotices = [&] {
        return std::count_if(heard.begin(), heard.end(), [&](const SReceived& r) {
            return r.receiver == listener->GetID() && r.message == GMsg::kPreferencesChanged;
        });
    };

    // A column of another sensor, or of none, leaves the preference alone.
    temperature->SetShowLiveReadout(false);
    EXPECT_FALSE(temperature->IsShowLiveReadout());
    EXPECT_TRUE(g_scene.preference);
    EXPECT_EQ(g_scene.preferenceWrites, 0);

    // Asking a detector's column takes the preference over.
    EXPECT_TRUE(otherDistance->IsShowLiveReadout());

    // Turning one detector's readout off turns the preference off, writes it and announces it.
    distance->SetShowLiveReadout(false);
    EXPECT_FALSE(g_scene.preference);
    EXPECT_EQ(g_scene.preferenceWrites, 1);
    EXPECT_EQ(preferenceNotices(), 1);
    // The same value again changes nothing.
    distance->SetShowLiveReadout(false);
    EXPECT_EQ(g_scene.preferenceWrites, 1);
    EXPECT_EQ(preferenceNotices(), 1);

    // Every other detector's column follows, and keeps what it was told.
    EXPECT_FALSE(otherDistance->IsShowLiveReadout());
    g_scene.motionDetector = g_scene.otherMotionDetector = 0;
    EXPECT_FALSE(otherDistance->IsShowLiveReadout()) << "stored in the column itself";
}

TEST_F(ColumnReadoutTest, EitherLineRebuildsBothOnlyAfterAChange)
{
    GColumn* column = AddColumn();
    // An input column asks the controller about its sensor on every rebuild.
    column->SetSensorInputColumn(true);
    column->SetLiveDataValue(4.0);
    g_scene.sensorQueries = 0;
    EXPECT_EQ(column->GetShortLiveReadoutString(), Line(L"x", L"4.00", L"m") + L" ");
    const int perRebuild = g_scene.sensorQueries;
    EXPECT_GT(perRebuild, 0);

    // The long line was built with the short one.
    g_scene.sensorQueries = 0;
    EXPECT_EQ(column->GetLiveReadoutString(), Line(L"Position", L"4.00", L"m") + L" ");
    EXPECT_EQ(column->GetShortLiveReadoutString(), Line(L"x", L"4.00", L"m") + L" ");
    EXPECT_EQ(g_scene.sensorQueries, 0) << "nothing changed, nothing rebuilt";

    // Name, short name, units and live value each make the lines stale.
    struct SChange
    {
        const char* what;
        std::function<void()> apply;
        cppstring longLine, shortLine;
    };
    const std::vector<SChange> changes{
        {"name", [&] { column->SetName(L"Height", false); }, Line(L"Height", L"4.00", L"m"), Line(L"x", L"4.00", L"m")},
        {"short name", [&] { column->SetShortName(L"h"); }, Line(L"Height", L"4.00", L"m"), Line(L"h", L"4.00", L"m")},
        {"units", [&] { column->SetUnits(L"cm"); }, Line(L"Height", L"4.00", L"cm"), Line(L"h", L"4.00", L"cm")},
        {"value", [&] { column->SetLiveDataValue(5.0); }, Line(L"Height", L"5.00", L"cm"),
         Line(L"h", L"5.00", L"cm")},
    };
    for (const SChange& change : changes)
    {
        SCOPED_TRACE(change.what);
        change.apply();
        g_scene.sensorQueries = 0;
        EXPECT_EQ(column->GetShortLiveReadoutString(), change.shortLine + L" ");
        EXPECT_EQ(g_scene.sensorQueries, perRebuild);
        EXPECT_EQ(column->GetLiveReadoutString(), change.longLine + L" ");
        EXPECT_EQ(g_scene.sensorQueries, perRebuild);
    }
}
}  // namespace
}  // namespace InColumnReadoutTest
