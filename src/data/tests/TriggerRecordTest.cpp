// The trigger settings held in the collection settings: defaults, the source-and-channel pair,
// copies, and their tags in a document.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "data/GTriggerRecord.h"
#include "fileio/GFileIO.h"
#include "objects/tests/ApplicationStandIn.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTriggerRecordTest
{
namespace
{
std::wstring Write(const GTriggerRecord& trigger)
{
    std::wostringstream out;
    trigger.WriteToXMBLStream(&out);
    return out.str();
}

// Offers every tag of the text to the record, as the collection settings do; answers how many
// it took.
int Read(GTriggerRecord& trigger, const std::wstring& text)
{
    std::wistringstream input(text);
    GFileIO reader(&input, 0, cppstring());
    int taken = 0;
    for (ETagType tag = reader.GetNextTag(); tag != kEndOfStream; tag = reader.GetNextTag())
    {
        if (tag == kEndTag)
            continue;
        if (trigger.ProcessTag(&reader, tag))
            ++taken;
        else
            reader.FlushTag(tag);
    }
    return taken;
}

TEST(TriggerRecord, ANewRecordWritesItsFiveTagsAndNoChannel)
{
    ObjectTest::ApplicationStandIn brain;  // the tag names
    EXPECT_EQ(Write(GTriggerRecord()), L"<RIRTriggerType>0</RIRTriggerType>\n"
                                       L"<RIRTriggerValue>0</RIRTriggerValue>\n"
                                       L"<RIRTriggerUseConstant>0</RIRTriggerUseConstant>\n"
                                       L"<RIRTriggerConstant></RIRTriggerConstant>\n"
                                       L"<RIRTriggerPreTriggerData>0</RIRTriggerPreTriggerData>\n");
}

TEST(TriggerRecord, ReadsBackAllButTheWorkingSourceAndChannel)
{
    ObjectTest::ApplicationStandIn brain;
    GTriggerRecord trigger;
    trigger.SetType(kTriggerDigitalEvent);
    trigger.SetValue(0.1 + 0.2);
    trigger.SetUseConstant(true);
    trigger.SetConstantName(L"g");
    trigger.SetPreTriggerData(12);
    trigger.SetTriggerSourceAndChannel({41, 3});
    GTriggerRecord read;
    EXPECT_EQ(Read(read, Write(trigger)), 5);
    EXPECT_EQ(read.GetType(), kTriggerDigitalEvent);
    EXPECT_EQ(read.GetValue(), 0.1 + 0.2);
    EXPECT_TRUE(read.IsUseConstant());
    EXPECT_EQ(read.GetConstantName(), L"g");
    EXPECT_EQ(read.GetPreTriggerData(), 12u);
    EXPECT_EQ(read.GetSourceID(), 0u);
    EXPECT_EQ(read.GetChannelIndex(), -1);
}

TEST(TriggerRecord, TakesOnlyItsOwnTagsAndTheChannelTagsOfOlderDocuments)
{
    ObjectTest::ApplicationStandIn brain;
    GTriggerRecord read;
    const int taken = Read(read, L"<RIRTriggerUseConstant>2</RIRTriggerUseConstant>\n"
                                 L"<RIRTriggerValue>level</RIRTriggerValue>\n"
                                 L"<RIRTriggerPreTriggerData>-1</RIRTriggerPreTriggerData>\n"
                                 L"<RIRTriggerChannelNumber>9</RIRTriggerChannelNumber>\n"
                                 L"<RIRTriggerChannelIndex>2</RIRTriggerChannelIndex>\n"
                                 L"<RIRTriggerUnits>V</RIRTriggerUnits>\n"
                                 L"<RIRCollectionRepeat>1</RIRCollectionRepeat>\n");
    EXPECT_EQ(taken, 5) << "not the units, not the settings' own tags";
    EXPECT_FALSE(read.IsUseConstant()) << "only 1 is true";
    EXPECT_TRUE(std::isnan(read.GetValue()));
    EXPECT_EQ(read.GetPreTriggerData(), ~std::uint64_t{0}) << "the validation refuses it";
    EXPECT_EQ(read.GetChannelIndex(), -1);
}

TEST(TriggerRecord, PairsAndCopiesAreValues)
{
    GTriggerRecord trigger;
    EXPECT_EQ(trigger.GetTriggerSourceAndChannel().sourceID, 0u);
    EXPECT_EQ(trigger.GetTriggerSourceAndChannel().channelIndex, -1);
    trigger.SetTriggerSourceAndChannel({17, 2});
    EXPECT_EQ(trigger.GetSourceID(), 17u);
    EXPECT_EQ(trigger.GetChannelIndex(), 2);
    trigger.SetConstantName(L"k");
    GTriggerRecord copy(trigger);
    copy.SetConstantName(L"m");
    EXPECT_EQ(trigger.GetConstantName(), L"k");
    const GTriggerRecord& same = trigger;
    trigger = same;
    EXPECT_EQ(trigger.GetConstantName(), L"k");
    EXPECT_EQ(trigger.GetTriggerSourceAndChannel().sourceID, 17u);
}
}  // namespace
}  // namespace InTriggerRecordTest
