#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ResourceStringsTestSupport.h"
#include "text/GSourceTree.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InResourceKeysTest
{
// Every resource key the program's code names must be in the string files: a missing key shows
// the user an error box at run time.

using namespace ResourceStringsTest;

namespace
{
namespace fs = std::filesystem;

// Keys the code builds at run time from a stem and a suffix (a number, an acronym, a name). Each stem
// found in the code must be listed here with the suffixes it is completed with.
struct KeyRun
{
    const char* stem;
    std::vector<std::string> suffixes;
};

const std::vector<KeyRun>& KeyRuns()
{
    static const std::vector<KeyRun> runs = {
        // Completed with GUtils::GetApplicationAcronym(), fixed for this edition.
        {"IDSX_NATIVE_FILE_EXTENSION_", {"GN"}},
        // The date-time axis interval table: IDSX_ILT_ENTRY_COUNT entries numbered from 0.
        {"IDSX_ILT_ENTRY", {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10",
                            "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21",
                            "22", "23", "24", "25", "26", "27", "28", "29", "30", "31"}},
    };
    return runs;
}

struct KeyUse
{
    std::string key;
    std::string where;
};

// String literals that are a whole resource key ("IDSX_..." or "LINUXSX_...") in the code of
// src/ and platform/, tests left out (they use made-up keys on purpose).
std::vector<KeyUse> KeysInCode()
{
    const std::regex literal(R"lit("((?:IDSX|LINUXSX)_[A-Za-z0-9_]*)")lit");
    const std::set<std::string> extensions = {".h", ".hpp", ".cpp", ".mm", ".y", ".l"};
    std::vector<KeyUse> uses;
    for (const char* top : {"src", "platform"})
    {
        const fs::path root = fs::path(GSourceTree::Folder()) / top;
        if (!fs::exists(root))
            continue;
        for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it)
        {
            if (it->is_directory() && it->path().filename() == "tests")
            {
                it.disable_recursion_pending();
                continue;
            }
            if (!it->is_regular_file() || !extensions.count(it->path().extension().string()))
                continue;
            std::ifstream in(it->path());
            std::string line;
            int number = 0;
            while (std::getline(in, line))
            {
                ++number;
                for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m)
                    uses.push_back({(*m)[1].str(), it->path().string() + ":" + std::to_string(number)});
            }
        }
    }
    return uses;
}

// The keys of the three resource-string files in reading order, one per entry, as the loader
// counts them (so position = index in the tables).
std::vector<std::string> KeysInReadingOrder()
{
    std::vector<std::string> keys;
    for (const char* name : {"LocalizableStrings.txt", "EnglishStrings.txt", "UserSettings.txt"})
    {
        std::ifstream in(fs::path(GSourceTree::ResourcesFolder()) / name);
        std::string line;
        while (std::getline(in, line))
        {
            if (line.empty() || line.rfind("//", 0) == 0)
                continue;
            const std::string key = line.substr(0, line.find_first_of(" \t"));
            if (key.find("IDSX") != std::string::npos || key.find("LINUXSX_") != std::string::npos)
                keys.push_back(key);
        }
    }
    return keys;
}

class ResourceKeys : public ResourceStringsFixture
{
protected:
    void SetUp() override
    {
        AlertRecorder alerts;
        LoadFolder(GSourceTree::ResourcesFolder());
        // The program's own load finds every marker and filter it needs.
        for (const cppstring& text : AlertRecorder::Texts())
            ADD_FAILURE() << "message during the load: " << GTextUtils::ConvertUTF16WideStringToUTF8String(text);
    }

    static bool Defined(const std::string& key)
    {
        const cppstring wide = GTextUtils::ConvertUTF8StringToUTF16WideString(key);
        return QLBResourceStrings::StringValueForKeyOrDefault(wide.c_str(), L"\x1F<absent>") != L"\x1F<absent>";
    }
};

TEST_F(ResourceKeys, EveryKeyTheCodeNamesIsInTheStringFiles)
{
    const std::vector<KeyUse> uses = KeysInCode();
    ASSERT_FALSE(uses.empty());
    std::map<std::string, const KeyRun*> runs;
    for (const KeyRun& run : KeyRuns())
        runs[run.stem] = &run;

    std::string missing;
    for (const KeyUse& use : uses)
    {
        if (use.key == "IDSX_" || use.key == "LINUXSX_")
            continue;  // the bare prefix: the reader's own fragment, or a key made from a name
        if (use.key.back() == '_' || runs.count(use.key))
        {
            const auto run = runs.find(use.key);
            if (run == runs.end())
            {
                missing += use.where + ": the key stem " + use.key + " is not in this test's table of key runs\n";
                continue;
            }
            for (const std::string& suffix : run->second->suffixes)
                if (!Defined(use.key + suffix))
                    missing += use.where + ": " + use.key + suffix + " (run of " + use.key + ")\n";
            continue;
        }
        if (!Defined(use.key))
            missing += use.where + ": " + use.key + "\n";
    }
    EXPECT_TRUE(missing.empty()) << "Keys missing from resources/*.txt:\n" << missing;
}

