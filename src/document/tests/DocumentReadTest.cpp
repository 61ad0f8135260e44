#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "BasePreferences.h"
#include "CommaLocale.h"
#include "DocumentHooks.h"
#include "DocumentTestKit.h"
#include "collection/GReplayWindow.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "formula/GMathEngine.h"
#include "gx/GDrawing.h"
#include "page/GPage.h"
#include "sensors/GMBLSensor.h"
#include "units/SUnitConversion.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDocumentReadTest
{
using DocumentTest::DocumentScope;

namespace
{
// Reads the text, which holds one Document block, into the document as the application brain
// hands it over: the reader stands after the block's start tag.
void ReadDocument(GDocument* document, const std::wstring& text)
{
    document->SetFileCoherent(true);
    std::wistringstream input(text);
    GFileIO reader(&input, 0, cppstring());
    ASSERT_EQ(reader.GetNextTag(), kTagDocument);
    document->ReadFromFile(&reader);
}

std::wstring Block(const std::wstring& inner) { return L"<Document>\n" + inner + L"</Document>\n"; }

// Puts the monitor rectangle back after a test that sets it.
class MonitorScope
{
public:
    explicit MonitorScope(const GDeviceRect& monitor) : m_saved(GDrawing::gPixelMonitorRect)
    {
        GDrawing::gPixelMonitorRect = monitor;
    }
    ~MonitorScope() { GDrawing::gPixelMonitorRect = m_saved; }
    MonitorScope(const MonitorScope&) = delete;
    MonitorScope& operator=(const MonitorScope&) = delete;

private:
    GDeviceRect m_saved;
};
}  // namespace

TEST(DocumentRead, PointCountsAreKeptBetweenTheFirstAndLastOfferedCounts)
{
    struct Case
    {
        const wchar_t* text;
        std::uint32_t expected;
    } const cases[] = {
        {L"1", 3},   {L"1000", 97}, {L"8", 8},     {L"3", 3},  {L"97", 97}, {L"-5", 3},
        {L"abc", 3}, {L"", 3},      {L"4294967301", 97},  // would be 5 if cut to 32 bits first
    };
    for (const Case& c : cases)
    {
        DocumentScope scope(false);
        GDocument* document = scope.Document();
        ReadDocument(document, Block(std::wstring(L"<NumSmoothingPoints>") + c.text + L"</NumSmoothingPoints>\n" +
                                     L"<NumDerivativePoints>" + c.text + L"</NumDerivativePoints>\n"));
        EXPECT_EQ(document->GetNumSmoothingPoints(), c.expected) << c.text;
        EXPECT_EQ(document->GetNumDerivativePoints(), c.expected) << c.text;
    }
}

TEST(DocumentRead, TheCoherenceFlagShowsAFileCutBetweenItsTwoCoherenceTags)
{
    struct Case
    {
        const wchar_t* text;
        bool coherent;
    } const cases[] = {
        {L"<Document>\n<FileCoherence>1</FileCoherence>\n<Version>3</Version>\n<FileCoherence>1</FileCoherence>\n"
         L"</Document>\n",
         true},
        {L"<Document>\n<FileCoherence>1</FileCoherence>\n<Version>3</Version>\n", false},
        {L"<Document>\n<Version>3</Version>\n</Document>\n", true},
    };
    for (const Case& c : cases)
    {
        DocumentScope scope(false);
        ReadDocument(scope.Document(), c.text);
        EXPECT_EQ(scope.Document()->IsFileCoherent(), c.coherent) << std::string(c.text, c.text + 40);
    }
}

TEST(DocumentRead, HeaderValuesAreTakenAsFactsAboutTheFile)
{
    DocumentScope scope(false);
    GDocument* document = scope.Document();
    document->SetShowZeroOnToolbar(false, true);
    ReadDocument(document,
                 Block(L"  <FileCoherence>1</FileCoherence>\n"
                       L"  <Version>3.1.2 beta</Version>\n"
                       L"  <RequiredVersion>3.0</RequiredVersion>\n"
                       L"  <charset>UTF-8</charset>\n"
                       L"  <ApplicationBuildDateTime>Jan  1 2020 10:00:00</ApplicationBuildDateTime>\n"
                       L"  <FileName>ignored.gmbl</FileName>\n"
                       L"  <FileIDString>ABC-123</FileIDString>\n"
                       L"  <CreatorOS>1</CreatorOS>\n"
                       L"  <CreatorApp>1</CreatorApp>\n"
                       L"  <AbsoluteVersion>9.9.9.9</AbsoluteVersion>\n"
                       L"  <ShowZeroOnToolbar>1</ShowZeroOnToolbar>\n"
                       L"  <ShowDataMarkOnToolbar>1</ShowDataMarkOnToolbar>\n"
                       L"  <ShowGraphMatchOnToolbar>1</ShowGraphMatchOnToolbar>\n"
                       L"  <GraphMatchUseConstant>0</GraphMatchUseConstant>\n"
                       L"  <GraphMatchUseLinear>1</GraphMatchUseLinear>\n"
                       L"  <GraphMatchUseQuadratic>1</GraphMatchUseQuadratic>\n"
                       L"  <GraphMatchNumSections>5</GraphMatchNumSections>\n"
                       L"  <Stationery>1</Stationery>\n"
                       L"  <CreationDateTime>1/2/2020 10:11:12</CreationDateTime>\n"
                       L"  <ModifiedDateTime>not read</ModifiedDateTime>\n"
                       L"  <PageBounds>0 0.5 640.25 480</PageBounds>\n"
                       L"  <ScreenResolution>0 0 1920 1080</ScreenResolution>\n"
                       L"  <MathType>2</MathType>\n"
                       L"  <AllowOptionsDialogs>0</AllowOptionsDialogs>\n"
                       L"  <AllowAutoCurveFit>0</AllowAutoCurveFit>\n"
                       L"  <SensorConflictEnabled>0</SensorConflictEnabled>\n"
                       L"  <CurrentPageIndex>4</CurrentPageIndex>\n"
                       L"  <FileCoherence>1</FileCoherence>\n"));
    EXPECT_TRUE(document->IsFileCoherent());
    EXPECT_EQ(document->GetFileVersion(), L"3.1.2 beta");
    EXPECT_EQ(document->GetFileRequiredVersion(), L"3.0");
    EXPECT_EQ(document->GetFileCreatorAppBuildDateTime(), L"Jan  1 2020 10:00:00");
    EXPECT_NE(document->GetFileName(), L"ignored.gmbl");
    EXPECT_EQ(document->GetIDString(), L"ABC-123");
    EXPECT_EQ(document->GetFileOSType(), 1);
    EXPECT_EQ(document->GetFileAppType(), kAppTypePro);
    // The running program's version, not the writer's.
    EXPECT_EQ(document->GetAbsoluteFileVersion(), QLBResourceStrings::StringValueForKey(L"IDSX_ABSOLUTE_FILE_VERSION"));
    EXPECT_TRUE(document->IsShowZeroOnToolbar());
    EXPECT_FALSE(document->IsAutoShowZeroButton());
    EXPECT_TRUE(document->IsShowDataMarkOnToolbar());
    EXPECT_TRUE(document->IsShowGraphMatchOnToolbar());
    EXPECT_FALSE(document->IsGraphMatchUseConstant());
    EXPECT_TRUE(document->IsGraphMatchUseLinear());
    EXPECT_TRUE(document->IsGraphMatchUseQuadratic());
    EXPECT_EQ(document->GetGraphMatchNumSections(), 5u);
    EXPECT_TRUE(document->IsStationery());
    EXPECT_EQ(document->GetCreationDateTimeText(), L"1/2/2020 10:11:12");
    EXPECT_EQ(document->GetOldPageRect(), GRealRect(0, 0.5, 640.25, 480));
    EXPECT_EQ(document->GetOldScreenRect(), GDeviceRect(0, 0, 1920, 1080));
    EXPECT_EQ(document->GetMathType(), 2);
    EXPECT_FALSE(document->IsAllowOptionsDialogs());
    EXPECT_FALSE(document->IsAllowAutoCurveFit());
    EXPECT_FALSE(document->IsSensorConflictEnabled());
    EXPECT_EQ(document->GetNumPages(), 0u);
}

TEST(DocumentRead, OnlyTheNumberOneIsTrue)
{
    struct Case
    {
        const wchar_t* text;
        bool radians;
    } const cases[] = {{L"1", true}, {L"0", false}, {L"2", false}, {L"-1", false}, {L"yes", false}};
    for (const Case& c : cases)
    {
        DocumentScope scope(false);
        scope.Document()->SetRadians(!c.radians);
        ReadDocument(scope.Document(), Block(std::wstring(L"<Radians>") + c.text + L"</Radians>\n"));
        EXPECT_EQ(scope.Document()->IsRadians(), c.radians) << c.text;
        EXPECT_EQ(GMathEngine::kbRadians.load(), c.radians) << c.text;
    }
}

TEST(DocumentRead, CurveFitDescriptionsFollowTheirFitOnceAndStoredEscapesAreDecoded)
{
    DocumentScope scope(false);
    GDocument* document = scope.Document();
    ReadDocument(document, Block(L"<CustomCurveFitDescription>orphan</CustomCurveFitDescription>\n"
                                 L"<CustomCurveFit>A*x+B</CustomCurveFit>\n"
                                 L"<CustomCurveFitDescription>line &#60;/b&#62; &#38;#1</CustomCurveFitDescription>\n"
                                 L"<CustomCurveFitDescription>second</CustomCurveFitDescription>\n"
                                 L"<CustomCurveFit>A*x&#60;/2</CustomCurveFit>\n"));
    EXPECT_EQ(document->GetCustomCurveFits(), (std::vector<cppstring>{L"A*x+B", GDocument::UnescapeStoredText(L"A*x&#60;/2")}));
    EXPECT_EQ(document->GetCustomCurveFitDescriptions(),
              (std::vector<cppstring>{GDocument::UnescapeStoredText(L"line &#60;/b&#62; &#38;#1"), L""}));
    // What the writer escapes comes back as it was.
    const cppstring awkward = L"a </b> &#9; c";
    EXPECT_EQ(GDocument::UnescapeStoredText(GDocument::EscapeStoredText(awkward)), awkward);
}

TEST(DocumentRead, CurveFitsAreStoredInEnglishAndShownInTheUsersNumberFormat)
{
    DocumentScope scope(false);
    GDocument* document = scope.Document();
    GraphoniTest::BasePreferencesScope preferences(GraphoniTest::CommaLocale());
    ReadDocument(document, Block(L"<CustomCurveFit>A*x^1.5+B</CustomCurveFit>\n"
                                 L"<CustomCurveFitDescription>power</CustomCurveFitDescription>\n"));
    EXPECT_EQ(document->GetCustomCurveFits(), std::vector<cppstring>{L"A*x^1,5+B"});

    std::wostringstream written;
    document->WriteToXMBLStream(&written);
    EXPECT_NE(written.str().find(L"<CustomCurveFit>A*x^1.5+B</CustomCurveFit>"), std::wstring::npos) << written.str();
}

TEST(DocumentRead, ADescriptionWrittenWithAnEscapedEndTagDoesNotEndItsElementEarly)
{
    DocumentScope scope(false);
    GDocument* document = scope.Document();
    const cppstring equation = L"A*x</CustomCurveFit>";
    const cppstring description = L"ends </CustomCurveFitDescription> here &#";
    ReadDocument(document, Block(L"<CustomCurveFit>" + GDocument::EscapeStoredText(equation) + L"</CustomCurveFit>\n" +
                                 L"<CustomCurveFitDescription>" + GDocument::EscapeStoredText(description) +
                                 L"</CustomCurveFitDescription>\n<MathType>3</MathType>\n"));
    EXPECT_EQ(document->GetCustomCurveFits(), std::vector<cppstring>{equation});
    EXPECT_EQ(document->GetCustomCurveFitDescriptions(), std::vector<cppstring>{description});
    EXPECT_EQ(document->GetMathType(), 3);
}

TEST(DocumentRead, AConstantNamedLikeAnExistingOneAddsNothing)
{
    DocumentScope scope(false);
    GDocument* document = scope.Document();
    const std::vector<SMathConstant> before = document->GetMathConstants();
    ASSERT_EQ(before.size(), 1u);
    ReadDocument(document, Block(L"<MathConstantValue>3</MathConstantValue>\n<MathConstantName>" + before[0].name +
                                 L"</MathConstantName>\n<MathConstantValue>2.5</MathConstantValue>\n"
                                 L"<MathConstantName>k</MathConstantName>\n"));
    const std::vector<SMathConstant> after = document->GetMathConstants();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].value, before[0].value);
    EXPECT_EQ(after[1].name, L"k");
    EXPECT_EQ(after[1].value, 2.5);
}

