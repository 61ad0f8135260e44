// Analysis helpers of a document of the other analysis application wait to be placed until that
// document has opened and they have text to show.

#include <gtest/gtest.h>

#include <vector>

#include "DataHooks.h"
#include "MessageHooks.h"
#include "graph/GUIHelper.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InHelperTest
{
namespace
{
bool gFileVM4 = false;
bool gOpening = false;
bool IsFileVM4() { return gFileVM4; }
bool IsOpening() { return gOpening; }

// A helper whose text the test sets.
class TextHelper : public GUIHelper
{
public:
    TextHelper() : GUIHelper(kPageHelperDataStatisticsType, nullptr) {}
    std::vector<cppstring> GetDisplayStrings() override { return lines; }
    std::vector<cppstring> lines;
};

class HelperScene : public ::testing::Test
{
protected:
    HelperScene()
    {
        SDocumentFileQueries file = m_file.Previous();
        file.isFileVM4 = &IsFileVM4;
        m_file.Install(file);
        SDataApplicationServices services = m_services.Previous();
        services.isDoingFileNewOrOpen = &IsOpening;
        m_services.Install(services);
    }
    ~HelperScene() override { gFileVM4 = gOpening = false; }

    GStdObject application{kApplicationBrainType, nullptr};
    GraphoniTest::ApplicationObjectScope m_application{&application};
    GraphoniTest::DocumentFileQueriesScope m_file;
    GraphoniTest::DataApplicationServicesScope m_services;
};

// A helper copied alone goes as text; copied with other objects, as part of their picture.
TEST_F(HelperScene, AHelperCopiedAloneGoesAsTextAndWithOthersAsAPicture)
{
    TextHelper helper;
    EXPECT_TRUE(helper.IsCopyText(1));
    EXPECT_FALSE(helper.IsCopyBitmap(1));
    EXPECT_FALSE(helper.IsCopyText(2));
    EXPECT_TRUE(helper.IsCopyBitmap(2));
}

TEST_F(HelperScene, SettingTheBoundsMakesAHelperWithTextReadyOnceTheDocumentHasOpened)
{
    const struct
    {
        const char* name;
        bool vm4;
        bool opening;
        bool hasText;
        bool ready;
    } cases[] = {
        {"opened document of the other application, with text", true, false, true, true},
        {"still opening", true, true, true, false},
        {"no text yet", true, false, false, false},
        {"a document of this program", false, false, true, false},
    };
    for (const auto& c : cases)
    {
        gFileVM4 = c.vm4;
        gOpening = c.opening;
        TextHelper helper;
        if (c.hasText)
            helper.lines = {L"Statistics", L"mean: 3"};
        const GRealRect bounds(1, 2, 4, 3);
        helper.SetXBounds(bounds);
        EXPECT_EQ(helper.GetXBounds(), bounds) << c.name;
        EXPECT_EQ(helper.ReadyForPlacement(), c.ready) << c.name;
    }
}

TEST_F(HelperScene, AHelperReadyForPlacementIsNotCheckedAgain)
{
    gFileVM4 = true;
    TextHelper helper;
    helper.SetReadyForPlacement(true);
    helper.SetXBounds(GRealRect(0, 0, 2, 1));
    EXPECT_TRUE(helper.ReadyForPlacement());

    // Checking directly takes the text as it is now.
    TextHelper waiting;
    waiting.CheckReadyForPlacement();
    EXPECT_FALSE(waiting.ReadyForPlacement());
    waiting.lines = {L"Integral"};
    waiting.CheckReadyForPlacement();
    EXPECT_TRUE(waiting.ReadyForPlacement());
}
}  // namespace
}  // namespace InHelperTest
