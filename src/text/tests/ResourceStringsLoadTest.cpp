#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "ResourceStringsTestSupport.h"
#include "text/QLBLocalizableSensorStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InResourceStringsLoadTest
{
using namespace ResourceStringsTest;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

namespace
{
class ResourceStringsLoad : public ResourceStringsFixture
{
};

TEST_F(ResourceStringsLoad, EveryTextIsFixedUpOnce)
{
    AlertRecorder alerts;
    LoadFolder(FixtureFolder("strings_basic"));
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"IDSX_T_ELLIPSIS", L"Open\u2026"},
        // The reference for 153 is the trade mark sign, not the control character it encodes.
        {L"IDSX_T_TRADEMARK", L"Brand\u2122"},
        {L"IDSX_T_EURO", L"5 \u20AC"},
        {L"IDSX_T_DEGREE", L"\u00B0C"},
        {L"IDSX_T_MNEMONIC", L"Save"},
        {L"IDSX_T_APPNAME", L"About Graphoni Lite"},
        {L"IDSX_T_OKDONE", L"Press Done."},
        // An embedded key brings the referenced text as it stands: rewritten when it comes earlier
        // in the tables, as read when it comes later.
        {L"IDSX_T_EMBED_LOWER", L"About Graphoni Lite now"},
        {L"IDSX_T_EMBED_HIGHER", L"Later..."},
        {L"IDSX_T_LATER", L"Later\u2026"},
        {L"IDSX_T_MIDDLE", L"middle inner"},
        // The markers' own entries are rewritten like the others.
        {L"IDSX_APPNAME_SUB", L"Graphoni Lite"},
        {L"IDSX_AMPERSAND_SUB", L""},
        {L"IDSX_OK_DONE_SUB", L"Done"},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(QLBResourceStrings::StringValueForKey(key), text) << key;
    EXPECT_TRUE(alerts.Alerts().empty());
}

TEST_F(ResourceStringsLoad, LaterFilesOverrideEarlierOnesByKeyOnly)
{
    LoadFolder(FixtureFolder("strings_basic"));
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_T_OVERRIDDEN"), L"from the user settings");
    const uint64_t before = QLBResourceStrings::GetStringIndexByKey(L"IDSX_T_BEFORE_OVERRIDDEN");
    EXPECT_EQ(QLBResourceStrings::GetStringByIndex(before + 1), L"from the main file");
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_T_ENGLISH_ONLY"), L"english");
}

TEST_F(ResourceStringsLoad, FileFiltersLoseTheOtherApplicationsType)
{
    LoadFolder(FixtureFolder("strings_basic"));
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"IDSX_NATIVE_FILE_OPEN_FILTER_GN", L"Ours (*.cmbl)"},
        {L"IDSX_NATIVE_FILE_OPEN_FILTER_TZ", L"Ours (*.gmbl)"},
        {L"IDSX_NATIVE_FILE_OPEN_FILTER_VM", L"Both (*.cmbl)"},
        {L"IDSX_NATIVE_FILE_SAVE_FILTER_GN", L"Ours (*.cmbl)"},
        {L"IDSX_NATIVE_FILE_SAVE_FILTER_TZ", L"Ours (*.gmbl)"},
        {L"IDSX_NATIVE_FILE_SAVE_FILTER_VM", L"Ours (*.cmbl)"},
        {L"IDSX_NATIVE_FILE_IMPORT_FILTER_TZ", L"Import (*.gmbl)"},
        {L"IDSX_NATIVE_FILE_IMPORT_FILTER_GN", L"Import (*.cmbl)"},
        {L"IDSX_NATIVE_FILE_IMPORT_FILTER_VM", L"Import (*.cmbl)"},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(QLBResourceStrings::StringValueForKey(key), text) << key;
}

