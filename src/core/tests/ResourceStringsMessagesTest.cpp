#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "Hooks.h"
#include "core/GUtils.h"
#include "text/QLBLocalizableSensorStrings.h"
#include "text/tests/ResourceStringsTestSupport.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InResourceStringsMessagesTest
{
// What the resource strings say to the user once the core shows it: the message box the core
// makes of a missing key (its buttons are looked up in the strings too) and the log file.
using namespace ResourceStringsTest;
using GraphoniTest::AlertCapture;
using GraphoniTest::TraceCapture;

namespace
{
bool Contains(const cppstring& text, const cppstring& part) { return text.find(part) != cppstring::npos; }

class ResourceStringsMessages : public BasicResourceStringsFixture<AlertCapture>
{
protected:
    void SetUp() override { LoadFolder(FixtureFolder("strings_basic")); }
};

class LocalizedSensorNamesInTheLog : public BasicResourceStringsFixture<AlertCapture>
{
protected:
    void SetUp() override { LoadFolder(FixtureFolder("strings_names")); }
};

TEST_F(ResourceStringsMessages, AnEmptyTextIsAnAnswerAndAMissingKeyIsReported)
{
    TraceCapture traces;
    AlertCapture alerts;
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_T_EMPTY"), L"");
    EXPECT_TRUE(alerts.Alerts().empty());
    EXPECT_EQ(TraceCapture::CountContaining(L"Bad Key"), 0);

    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_T_NOWHERE"), L"IDSX_T_NOWHERE");
    EXPECT_EQ(TraceCapture::CountContaining(L"Bad Key: IDSX_T_NOWHERE"), 1);
    ASSERT_EQ(alerts.Alerts().size(), 1u);
    const cppstring text = AlertCapture::Texts()[0];
    EXPECT_TRUE(Contains(text, L"Error finding text string for key: IDSX_T_NOWHERE"));
    EXPECT_TRUE(Contains(text, L"Support Folder: " + GUtils::OSGetSupportFolder()));
    EXPECT_TRUE(Contains(text, L"Your installation support files may need to be updated."));
    // The box's button is the fixture's own OK text.
    EXPECT_EQ(alerts.Alerts()[0].buttons, std::vector<cppstring>{L"Okay"});
}

TEST_F(ResourceStringsMessages, AMissingOKKeyCannotMakeTheBoxAndTheLookupCallEachOther)
{
    // The main file without its OK entry.
    const auto folder = CopyOfFixture("strings_basic", {"EnglishStrings.txt", "UserSettings.txt",
                                                         "LocalizableSensorStrings.txt"});
    std::ifstream in(FixtureFolder("strings_basic") / "LocalizableStrings.txt");
    std::string line, text;
    while (std::getline(in, line))
        if (line.rfind("IDSX_OK ", 0) != 0)
            text += line + "\n";
    WriteFile(folder / "LocalizableStrings.txt", text);
    LoadFolder(folder);

    AlertCapture alerts;
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_T_NOWHERE"), L"IDSX_T_NOWHERE");
    ASSERT_EQ(alerts.Alerts().size(), 1u);
    EXPECT_EQ(alerts.Alerts()[0].buttons, std::vector<cppstring>{L"IDSX_OK"});

    // A plain box reports the missing button title once, and that report's own button falls back.
    GUtils::MessageBox(L"Hello.");
    EXPECT_LE(alerts.Alerts().size(), 3u);
}

TEST_F(ResourceStringsMessages, AnIndexBeyondTheTableIsAFailedAssertion)
{
    AlertCapture alerts;
    const uint64_t beyond = QLBResourceStrings::GetStringIndexByKey(L"IDSX_T_SETTING") + 1;
    EXPECT_EXIT(QLBResourceStrings::GetStringByIndex(beyond), testing::ExitedWithCode(1),
                "Bad Index: " + std::to_string(beyond));
}

TEST_F(LocalizedSensorNamesInTheLog, AnUnlistedNameIsLoggedWhenTheLogIsOpen)
{
    const cppstring logPath = GUtils::OpenLog();
    ASSERT_FALSE(logPath.empty());
    EXPECT_EQ(QLBLocalizableSensorStrings::GetEnglishSensorStringFromLocalized(L"Unbekannt"), L"Unbekannt");
    GUtils::CloseLog();
    cppstring log;
    ASSERT_TRUE(GUtils::ReadFileIntoString(logPath, &log));
    EXPECT_NE(log.find(L"no English value for Unbekannt"), cppstring::npos);
}
}  // namespace
}  // namespace InResourceStringsMessagesTest
