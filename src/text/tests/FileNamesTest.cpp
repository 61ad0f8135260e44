#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BasePreferences.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InFileNamesTest
{
namespace
{
class FileNames : public ::testing::Test
{
protected:
    GraphoniTest::BasePreferencesScope m_prefs;
};

TEST_F(FileNames, StoredPathsRecordTheWritingSystem)
{
    m_prefs.SetWindowsPathStyle(false);
    EXPECT_EQ(GTextUtils::TranslatePathToFile(L"/Users/x/m.mov"), L"M/Users/x/m.mov");
    EXPECT_EQ(GTextUtils::TranslatePathToFile(L""), L"M");

    const struct
    {
        const wchar_t* stored;
        const wchar_t* path;
    } cases[] = {
        {L"M/Users/x/m.mov", L"/Users/x/m.mov"},
        {L"WC:\\x\\m.mov", L"C:/x/m.mov"},          // the drive's colon stays
        {L"W..\\movies\\m.mov", L"../movies/m.mov"},  // relative to the document
        {L"MDisk:x:m.mov", L"Disk:x:m.mov"},         // only a Windows system converts colons
        {L"M", L"M"},
        {L"W", L"W"},
        {L"", L""},
        {L"Xabc\\d", L"abc\\d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GTextUtils::TranslatePathFromFile(c.stored), cppstring(c.path)) << c.stored;

    for (const wchar_t* path : {L"/home/a b/c.mov", L"rel/x.jpg", L"x"})
        EXPECT_EQ(GTextUtils::TranslatePathFromFile(GTextUtils::TranslatePathToFile(path)), cppstring(path));
}

// Under the other desktop system's path style, new paths are marked "W" and our stored paths have
// their colons turned into that system's separators.
TEST_F(FileNames, WindowsPathStyleMarksAndConvertsStoredPaths)
{
    m_prefs.SetWindowsPathStyle(true);
    EXPECT_EQ(GTextUtils::TranslatePathToFile(L"C:\\x\\m.mov"), L"WC:\\x\\m.mov");

    const struct
    {
        const wchar_t* stored;
        const wchar_t* path;
    } cases[] = {
        {L"MDisk:x:m.mov", L"Disk\\x\\m.mov"},
        {L"WC:\\x\\m.mov", L"C:\\x\\m.mov"},  // already this style's: left alone
        {L"M", L"M"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GTextUtils::TranslatePathFromFile(c.stored), cppstring(c.path)) << c.stored;
}

TEST_F(FileNames, RemoveSameRoot)
{
    const struct
    {
        std::vector<std::string> in;
        std::string root;
        std::vector<std::string> out;
    } cases[] = {
        {{"L1\\A", "L1\\B"}, "L1\\", {"A", "B"}},
        {{"L1\\A", "L2\\B"}, "", {"L1\\A", "L2\\B"}},
        {{"A", "L1\\B"}, "L1\\", {"A", "B"}},
        {{"L1\\B", "A"}, "", {"L1\\B", "A"}},
        {{"A", "B"}, "", {"A", "B"}},
        {{}, "", {}},
        {{"R\\S\\A", "R\\S\\B", "R\\S\\C"}, "R\\S\\", {"A", "B", "C"}},
        {{"R\\S\\A", "R\\B"}, "", {"R\\S\\A", "R\\B"}},
    };
    for (const auto& c : cases)
    {
        std::vector<std::string> paths = c.in;
        EXPECT_EQ(GTextUtils::RemoveSameRoot(&paths), c.root);
        EXPECT_EQ(paths, c.out);
    }
    EXPECT_EQ(GTextUtils::RemoveSameRoot(nullptr), "");
}

TEST_F(FileNames, CleanUpReplacesEveryDisallowedCharacter)
{
    const cppstring disallowed = QLBResourceStrings::StringValueForKey(L"IDSX_DISALLOWED_FILENAME_CHARACTERS");
    const cppstring replacement = QLBResourceStrings::StringValueForKey(L"IDSX_DISALLOWED_FILENAME_REPLACEMENT");
    ASSERT_NE(disallowed.find(L'/'), cppstring::npos) << "a title must never become a path";

    EXPECT_EQ(GTextUtils::CleanUpStringForFilename(L"Cart on ramp 2"), L"Cart on ramp 2");
    const cppstring cleaned = GTextUtils::CleanUpStringForFilename(L"../../etc/passwd: a*b?" + disallowed);
    EXPECT_EQ(cleaned.find_first_of(disallowed), cppstring::npos);
    EXPECT_EQ(cleaned.substr(0, 6), L".." + replacement + L".." + replacement);

    const cppstring remote = QLBResourceStrings::StringValueForKey(L"IDSX_DISALLOWED_REMOTE_SAVE_FILENAME_CHARS");
    EXPECT_EQ(GTextUtils::CleanUpStringForRemoteSavingFilename(L"Lab 3 data"), L"Lab 3 data");
    EXPECT_EQ(GTextUtils::CleanUpStringForRemoteSavingFilename(L"a/b#c" + remote).find_first_of(remote),
              cppstring::npos);
}
}  // namespace
}  // namespace InFileNamesTest