TEST_F(ResourceStringsLoad, ADamagedUserSettingsLineIsTracedAndTheProgramGoesOn)
{
    TraceRecorder traces;
    AlertRecorder alerts;
    LoadFolder(FixtureFolder("strings_basic"));
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_T_BROKEN"), L"a closing quote is missing");
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_T_AFTER_BROKEN"), L"still read");
    EXPECT_EQ(TraceRecorder::CountContaining(L"UserSettings.txt, line 3, has only one double quote"), 1);
    EXPECT_TRUE(alerts.Alerts().empty());
}

struct MissingFilesCase
{
    std::initializer_list<const char*> present;
    const wchar_t* namedInMessage;  // null: no message
};

TEST_F(ResourceStringsLoad, AMissingFileIsShownAndTracedAndTheLoadGoesOn)
{
    const MissingFilesCase cases[] = {
        {{"LocalizableStrings.txt", "EnglishStrings.txt", "UserSettings.txt"}, nullptr},
        {{"LocalizableStrings.txt", "LocalizableSensorStrings.txt"}, L"UserSettings.txt"},
        {{"LocalizableStrings.txt", "UserSettings.txt", "LocalizableSensorStrings.txt"}, L"EnglishStrings.txt"},
    };
    for (const MissingFilesCase& c : cases)
    {
        const auto folder = CopyOfFixture("strings_basic", c.present);
        SCOPED_TRACE(folder.string());
        TraceRecorder traces;
        AlertRecorder alerts;
        LoadFolder(folder);
        EXPECT_EQ(TraceRecorder::CountContaining(L"Could not open the string file"), 4 - int(c.present.size()));
        if (c.namedInMessage)
        {
            ASSERT_EQ(alerts.Alerts().size(), 1u);
            const cppstring text = AlertRecorder::Texts()[0];
            EXPECT_NE(text.find(L"Error opening support file: " + Wide(folder) + L"/" + c.namedInMessage),
                      cppstring::npos)
                << GTextUtils::ConvertUTF16WideStringToUTF8String(text);
            EXPECT_NE(text.find(L"Your installation may be corrupted. Please reinstall this software."),
                      cppstring::npos);
        }
        else
            EXPECT_TRUE(alerts.Alerts().empty());
        // What was read is there.
        EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_T_APPNAME"), L"About Graphoni Lite");
    }
}

TEST_F(ResourceStringsLoad, AMissingMainFileShowsTheMessageAndExitsWithStatusOne)
{
    const auto folder = CopyOfFixture("strings_basic", {"EnglishStrings.txt", "UserSettings.txt"});
    AlertRecorder alerts;
    EXPECT_EXIT(LoadFolder(folder), testing::ExitedWithCode(1),
                AllOf(HasSubstr("[alert] Error opening support file: "), HasSubstr("/LocalizableStrings.txt"),
                      Not(HasSubstr("Application Assert"))));
}

TEST_F(ResourceStringsLoad, ALoadThatYieldsNothingEndsAndIsNotRepeatedOnEveryLookup)
{
    const auto folder = CopyOfFixture("strings_basic", {"LocalizableSensorStrings.txt"});
    for (const char* name : {"LocalizableStrings.txt", "EnglishStrings.txt", "UserSettings.txt"})
        WriteFile(folder / name, "// nothing but a note\n");
    TraceRecorder traces;
    AlertRecorder alerts;
    LoadFolder(folder);
    EXPECT_EQ(TraceRecorder::CountContaining(L"Init: Reading strings file: "), 1);

    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_T_APPNAME"), L"IDSX_T_APPNAME");
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_T_APPNAME"), L"IDSX_T_APPNAME");
    EXPECT_EQ(TraceRecorder::CountContaining(L"Init: Reading strings file: "), 1);
    // Each of the two lookups reported its key once.
    EXPECT_EQ(TraceRecorder::CountContaining(L"Bad Key: IDSX_T_APPNAME"), 2);
}

// Fifteen entries, each embedding the next one four times: fully expanded, the first would hold
// 4^14 copies of the last.
std::string FanOutLines()
{
    auto key = [](int level) {
        char name[32];
        std::snprintf(name, sizeof name, "IDSX_T_FAN_%02d", level);
        return std::string(name);
    };
    std::string lines;
    for (int level = 1; level < 15; ++level)
    {
        const std::string next = "<" + key(level + 1) + ">";
        lines += key(level) + " \"" + next + next + next + next + "\"\n";
    }
    lines += key(15) + " \"leaf \"\n";
    return lines;
}