TEST(DocumentRead, PagesComeInFileOrderAndUnknownTagsArePassedOver)
{
    DocumentScope scope(false);
    GDocument* document = scope.Document();
    ReadDocument(document, Block(L"<Page>\n<ID>501</ID>\n<NoSuchTag>x<b>y</b></NoSuchTag>\n</Page>\n"
                                 L"<SomethingNew><Inner>1</Inner></SomethingNew>\n"
                                 L"<Page>\n<ID>502</ID>\n</Page>\n<MathType>7</MathType>\n"));
    ASSERT_EQ(document->GetNumPages(), 2u);
    EXPECT_EQ(document->GetPageByIndex(0)->GetID(), 501u);
    EXPECT_EQ(document->GetPageByIndex(1)->GetID(), 502u);
    EXPECT_EQ(document->GetPageByIndex(0)->GetParent(), document);
    EXPECT_EQ(document->GetMathType(), 7);
    EXPECT_EQ(document->GetID(), static_cast<StdIDT>(kDocumentType));
}

TEST(DocumentRead, PageLayoutDefaultsApplyOnlyToDocumentsOfTheOtherApplication4)
{
    const MonitorScope monitor(GDeviceRect(0, 0, 2560, 1440));
    struct Case
    {
        int app;
        bool present;
    } const cases[] = {{4, true}, {2, false}, {3, false}, {1, false}, {-1, false}};
    for (const Case& c : cases)
    {
        DocumentScope scope(true);
        GDocument* document = scope.Document();
        document->GetCurrentPage()->SetXBounds(GRealRect(0, 0, 800, 600));
        // The recorded screen comes first in this file, so only the layout defaults can change it.
        ReadDocument(document, Block(L"<ScreenResolution>0 0 1024 768</ScreenResolution>\n"
                                     L"<PageBounds>0 0 100 50</PageBounds>\n<CreatorApp>" +
                                     std::to_wstring(c.app) + L"</CreatorApp>\n"));
        if (c.present)
        {
            EXPECT_EQ(document->GetOldScreenRect(), GDeviceRect(0, 0, 2560, 1440)) << c.app;
            EXPECT_EQ(document->GetOldPageRect(), GRealRect(0, 0, 800, 600)) << c.app;
        }
        else
        {
            EXPECT_EQ(document->GetOldScreenRect(), GDeviceRect(0, 0, 1024, 768)) << c.app;
            EXPECT_EQ(document->GetOldPageRect(), GRealRect(0, 0, 100, 50)) << c.app;
        }
    }
}

