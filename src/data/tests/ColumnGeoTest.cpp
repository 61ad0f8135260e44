// Geographic columns: roles, display types and the names and units each display gives.
#include <gtest/gtest.h>

#include "DataWorldScene.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GGeoDataUtils.h"
#include "objects/tests/GStdObjectTestSupport.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColumnGeoTest
{
namespace
{
cppstring Key(const wchar_t* key) { return QLBResourceStrings::StringValueForKey(key); }

class ColumnGeoTest : public ::testing::Test
{
protected:
    ColumnGeoTest() : m_dataSet(new GDataSet(m_brain.World()))
    {
        m_brain.World()->GetChildPtrList().push_back(m_dataSet);
    }
    ~ColumnGeoTest() override { GGeoDataUtils::SetGlobalGeoDisplayType(m_globalType, false, false); }

    GColumn* AddColumn(EGeoDataCoordinateRole role, EGeoDataDisplayType type)
    {
        GColumn* column = GraphoniTest::AppendBareColumn(m_dataSet);
        column->SetupColumnForGeoPositionalData(role, type);
        return column;
    }

    const EGeoDataDisplayType m_globalType = GGeoDataUtils::GetGlobalGeoDisplayType();
    ObjectTest::ApplicationStandIn m_brain;
    GDataSet* m_dataSet;
};

TEST_F(ColumnGeoTest, EachDisplayGivesItsNamesAndUnits)
{
    GColumn* latitude = AddColumn(kGeoRoleLatitude, kGeoDisplayDecimalDegrees);
    const struct
    {
        EGeoDataDisplayType type;
        const wchar_t *name, *shortName, *units;
    } cases[] = {
        {kGeoDisplayUTM, L"IDSX_GPS_UNIT_UTM_NORTHING_LONG", L"IDSX_GPS_UNIT_UTM_NORTHING_SHORT", L"IDSX_SENSORMAP_UNITS_METERS"},
        {kGeoDisplayDegreesMinutes, L"IDSX_SENSORMAP_GPS_LAT_COLUMN_NAME", L"IDSX_SENSORMAP_GPS_LAT_SNAME_BASE", nullptr},
        {kGeoDisplayDecimalDegrees, L"IDSX_SENSORMAP_GPS_LAT_COLUMN_NAME", L"IDSX_SENSORMAP_GPS_LAT_SNAME_BASE", L"IDSX_SENSORMAP_UNITS_DEGREES"},
    };
    for (const auto& c : cases)
    {
        latitude->SetGeoPositionalDisplayType(c.type);
        EXPECT_EQ(latitude->GetGeoPositionalDisplayType(), c.type);
        EXPECT_EQ(latitude->GetName(), Key(c.name));
        EXPECT_EQ(latitude->GetShortName(), Key(c.shortName));
        EXPECT_EQ(latitude->GetUnits(), c.units ? Key(c.units) : cppstring());
    }

    // A second latitude column in the data set gets a numbered name.
    GColumn* second = AddColumn(kGeoRoleLatitude, kGeoDisplayDecimalDegrees);
    EXPECT_EQ(second->GetName(), Key(L"IDSX_SENSORMAP_GPS_LAT_COLUMN_NAME") + Key(L"IDSX_SPACE") + L"2");
    // A numbered name is still a display's: the next display renames it, numbered only as needed.
    second->SetGeoPositionalDisplayType(kGeoDisplayUTM);
    EXPECT_EQ(second->GetName(), Key(L"IDSX_GPS_UNIT_UTM_NORTHING_LONG"));
    latitude->SetGeoPositionalDisplayType(kGeoDisplayUTM);
    EXPECT_EQ(latitude->GetName(), Key(L"IDSX_GPS_UNIT_UTM_NORTHING_LONG") + Key(L"IDSX_SPACE") + L"2");
}

TEST_F(ColumnGeoTest, NamesTheUserGaveSurviveDisplayChanges)
{
    GColumn* longitude = AddColumn(kGeoRoleLongitude, kGeoDisplayDecimalDegrees);
    longitude->SetName(L"Trail east-west");
    longitude->SetShortName(L"EW");
    longitude->SetGeoPositionalDisplayType(kGeoDisplayUTM);
    EXPECT_EQ(longitude->GetName(), L"Trail east-west");
    EXPECT_EQ(longitude->GetShortName(), L"EW");
    EXPECT_EQ(longitude->GetUnits(), Key(L"IDSX_SENSORMAP_UNITS_METERS")) << "units always follow the display";

    // Only the short name changed by the user: the pair is the user's, it stays too.
    GColumn* latitude = AddColumn(kGeoRoleLatitude, kGeoDisplayDecimalDegrees);
    latitude->SetName(Key(L"IDSX_SENSORMAP_GPS_LAT_COLUMN_NAME"), false);  // not the names it took over
    latitude->SetShortName(L"φ");
    latitude->SetGeoPositionalDisplayType(kGeoDisplayUTM);
    EXPECT_EQ(latitude->GetShortName(), L"φ");
    EXPECT_EQ(latitude->GetName(), Key(L"IDSX_SENSORMAP_GPS_LAT_COLUMN_NAME"));
}

TEST_F(ColumnGeoTest, OtherRolesOnlyStoreTheDisplay)
{
    GColumn* altitude = AddColumn(kGeoRoleAltitude, kGeoDisplayDecimalDegrees);
    altitude->SetName(L"Height");
    altitude->SetUnits(L"ft");
    altitude->SetGeoPositionalDisplayType(kGeoDisplayUTM);
    EXPECT_EQ(altitude->GetName(), L"Height");
    EXPECT_EQ(altitude->GetUnits(), L"ft");
    EXPECT_EQ(altitude->GetGeoPositionalDisplayType(), kGeoDisplayUTM);

    // No role: names and data type alone; a role makes a text column numeric.
    GColumn* notes = AddColumn(kGeoRoleNone, kGeoDisplayDecimalDegrees);
    notes->SetName(L"Notes");
    notes->SetDataType(kColumnDataTypeText);
    notes->SetupColumnForGeoPositionalData(kGeoRoleNone, kGeoDisplayUTM);
    EXPECT_EQ(notes->GetDataType(), kColumnDataTypeText);
    EXPECT_EQ(notes->GetName(), L"Notes");
    notes->SetupColumnForGeoPositionalData(kGeoRoleLatitude, kGeoDisplayUTM);
    EXPECT_EQ(notes->GetDataType(), kColumnDataTypeNumber);
}

TEST_F(ColumnGeoTest, TheApplicationWideDisplayReachesGeographicColumns)
{
    GGeoDataUtils::SetGlobalGeoDisplayType(kGeoDisplayDecimalDegrees, false, false);
    GColumn* latitude = AddColumn(kGeoRoleLatitude, kGeoDisplayDecimalDegrees);
    GColumn* speed = AddColumn(kGeoRoleSpeed, kGeoDisplayDecimalDegrees);
    GColumn* plain = AddColumn(kGeoRoleNone, kGeoDisplayDecimalDegrees);
    GGeoDataUtils::SetGlobalGeoDisplayType(kGeoDisplayDegreesMinutes, true, false);
    EXPECT_EQ(latitude->GetGeoPositionalDisplayType(), kGeoDisplayDegreesMinutes);
    EXPECT_EQ(speed->GetGeoPositionalDisplayType(), kGeoDisplayDegreesMinutes);
    EXPECT_EQ(plain->GetGeoPositionalDisplayType(), kGeoDisplayDecimalDegrees);
    GColumn* later = AddColumn(kGeoRoleNone, kGeoDisplayDecimalDegrees);
    (void)later;
    EXPECT_EQ(GColumn(nullptr).GetGeoPositionalDisplayType(), kGeoDisplayDegreesMinutes) << "new columns start with it";

    // A decimal-degree export asks for the names without changing the column.
    cppstring name, units;
    ASSERT_TRUE(latitude->GetGeoPositionalDisplayNames(kGeoDisplayDecimalDegrees, &name, nullptr, &units));
    EXPECT_EQ(units, Key(L"IDSX_SENSORMAP_UNITS_DEGREES"));
    EXPECT_EQ(latitude->GetUnits(), cppstring());
    EXPECT_FALSE(speed->GetGeoPositionalDisplayNames(kGeoDisplayDecimalDegrees, &name, nullptr, &units));
}

TEST_F(ColumnGeoTest, TagTextsOfRolesAndDisplays)
{
    const struct
    {
        EGeoDataCoordinateRole role;
        const wchar_t* text;
    } roles[] = {{kGeoRoleNone, L"n-a"},  {kGeoRoleLatitude, L"lat"}, {kGeoRoleLongitude, L"lon"},
                 {kGeoRoleAltitude, L"alt"}, {kGeoRoleSpeed, L"spd"},  {kGeoRoleDirection, L"dir"}};
    for (const auto& r : roles)
    {
        EXPECT_EQ(GGeoDataUtils::GetTagContentForGeoRole(r.role), r.text);
        EXPECT_EQ(GGeoDataUtils::GetGeoRoleForTagContent(r.text), r.role);
    }
    EXPECT_EQ(GGeoDataUtils::GetGeoRoleForTagContent(L"LAT"), kGeoRoleNone);
    EXPECT_EQ(GGeoDataUtils::GetGeoDisplayTypeForTagContent(L"UTM"), kGeoDisplayUTM);
    EXPECT_EQ(GGeoDataUtils::GetGeoDisplayTypeForTagContent(L"DM"), kGeoDisplayDegreesMinutes);
    EXPECT_EQ(GGeoDataUtils::GetGeoDisplayTypeForTagContent(L"xyz"), kGeoDisplayDecimalDegrees);
    EXPECT_EQ(GGeoDataUtils::GetTagContentForGeoDisplayType(kGeoDisplayUTM), L"UTM");
}

TEST_F(ColumnGeoTest, UniqueNamesInADataSet)
{
    EXPECT_EQ(m_dataSet->GetUniqueDataObjectName(L"", L""), Key(L"IDSX_DATA_OBJECT"));
    auto* column = new GColumn(m_dataSet);
    m_dataSet->GetChildPtrList().push_back(column);
    column->SetName(L"Column");
    EXPECT_EQ(m_dataSet->GetUniqueDataObjectName(L"Column", L""), L"Column" + Key(L"IDSX_SPACE") + L"2");
    EXPECT_EQ(m_dataSet->GetUniqueDataObjectName(L"Column", L"Column"), L"Column");
    EXPECT_EQ(m_dataSet->GetUniqueDataObjectName(L"A" + Key(L"IDSX_SEPARATOR") + L"B", L""), L"A" + Key(L"IDSX_BLANK") + L"B");
}
}  // namespace
}  // namespace InColumnGeoTest