TEST_F(ResourceStringsLoad, TextsEmbeddingTextsManyTimesOverStopAtTheLimit)
{
    const auto folder = CopyOfFixture("strings_basic", {"EnglishStrings.txt", "UserSettings.txt",
                                                         "LocalizableSensorStrings.txt"});
    std::ifstream in(FixtureFolder("strings_basic") / "LocalizableStrings.txt", std::ios::binary);
    const std::string main((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    WriteFile(folder / "LocalizableStrings.txt", main + "\n" + FanOutLines());

    TraceRecorder traces;
    AlertRecorder alerts;
    LoadFolder(folder);
    const cppstring first = QLBResourceStrings::StringValueForKey(L"IDSX_T_FAN_01");
    ASSERT_EQ(first.size(), 65536u);
    EXPECT_EQ(first.substr(0, 10), L"leaf leaf ");
    EXPECT_EQ(first.find_first_not_of(L"leaf "), cppstring::npos);
    // Below the limit nothing is cut: 4^4 copies of the last text.
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_T_FAN_11").size(), 256u * 5u);
    EXPECT_EQ(TraceRecorder::CountContaining(L"Embedded keys make the text IDSX_T_FAN_01 longer than 65536"), 1);
    // The entries after the fan are read and fixed up as ever.
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_T_APPNAME"), L"About Graphoni Lite");
    EXPECT_TRUE(alerts.Alerts().empty());
}

TEST_F(ResourceStringsLoad, TextsSharingADeepEmbeddingAreEachCutAtTheLimit)
{
    const auto folder = CopyOfFixture("strings_basic", {"EnglishStrings.txt", "UserSettings.txt",
                                                         "LocalizableSensorStrings.txt"});
    std::ifstream in(FixtureFolder("strings_basic") / "LocalizableStrings.txt", std::ios::binary);
    const std::string main((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string sharing;
    for (const char* key : {"IDSX_T_SHARE_1", "IDSX_T_SHARE_2", "IDSX_T_SHARE_3"})
        sharing += std::string(key) + " \"x <IDSX_T_FAN_01>\"\n";
    WriteFile(folder / "LocalizableStrings.txt", main + "\n" + sharing + FanOutLines());

    TraceRecorder traces;
    AlertRecorder alerts;
    LoadFolder(folder);
    for (const wchar_t* key : {L"IDSX_T_SHARE_1", L"IDSX_T_SHARE_2", L"IDSX_T_SHARE_3"})
    {
        const cppstring text = QLBResourceStrings::StringValueForKey(key);
        ASSERT_EQ(text.size(), 65536u) << key;
        EXPECT_EQ(text.substr(0, 12), L"x leaf leaf ") << key;
        EXPECT_EQ(text.find_first_not_of(L"leaf ", 2), cppstring::npos) << key;
        EXPECT_EQ(TraceRecorder::CountContaining(L"Embedded keys make the text " + cppstring(key) + L" longer than 65536"), 1)
            << key;
    }
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_T_FAN_01").size(), 65536u);
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_T_FAN_11").size(), 256u * 5u);
    EXPECT_TRUE(alerts.Alerts().empty());
}

TEST_F(ResourceStringsLoad, AfterFreeingTheNextLookupLoadsAgain)
{
    LoadFolder(FixtureFolder("strings_basic"));
    TraceRecorder traces;
    QLBResourceStrings::FreeResourceStrings();
    EXPECT_EQ(TraceRecorder::CountContaining(L"Init: Reading strings file: "), 0);
    // The program's own files: the platform half finds them in the resources folder.
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_OK"), L"OK");
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_CANCEL"), L"Cancel");
    EXPECT_EQ(TraceRecorder::CountContaining(L"Init: Reading strings file: "), 1);
}
}  // namespace
}  // namespace InResourceStringsLoadTest