TEST(DocumentRead, TheReplayWindowIsPlacedOnThePresentMonitor)
{
    const GDeviceRect window(0, 0, 300, 200);
    constexpr std::int64_t big = std::numeric_limits<std::int64_t>::max();
    struct Case
    {
        const char* what;
        std::int64_t left;
        std::int64_t top;
        GDeviceRect recorded;
        GDeviceRect screen;
        GDeviceRect expected;
    } const cases[] = {
        {"no recorded monitor keeps left and top", 100, 50, GDeviceRect(), GDeviceRect(0, 0, 1920, 1080),
         GDeviceRect(100, 50, 400, 250)},
        {"scaled to the present monitor", 512, 384, GDeviceRect(0, 0, 1024, 768), GDeviceRect(0, 0, 2048, 1536),
         GDeviceRect(1024, 768, 1324, 968)},
        {"quotient truncated", 333, 100, GDeviceRect(0, 0, 1000, 1000), GDeviceRect(0, 0, 1500, 1500),
         GDeviceRect(499, 150, 799, 350)},
        {"products beyond 32 bits", 2000000000, 2000000000, GDeviceRect(0, 0, 4, 4), GDeviceRect(0, 0, 8, 8),
         GDeviceRect(0, 0, 300, 200)},
        {"far off screen comes back", 5000, -900, GDeviceRect(), GDeviceRect(0, 0, 1920, 1080),
         GDeviceRect(1620, 0, 1920, 200)},
        {"stored values beyond 64-bit products", big, -big, GDeviceRect(0, 0, 1, 1),
         GDeviceRect(0, 0, 1920, 1080), GDeviceRect(1620, 0, 1920, 200)},
        {"a monitor of no area holds nothing back", 5000, 10, GDeviceRect(), GDeviceRect(),
         GDeviceRect(5000, 10, 5300, 210)},
        {"a window larger than the monitor starts at its corner", 40, 40, GDeviceRect(), GDeviceRect(0, 0, 200, 100),
         GDeviceRect(0, 0, 300, 200)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GDocument::PlaceReplayWindow(c.left, c.top, c.recorded, c.screen, window), c.expected) << c.what;
}

TEST(DocumentRead, TheReplayWindowTakesItsStoredStateWhenThereIsOne)
{
    const MonitorScope monitor(GDeviceRect(0, 0, 2048, 1536));
    DocumentScope scope(false);
    GDocument* document = scope.Document();
    const std::wstring tags = L"<ScreenResolution>0 0 1024 768</ScreenResolution>\n"
                              L"<ReplayWindowPosition>1 100 200 9999 9999 2.5</ReplayWindowPosition>\n"
                              L"<ReplayWindowSpeed>2.5</ReplayWindowSpeed>\n"
                              L"<ReplayWindowRepeat>1</ReplayWindowRepeat>\n<MathType>4</MathType>\n";
    // Without a replay window the tags are read and dropped.
    ReadDocument(document, Block(tags));
    EXPECT_EQ(document->GetMathType(), 4);

    GReplayWindow window(nullptr);
    window.SetWindowPosition(GDeviceRect(10, 10, 410, 110));
    ReadDocument(document, Block(tags));
    EXPECT_TRUE(window.IsShown());
    EXPECT_EQ(window.GetWindowPosition(), GDeviceRect(200, 400, 600, 500));
    EXPECT_EQ(window.GetReplaySpeed(), 2.5);
    EXPECT_TRUE(window.IsRepeat());
}

TEST(DocumentRead, APageReadsItsOptionsAndMakesItsObjectsInPageOrder)
{
    DocumentScope scope(false);
    GDocument* document = scope.Document();
    const std::wstring graph = L"<PageGraphCartesian>\n<ID>610 </ID>\n<Visible>1</Visible>\n<Whatever>x</Whatever>\n"
                               L"</PageGraphCartesian>\n";
    ReadDocument(document, Block(L"<Page>\n<ID>600 </ID>\n<PageTitle>Lab &#60;/PageTitle&#62; one</PageTitle>\n"
                                 L"<PageColor>1 2 3</PageColor>\n<PageDisplayPageInfo>2 </PageDisplayPageInfo>\n"
                                 L"<PagePageInfo>a&#38;b</PagePageInfo>\n<PageGraphPaper>1 </PageGraphPaper>\n"
                                 L"<PageGraphPaperLineSpacing>0 </PageGraphPaperLineSpacing>\n"
                                 L"<PageGraphPaperLineColor>4 5 6</PageGraphPaperLineColor>\n" +
                                 graph + L"<PageTable>\n<ID>611 </ID>\n</PageTable>\n<PageNoSuchObject>y</PageNoSuchObject>\n"
                                 L"<PageConstant>\n<ID>612 </ID>\n</PageConstant>\n</Page>\n"));
    ASSERT_EQ(document->GetNumPages(), 1u);
    GPage* page = document->GetPageByIndex(0);
    const SPageDlgOptions options = page->GetSPageDlgOptions();
    EXPECT_EQ(options.title, L"Lab </PageTitle> one");
    EXPECT_EQ(options.pageColor, L"1 2 3");
    EXPECT_FALSE(options.bShowPageInfo) << "only the number 1 is true";
    EXPECT_EQ(options.pageInfo, L"a&b");
    EXPECT_TRUE(options.bGraphPaper);
    EXPECT_EQ(options.lineSpacing, 0.25) << "graph paper needs a spacing";
    EXPECT_EQ(options.lineColor, L"4 5 6");

    std::vector<EStdObjectType> types;
    for (const GStdObject* child : page->GetChildPtrList())
        types.push_back(child->GetType());
    EXPECT_EQ(types, (std::vector<EStdObjectType>{kPageGraphCartesianType, kPageTableType, kPageConstantType}));
    // An object this program does not draw writes back what it read.
    std::wostringstream written;
    GFileIO::nTab = 0;
    page->GetChildPtrList().front()->WriteToXMBLStream(&written);
    EXPECT_NE(written.str().find(L"<Whatever>x</Whatever>"), std::wstring::npos);

    // The page writes its colours back in the file's colour form, whatever form it read.
    std::wostringstream pageBlock;
    GFileIO::nTab = 0;
    page->WriteToXMBLStream(&pageBlock);
    EXPECT_NE(pageBlock.str().find(L"<PageColor>0x1 0x2 0x3| 0xffff "), std::wstring::npos) << pageBlock.str();
    EXPECT_NE(pageBlock.str().find(L"<PageGraphPaperLineColor>0x4 0x5 0x6| 0xffff "), std::wstring::npos);
}

TEST(DocumentRead, ASpacingOfNoneStaysWithoutGraphPaper)
{
    DocumentScope scope(false);
    GDocument* document = scope.Document();
    ReadDocument(document, Block(L"<Page>\n<PageGraphPaper>0 </PageGraphPaper>\n"
                                 L"<PageGraphPaperLineSpacing>0 </PageGraphPaperLineSpacing>\n</Page>\n"));
    ASSERT_EQ(document->GetNumPages(), 1u);
    EXPECT_EQ(document->GetPageByIndex(0)->GetSPageDlgOptions().lineSpacing, 0.0);
}

TEST(DocumentRead, APagesReplayPositionMovesToThePresentMonitor)
{
    const MonitorScope monitor(GDeviceRect(0, 0, 2000, 1000));
    DocumentScope scope(false);
    GDocument* document = scope.Document();
    GReplayWindow window(nullptr);
    ReadDocument(document, Block(L"<ScreenResolution>0 0 1000 1000</ScreenResolution>\n"
                                 L"<Page>\n<PageReplayWindowPosition>1 500 100 800 300</PageReplayWindowPosition>\n</Page>\n"
                                 L"<Page>\n<PageReplayWindowPosition>0 0 0 0 0</PageReplayWindowPosition>\n</Page>\n"));
    ASSERT_EQ(document->GetNumPages(), 2u);
    EXPECT_TRUE(document->GetPageByIndex(0)->IsReplayShowing());
    EXPECT_EQ(document->GetPageByIndex(0)->GetReplayPosition(), GDeviceRect(1000, 100, 1300, 300));
    EXPECT_FALSE(document->GetPageByIndex(1)->IsReplayShowing());
    EXPECT_EQ(document->GetPageByIndex(1)->GetReplayPosition(), GDeviceRect()) << "never stored stays unstored";
    EXPECT_EQ(window.GetWindowPosition(), GDeviceRect(1000, 100, 1300, 300)) << "the file opens on its first page";
}

TEST(DocumentRead, APageWritesItsReplayPositionAndReadsItBack)
{
    DocumentScope scope(false);
    GDocument* document = scope.Document();
    ReadDocument(document, Block(L"<Page>\n</Page>\n"));
    ASSERT_EQ(document->GetNumPages(), 1u);
    GPage* page = document->GetPageByIndex(0);
    page->SetReplayShowing(true);
    page->SetReplayPosition(GDeviceRect(40, 60, 340, 260));

    std::wostringstream written;
    GFileIO::nTab = 0;
    page->WriteToXMBLStream(&written);
    ReadDocument(document, Block(written.str()));
    ASSERT_EQ(document->GetNumPages(), 2u);
    EXPECT_TRUE(document->GetPageByIndex(1)->IsReplayShowing());
    EXPECT_EQ(document->GetPageByIndex(1)->GetReplayPosition(), GDeviceRect(40, 60, 340, 260))
        << "the same monitor: the position comes back as it was";
}

TEST(DocumentRead, APageObjectTheFactoryCannotMakeIsPassedOverWithItsBlock)
{
    DocumentScope scope(false);
    GraphoniTest::PageObjectFactoryScope factory([](EStdObjectType type, GStdObject* parent) {
        return type == kPageTableType ? nullptr : GDocument::FactoryCreate(type, parent);
    });
    ReadDocument(scope.Document(), Block(L"<Page>\n<PageTable>\n<ID>701 </ID>\n<PageTitle>inner</PageTitle>\n</PageTable>\n"
                                         L"<PageText>\n<ID>702 </ID>\n</PageText>\n<PageTitle>outer</PageTitle>\n</Page>\n"));
    ASSERT_EQ(scope.Document()->GetNumPages(), 1u);
    const GPage* page = scope.Document()->GetPageByIndex(0);
    ASSERT_EQ(page->GetNumChildren(), 1u);
    EXPECT_EQ(page->GetChildPtrList().front()->GetType(), kPageTextType);
    EXPECT_EQ(page->GetTitle(), L"outer");
}

TEST(DocumentRead, AnUndoUnitConversionTagSelectsTheSensorsDisplayedUnits)
{
    DocumentScope scope(false);
    GMBLSensor sensor(nullptr, L"Temperature");
    SUnitConversion toF;
    toF.fromUnits = L"C";
    toF.toUnits = L"F";
    SUnitConversion toK;
    toK.fromUnits = L"C";
    toK.toUnits = L"K";
    sensor.SetConversions({toF, toK});
    const std::wstring id = std::to_wstring(sensor.GetID());
    ReadDocument(scope.Document(), Block(L"<UndoUnitConversion>" + id + L" 1</UndoUnitConversion>\n"));
    EXPECT_EQ(sensor.GetDisplayedUnitIndex(), 1);
    // An ID that names no sensor changes nothing, and reading goes on.
    ReadDocument(scope.Document(), Block(L"<UndoUnitConversion>" + std::to_wstring(kDocumentType) +
                                         L" 0</UndoUnitConversion>\n<MathType>9</MathType>\n"));
    EXPECT_EQ(sensor.GetDisplayedUnitIndex(), 1);
    EXPECT_EQ(scope.Document()->GetMathType(), 9);
}
}  // namespace InDocumentReadTest
