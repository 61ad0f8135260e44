// The collection settings: defaults, the number of samples, comparison, the modes, the Extend
// Collection text and the checks the data-collection dialog runs on OK, with their messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "DataHooks.h"
#include "Hooks.h"
#include "data/GCollectionRecord.h"
#include "data/GColumn.h"
#include "data/GDataCollectionQueries.h"
#include "data/GDataSet.h"
#include "objects/tests/ApplicationStandIn.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InCollectionRecordTest
{
namespace
{
using GRealNumbers::kNaN;

using GResourceText::Text;

std::wstring Written(const GCollectionRecord& record)
{
    std::wostringstream out;
    record.WriteToXMBLStream(&out);
    return out.str();
}

cppstring Replaced(const wchar_t* key, const wchar_t* marker, const cppstring& by)
{
    return GTextUtils::StringReplace(Text(key), Text(marker), by);
}

TEST(CollectionRecord, ANewRecordHoldsTheDefaults)
{
    const GCollectionRecord record;
    EXPECT_EQ(record.GetUserCollectMode(), kUserCollectModeTimeBased);
    EXPECT_EQ(record.GetTimeUnit(), kTimeUnitSeconds);
    EXPECT_FALSE(record.IsContinuous());
    EXPECT_TRUE(record.IsSampleAtTimeZero());
    EXPECT_FALSE(record.IsRepeat());
    EXPECT_EQ(record.GetDeltaT(), 1.0);
    EXPECT_EQ(record.GetMaxDuration(), 10.0);
    EXPECT_EQ(record.GetNumSamples(), 11u) << "ten intervals and the sample at time zero";
    EXPECT_FALSE(record.IsKeyboardTrigger());
    EXPECT_FALSE(record.IsOversampling());
    EXPECT_EQ(record.GetNumEWEColumns(), 1u);
    EXPECT_EQ(record.GetEWEColumnHeaderName(0), Text(L"IDSX_EWE1_NAME"));
    EXPECT_EQ(record.GetEWEColumnHeaderShortName(0), Text(L"IDSX_EWE1_SHORT"));
    EXPECT_EQ(record.GetEWEColumnHeaderUnits(0), Text(L"IDSX_EWE1_UNITS"));
    EXPECT_FALSE(record.GetEWEColumnHeaderName(0).empty());
    for (std::uint64_t n : {1u, 2u})
    {
        const SColumnHeader header = record.GetEWEColumnHeader(n);
        EXPECT_TRUE(header.name.empty() && header.shortName.empty() && header.units.empty()) << n;
    }
    EXPECT_FALSE(record.IsSelectedEventTime());
    EXPECT_EQ(record.GetSelectedEventColumnHeaderName(), Text(L"IDSX_ROW_INDEX"));
    EXPECT_EQ(record.GetSelectedEventColumnHeaderShortName(), Text(L"IDSX_SHORT_ROW"));
    EXPECT_EQ(record.GetSelectedEventColumnHeaderUnits(), Text(L"IDSX_ROW_UNITS"));
    EXPECT_FALSE(record.IsEndDigitalAfterNum());
    EXPECT_EQ(record.GetNumDigitalEvents(), 10u);
    EXPECT_FALSE(record.IsTriggeringEnabled());
    EXPECT_EQ(record.GetTriggerPtr()->GetType(), kTriggerRising);
    EXPECT_EQ(record.GetTriggerPtr()->GetChannelIndex(), -1);
    EXPECT_EQ(record.GetRadiationInterval(), 5.0);
    EXPECT_EQ(record.GetRadiationIntervalTimeUnit(), kTimeUnitSeconds);
    EXPECT_EQ(record.GetStoreLatestMax(), 0u);
    EXPECT_FALSE(record.IsEWEAverageData());
    EXPECT_FALSE(record.IsSEAverageData());
    // A self-consistent program: 2 + (65 - 35) / 5 + 12 = 20 minutes.
    EXPECT_EQ(record.GetChrometteStartTemp(), 35.0);
    EXPECT_EQ(record.GetChrometteHoldTime(), 2.0);
    EXPECT_EQ(record.GetChrometteRampRate(), 5.0);
    EXPECT_EQ(record.GetChrometteFinalTemp(), 65.0);
    EXPECT_EQ(record.GetChrometteFinalHoldTime(), 12.0);
    EXPECT_EQ(record.GetChrometteTotalLength(), 20.0);
    EXPECT_EQ(record.GetChromettePressure(), 7.0);
    EXPECT_EQ(record.GetChrometteScalingFactor(), 100);
    EXPECT_EQ(record.GetChrometteVersion(), 0);
}

TEST(CollectionRecord, CountsSamplesFromLengthAndInterval)
{
    struct SCase
    {
        const char* what;
        double length, deltaT;
        bool atZero, triggered;
        std::uint64_t samples;
    };
    const std::vector<SCase> cases{
        {"defaults", 10.0, 1.0, true, false, 11},
        {"no sample at time zero", 10.0, 1.0, false, false, 10},
        {"a trigger adds the first sample too", 10.0, 1.0, false, true, 11},
        {"both add it once", 10.0, 1.0, true, true, 11},
        {"a quotient a hair below 3 counts 3", 0.3, 0.1, true, false, 4},
        {"a partial interval is dropped", 10.5, 2.0, true, false, 6},
        {"the count stops at a billion, with nothing added", 2e9, 1.0, true, true, 1000000000},
        {"a negative length counts its size", -4.0, 1.0, false, false, 4},
        {"delta t zero", 10.0, 0.0, true, false, 0},
        {"negative delta t", 10.0, -1.0, true, false, 0},
        {"delta t no number", 10.0, kNaN, true, false, 0},
        {"length no number", kNaN, 1.0, true, false, 1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        GCollectionRecord record;
        record.SetTriggeringEnabled(c.triggered);
        record.SetSampleAtTimeZero(c.atZero);
        record.SetDeltaT(c.deltaT);
        record.SetMaxDuration(c.length);
        EXPECT_EQ(record.GetNumSamples(), c.samples);
    }
}

TEST(CollectionRecord, OnlyTheTimingSettersRecountTheSamples)
{
    GCollectionRecord record;
    record.SetSampleAtTimeZero(false);
    EXPECT_EQ(record.GetNumSamples(), 10u);
    record.SetTriggeringEnabled(true);
    EXPECT_EQ(record.GetNumSamples(), 10u) << "triggering alone recounts nothing";
    record.SetDeltaT(1.0);
    EXPECT_EQ(record.GetNumSamples(), 11u);
    record.SetNumSamples(123);
    EXPECT_EQ(record.GetNumSamples(), 123u) << "a count that is set stays as it is";
    record.SetMaxDuration(20.0);
    EXPECT_EQ(record.GetNumSamples(), 21u);
}

TEST(CollectionRecord, KeepsAtMostThreeEntryColumnsWhateverItIsAsked)
{
    struct SCase
    {
        std::uint64_t asked, kept;
    };
    const std::vector<SCase> cases{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {1000, 3}, {std::numeric_limits<std::uint64_t>::max(), 3}};
    for (const SCase& c : cases)
    {
        GCollectionRecord record;
        record.SetNumEWEColumns(c.asked);
        EXPECT_EQ(record.GetNumEWEColumns(), c.kept) << c.asked;
    }
}

TEST(CollectionRecord, HeadersAreCopiesAndTextsAreSetOneByOne)
{
    GCollectionRecord record;
    record.SetEWEColumnHeader(2, SColumnHeader(L"Mass", L"m", L"g"));
    record.SetEWEColumnHeaderUnits(1, L"cm");
    SColumnHeader copy = record.GetEWEColumnHeader(2);
    copy.name = L"changed";
    EXPECT_EQ(record.GetEWEColumnHeaderName(2), L"Mass");
    EXPECT_EQ(record.GetEWEColumnHeaderShortName(2), L"m");
    EXPECT_EQ(record.GetEWEColumnHeaderUnits(1), L"cm");

    record.SetSelectedEventColumnHeader(SColumnHeader(L"Trial", L"T", L""));
    record.SetSelectedEventColumnHeaderUnits(L"#");
    EXPECT_EQ(record.GetSelectedEventColumnHeader().name, L"Trial");
    EXPECT_EQ(record.GetSelectedEventColumnHeaderUnits(), L"#");

    // A copy is a value of its own, the trigger's constant name included.
    record.GetTriggerPtr()->SetConstantName(L"k");
    GCollectionRecord other(record);
    other.GetTriggerPtr()->SetConstantName(L"g");
    other.SetEWEColumnHeaderName(2, L"Volume");
    EXPECT_EQ(record.GetTriggerPtr()->GetConstantName(), L"k");
    EXPECT_EQ(record.GetEWEColumnHeaderName(2), L"Mass");
}

TEST(CollectionRecord, AHeaderIndexBeyondTheThreeIsAFailedAssertion)
{
    GraphoniTest::AlertCapture alerts;
    GCollectionRecord record;
    EXPECT_EXIT(record.GetEWEColumnHeader(3), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(record.SetEWEColumnHeaderName(7, L"x"), testing::ExitedWithCode(1), "");
}

TEST(CollectionRecord, EventModesAndAveragingFollowTheMode)
{
    struct SCase
    {
        EUserCollectMode mode;
        bool eweAverage, seAverage;
        bool eventMode, average;
    };
    const std::vector<SCase> cases{
        {kUserCollectModeTimeBased, true, true, false, false},
        {kUserCollectModeEventsWithEntry, true, false, true, true},
        {kUserCollectModeEventsWithEntry, false, true, true, false},
        {kUserCollectModeSelectedEvents, false, true, true, true},
        {kUserCollectModeSelectedEvents, true, false, true, false},
        {kUserCollectModeDigitalEvents, true, true, false, false},
        {kUserCollectModeFullSpectrum, true, true, false, false},
        {kUserCollectModeChromette, true, true, false, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GCollectionRecord record;
        record.SetUserCollectMode(c.mode);
        record.SetEWEAverageData(c.eweAverage);
        record.SetSEAverageData(c.seAverage);
        EXPECT_EQ(record.IsEventMode(), c.eventMode);
        EXPECT_EQ(record.IsAverageData(), c.average);
    }
    EXPECT_EQ(GCollectionRecord().GetAverageDataLength(),
              GTextUtils::CPPStringToReal(Text(L"IDSX_DATA_COLLECT_AVERAGE_DATA_SECONDS")));
}

TEST(CollectionRecord, NamesTheModesTheDialogOffers)
{
    EXPECT_EQ(GCollectionRecord::GetValidUserCollectModesForDataCollectionDialog(),
              (std::vector<EUserCollectMode>{kUserCollectModeTimeBased, kUserCollectModeEventsWithEntry}));
    EXPECT_EQ(GCollectionRecord::GetValidUserCollectModeNames(),
              (std::vector<cppstring>{Text(L"IDSX_DATA_COLLECT_MODE_TIME_BASED"), Text(L"IDSX_DATA_COLLECT_MODE_EVENTS_WITH_ENTRY")}));
    EXPECT_EQ(GCollectionRecord::GetDescriptionForUserCollectMode(kUserCollectModeChromette),
              Text(L"IDSX_DATA_COLLECT_MODE_CHROMETTE"));
    EXPECT_EQ(GCollectionRecord::GetDescriptionForUserCollectMode(kUserCollectModeDigitalEvents),
              Text(L"IDSX_DATA_COLLECT_MODE_DIGITAL_EVENT"));
    EXPECT_TRUE(GCollectionRecord::GetDescriptionForUserCollectMode(static_cast<EUserCollectMode>(6)).empty());
    EXPECT_TRUE(GCollectionRecord::GetDescriptionForUserCollectMode(static_cast<EUserCollectMode>(-1)).empty());
}

TEST(CollectionRecord, ComparesWhatMattersToACollection)
{
    using Change = std::function<void(GCollectionRecord&)>;
    struct SCase
    {
        const char* what;
        Change change;
        bool unchanged;
    };
    const std::vector<SCase> cases{
        {"nothing", [](GCollectionRecord&) {}, true},
        {"mode", [](GCollectionRecord& r) { r.SetUserCollectMode(kUserCollectModeDigitalEvents); }, false},
        {"time unit", [](GCollectionRecord& r) { r.SetTimeUnit(kTimeUnitMinutes); }, false},
        {"sample count", [](GCollectionRecord& r) { r.SetNumSamples(5); }, false},
        {"delta t", [](GCollectionRecord& r) { r.SetDeltaT(0.5); }, false},
        {"delta t NaN", [](GCollectionRecord& r) { r.SetDeltaT(kNaN); r.SetNumSamples(11); }, false},
        {"sample at zero", [](GCollectionRecord& r) { r.SetSampleAtTimeZero(false); r.SetNumSamples(11); }, false},
        {"repeat", [](GCollectionRecord& r) { r.SetRepeat(true); }, false},
        {"length", [](GCollectionRecord& r) { r.SetMaxDuration(10.5); }, false},
        {"oversampling", [](GCollectionRecord& r) { r.SetOversampling(true); }, false},
        {"entry columns", [](GCollectionRecord& r) { r.SetNumEWEColumns(2); }, false},
        {"end digital", [](GCollectionRecord& r) { r.SetEndDigitalAfterNum(true); }, false},
        {"digital events", [](GCollectionRecord& r) { r.SetNumDigitalEvents(3); }, false},
        {"triggering", [](GCollectionRecord& r) { r.SetTriggeringEnabled(true); }, false},
        {"keyboard trigger", [](GCollectionRecord& r) { r.SetKeyboardTrigger(true); }, false},
        {"selected-event time", [](GCollectionRecord& r) { r.SetSelectedEventTime(true); }, false},
        {"selected-event units", [](GCollectionRecord& r) { r.SetSelectedEventColumnHeaderUnits(L"x"); }, false},
        {"trigger channel", [](GCollectionRecord& r) { r.GetTriggerPtr()->SetChannelIndex(2); }, false},
        {"pre-trigger", [](GCollectionRecord& r) { r.GetTriggerPtr()->SetPreTriggerData(3); }, false},
        {"trigger source", [](GCollectionRecord& r) { r.GetTriggerPtr()->SetSourceID(40); }, false},
        {"trigger type", [](GCollectionRecord& r) { r.GetTriggerPtr()->SetType(kTriggerFalling); }, false},
        {"trigger value", [](GCollectionRecord& r) { r.GetTriggerPtr()->SetValue(1.5); }, false},
        {"header beyond the count in use", [](GCollectionRecord& r) { r.SetEWEColumnHeaderShortName(2, L"s"); }, false},
        {"continuous", [](GCollectionRecord& r) { r.SetContinuous(true); }, true},
        {"radiation", [](GCollectionRecord& r) { r.SetRadiationInterval(1.0); r.SetRadiationIntervalTimeUnit(kTimeUnitMinutes); }, true},
        {"store latest", [](GCollectionRecord& r) { r.SetStoreLatestMax(4); }, true},
        {"averaging", [](GCollectionRecord& r) { r.SetEWEAverageData(true); r.SetSEAverageData(true); }, true},
        {"trigger constant", [](GCollectionRecord& r) { r.GetTriggerPtr()->SetUseConstant(true); r.GetTriggerPtr()->SetConstantName(L"g"); }, true},
        {"gas chromatograph", [](GCollectionRecord& r) {
             r.SetChrometteStartTemp(40); r.SetChrometteHoldTime(1); r.SetChrometteRampRate(10); r.SetChrometteFinalTemp(80);
             r.SetChrometteFinalHoldTime(3); r.SetChrometteTotalLength(8); r.SetChromettePressure(6);
             r.SetChrometteScalingFactor(200); r.SetChrometteVersion(2); }, true},
    };
    const GCollectionRecord original;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        GCollectionRecord edited(original);
        c.change(edited);
        EXPECT_EQ(edited.IsUnchangedFrom(&original), c.unchanged);
        EXPECT_EQ(original.IsUnchangedFrom(&edited), c.unchanged);
    }
    EXPECT_FALSE(original.IsUnchangedFrom(nullptr));
}

// The latest run as the controller would name it, and what the controller answers.
class CollectionRecordWithControllerTest : public ::testing::Test
{
protected:
    CollectionRecordWithControllerTest() : m_latest(new GDataSet(m_brain.World()))
    {
        m_brain.World()->GetChildPtrList().push_back(m_latest);
        gLatest = m_latest;
        gCollecting = false;
        gNRTSensors = false;
        SDataCollectionQueries queries = GHook<SDataCollectionQueries>::Get();
        queries.latestDataSet = [] { return gLatest; };
        queries.isUserCollecting = [] { return gCollecting; };
        queries.isHaveOnlineNRTsensors = [] { return gNRTSensors; };
        queries.extendCollectionTime = [] { return 15.0; };
        m_queries.Install(queries);
    }
    ~CollectionRecordWithControllerTest() override { gLatest = nullptr; }

    GColumn* AddColumn(const cppstring& name, const cppstring& matchTag)
    {
        auto* column = new GColumn(m_latest);
        m_latest->GetChildPtrList().push_back(column);
        column->SetName(name);
        column->SetMatchTag(matchTag);
        return column;
    }

    static GDataSet* gLatest;
    static bool gCollecting;
    static bool gNRTSensors;
    ObjectTest::ApplicationStandIn m_brain;
    GDataSet* m_latest;
    GraphoniTest::DataCollectionQueriesScope m_queries;
};
GDataSet* CollectionRecordWithControllerTest::gLatest = nullptr;
bool CollectionRecordWithControllerTest::gCollecting = false;
bool CollectionRecordWithControllerTest::gNRTSensors = false;

TEST_F(CollectionRecordWithControllerTest, ChecksTheSettingsOfTheModeWithOneMessagePerFault)
{
    AddColumn(L"Time", L"Time");
    AddColumn(L"Volume", L"EWE1");
    AddColumn(L"Index", L"RowIndex");
    const cppstring separator = Text(L"IDSX_SEPARATOR");
    const cppstring seconds = GTimeUtils::GetStringFromTimeUnit(kTimeUnitSeconds, false, true);
    const cppstring minutes = GTimeUtils::GetStringFromTimeUnit(kTimeUnitMinutes, false, true);
    using Setup = std::function<void(GCollectionRecord&)>;
    struct SCase
    {
        const char* what;
        Setup setup;
        int code;
        std::vector<cppstring> messages;
    };
    const auto ewe = [](std::vector<cppstring> names) {
        return [names](GCollectionRecord& r) {
            r.SetUserCollectMode(kUserCollectModeEventsWithEntry);
            r.SetNumEWEColumns(names.size());
            for (std::size_t i = 0; i < names.size(); ++i)
                r.SetEWEColumnHeaderName(i, names[i]);
        };
    };
    const auto selected = [](cppstring name) {
        return [name](GCollectionRecord& r) {
            r.SetUserCollectMode(kUserCollectModeSelectedEvents);
            r.SetSelectedEventColumnHeaderName(name);
        };
    };
    const auto triggered = [](std::function<void(GTriggerRecord&)> set) {
        return [set](GCollectionRecord& r) {
            r.SetTriggeringEnabled(true);
            set(*r.GetTriggerPtr());
        };
    };
    const std::vector<SCase> cases{
        {"defaults", [](GCollectionRecord&) {}, 0, {}},
        {"length and delta t zero: two messages, the last code",
         [](GCollectionRecord& r) { r.SetMaxDuration(0); r.SetDeltaT(0); }, 11,
         {Text(L"IDSX_NON_POSITIVE_EXP_LENGTH"), Text(L"IDSX_NON_POSITIVE_SAMPLE_RATE")}},
        {"length no number", [](GCollectionRecord& r) { r.SetMaxDuration(kNaN); }, 12, {Text(L"IDSX_NON_POSITIVE_EXP_LENGTH")}},
        {"negative delta t, shorter than the length", [](GCollectionRecord& r) { r.SetDeltaT(-1); }, 11,
         {Text(L"IDSX_NON_POSITIVE_SAMPLE_RATE")}},
        {"delta t longer than the length, in minutes",
         [](GCollectionRecord& r) { r.SetTimeUnit(kTimeUnitMinutes); r.SetDeltaT(20); }, 12,
         {Replaced(L"IDSX_DELTAT_EXCEEDS_LENGTH", L"IDSX_DELTAT_EXCEEDS_LENGTH_TIME_UNIT_SUB", minutes)}},
        {"negative length: its own message and the interval's",
         [](GCollectionRecord& r) { r.SetMaxDuration(-5); }, 12,
         {Text(L"IDSX_NON_POSITIVE_EXP_LENGTH"), Replaced(L"IDSX_DELTAT_EXCEEDS_LENGTH", L"IDSX_DELTAT_EXCEEDS_LENGTH_TIME_UNIT_SUB", seconds)}},
        {"trigger value no number", triggered([](GTriggerRecord& t) { t.SetValue(kNaN); }), 2, {Text(L"IDSX_BAD_NUM_TRIGGER_VALUE")}},
        {"a keyboard trigger checks no level",
         [](GCollectionRecord& r) { r.SetTriggeringEnabled(true); r.SetKeyboardTrigger(true); r.GetTriggerPtr()->SetValue(kNaN); }, 0, {}},
        {"triggering off checks no level", [](GCollectionRecord& r) { r.GetTriggerPtr()->SetValue(kNaN); }, 0, {}},
        {"pre-trigger no number",
         triggered([](GTriggerRecord& t) { t.SetPreTriggerData(std::numeric_limits<std::uint64_t>::max()); }), 1,
         {Text(L"IDSX_BAD_NUM_PRETRIGGER")}},
        {"pre-trigger as many as the samples", triggered([](GTriggerRecord& t) { t.SetPreTriggerData(11); }), 1,
         {Replaced(L"IDSX_MORE_PRETRIGGER_THAN_SAMPLES", L"IDSX_MORE_PRETRIGGER_THAN_SAMPLES_SUB",
                   GTextUtils::RealToCPPString(11.0, 3, kFloatStyleGeneral, false))}},
        {"pre-trigger below the samples", triggered([](GTriggerRecord& t) { t.SetPreTriggerData(10); }), 0, {}},
        {"a constant without a name",
         triggered([](GTriggerRecord& t) { t.SetUseConstant(true); t.SetConstantName(L""); }), 3,
         {Text(L"IDSX_BAD_TRIGGER_CONSTANT_COMBO")}},
        {"a bad time stops before the trigger",
         [](GCollectionRecord& r) { r.SetDeltaT(0); r.SetTriggeringEnabled(true); r.GetTriggerPtr()->SetValue(kNaN); }, 11,
         {Text(L"IDSX_NON_POSITIVE_SAMPLE_RATE")}},
        {"entry names fine", ewe({L"Mass", L"Volume", L"Trial"}), 0, {}},
        {"first entry name empty", ewe({L""}), 4, {Text(L"IDSX_EMPTY_NAME_ERROR")}},
        {"second entry name with the separator", ewe({L"Mass", L"a" + separator + L"b"}), 5,
         {Text(L"IDSX_ILLEGAL_CHARACTER_ERROR")}},
        {"third entry name used by another column", ewe({L"Mass", L"Force", L"Time"}), 9,
         {Replaced(L"IDSX_COLUMN_NAME_USED", L"IDSX_COLUMN_NAME_USED_SUB", L"Time")}},
        {"first and third entry names the same", ewe({L"Mass", L"Force", L"Mass"}), 9,
         {Replaced(L"IDSX_EWE_COLUMN_NAME_DUPLICATE", L"IDSX_EWE_COLUMN_NAME_DUPLICATE_SUB", L"Mass")}},
        {"names differ in case only", ewe({L"mass", L"Mass"}), 0, {}},
        {"headers beyond the count are not checked", ewe({L"Mass"}), 0, {}},
        {"no entry column", ewe({}), 0, {}},
        {"selected-event name fine", selected(L"Trial"), 0, {}},
        {"selected-event name of the row-index column", selected(L"Index"), 0, {}},
        {"selected-event name empty", selected(L""), 10, {Text(L"IDSX_EMPTY_NAME_ERROR")}},
        {"selected-event name with the separator", selected(separator), 10, {Text(L"IDSX_ILLEGAL_CHARACTER_ERROR")}},
        {"selected-event name used", selected(L"Volume"), 10,
         {Replaced(L"IDSX_COLUMN_NAME_USED", L"IDSX_COLUMN_NAME_USED_SUB", L"Volume")}},
        {"selected-event time checks no name",
         [selected](GCollectionRecord& r) { selected(L"")(r); r.SetSelectedEventTime(true); }, 0, {}},
        {"digital: end after no events",
         [](GCollectionRecord& r) { r.SetUserCollectMode(kUserCollectModeDigitalEvents); r.SetEndDigitalAfterNum(true); r.SetNumDigitalEvents(0); },
         13, {Text(L"IDSX_DIGITAL_EVENTS_NUMPOINTS_ERROR")}},
        {"digital: no end, no events",
         [](GCollectionRecord& r) { r.SetUserCollectMode(kUserCollectModeDigitalEvents); r.SetNumDigitalEvents(0); }, 0, {}},
        {"full spectrum checks nothing",
         [](GCollectionRecord& r) { r.SetUserCollectMode(kUserCollectModeFullSpectrum); r.SetDeltaT(0); }, 0, {}},
        {"gas chromatograph checks nothing",
         [](GCollectionRecord& r) { r.SetUserCollectMode(kUserCollectModeChromette); r.SetDeltaT(0); }, 0, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        GCollectionRecord record;
        c.setup(record);
        const std::wstring before = Written(record);
        GraphoniTest::AlertCapture alerts;
        EXPECT_EQ(record.ValidateFields(), c.code);
        std::vector<cppstring> messages;
        for (const auto& alert : alerts.Alerts())
            messages.push_back(alert.info.empty() ? alert.message : cppstring(alert.message + L" " + alert.info));
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(Written(record), before) << "validation changes nothing";
    }
}

TEST_F(CollectionRecordWithControllerTest, EntryNamesOfTheLatestRunsOwnEntryColumnsAreFree)
{
    GColumn* volume = AddColumn(L"Volume", L"EWE2");
    ASSERT_TRUE(volume->IsEWEColumn());
    GCollectionRecord record;
    record.SetUserCollectMode(kUserCollectModeEventsWithEntry);
    record.SetEWEColumnHeaderName(0, L"Volume");
    GraphoniTest::AlertCapture alerts;
    EXPECT_EQ(record.ValidateFields(), 0);
    EXPECT_TRUE(alerts.Alerts().empty());
}

TEST_F(CollectionRecordWithControllerTest, ExtendCollectionNamesTheNewLengthInTimeBasedCollection)
{
    const cppstring plain = Replaced(L"IDSX_EXTEND_COLLECTION", L"IDSX_EXTEND_COLLECTION_SUB", L"");
    const cppstring withLength =
        Replaced(L"IDSX_EXTEND_COLLECTION", L"IDSX_EXTEND_COLLECTION_SUB",
                 Text(L"IDSX_LPAREN") + L"15" + Text(L"IDSX_SPACE") +
                     GTimeUtils::GetStringFromTimeUnit(kTimeUnitSeconds, true, true) + Text(L"IDSX_RPAREN"));
    ASSERT_NE(plain, withLength);

    GCollectionRecord record;
    EXPECT_EQ(record.GetExtendCollection(), withLength);
    gCollecting = true;
    EXPECT_EQ(record.GetExtendCollection(), withLength) << "real-time sensors only";
    gNRTSensors = true;
    EXPECT_EQ(record.GetExtendCollection(), plain) << "a running collection with non-real-time sensors";
    gCollecting = false;
    EXPECT_EQ(record.GetExtendCollection(), withLength);
    record.SetUserCollectMode(kUserCollectModeEventsWithEntry);
    EXPECT_EQ(record.GetExtendCollection(), plain);
}

TEST(CollectionRecord, ExtendCollectionWithoutAControllerNamesNoLength)
{
    GraphoniTest::DataCollectionQueriesScope none{SDataCollectionQueries()};
    EXPECT_EQ(GCollectionRecord().GetExtendCollection(),
              Replaced(L"IDSX_EXTEND_COLLECTION", L"IDSX_EXTEND_COLLECTION_SUB", L""));
}
}  // namespace
}  // namespace InCollectionRecordTest
