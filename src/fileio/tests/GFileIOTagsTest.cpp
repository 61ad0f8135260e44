#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fileio/GFileIO.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InGFileIOTagsTest
{
namespace
{
using GUTF8Text::Narrow;
}  // namespace

TEST(GFileIOTags, TheTableHas641DistinctNamesAndInitTagTypesCopiesThem)
{
    GFileIO::InitTagTypes();
    EXPECT_EQ(kNumTagTypes, 641);
    EXPECT_EQ(sizeof(GFileIO::kTagNames) / sizeof(GFileIO::kTagNames[0]), 641u);
    std::set<cppstring> names;
    for (int i = 0; i < kNumTagTypes; ++i)
    {
        const ETagType tag = static_cast<ETagType>(i);
        const cppstring name = GFileIO::GetTagString(tag);
        EXPECT_FALSE(name.empty()) << i;
        EXPECT_EQ(GFileIO::sTagTypes[i], name) << i;
        EXPECT_TRUE(names.insert(name).second) << "duplicate " << Narrow(name);
        // The lookup finds every name at its own number.
        EXPECT_EQ(GFileIO::GetTagType(name), tag) << Narrow(name);
    }
}

TEST(GFileIOTags, NamesStandAtTheirFixedNumbers)
{
    // Stored documents depend on each number; these cover both ends, the common object tags and
    // the names whose spelling is odd but binding.
    struct Case
    {
        ETagType tag;
        int number;
        const wchar_t* name;
    } const cases[] = {
        {kTagStop, 0, L"Stop"},
        {kTagFileCoherence, 1, L"FileCoherence"},
        {kTagDocument, 6, L"Document"},
        {kTagDataWorld, 8, L"DataWorld"},
        {kTagRIRCalibration, 43, L"RIRCalibration"},
        {kTagGoogleMapsingleColor, 129, L"GoogleMapsingleColor"},
        {kTagRIRNexbenchSource, 176, L"RIRNexbenchSource"},
        {kTagRIRCorabox_EnhancedTiming, 183, L"RIRCorabox_EnhancedTiming"},
        {kTagDataSet, 184, L"DataSet"},
        {kTagCalcColumnSource2, 188, L"CalcColumnSource2"},
        {kTagcharset, 236, L"charset"},
        {kTagID, 283, L"ID"},
        {kTagBroadcastTo, 284, L"BroadcastTo"},
        {kTagVisible, 285, L"Visible"},
        {kTagQTAbsolutePath, 305, L"QTAbsolutePath"},
        {kTagQTTopMovieControllerVisible_3_5, 317, L"QTTopMovieControllerVisible_3_5"},
        {kTagVAMovieRotationAngleParamterName, 341, L"VAMovieRotationAngleParamterName"},
        {kTagAnimateMeterScaleFactor, 387, L"AnimateMeterScaleFactor"},
        {kTagAnimateMeterLinkIDs, 388, L"AnimateMeterLinkIDs"},
        {kTagFont, 475, L"Font"},
        {kTagColor, 481, L"Color"},
        {kTagEnd, 490, L"End"},
        {kTagManualCurveFitWeightColumnId, 581, L"ManualCurveFitWeightColumnId"},
        {kTagCalcColumnSource, 614, L"CalcColumnSource"},
        {kTagPageGroup, 619, L"PageGroup"},
        {kTagBLELinkAutoID, 634, L"BLELinkAutoID"},
        {kTagXMLDeclaration, 635, L"?xml version=\"1.0\" encoding=\"UTF-8\"?"},
        {kTagUDMGraphAnnotationPlotX, 636, L"UDMGraphAnnotationPlotX"},
        {kTagUDMGraphPoint, 640, L"UDMGraphPoint"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(static_cast<int>(c.tag), c.number) << Narrow(c.name);
        EXPECT_EQ(GFileIO::GetTagString(c.tag), cppstring(c.name)) << c.number;
    }
    EXPECT_EQ(GFileIO::GetTagString(kTagXMLDeclaration).size(), 36u);
}

TEST(GFileIOTags, LookupIsExactAndValuesThatAreNoTagHaveNoName)
{
    for (const wchar_t* name : {L"", L"id", L"Id", L"ID ", L" ID", L"GoogleMapsSingleColor", L"AnimatedMeterScaleFactor",
                                L"Charset", L"/ID", L"UDMGraphPoints"})
        EXPECT_EQ(GFileIO::GetTagType(name), kUnknownTag) << Narrow(name);
    for (ETagType notATag : {kEndOfStream, kUnknownTag, kEndTag, kNumTagTypes, static_cast<ETagType>(100000)})
        EXPECT_EQ(GFileIO::GetTagString(notATag), cppstring()) << static_cast<int>(notATag);
}

TEST(GFileIOTags, StartAndEndTagTexts)
{
    EXPECT_EQ(GFileIO::MakeWellFormedStartTag(kTagQTAbsolutePath), L"<QTAbsolutePath>");
    EXPECT_EQ(GFileIO::MakeWellFormedEndTag(kTagQTAbsolutePath), L"</QTAbsolutePath>");
    const SStartAndEndTag pair = GFileIO::MakeStartAndEndTag(kTagGraphPlotBaseColumnID);
    EXPECT_EQ(pair.startTag, L"<GraphPlotBaseColumnID>");
    EXPECT_EQ(pair.endTag, L"</GraphPlotBaseColumnID>");
}
}  // namespace InGFileIOTagsTest
