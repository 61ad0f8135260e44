// The column object: what a new column holds, its setters, predicates, messages and copies.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

#include "DataHooks.h"
#include "Hooks.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "fileio/GFileIO.h"
#include "objects/GMsg.h"
#include "objects/tests/GStdObjectTestSupport.h"
#include "text/GRealNumbers.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColumnObjectTest
{
using ObjectTest::Recorder;
using ObjectTest::SReceived;

namespace
{
using GRealNumbers::kNaN;

// A column whose readout-stale flag a test may read.
class ProbedColumn : public GColumn
{
public:
    using GColumn::GColumn;
    using GQLBData::IsReadoutStale;
    using GQLBData::SetReadoutStale;
};

// A data set under the stand-in brain's data world, so broadcasts go out.
class ColumnObjectTest : public ::testing::Test
{
protected:
    ColumnObjectTest() : m_dataSet(new GDataSet(m_brain.World()))
    {
        m_brain.World()->GetChildPtrList().push_back(m_dataSet);
    }

    template <typename Column = GColumn>
    Column* AddColumn()
    {
        auto* column = new Column(m_dataSet);
        m_dataSet->GetChildPtrList().push_back(column);
        return column;
    }

    // A recorder that listens to the object.
    Recorder* Listen(GStdObject* object)
    {
        auto* recorder = ObjectTest::AddChild(m_brain.World(), &m_heard, kPageGraphCartesianType);
        object->RegisterListener(recorder->GetID());
        return recorder;
    }

    std::vector<SReceived> Heard(GMsg::EMessage message) const
    {
        std::vector<SReceived> selected;
        for (const SReceived& r : m_heard)
            if (r.message == message)
                selected.push_back(r);
        return selected;
    }

    // Declared first: the recorders log into it until the brain's tree is gone.
    std::vector<SReceived> m_heard;
    ObjectTest::ApplicationStandIn m_brain;
    GDataSet* m_dataSet;
};

TEST_F(ColumnObjectTest, ANewColumnStartsEmptyNumericAndUnprotected)
{
    const std::int64_t before = GTimeUtils::OSTime();
    GColumn* column = AddColumn();
    const std::int64_t after = GTimeUtils::OSTime();

    EXPECT_EQ(column->GetType(), kColumnType);
    EXPECT_EQ(column->GetUnits(), QLBResourceStrings::StringValueForKey(L"IDSX_DEFAULT_UNITS"));
    EXPECT_EQ(column->GetTimeOfDayFormat(), QLBResourceStrings::StringValueForKey(L"IDSX_TIME_OF_DAY_FORMAT_TIME"));
    EXPECT_GE(column->GetStartTime(), before);
    EXPECT_LE(column->GetStartTime(), after);
    EXPECT_EQ(column->GetDataType(), kColumnDataTypeNumber);
    EXPECT_EQ(column->GetCollectionTimeUnit(), static_cast<ETimeUnit>(-1));
    EXPECT_EQ(column->GetPointProtectorStyle(), kPointProtectorNone);
    EXPECT_EQ(column->GetPointProtectorSize(), kPPSize2);
    EXPECT_EQ(column->GetDisplayPPInterval(), 1);
    EXPECT_FALSE(column->IsDisplayPPIntervalAuto());
    EXPECT_EQ(column->GetPrecision(), 0);
    EXPECT_TRUE(column->IsAutomaticDecimal());
    EXPECT_TRUE(column->IsPrecisionDecimal());
    EXPECT_TRUE(column->IsUserEditable());
    EXPECT_TRUE(column->IsAllowUserDelete());
    EXPECT_TRUE(column->IsUserCreated());
    EXPECT_TRUE(column->IsVisible());
    EXPECT_FALSE(column->IsProtected());
    EXPECT_FALSE(column->IsSensorColumn());
    EXPECT_FALSE(column->IsSensorInputColumn());
    EXPECT_FALSE(column->IsOldSensorColumn());
    EXPECT_EQ(column->GetStart(), 1.0);
    EXPECT_EQ(column->GetEnd(), 100.0);
    EXPECT_EQ(column->GetIncrement(), 1.0);
    EXPECT_EQ(column->GetNumber(), 10u);
    EXPECT_EQ(column->GetNameStart(), 0u);
    EXPECT_FALSE(column->IsGenerateValues());
    EXPECT_EQ(column->GetGenerateType(), kGenerateSequence);
    // Error bars off, the error absolute and the same for every row.
    EXPECT_FALSE(column->IsUseErrorCalculations());
    EXPECT_TRUE(column->IsErrorFixed());
    EXPECT_TRUE(column->IsErrorConstant());
    EXPECT_EQ(column->GetErrorValue(), 0.0);
    EXPECT_EQ(column->GetErrorColumnID(), 0u);
    EXPECT_EQ(column->GetStartCollectIndex(), 0u);
    EXPECT_TRUE(column->GetAddToTableByDefault());
    EXPECT_TRUE(column->IsCalculationEnabled());
    EXPECT_TRUE(column->IsWriteCells());
    EXPECT_TRUE(std::isnan(column->GetLiveDataValue()));
    EXPECT_EQ(column->GetGeoPositionalDisplayType(), GGeoDataUtils::GetGlobalGeoDisplayType());
    EXPECT_EQ(column->GetColor().red, 0);
    EXPECT_EQ(column->GetColor().green, 0);
    EXPECT_EQ(column->GetColor().blue, 0);
    EXPECT_TRUE(column->IsBroadcastingEnabled());

    // Each column starts a group of its own.
    GColumn* second = AddColumn();
    EXPECT_NE(column->GetGroupID(), 0u);
    EXPECT_NE(column->GetGroupID(), second->GetGroupID());
}

TEST_F(ColumnObjectTest, ChangedSettersReportChangesAndStoreSettersStore)
{
    GColumn* column = AddColumn();
    EXPECT_TRUE(column->SetProtected(true));
    EXPECT_FALSE(column->SetProtected(true));
    EXPECT_TRUE(column->SetErrorValue(kNaN));
    EXPECT_TRUE(column->SetErrorValue(kNaN)) << "NaN always counts as a change";
    EXPECT_TRUE(column->SetErrorValue(2.5));
    EXPECT_FALSE(column->SetErrorValue(2.5));
    EXPECT_TRUE(column->SetPointProtectorSize(kPPSize4));
    EXPECT_FALSE(column->SetPointProtectorSize(kPPSize4));

    // The last collection mode keeps the low 32 bits of what it is given.
    column->SetLastDataCollectedMode(0x1'0000'0007ULL);
    EXPECT_EQ(column->GetLastDataCollectedMode(), 7u);
}

TEST_F(ColumnObjectTest, AutomaticDecimalPlacesImplyDecimalPlaces)
{
    GColumn* column = AddColumn();
    column->SetPrecisionDecimal(false);
    EXPECT_FALSE(column->IsAutomaticDecimal()) << "significant figures cannot grow automatically";
    column->SetAutomaticDecimal(true);
    EXPECT_TRUE(column->IsPrecisionDecimal());

    column->SetPrecisionRelatedFlags(4);
    EXPECT_EQ(column->GetPrecision(), 4);
    EXPECT_FALSE(column->IsAutomaticDecimal());
    column->SetPrecisionRelatedFlags(-1);
    EXPECT_EQ(column->GetPrecision(), 0);
    EXPECT_TRUE(column->IsAutomaticDecimal());

    // Setting a precision by hand stops it following the collection interval.
    column->SetNeedToResetPrecisionBasedOnCollectionDelta(true);
    EXPECT_TRUE(column->SetPrecision(3));
    EXPECT_FALSE(column->IsNeedToResetPrecisionBasedOnCollectionDelta());
}

TEST_F(ColumnObjectTest, NamesUnitsAndLiveValuesMarkTheReadoutStale)
{
    auto* column = AddColumn<ProbedColumn>();
    column->SetShortName(L"x");
    column->SetReadoutStale(false);
    column->SetShortName(L"x");
    EXPECT_FALSE(column->IsReadoutStale()) << "the same short name changes nothing";
    column->SetShortName(L"y");
    EXPECT_TRUE(column->IsReadoutStale());

    column->SetReadoutStale(false);
    column->SetUnits(column->GetUnits());
    EXPECT_FALSE(column->IsReadoutStale());
    column->SetUnits(L"m/s");
    EXPECT_TRUE(column->IsReadoutStale());

    column->SetReadoutStale(false);
    column->SetName(column->GetName());
    EXPECT_TRUE(column->IsReadoutStale()) << "a name is always taken as new";

    column->SetReadoutStale(false);
    column->SetLiveDataValue(kNaN);
    column->SetLiveDataValue(std::numeric_limits<double>::infinity());
    EXPECT_FALSE(column->IsReadoutStale());
    EXPECT_TRUE(std::isnan(column->GetLiveDataValue()));
    column->SetLiveDataValue(3.0);
    EXPECT_TRUE(column->IsReadoutStale());
    column->SetReadoutStale(false);
    column->SetLiveDataValue(3.0);
    EXPECT_FALSE(column->IsReadoutStale());
    column->Message(GMsg::kClearLiveValues, nullptr);
    EXPECT_TRUE(std::isnan(column->GetLiveDataValue()));
    EXPECT_TRUE(column->IsReadoutStale());
}

TEST_F(ColumnObjectTest, NamesAreMadeValidForTheDataWorldAndRenamingIsAnnounced)
{
    GColumn* column = AddColumn();
    Listen(column);
    const cppstring separator = QLBResourceStrings::StringValueForKey(L"IDSX_SEPARATOR");
    const struct
    {
        cppstring given;
        cppstring stored;
    } cases[] = {
        {L"Time", L"Time"},
        {L"Run" + separator + L"Time", L"RunTime"},
        {L"\"Speed\"", L"Speed"},
        {L"", QLBResourceStrings::StringValueForKey(L"IDSX_BLANK_NAME")},
    };
    for (const auto& c : cases)
    {
        column->SetName(c.given);
        EXPECT_EQ(column->GetName(), c.stored);
    }
    // Each announced rename reaches the recorder twice: as the column's broadcast and, being a
    // child of the world, as the application's message.
    EXPECT_EQ(Heard(GMsg::kNameChanged).size(), 2 * 4u);

    column->SetName(L"Speed");
    column->SetName(L"Speed");
    column->SetName(L"Velocity", false);
    EXPECT_EQ(Heard(GMsg::kNameChanged).size(), 2 * 5u) << "only a change, and only when announced";

    // Renaming by message, reading the name and units by message.
    cppstring text = L"Position";
    column->Message(GMsg::kSetName, &text);
    column->SetUnits(L"m");
    for (GMsg::EMessage message : {GMsg::kGetName, GMsg::kGetColumnName})
    {
        cppstring name;
        EXPECT_EQ(column->Message(message, &name), 0);
        EXPECT_EQ(name, L"Position");
    }
    cppstring units;
    column->Message(GMsg::kGetUnits, &units);
    EXPECT_EQ(units, L"m");
}

TEST_F(ColumnObjectTest, TheSamePrecisionIsNoChangeButStillStopsFollowingTheInterval)
{
    GColumn* column = AddColumn();
    EXPECT_TRUE(column->IsDraggable());
    column->SetPrecision(2);
    column->SetNeedToResetPrecisionBasedOnCollectionDelta(true);
    EXPECT_FALSE(column->SetPrecision(2));
    EXPECT_FALSE(column->IsNeedToResetPrecisionBasedOnCollectionDelta());
}

TEST_F(ColumnObjectTest, NumberStyleAndSpecialDisplayFormats)
{
    const struct
    {
        bool decimal, scientific;
        EFloatStyle style;
    } styles[] = {
        {true, false, kFloatStyleDecimalPlaces},
        {false, false, kFloatStyleSignificantFigures},
        {true, true, kFloatStyleScientific},
        {false, true, kFloatStyleScientific},
    };
    GColumn* column = AddColumn();
    for (const auto& c : styles)
    {
        column->SetAutomaticDecimal(false);
        column->SetPrecisionDecimal(c.decimal);
        column->SetForceScientific(c.scientific);
        EXPECT_EQ(column->GetPreferredFloatStyle(), c.style) << c.decimal << c.scientific;
    }

    const struct
    {
        const char* what;
        EColumnDataType type;
        std::int64_t startTime;
        EGeoDataCoordinateRole role;
        bool special;
    } formats[] = {
        {"a number column", kColumnDataTypeNumber, 1000, kGeoRoleNone, false},
        {"a time of day from a start time", kColumnDataTypeTimeOfDay, 1000, kGeoRoleNone, true},
        {"a date and time from a start time", kColumnDataTypeDateAndTime, 1, kGeoRoleNone, true},
        {"a time of day from 1970", kColumnDataTypeTimeOfDay, 0, kGeoRoleNone, false},
        {"a text column", kColumnDataTypeText, 1000, kGeoRoleNone, false},
        {"a latitude", kColumnDataTypeNumber, 0, kGeoRoleLatitude, true},
        {"a longitude", kColumnDataTypeNumber, 0, kGeoRoleLongitude, true},
        {"an altitude", kColumnDataTypeNumber, 0, kGeoRoleAltitude, false},
    };
    for (const auto& c : formats)
    {
        GColumn* other = AddColumn();
        other->SetDataType(c.type);
        other->SetStartTime(c.startTime);
        other->SetGeoPositionalRole(c.role);
        EXPECT_EQ(other->IsSpecialDisplayFormatType(), c.special) << c.what;
    }
}

TEST_F(ColumnObjectTest, MatchTagsNameWhatAColumnHolds)
{
    GColumn* column = AddColumn();
    const struct
    {
        cppstring tag;
        bool time, wavelength, rowIndex, anyEWE, firstEWE;
    } cases[] = {
        {L"Time", true, false, false, false, false},
        {L"time", false, false, false, false, false},
        {L"Wavelength", false, true, false, false, false},
        {L"RowIndex", false, false, true, false, false},
        {L"EWE1", false, false, false, true, true},
        {L"EWE01", false, false, false, true, false},
        {L"xEWE2", false, false, false, true, false},
        {L"", false, false, false, false, false},
    };
    for (const auto& c : cases)
    {
        column->SetMatchTag(c.tag);
        EXPECT_EQ(column->IsTimeColumn(), c.time) << c.tag.size();
        EXPECT_EQ(column->IsWavelengthColumn(), c.wavelength);
        EXPECT_EQ(column->IsRowIndexColumn(), c.rowIndex);
        EXPECT_EQ(column->IsEWEColumn(), c.anyEWE);
        EXPECT_EQ(column->IsEWEColumn(0), c.firstEWE);
    }
    column->SetMatchTag(L"EWE3");
    EXPECT_TRUE(column->IsEWEColumn(2));
}

TEST_F(ColumnObjectTest, TheDataSourceTellsWhetherAColumnIsCalculated)
{
    GColumn* column = AddColumn();
    const struct
    {
        EStdObjectType sourceType;
        bool user, histogram, fft;
    } cases[] = {
        {kSourceCalcColumnType, true, false, false},
        {kSourceHistogramType, false, true, false},
        {kSourceFFTType, false, false, true},
        {kSourceCoraboxType, false, false, false},
    };
    for (const auto& c : cases)
    {
        GStdObject source(c.sourceType, nullptr);
        column->SetDataSourceID(source.GetID());
        EXPECT_EQ(column->IsUserCalculatedColumn(), c.user);
        EXPECT_EQ(column->IsHistogram(), c.histogram);
        EXPECT_EQ(column->IsFFT(), c.fft);
        EXPECT_EQ(column->IsCalculatedColumn(), c.user || c.histogram || c.fft);
        EXPECT_EQ(column->GetDataSourceType(), c.sourceType);
    }
    // The source is gone now.
    EXPECT_FALSE(column->IsCalculatedColumn());
    EXPECT_EQ(column->GetDataSourcePtr(), nullptr);
}

TEST_F(ColumnObjectTest, MarkerStylesIntervalsAndSizes)
{
    for (int style = 0; style <= 16; ++style)
        EXPECT_EQ(GColumn::IsPPStyleEmpty(static_cast<EPointProtectorStyle>(style)), style == 0 || (style >= 8 && style <= 15))
            << style;

    // The strings allow 1, 2, 5, 10, 20, 50 and 100.
    const struct
    {
        int wanted, valid;
    } intervals[] = {{1, 1}, {0, 1}, {3, 2}, {7, 5}, {15, 20}, {35, 50}, {50, 50}, {1000, 100}, {-40, 1}};
    for (const auto& c : intervals)
        EXPECT_EQ(GColumn::GetValidDisplayInterval(c.wanted), c.valid) << c.wanted;

    const double sizes[] = {0.5, 0.75, 1.0, 1.5, 2.0};
    for (int size = kPPSize0; size <= kPPSize4; ++size)
        EXPECT_DOUBLE_EQ(GColumn::GetPointProtectorLogicalSize(static_cast<EPointProtectorSize>(size)), sizes[size]);
}

TEST_F(ColumnObjectTest, VisibilityChangesAreAnnouncedOnce)
{
    GColumn* column = AddColumn();
    Listen(column);
    column->SetVisible(true);
    EXPECT_TRUE(Heard(GMsg::kColumnVisibilityChanged).empty());
    column->SetVisible(false);
    column->SetVisible(false);
    ASSERT_EQ(Heard(GMsg::kColumnVisibilityChanged).size(), 1u);
    EXPECT_FALSE(column->IsVisible());
}

TEST_F(ColumnObjectTest, CopyingCarriesSettingsButNotIdentity)
{
    GColumn* source = AddColumn();
    GColumn* linked = AddColumn();
    source->SetName(L"Pressure");
    source->SetShortName(L"P");
    source->SetUnits(L"kPa");
    source->SetProtected(true);
    source->SetCollectionTimeUnit(kTimeUnitMinutes);
    source->SetStartTime(86400);
    source->SetTimeOfDayFormat(L"HH:MIN");
    source->SetPointProtectorStyle(static_cast<EPointProtectorStyle>(9));
    source->SetDisplayPPInterval(5);
    source->SetUseErrorCalculations(true);
    source->SetErrorValue(0.25);
    source->SetErrorColumnID(linked->GetID());
    source->SetDisplayPPColumnID(linked->GetID());
    source->SetForceScientific(true);
    source->SetMatchTag(L"Time");
    source->SetGenerateType(kGenerateConstant);
    source->SetNumber(42);
    source->SetAllowUserDelete(false);
    source->SetSensorColumn(true);
    source->SetShowLiveReadout(true);
    source->SetWriteCells(false);
    source->SetupColumnForGeoPositionalData(kGeoRoleAltitude, kGeoDisplayUTM);

    GColumn* copy = AddColumn();
    const std::uint64_t group = copy->GetGroupID();
    copy->Copy(source);
    EXPECT_EQ(copy->GetName(), L"Pressure");
    EXPECT_EQ(copy->GetShortName(), L"P");
    EXPECT_EQ(copy->GetUnits(), L"kPa");
    EXPECT_TRUE(copy->IsProtected());
    EXPECT_EQ(copy->GetCollectionTimeUnit(), kTimeUnitMinutes);
    EXPECT_EQ(copy->GetStartTime(), 86400);
    EXPECT_EQ(copy->GetTimeOfDayFormat(), L"HH:MIN");
    EXPECT_EQ(copy->GetPointProtectorStyle(), 9);
    EXPECT_EQ(copy->GetDisplayPPInterval(), 5);
    EXPECT_TRUE(copy->IsUseErrorCalculations());
    EXPECT_EQ(copy->GetErrorValue(), 0.25);
    EXPECT_EQ(copy->GetErrorColumnID(), linked->GetID());
    EXPECT_EQ(copy->GetDisplayPPColumnID(), linked->GetID());
    EXPECT_TRUE(linked->IsBroadcastingTo(copy->GetID())) << "the copy listens to its links too";
    EXPECT_TRUE(copy->IsForceScientific());
    EXPECT_TRUE(copy->IsTimeColumn());
    EXPECT_EQ(copy->GetGenerateType(), kGenerateConstant);
    EXPECT_EQ(copy->GetNumber(), 42u);
    EXPECT_FALSE(copy->IsAllowUserDelete());
    EXPECT_EQ(copy->GetGeoPositionalRole(), kGeoRoleAltitude);
    EXPECT_EQ(copy->GetGeoPositionalDisplayType(), kGeoDisplayUTM);
    // What identifies the column stays its own.
    EXPECT_FALSE(copy->IsSensorColumn());
    EXPECT_FALSE(copy->IsShowLiveReadout());
    EXPECT_TRUE(copy->IsWriteCells());
    EXPECT_EQ(copy->GetGroupID(), group);
}

TEST_F(ColumnObjectTest, CopyingCarriesTheOptionFieldsButNotTheOldSensor)
{
    GColumn* source = AddColumn();
    source->SetPointProtectorSize(kPPSize0);
    source->SetErrorFixed(false);
    source->SetErrorConstant(false);
    source->SetGenerateValues(true);
    source->SetGenerateType(kGenerateShortWeekdayNames);
    source->SetStart(-2.5);
    source->SetEnd(7.5);
    source->SetIncrement(0.5);
    source->SetNameStart(3);
    source->SetNumber(4);
    source->SetStartCollectIndex(17);
    source->SetCalculationEnabled(false);
    source->SetOldSensorColumn(true);
    source->SetOldSensorInfo({L"TMP", L"Probe", L"Temperature", L"\u00b0C", 2});

    GColumn* copy = AddColumn();
    copy->Copy(source);
    EXPECT_EQ(copy->GetPointProtectorSize(), kPPSize0);
    EXPECT_FALSE(copy->IsErrorFixed());
    EXPECT_FALSE(copy->IsErrorConstant());
    EXPECT_TRUE(copy->IsGenerateValues());
    EXPECT_EQ(copy->GetGenerateType(), kGenerateShortWeekdayNames);
    EXPECT_EQ(copy->GetStart(), -2.5);
    EXPECT_EQ(copy->GetEnd(), 7.5);
    EXPECT_EQ(copy->GetIncrement(), 0.5);
    EXPECT_EQ(copy->GetNameStart(), 3u);
    EXPECT_EQ(copy->GetNumber(), 4u);
    EXPECT_EQ(copy->GetStartCollectIndex(), 17u);
    EXPECT_FALSE(copy->IsCalculationEnabled());
    // The old sensor stays with the column it filled.
    EXPECT_FALSE(copy->IsOldSensorColumn());
    const SOldSensorInfo info = copy->GetOldSensorInfo();
    EXPECT_TRUE(info.idName.empty() && info.subFamily.empty() && info.family.empty() && info.units.empty());
    EXPECT_EQ(info.columnIndex, 0u);
    EXPECT_EQ(source->GetOldSensorInfo().family, L"Temperature");
    EXPECT_EQ(source->GetOldSensorInfo().columnIndex, 2u);
}

TEST_F(ColumnObjectTest, CollectionAndDocumentMessages)
{
    m_dataSet->SetLatest(true);
    GColumn* column = AddColumn();
    column->SetStartCollectIndex(12);
    column->Message(GMsg::kCollectionFreshStart, nullptr);
    EXPECT_EQ(column->GetStartCollectIndex(), 0u);

    column->Message(GMsg::kWillWriteDocument, nullptr);
    EXPECT_FALSE(column->IsWriteCells());
    column->Message(GMsg::kDidWriteDocument, nullptr);
    EXPECT_TRUE(column->IsWriteCells());

    // The collection mode is recorded only when there is a controller.
    column->Message(GMsg::kCollectionStarting, nullptr);
    EXPECT_EQ(column->GetLastDataCollectedMode(), 0u);
    SDataCollectionQueries queries;
    queries.userCollectMode = [](std::int32_t* mode) {
        *mode = 3;
        return true;
    };
    GraphoniTest::DataCollectionQueriesScope controller(queries);
    column->Message(GMsg::kCollectionStarting, nullptr);
    EXPECT_EQ(column->GetLastDataCollectedMode(), 3u);

    // ... and only in the latest run.
    m_dataSet->SetLatest(false);
    column->SetLastDataCollectedMode(0);
    column->Message(GMsg::kCollectionStarting, nullptr);
    EXPECT_EQ(column->GetLastDataCollectedMode(), 0u);
}

TEST_F(ColumnObjectTest, ReplayHoldsBackOnlyTheCalculationsOfReplayedColumns)
{
    std::vector<SReceived> sourceHeard;
    auto* source = ObjectTest::AddChild(m_brain.World(), &sourceHeard, kSourceCalcColumnType);
    GColumn* calculated = AddColumn();
    calculated->SetDataSourceID(source->GetID());
    GColumn* manual = AddColumn();

    std::vector<StdIDT> replayed{manual->GetID()};
    calculated->Message(GMsg::kReplayStarting, &replayed);
    EXPECT_TRUE(source->IsAcceptingBroadcasts()) << "the calculated column is not replayed";

    replayed.push_back(calculated->GetID());
    calculated->Message(GMsg::kReplayStarting, &replayed);
    EXPECT_FALSE(source->IsAcceptingBroadcasts());
    calculated->Message(GMsg::kReplayStopped, &replayed);
    EXPECT_TRUE(source->IsAcceptingBroadcasts());
    ASSERT_FALSE(sourceHeard.empty());
    EXPECT_EQ(sourceHeard.back().message, GMsg::kGenerateData) << "the source recomputes";

    EXPECT_EQ(calculated->Message(GMsg::kReplayStarting, nullptr), 0);
}

TEST_F(ColumnObjectTest, TheDataSharingInterfaceHearsOfEveryColumn)
{
    struct SNotices
    {
        std::vector<StdIDT> created, deleted;
        std::vector<SStdIDPair> renumbered;
    };
    static SNotices notices;
    notices = {};
    auto* interface = ObjectTest::AddChild(m_brain.World(), nullptr, kPageGraphCartesianType);
    SDataSharingNotices hooks;
    hooks.listenerID = interface->GetID();
    hooks.objectWasCreated = [](StdIDT id) { notices.created.push_back(id); };
    hooks.objectWasDeleted = [](StdIDT id) { notices.deleted.push_back(id); };
    hooks.objectWillChangeID = [](StdIDT oldID, StdIDT newID) { notices.renumbered.push_back({oldID, newID}); };
    GraphoniTest::DataSharingNoticesScope sharing(hooks);

    GColumn* column = AddColumn();
    GColumn* other = AddColumn();
    const StdIDT id = column->GetID();
    EXPECT_EQ(notices.created, (std::vector<StdIDT>{id, other->GetID()}));
    EXPECT_TRUE(column->IsBroadcastingTo(interface->GetID()));

    // Renumbering another column moves only the links that name it; the column's own is announced.
    column->SetErrorColumnID(other->GetID());
    SStdIDPair otherMoved{other->GetID(), other->GetID() + 5000};
    column->Message(GMsg::kObjectIDChanged, &otherMoved);
    EXPECT_EQ(column->GetErrorColumnID(), other->GetID() + 5000);
    EXPECT_TRUE(notices.renumbered.empty());
    SStdIDPair ownMoved{id, id + 7000};
    column->Message(GMsg::kObjectIDChanged, &ownMoved);
    ASSERT_EQ(notices.renumbered.size(), 1u);
    EXPECT_EQ(notices.renumbered[0].first, id);
    EXPECT_EQ(notices.renumbered[0].second, id + 7000);

    m_dataSet->GetChildPtrList().remove(column);
    delete column;
    EXPECT_EQ(notices.deleted, (std::vector<StdIDT>{id}));
}

TEST_F(ColumnObjectTest, DataObjectTagsReadBackAsWritten)
{
    GColumn* column = AddColumn();
    column->SetName(L"Temp\u00e9rature <1>");
    column->SetShortName(L"T&");
    SColor color(0x1000, 0x2000, 0x3000);
    column->SetColor(color);
    column->SetDataSourceID(12345);
    column->SetPrecisionRelatedFlags(3);
    column->SetThickLines(true);

    std::wostringstream written;
    column->GQLBData::WriteToXMBLStream(&written);

    GQLBData readBack(kFunctionModelType, nullptr);
    std::wistringstream input(written.str());
    GFileIO reader(&input, 0, cppstring());
    for (ETagType tag = reader.GetNextTag(); tag != kEndOfStream; tag = reader.GetNextTag())
        if (!readBack.ProcessTag(&reader, tag))
            reader.FlushTag(tag);
    EXPECT_EQ(readBack.GetName(), column->GetName());
    EXPECT_EQ(readBack.GetShortName(), L"T&");
    EXPECT_EQ(readBack.GetColor().red, 0x1000);
    EXPECT_EQ(readBack.GetColor().blue, 0x3000);
    EXPECT_EQ(readBack.GetDataSourceID(), 12345u);
    EXPECT_EQ(readBack.GetPrecision(), 3);
    EXPECT_TRUE(readBack.IsPrecisionDecimal());
    EXPECT_FALSE(readBack.IsAutomaticDecimal());
    EXPECT_TRUE(readBack.IsThickLines());
}
}  // namespace

namespace
{
TEST_F(ColumnObjectTest, CellsComeAlongWithCopiesAndGoWithDeleteData)
{
    GColumn* source = AddColumn();
    source->AddValueCell(1.5);
    source->AddTextCell(L"note");
    GColumn* copy = AddColumn();
    copy->Copy(source);
    ASSERT_EQ(copy->GetNumberOfCells(), 2u);
    EXPECT_EQ(copy->GetCellValue(0), 1.5);
    EXPECT_EQ(copy->GetCellText(1), L"note");

    Listen(copy);
    copy->DeleteData();
    EXPECT_EQ(copy->GetNumberOfCells(), 0u);
    EXPECT_FALSE(Heard(GMsg::kDataChanged).empty());

    source->Message(GMsg::kDeleteAllCells, nullptr);
    EXPECT_TRUE(source->IsEmpty());
}

TEST_F(ColumnObjectTest, AnExtendingCollectionStartsAfterTheRowsThere)
{
    GColumn* column = AddColumn();
    column->AddEmptyCells(4);
    column->Message(GMsg::kCollectionAppendStart, nullptr);
    EXPECT_EQ(column->GetStartCollectIndex(), 4u);
}

TEST_F(ColumnObjectTest, AutomaticPrecisionGrowsWithThePresentValues)
{
    GColumn* column = AddColumn();
    column->SetPrecisionRelatedFlags(1);
    for (double value : {1.0, 2.125, 3.5})
        column->AddValueCell(value);
    column->StrikeThroughOrRestoreCells(1, 1, true, false);
    column->SetPrecisionRelatedFlags(-1);
    EXPECT_EQ(column->GetPrecision(), GTextUtils::RecommendedPrecisionForValue(3.5)) << "struck values count not";
    column->StrikeThroughOrRestoreCells(1, 1, false, false);
    column->SetPrecisionRelatedFlags(-1);
    EXPECT_EQ(column->GetPrecision(), GTextUtils::RecommendedPrecisionForValue(2.125));
}

TEST_F(ColumnObjectTest, TheTraceDescribesCellsFlagsAndSource)
{
    GColumn* column = AddColumn();
    column->AddValueCell(3.0);
    column->AddValueCell(-1.0);
    column->AddTextCell(L"x");
    column->SetMatchTag(L"Time");
    column->SetSensorColumn(true);
    column->SetProtected(true);

    auto traceOf = [&]() {
        GraphoniTest::TraceCapture capture;
        column->Message(GMsg::kDebugTrace, nullptr);
        // The column's own entry is the last one.
        return capture.Lines().empty() ? cppstring() : capture.Lines().back();
    };
    auto lines = [](const cppstring& entry) {
        std::vector<cppstring> split;
        std::wistringstream in(entry);
        cppstring line;
        while (std::getline(in, line, L'\r'))
            split.push_back(line);
        return split;
    };

    const std::vector<cppstring> plain = lines(traceOf());
    ASSERT_EQ(plain.size(), 5u);
    EXPECT_EQ(plain[0], L"    Num Cells: 3 Num Valid Cells: 3");
    EXPECT_EQ(plain[1].rfind(L"    Min: -1 Max: 3 CheckSorted: ", 0), 0u) << GTextUtils::ConvertUTF16WideStringToUTF8String(plain[1]);
    EXPECT_EQ(plain[2], L"    Locked: 1 TreatAsText: 0");
    EXPECT_EQ(plain[3], L"    NumDependentPoints: 1MatchTag Time");
    EXPECT_EQ(plain[4], L"    SensorColumn 1 SensorInputColumn 0");

    column->SetDataSourceID(4321);
    const std::vector<cppstring> sourced = lines(traceOf());
    ASSERT_EQ(sourced.size(), 6u);
    EXPECT_EQ(sourced[5], L"    DataSourceID 4321");
}
}  // namespace
}  // namespace InColumnObjectTest