// The translation pairs names by position: each localized block and its English twin must hold
// the same keys in the same order, and no later line may move one of them by redefining it.
TEST_F(ResourceKeys, FormulaNameBlocksRunInStep)
{
    const std::vector<std::string> keys = KeysInReadingOrder();
    std::map<std::string, int> definitions;
    for (const std::string& key : keys)
        ++definitions[key];
    // This reading of the files counts entries as the loader does, or the checks below would look
    // at the wrong keys.
    for (std::size_t i = 0; i < keys.size(); ++i)
    {
        if (definitions[keys[i]] != 1)
            continue;
        const cppstring wide = GTextUtils::ConvertUTF8StringToUTF16WideString(keys[i]);
        ASSERT_EQ(QLBResourceStrings::GetStringIndexByKey(wide.c_str()), i) << keys[i];
    }

    struct Block
    {
        const wchar_t* first;
        const wchar_t* end;
        const wchar_t* firstEnglish;
        std::size_t atLeast;
    };
    const Block blocks[] = {
        {L"IDSX_sin", L"IDSX_last_function", L"IDSX_sin_ENGLISH", 84},
        {L"IDSX_PI", L"IDSX_USER_PARAMETER_LAST", L"IDSX_PI_ENGLISH", 2},
    };
    for (const Block& block : blocks)
    {
        const uint64_t first = QLBResourceStrings::GetStringIndexByKey(block.first);
        const uint64_t end = QLBResourceStrings::GetStringIndexByKey(block.end);
        const uint64_t english = QLBResourceStrings::GetStringIndexByKey(block.firstEnglish);
        ASSERT_LT(first, end);
        ASSERT_LE(english + (end - first), keys.size());
        EXPECT_GE(end - first, block.atLeast);
        for (uint64_t k = 0; k < end - first; ++k)
        {
            const std::string& localized = keys[first + k];
            EXPECT_EQ(keys[english + k], localized + "_ENGLISH") << "at offset " << k;
            EXPECT_EQ(definitions[localized], 1) << localized << " is defined more than once";
            EXPECT_EQ(definitions[localized + "_ENGLISH"], 1) << localized << "_ENGLISH is defined more than once";
            // This is an English installation: both names are the same.
            EXPECT_EQ(QLBResourceStrings::GetStringByIndex(first + k), QLBResourceStrings::GetStringByIndex(english + k))
                << localized;
        }
    }
    // The user parameters lie inside the constant block.
    const uint64_t userFirst = QLBResourceStrings::GetStringIndexByKey(L"IDSX_D_USER_PARAMETER_NAME1");
    EXPECT_GT(userFirst, QLBResourceStrings::GetStringIndexByKey(L"IDSX_PI"));
    EXPECT_LT(userFirst, QLBResourceStrings::GetStringIndexByKey(L"IDSX_USER_PARAMETER_LAST"));
}

TEST_F(ResourceKeys, TheLoadLeavesNoMarkerOrEmbeddedKeyBehind)
{
    const std::size_t count = KeysInReadingOrder().size();
    for (std::size_t i = 0; i < count; ++i)
    {
        const cppstring text = QLBResourceStrings::GetStringByIndex(i);
        for (const wchar_t* leftover : {L"<IDSX_", L"%APPNAME%", L"%OKDONE%", L"[&]", L"&euro;", L"&#153;"})
            EXPECT_EQ(text.find(leftover), cppstring::npos)
                << GTextUtils::ConvertUTF16WideStringToUTF8String(text);
    }
    // This edition offers none of the other application's document types.
    for (const wchar_t* key : {L"IDSX_NATIVE_FILE_OPEN_FILTER_GN", L"IDSX_NATIVE_FILE_IMPORT_FILTER_VM"})
        EXPECT_EQ(QLBResourceStrings::StringValueForKey(key).find(L"ambl"), cppstring::npos);
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_NATIVE_FILE_OPEN_FILTER_GN"), L"Graphoni files (*.gmbl *.cmbl)");
}

TEST_F(ResourceKeys, TheProgramsOwnFormulaNamesTranslateBothWays)
{
    const cppstring equation = L"sqrt(x)+arcsin(y)*pi+derivative(\"Position\",\"Time\")+ln(d1)";
    const cppstring shown = QLBResourceStrings::ReplaceEnglishConstantWithLocalConstant(
        QLBResourceStrings::ReplaceEnglishFunctionWithLocalFunction(equation));
    EXPECT_EQ(QLBResourceStrings::ReplaceLocalFunctionWithEnglishFunction(
                  QLBResourceStrings::ReplaceLocalConstantWithEnglishConstant(shown)),
              equation);
}
}  // namespace
}  // namespace InResourceKeysTest
