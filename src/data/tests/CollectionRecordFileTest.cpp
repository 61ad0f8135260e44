// The collection settings in a document: what is written, what reads back (write, read, write
// again), the tags of older documents, the headers taken from the latest run, and damaged input.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "DataHooks.h"
#include "data/GCollectionRecord.h"
#include "data/GColumn.h"
#include "data/GDataCollectionQueries.h"
#include "data/GDataSet.h"
#include "data/GDocumentFileQueries.h"
#include "data/SAnalogOutSettings.h"
#include "fileio/GFileIO.h"
#include "objects/GSensorIDNames.h"
#include "objects/tests/ApplicationStandIn.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InCollectionRecordFileTest
{
namespace
{
std::wstring Write(const GCollectionRecord& record)
{
    std::wostringstream out;
    record.WriteToXMBLStream(&out);
    return out.str();
}

// The record's tags as the controller's block holds them.
std::wstring Block(const std::wstring& tags) { return L"<RIRBrain>\n" + tags + L"</RIRBrain>\n"; }

std::wstring Tag(const std::wstring& name, const std::wstring& content)
{
    return L"<" + name + L">" + content + L"</" + name + L">\n";
}

// Reads a block into the record as the controller does: the header count starts with it.
void Read(GCollectionRecord& record, const std::wstring& block)
{
    std::wistringstream input(block);
    GFileIO reader(&input, 0, cppstring());
    ASSERT_EQ(reader.GetNextTag(), kTagRIRBrain);
    record.StartColumnHeaderReading();
    record.ReadFromFile(&reader);
}

GCollectionRecord ReadNew(const std::wstring& block)
{
    GCollectionRecord record;
    Read(record, block);
    return record;
}

// Every field away from its default (those a document keeps).
GCollectionRecord Unusual()
{
    GCollectionRecord record;
    record.SetUserCollectMode(kUserCollectModeSelectedEvents);
    record.SetTimeUnit(kTimeUnitMinutes);
    record.SetSampleAtTimeZero(false);
    record.SetRepeat(true);
    record.SetKeyboardTrigger(true);
    record.SetDeltaT(0.1);
    record.SetMaxDuration(0.7);
    record.SetOversampling(true);
    record.SetNumEWEColumns(3);
    record.SetEWEColumnHeader(0, SColumnHeader(L"Größe", L"h", L"m"));
    record.SetEWEColumnHeader(1, SColumnHeader(L"Mass", L"m", L"g"));
    record.SetEWEColumnHeader(2, SColumnHeader(L"Volumen", L"V", L"cm³"));
    record.SetSelectedEventTime(true);
    record.SetSelectedEventColumnHeader(SColumnHeader(L"Trial", L"T", L"#"));
    record.SetEndDigitalAfterNum(true);
    record.SetNumDigitalEvents(25);
    record.SetTriggeringEnabled(true);
    GTriggerRecord* trigger = record.GetTriggerPtr();
    trigger->SetType(kTriggerFalling);
    trigger->SetValue(-2.5e-7);
    trigger->SetUseConstant(true);
    trigger->SetConstantName(L"g");
    trigger->SetPreTriggerData(3);
    record.SetRadiationInterval(0.1 + 0.2);
    record.SetRadiationIntervalTimeUnit(kTimeUnitMinutes);
    record.SetStoreLatestMax(7);
    record.SetEWEAverageData(true);
    record.SetSEAverageData(true);
    record.SetContinuous(true);
    record.SetChrometteStartTemp(40.5);
    record.SetChrometteHoldTime(1.25);
    record.SetChrometteRampRate(7.0);
    record.SetChrometteFinalTemp(110.0);
    record.SetChrometteFinalHoldTime(3.0);
    record.SetChrometteTotalLength(14.25);
    record.SetChromettePressure(6.5);
    return record;
}

TEST(CollectionRecordFile, WritesTheTagsInTheirOrder)
{
    ObjectTest::ApplicationStandIn brain;  // the tag names
    const std::wstring text = Write(GCollectionRecord());
    const std::vector<std::wstring> order{
        L"RIRCollectionUserCollectMode>0<", L"RIRCollectionDropCounterMode>0<", L"RIRCollectionTimeUnit>1<",
        L"RIRCollectionSampleAtZero>1<", L"RIRCollectionRepeat>0<", L"RIRCollectionEnhancedTiming>0<",
        L"RIRFastStart>0<", L"RIRCollectionDeltaT>1<", L"RIRCollectionNumSamples>11<",
        L"RIRCollectionMaxDuration>10<", L"RIRCollectionOversampling>1<", L"RIRCollectionNumEWEColumns>1<",
        L"<RIRColumnHeader>\n", L"RIRColumnHeaderName>", L"<RIRColumnHeader>\n", L"<RIRColumnHeader>\n",
        L"RIRCollectionSelectedEventTime>0<", L"RIRCollectionSelectedEventName>", L"RIRCollectionSelectedEventShortName>",
        L"RIRCollectionSelectedEventUnits>", L"RIRCollectionEndDigitalAfterNum>0<", L"RIRCollectionNumDigitalEvents>10<",
        L"RIRCollectionTriggerEnabled>0<", L"RIRTriggerType>0<", L"RIRTriggerValue>0<", L"RIRTriggerUseConstant>0<",
        L"RIRTriggerConstant></", L"RIRTriggerPreTriggerData>0<", L"RIRRadiationInterval>5<",
        L"RIRRadiationIntervalTimeUnit>1<", L"RIRStoreLatestMax>0<", L"MBLEWEAverageData>0<", L"MBLSEAverageData>0<",
        L"RIRContinuous>0<", L"RIRCollectionChrometteStartTemp>35<", L"RIRCollectionChrometteHoldTime>2<",
        L"RIRCollectionChrometteRampRate>5<", L"RIRCollectionChrometteFinalTemp>65<",
        L"RIRCollectionChrometteFinalHoldTime>12<", L"RIRCollectionChrometteTotalLength>20<",
        L"RIRCollectionChromettePressure>7<"};
    std::size_t at = 0;
    for (const std::wstring& piece : order)
    {
        const std::size_t found = text.find(piece, at);
        ASSERT_NE(found, std::wstring::npos) << std::string(piece.begin(), piece.end()) << " after " << at;
        at = found + 1;
    }
    EXPECT_EQ(text.find(L"RIRTriggerChannel"), std::wstring::npos) << "the sensors carry the trigger mark";
    EXPECT_EQ(text.find(L"Scaling"), std::wstring::npos);
}

TEST(CollectionRecordFile, WriteReadWriteGivesTheSameTextAndTheSameSettings)
{
    ObjectTest::ApplicationStandIn brain;
    for (const GCollectionRecord& original : {GCollectionRecord(), Unusual()})
    {
        const std::wstring first = Write(original);
        const GCollectionRecord read = ReadNew(Block(first));
        EXPECT_EQ(Write(read), first);
        EXPECT_TRUE(read.IsUnchangedFrom(&original));
        // What the comparison leaves out reads back too.
        EXPECT_EQ(read.IsContinuous(), original.IsContinuous());
        EXPECT_EQ(read.GetRadiationInterval(), original.GetRadiationInterval());
        EXPECT_EQ(read.GetRadiationIntervalTimeUnit(), original.GetRadiationIntervalTimeUnit());
        EXPECT_EQ(read.GetStoreLatestMax(), original.GetStoreLatestMax());
        EXPECT_EQ(read.IsEWEAverageData(), original.IsEWEAverageData());
        EXPECT_EQ(read.IsSEAverageData(), original.IsSEAverageData());
        EXPECT_EQ(read.GetTriggerPtr()->IsUseConstant(), original.GetTriggerPtr()->IsUseConstant());
        EXPECT_EQ(read.GetTriggerPtr()->GetConstantName(), original.GetTriggerPtr()->GetConstantName());
        EXPECT_EQ(read.GetChrometteStartTemp(), original.GetChrometteStartTemp());
        EXPECT_EQ(read.GetChrometteHoldTime(), original.GetChrometteHoldTime());
        EXPECT_EQ(read.GetChrometteRampRate(), original.GetChrometteRampRate());
        EXPECT_EQ(read.GetChrometteFinalTemp(), original.GetChrometteFinalTemp());
        EXPECT_EQ(read.GetChrometteFinalHoldTime(), original.GetChrometteFinalHoldTime());
        EXPECT_EQ(read.GetChrometteTotalLength(), original.GetChrometteTotalLength());
        EXPECT_EQ(read.GetChromettePressure(), original.GetChromettePressure());
        for (std::uint64_t n = 0; n < 3; ++n)
            EXPECT_EQ(read.GetEWEColumnHeaderUnits(n), original.GetEWEColumnHeaderUnits(n)) << n;
    }
}

TEST(CollectionRecordFile, TheSampleCountIsRecomputedFromTheStoredTiming)
{
    ObjectTest::ApplicationStandIn brain;
    // A stored count that disagrees with length and interval gives way to theirs.
    const GCollectionRecord read = ReadNew(Block(Tag(L"RIRCollectionSampleAtZero", L"1") + Tag(L"RIRCollectionDeltaT", L"0.1") +
                                                 Tag(L"RIRCollectionNumSamples", L"99") + Tag(L"RIRCollectionMaxDuration", L"0.3")));
    EXPECT_EQ(read.GetNumSamples(), 4u);
    // A count alone stays as stored.
    EXPECT_EQ(ReadNew(Block(Tag(L"RIRCollectionNumSamples", L"99"))).GetNumSamples(), 99u);
}

TEST(CollectionRecordFile, ReadsTheFormsOfOlderDocuments)
{
    ObjectTest::ApplicationStandIn brain;
    struct SCase
    {
        const char* what;
        std::wstring tags;
        bool oversampling, triggering, keyboard;
    };
    const std::vector<SCase> cases{
        {"oversampling 2", Tag(L"RIRCollectionOversampling", L"2"), true, false, false},
        {"oversampling 1", Tag(L"RIRCollectionOversampling", L"1"), false, false, false},
        {"oversampling 0", Tag(L"RIRCollectionOversampling", L"0"), false, false, false},
        {"a keyboard trigger switches triggering on",
         Tag(L"RIRFastStart", L"1") + Tag(L"RIRCollectionTriggerEnabled", L"0"), false, true, true},
        {"triggering 2 is no 1", Tag(L"RIRCollectionTriggerEnabled", L"2"), false, false, false},
        {"triggering 1", Tag(L"RIRCollectionTriggerEnabled", L"1"), false, true, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const GCollectionRecord read = ReadNew(Block(c.tags));
        EXPECT_EQ(read.IsOversampling(), c.oversampling);
        EXPECT_EQ(read.IsTriggeringEnabled(), c.triggering);
        EXPECT_EQ(read.IsKeyboardTrigger(), c.keyboard);
    }
}

TEST(CollectionRecordFile, TriggerTagsInAnOlderContainerReadAsWithout)
{
    ObjectTest::ApplicationStandIn brain;
    const std::wstring trigger = Tag(L"RIRTriggerType", L"1") + Tag(L"RIRTriggerValue", L"2.5") +
                                 Tag(L"RIRTriggerUseConstant", L"2") + Tag(L"RIRTriggerConstant", L"k") +
                                 Tag(L"RIRTriggerPreTriggerData", L"4") + Tag(L"RIRTriggerChannelIndex", L"2") +
                                 Tag(L"RIRTriggerChannelNumber", L"3") + Tag(L"RIRTriggerUnits", L"V");
    const std::wstring after = Tag(L"RIRCollectionRepeat", L"1");
    for (const std::wstring& tags : {trigger + after, L"<RIRTrigger>\n" + trigger + L"</RIRTrigger>\n" + after})
    {
        const GCollectionRecord read = ReadNew(Block(tags));
        const GTriggerRecord* t = read.GetTriggerPtr();
        EXPECT_EQ(t->GetType(), kTriggerFalling);
        EXPECT_EQ(t->GetValue(), 2.5);
        EXPECT_FALSE(t->IsUseConstant()) << "only 1 is true";
        EXPECT_EQ(t->GetConstantName(), L"k");
        EXPECT_EQ(t->GetPreTriggerData(), 4u);
        EXPECT_EQ(t->GetSourceID(), 0u);
        EXPECT_EQ(t->GetChannelIndex(), -1) << "a stored channel does not become the working copy";
        EXPECT_TRUE(read.IsRepeat()) << "reading goes on after the container";
    }
}

TEST(CollectionRecordFile, PassesOverWhatItDoesNotKeep)
{
    ObjectTest::ApplicationStandIn brain;
    const GCollectionRecord read = ReadNew(Block(
        Tag(L"RIRCollectionDropCounterMode", L"3") + L"<RIRCollectionEWEColumnHeaders>\n" +
        Tag(L"RIRColumnHeaderName", L"Lost") + L"</RIRCollectionEWEColumnHeaders>\n" + Tag(L"NoSuchTagAtAll", L"x") +
        Tag(L"RIRCollectionRepeat", L"1")));
    EXPECT_EQ(read.GetEWEColumnHeaderName(0), QLBResourceStrings::StringValueForKey(L"IDSX_EWE1_NAME"));
    EXPECT_TRUE(read.IsRepeat());
}

TEST(CollectionRecordFile, LimitsTheEntryColumnsOfADocumentToThree)
{
    ObjectTest::ApplicationStandIn brain;
    for (const wchar_t* stored : {L"4", L"4294967295", L"-1"})
        EXPECT_EQ(ReadNew(Block(Tag(L"RIRCollectionNumEWEColumns", stored))).GetNumEWEColumns(), 3u) << stored;
    EXPECT_EQ(ReadNew(Block(Tag(L"RIRCollectionNumEWEColumns", L"2"))).GetNumEWEColumns(), 2u);
}

TEST(CollectionRecordFile, HeaderTextsHoldingMarkupCharactersReadBackWhole)
{
    ObjectTest::ApplicationStandIn brain;
    GCollectionRecord record;
    record.SetEWEColumnHeader(0, SColumnHeader(L"a</RIRColumnHeaderName>b", L"x&#60;y", L"µm²"));
    record.SetEWEColumnHeader(2, SColumnHeader(L"<RIRBrain>", L"&", L"R&D"));
    record.SetSelectedEventColumnHeader(SColumnHeader(L"</RIRBrain>", L"<", L"é & ü"));
    const std::wstring text = Write(record);
    EXPECT_NE(text.find(L"a&#60;/RIRColumnHeaderName>b"), std::wstring::npos);
    EXPECT_NE(text.find(L"µm²"), std::wstring::npos) << "non-ASCII stays as it is";
    // Every tag after the headers still reads.
    GCollectionRecord read;
    read.SetRepeat(true);
    Read(read, Block(text));
    for (std::uint64_t n : {0u, 2u})
    {
        EXPECT_EQ(read.GetEWEColumnHeaderName(n), record.GetEWEColumnHeaderName(n));
        EXPECT_EQ(read.GetEWEColumnHeaderShortName(n), record.GetEWEColumnHeaderShortName(n));
        EXPECT_EQ(read.GetEWEColumnHeaderUnits(n), record.GetEWEColumnHeaderUnits(n));
    }
    EXPECT_EQ(read.GetSelectedEventColumnHeaderName(), L"</RIRBrain>");
    EXPECT_EQ(read.GetSelectedEventColumnHeaderShortName(), L"<");
    EXPECT_EQ(read.GetSelectedEventColumnHeaderUnits(), L"é & ü");
    EXPECT_FALSE(read.IsRepeat());
    EXPECT_EQ(read.GetChromettePressure(), 7.0);
    EXPECT_EQ(Write(read), text);
}

TEST(CollectionRecordFile, HeaderGroupsFillTheHeadersInFileOrder)
{
    ObjectTest::ApplicationStandIn brain;
    const auto group = [](const std::wstring& name) {
        return L"<RIRColumnHeader>\n" + Tag(L"RIRColumnHeaderName", name) + Tag(L"RIRColumnHeaderShortName", name + L"s") +
               Tag(L"RIRColumnHeaderUnits", name + L"u") + L"</RIRColumnHeader>\n";
    };
    GCollectionRecord record;
    // Four groups: the fourth goes round to the first header.
    Read(record, Block(group(L"A") + group(L"B") + group(L"C") + group(L"D")));
    EXPECT_EQ(record.GetEWEColumnHeaderName(0), L"D");
    EXPECT_EQ(record.GetEWEColumnHeaderUnits(0), L"Du");
    EXPECT_EQ(record.GetEWEColumnHeaderShortName(1), L"Bs");
    EXPECT_EQ(record.GetEWEColumnHeaderName(2), L"C");
    // The next document's block starts again at the first header.
    Read(record, Block(group(L"E") + group(L"F") + group(L"G")));
    EXPECT_EQ(record.GetEWEColumnHeaderName(0), L"E");
    EXPECT_EQ(record.GetEWEColumnHeaderName(1), L"F");
    EXPECT_EQ(record.GetEWEColumnHeaderName(2), L"G");
    // Loose texts of a damaged group stay within the three headers.
    Read(record, Block(Tag(L"RIRColumnHeaderUnits", L"1") + Tag(L"RIRColumnHeaderUnits", L"2") + Tag(L"RIRColumnHeaderUnits", L"3") +
                       Tag(L"RIRColumnHeaderShortName", L"x") + Tag(L"RIRColumnHeaderUnits", L"4")));
    EXPECT_EQ(record.GetEWEColumnHeaderShortName(0), L"x");
    EXPECT_EQ(record.GetEWEColumnHeaderUnits(0), L"4");
    EXPECT_EQ(record.GetEWEColumnHeaderUnits(2), L"3");
}

TEST(CollectionRecordFile, DeeplyNestedGroupsAreCutOff)
{
    ObjectTest::ApplicationStandIn brain;
    // Each group would be one more nested read: a damaged file must not use up the stack.
    std::wstring nested = Tag(L"RIRCollectionTimeUnit", L"3");
    for (int i = 0; i < 1000; ++i)
        nested = L"<RIRTrigger>\n" + nested + L"</RIRTrigger>\n";
    const GCollectionRecord read = ReadNew(Block(Tag(L"RIRCollectionRepeat", L"1") + nested));
    EXPECT_EQ(read.GetTimeUnit(), kTimeUnitSeconds) << "too deep to be a document's";
    EXPECT_TRUE(read.IsRepeat());
    // Shallow groups are read.
    EXPECT_EQ(ReadNew(Block(L"<RIRTrigger>\n<RIRTrigger>\n" + Tag(L"RIRCollectionTimeUnit", L"3") +
                            L"</RIRTrigger>\n</RIRTrigger>\n")).GetTimeUnit(), kTimeUnitHours);
}

TEST(CollectionRecordFile, ACountAbove32BitsIsWrittenCut)
{
    ObjectTest::ApplicationStandIn brain;
    GCollectionRecord record;
    record.SetNumSamples(4294967296ull + 5);
    EXPECT_NE(Write(record).find(L"<RIRCollectionNumSamples>5</RIRCollectionNumSamples>"), std::wstring::npos);
}

// What the controller and the document answer while a document is read.
struct SControllerState
{
    GDataSet* latest = nullptr;
    bool olderFile = false;
    std::vector<bool> enhancedTimingSet;
    bool interfaceEnhanced = false;
    std::vector<cppstring> versionsAsked;
    std::vector<cppstring> sensorNamesCounted;
    SAnalogOutSettings analogOut;
};
SControllerState gController;

class CollectionRecordFileWithControllerTest : public ::testing::Test
{
protected:
    CollectionRecordFileWithControllerTest() : m_latest(new GDataSet(m_brain.World()))
    {
        m_brain.World()->GetChildPtrList().push_back(m_latest);
        gController = SControllerState();
        gController.latest = m_latest;
        SDataCollectionQueries queries = GHook<SDataCollectionQueries>::Get();
        queries.latestDataSet = [] { return gController.latest; };
        queries.interfaceEnhancedTiming = [] { return gController.interfaceEnhanced; };
        queries.setEnhancedTimingForAllInterfaces = [](bool on) { gController.enhancedTimingSet.push_back(on); };
        queries.numSensors = [](const cppstring& idName, StdIDT source) -> std::uint64_t {
            gController.sensorNamesCounted.push_back(idName);
            return source == 0 ? 2 : 0;
        };
        queries.tempAnalogOut = [] { return &gController.analogOut; };
        m_collection.Install(queries);
        SDocumentFileQueries document = GHook<SDocumentFileQueries>::Get();
        document.fileVersionOlderThan = [](const cppstring& a, const cppstring& b, const cppstring& c) {
            EXPECT_TRUE(a == b && b == c);
            gController.versionsAsked.push_back(a);
            return gController.olderFile;
        };
        m_document.Install(document);
    }
    ~CollectionRecordFileWithControllerTest() override { gController = SControllerState(); }

    GColumn* AddColumn(const cppstring& name, const cppstring& shortName, const cppstring& units, const cppstring& matchTag)
    {
        auto* column = new GColumn(m_latest);
        m_latest->GetChildPtrList().push_back(column);
        column->SetName(name);
        column->SetShortName(shortName);
        column->SetUnits(units);
        column->SetMatchTag(matchTag);
        return column;
    }

    ObjectTest::ApplicationStandIn m_brain;
    GDataSet* m_latest;
    GraphoniTest::DataCollectionQueriesScope m_collection;
    GraphoniTest::DocumentFileQueriesScope m_document;
};

TEST_F(CollectionRecordFileWithControllerTest, WritesTheControllersCountsAndFlags)
{
    gController.interfaceEnhanced = true;
    const std::wstring text = Write(GCollectionRecord());
    EXPECT_NE(text.find(L"<RIRCollectionDropCounterMode>2</RIRCollectionDropCounterMode>"), std::wstring::npos);
    EXPECT_EQ(gController.sensorNamesCounted, std::vector<cppstring>{GMBLCommon::k_sDropCounterIDName});
    EXPECT_NE(text.find(L"<RIRCollectionEnhancedTiming>1</RIRCollectionEnhancedTiming>"), std::wstring::npos);
}

TEST_F(CollectionRecordFileWithControllerTest, EnhancedTimingOfOlderFilesGoesToTheInterfaces)
{
    const std::wstring on = Block(Tag(L"RIRCollectionEnhancedTiming", L"1"));
    ReadNew(on);
    EXPECT_TRUE(gController.enhancedTimingSet.empty()) << "a newer file leaves the interfaces alone";
    EXPECT_EQ(gController.versionsAsked,
              std::vector<cppstring>{QLBResourceStrings::StringValueForKey(L"IDSX_VERSION_ENHANCEDTIMING_CHANGE")});
    gController.olderFile = true;
    ReadNew(on);
    ReadNew(Block(Tag(L"RIRCollectionEnhancedTiming", L"0")));
    EXPECT_EQ(gController.enhancedTimingSet, (std::vector<bool>{true, false}));
}

TEST_F(CollectionRecordFileWithControllerTest, HeadersFollowTheColumnsOfTheLatestRun)
{
    AddColumn(L"Pressure", L"P", L"kPa", L"EWE1");
    AddColumn(L"Trial", L"Tr", L"#", L"RowIndex");
    GCollectionRecord stored;
    stored.SetEWEColumnHeader(1, SColumnHeader(L"Second", L"2", L""));
    const GCollectionRecord read = ReadNew(Block(Write(stored)));
    EXPECT_EQ(read.GetEWEColumnHeaderName(0), L"Pressure");
    EXPECT_EQ(read.GetEWEColumnHeaderShortName(0), L"P");
    EXPECT_EQ(read.GetEWEColumnHeaderUnits(0), L"kPa");
    EXPECT_EQ(read.GetEWEColumnHeaderName(1), L"Second") << "no column EWE2";
    EXPECT_EQ(read.GetSelectedEventColumnHeaderName(), L"Trial");
    EXPECT_EQ(read.GetSelectedEventColumnHeaderShortName(), L"Tr");
    EXPECT_EQ(read.GetSelectedEventColumnHeaderUnits(), L"#");
}

TEST_F(CollectionRecordFileWithControllerTest, AnalogOutputTagsGoToTheControllersSettings)
{
    ReadNew(Block(Tag(L"RIRAnalogOutWaveForm", L"3") + Tag(L"RIRAnalogOutFrequency", L"12.5") +
                  Tag(L"RIRAnalogOutAmplitude", L"0.25") + Tag(L"RIRCollectionRepeat", L"1")));
    EXPECT_EQ(gController.analogOut.waveForm, 3);
    EXPECT_EQ(gController.analogOut.frequency, 12.5);
    EXPECT_EQ(gController.analogOut.amplitude, 0.25);
    // Without a controller they are read and dropped.
    GraphoniTest::DataCollectionQueriesScope none{SDataCollectionQueries()};
    EXPECT_TRUE(ReadNew(Block(Tag(L"RIRAnalogOutAmplitude", L"9") + Tag(L"RIRCollectionRepeat", L"1"))).IsRepeat());
}
}  // namespace
}  // namespace InCollectionRecordFileTest
