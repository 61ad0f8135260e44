#include <gtest/gtest.h>

#include <filesystem>
#include <latch>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "ResourceStringsTestSupport.h"
#include "text/GSourceTree.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InResourceStringsLookupTest
{
using namespace ResourceStringsTest;

namespace
{
class ResourceStringsLookup : public ResourceStringsFixture
{
protected:
    void SetUp() override { LoadFolder(FixtureFolder("strings_basic")); }
};

bool Contains(const cppstring& text, const cppstring& part) { return text.find(part) != cppstring::npos; }

TEST_F(ResourceStringsLookup, TheOtherLookupsAnswerAMissingKeyTheirOwnWay)
{
    TraceRecorder traces;
    AlertRecorder alerts;
    EXPECT_EQ(QLBResourceStrings::StringValueForKeyOrDefault(L"IDSX_T_NOWHERE", L"fallback"), L"fallback");
    EXPECT_EQ(QLBResourceStrings::StringValueForKeyOrDefault(L"IDSX_T_WORD", L"fallback"), L"two");
    EXPECT_EQ(TraceRecorder::CountContaining(L"Bad Key with default value: IDSX_T_NOWHERE"), 1);
    EXPECT_TRUE(alerts.Alerts().empty());

    EXPECT_EQ(QLBResourceStrings::GetStringIndexByKey(L"IDSX_T_NOWHERE"), 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(TraceRecorder::CountContaining(L"Key: {IDSX_T_NOWHERE} not found in resource strings)"), 1);
    EXPECT_TRUE(alerts.Alerts().empty());

    EXPECT_EQ(QLBResourceStrings::GetNarrowStringByKey(L"IDSX_T_DEGREE"), "\xC2\xB0" "C");
    EXPECT_EQ(QLBResourceStrings::GetNarrowStringByKey(L"IDSX_T_NOWHERE"), "IDSX_T_NOWHERE");
    ASSERT_EQ(alerts.Alerts().size(), 1u);
    EXPECT_TRUE(Contains(AlertRecorder::Texts()[0], L"IDSX_T_NOWHERE: Bad key (not found)"));
}

TEST_F(ResourceStringsLookup, AnIndexBeyondTheTableIsAFailedAssertion)
{
    // What the program then does (the report, the exit) is the core's: its tests follow it there.
    TraceRecorder traces;
    GraphoniTest::AssertionCapture assertions;
    const uint64_t beyond = QLBResourceStrings::GetStringIndexByKey(L"IDSX_T_SETTING") + 1;
    EXPECT_EQ(QLBResourceStrings::GetStringByIndex(beyond), L"");
    EXPECT_EQ(assertions.Count(), 1u);
    EXPECT_TRUE(assertions.Contains("GetStringByIndex"));
    EXPECT_EQ(TraceRecorder::CountContaining(L"Bad Index: " + GTextUtils::LongToCPPString(static_cast<long>(beyond))), 1);
}

TEST_F(ResourceStringsLookup, NumericSettingsAreReadOnceAndCached)
{
    struct Case
    {
        const wchar_t* key;
        double defaultValue;
        double expected;
    };
    const Case cases[] = {
        {L"IDSX_T_NUMBER", 9.0, 2.5},
        {L"IDSX_T_SETTING", 9.0, 7.0},
        {L"IDSX_T_WORD", 9.0, 9.0},
        {L"IDSX_T_EMPTY", -1.0, -1.0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(QLBResourceStrings::GetRealFromStringsFile(c.key, c.defaultValue), c.expected) << c.key;
        // The first answer stands, whatever default a later caller passes.
        EXPECT_EQ(QLBResourceStrings::GetRealFromStringsFile(c.key, 123.0), c.expected) << c.key;
    }
}

TEST_F(ResourceStringsLookup, ACachedNumericSettingOutlivesAStringsFileThatDefinesItAgain)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "cached-setting.txt";
    WriteFile(file, "IDSX_T_CACHED \"4.25\"\n");
    ASSERT_TRUE(QLBResourceStrings::ReadStringsFromFile(Wide(file)));
    EXPECT_EQ(QLBResourceStrings::GetRealFromStringsFile(L"IDSX_T_CACHED", 1.0), 4.25);

    WriteFile(file, "IDSX_T_CACHED \"8\"\n");
    ASSERT_TRUE(QLBResourceStrings::ReadStringsFromFile(Wide(file)));
    // The text follows the file; the number read once stays for the rest of the run.
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_T_CACHED"), L"8");
    EXPECT_EQ(QLBResourceStrings::GetRealFromStringsFile(L"IDSX_T_CACHED", 1.0), 4.25);
    std::filesystem::remove(file);
}

TEST_F(ResourceStringsLookup, AMissingNumericSettingIsReportedOnTheFirstCallOnly)
{
    AlertRecorder alerts;
    EXPECT_EQ(QLBResourceStrings::GetRealFromStringsFile(L"IDSX_T_NO_SETTING", 4.0), 4.0);
    EXPECT_EQ(QLBResourceStrings::GetRealFromStringsFile(L"IDSX_T_NO_SETTING", 5.0), 4.0);
    ASSERT_EQ(alerts.Alerts().size(), 1u);
    EXPECT_TRUE(Contains(AlertRecorder::Texts()[0], L"Error finding text string for key: IDSX_T_NO_SETTING"));
}

TEST_F(ResourceStringsLookup, EmbeddedKeysAreExpanded)
{
    AlertRecorder alerts;
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"<IDSX_T_WORD> + <IDSX_T_WORD> = <IDSX_T_NUMBER>?", L"two + two = 2.5?"},
        {L"[<IDSX_T_MIDDLE>]", L"[middle inner]"},
        {L"<OTHER_KEY> and <IDSX stay", L"<OTHER_KEY> and <IDSX stay"},
        {L"no keys at all", L"no keys at all"},
        {L"", L""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(QLBResourceStrings::ReplaceEmbeddedKeys(text), expected);
    EXPECT_TRUE(alerts.Alerts().empty());
}

TEST_F(ResourceStringsLookup, AMissingEmbeddedKeyBecomesItsNameAndIsReportedOnce)
{
    AlertRecorder alerts;
    EXPECT_EQ(QLBResourceStrings::ReplaceEmbeddedKeys(L"<IDSX_T_GONE>, <IDSX_T_GONE>!"), L"IDSX_T_GONE, IDSX_T_GONE!");
    ASSERT_EQ(alerts.Alerts().size(), 1u);
    EXPECT_TRUE(Contains(AlertRecorder::Texts()[0], L"IDSX_T_GONE"));
}

TEST_F(ResourceStringsLookup, SelfReferencesAndUnclosedKeysEndTheExpansion)
{
    // Texts straight from the reader, before any expansion.
    std::wistringstream raw(L"IDSX_T_LOOP \"x <IDSX_T_LOOP>\"\n"
                            L"IDSX_T_PING \"ping <IDSX_T_PONG>\"\n"
                            L"IDSX_T_PONG \"pong <IDSX_T_PING>\"\n");
    QLBResourceStrings::ReadStringsFromStream(raw);

    TraceRecorder traces;
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        // One round of expansion, then the key's name stands in for the text that embeds itself.
        {L"<IDSX_T_LOOP>", L"x IDSX_T_LOOP"},
        {L"<IDSX_T_PING>", L"ping pong IDSX_T_PING"},
        {L"x <IDSX_T_WORD> <IDSX_T_WORD and no end", L"x two <IDSX_T_WORD and no end"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(QLBResourceStrings::ReplaceEmbeddedKeys(text), expected);
    EXPECT_EQ(TraceRecorder::CountContaining(L"Embedded key refers to itself"), 2);
    EXPECT_EQ(TraceRecorder::CountContaining(L"Embedded key without a closing"), 1);
}

TEST_F(ResourceStringsLookup, ExpansionsStopAtTheLimitAndSharedTextsAreExpandedOnce)
{
    // Two keys a level, each embedding both keys of the next level: 2^24 paths to the last level.
    std::wstring lines;
    for (int level = 1; level <= 24; ++level)
    {
        const std::wstring next = std::to_wstring(level + 1);
        const std::wstring both = L"<IDSX_T_DAG_A" + next + L"><IDSX_T_DAG_B" + next + L">";
        lines += L"IDSX_T_DAG_A" + std::to_wstring(level) + L" \"" + both + L"\"\n";
        lines += L"IDSX_T_DAG_B" + std::to_wstring(level) + L" \"" + both + L"\"\n";
    }
    lines += L"IDSX_T_DAG_A25 \"\"\nIDSX_T_DAG_B25 \"\"\n";
    std::wistringstream raw(lines);
    QLBResourceStrings::ReadStringsFromStream(raw);

    TraceRecorder traces;
    AlertRecorder alerts;
    EXPECT_EQ(QLBResourceStrings::ReplaceEmbeddedKeys(L"[<IDSX_T_DAG_A1>]"), L"[]");
    EXPECT_EQ(TraceRecorder::CountContaining(L"longer than"), 0);

    // Sixteen levels of four: the text is cut at the limit, and the cut traced once.
    std::wstring fan = L"IDSX_T_WIDE_0 \"many\"\n";
    for (int level = 1; level <= 15; ++level)
    {
        const std::wstring below = L"<IDSX_T_WIDE_" + std::to_wstring(level - 1) + L">";
        fan += L"IDSX_T_WIDE_" + std::to_wstring(level) + L" \"" + below + below + below + below + L"\"\n";
    }
    std::wistringstream fanRaw(fan);
    QLBResourceStrings::ReadStringsFromStream(fanRaw);
    const cppstring wide = QLBResourceStrings::ReplaceEmbeddedKeys(L"<IDSX_T_WIDE_15> and more");
    ASSERT_EQ(wide.size(), 65536u);
    EXPECT_EQ(wide.substr(0, 8), L"manymany");
    EXPECT_EQ(TraceRecorder::CountContaining(L"Embedded keys make the text longer than 65536 characters at IDSX_T_WIDE_"), 1);

    // A text that is long by itself keeps its own length.
    const cppstring longText = cppstring(70000, L'x') + L"<IDSX_T_WORD>";
    EXPECT_EQ(QLBResourceStrings::ReplaceEmbeddedKeys(longText), cppstring(70000, L'x') + L"two");
    EXPECT_TRUE(alerts.Alerts().empty());
}

// Two keys a level, each embedding both keys of the next level; the last level embeds `last`.
std::wstring TwoWayLevels(const std::wstring& prefix, int levels, const std::wstring& last)
{
    std::wstring lines;
    for (int level = 1; level <= levels; ++level)
    {
        const std::wstring next = std::to_wstring(level + 1);
        const std::wstring both =
            level == levels ? last : L"<" + prefix + L"A" + next + L"><" + prefix + L"B" + next + L">";
        lines += prefix + L"A" + std::to_wstring(level) + L" \"" + both + L"\"\n";
        lines += prefix + L"B" + std::to_wstring(level) + L" \"" + both + L"\"\n";
    }
    return lines;
}

std::wstring Repeated(const std::wstring& part, std::size_t count)
{
    std::wstring text;
    for (std::size_t i = 0; i < count; ++i)
        text += part;
    return text;
}

TEST_F(ResourceStringsLookup, TextsBelowASelfReferenceAreExpandedOnceWhereverTheyStand)
{
    // 2^10 paths through the levels, each down a stem of thirty keys to a text that embeds itself.
    std::wstring lines = TwoWayLevels(L"IDSX_T_TREE_", 11, L"<IDSX_T_STEM_1>");
    for (int stem = 1; stem < 31; ++stem)
        lines += L"IDSX_T_STEM_" + std::to_wstring(stem) + L" \"<IDSX_T_STEM_" + std::to_wstring(stem + 1) + L">\"\n";
    lines += L"IDSX_T_STEM_31 \"s<IDSX_T_STEM_31>\"\n";
    std::wistringstream raw(lines);
    QLBResourceStrings::ReadStringsFromStream(raw);

    TraceRecorder traces;
    AlertRecorder alerts;
    EXPECT_EQ(QLBResourceStrings::ReplaceEmbeddedKeys(L"<IDSX_T_TREE_A1>"), Repeated(L"sIDSX_T_STEM_31", 1024));
    // The self-reference was met, and expanded, once: not once for each of the paths to it.
    EXPECT_EQ(TraceRecorder::CountContaining(L"Embedded key refers to itself: IDSX_T_STEM_31"), 1);
    EXPECT_EQ(TraceRecorder::CountContaining(L"too often"), 0);
    EXPECT_TRUE(alerts.Alerts().empty());
}

TEST_F(ResourceStringsLookup, KeysReferringToEachOtherInARingAreExpandedWithBoundedWork)
{
    // A small ring expands in full: every path back to its first key ends in that key's name.
    std::wstring lines = TwoWayLevels(L"IDSX_T_SMALL_", 3, L"<IDSX_T_SMALL_A1>");
    // 2^11 paths round a ring of twenty-four keys: each path's keys are expanded again for it.
    lines += TwoWayLevels(L"IDSX_T_RING_", 12, L"<IDSX_T_RING_A1>");
    std::wistringstream raw(lines);
    QLBResourceStrings::ReadStringsFromStream(raw);

    TraceRecorder traces;
    AlertRecorder alerts;
    EXPECT_EQ(QLBResourceStrings::ReplaceEmbeddedKeys(L"<IDSX_T_SMALL_A1>"), Repeated(L"IDSX_T_SMALL_A1", 4));
    EXPECT_EQ(TraceRecorder::CountContaining(L"too often"), 0);

    const cppstring ring = QLBResourceStrings::ReplaceEmbeddedKeys(L"<IDSX_T_RING_A1>");
    const cppstring name = L"IDSX_T_RING_A1";
    ASSERT_FALSE(ring.empty());
    EXPECT_LT(ring.size(), 2048 * name.size());
    EXPECT_EQ(ring.substr(0, name.size()), name);
    EXPECT_EQ(TraceRecorder::CountContaining(L"refer to each other too often; the expansion stops at IDSX_T_RING_"), 1);
    EXPECT_TRUE(alerts.Alerts().empty());
}

TEST_F(ResourceStringsLookup, TheLoadEndsOnTextsThatEmbedThemselves)
{
    // Each entry expands with the texts as they stand at its turn: earlier entries already
    // rewritten, its own and later ones as read.
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_T_SELF"), L"me me IDSX_T_SELF");
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_T_CYCLE_A"), L"a b a IDSX_T_CYCLE_B");
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_T_CYCLE_B"), L"b a b a IDSX_T_CYCLE_B");
}

TEST_F(ResourceStringsLookup, ConcurrentFirstLookupsLoadOnce)
{
    // The program's own files, loaded once on this thread, give the expected answers.
    QLBResourceStrings::ReloadResourceStringsFromFolder(Wide(GSourceTree::ResourcesFolder()));
    const uint64_t okIndex = QLBResourceStrings::GetStringIndexByKey(L"IDSX_OK");
    const uint64_t lastIndex = QLBResourceStrings::GetStringIndexByKey(L"IDSX_USER_PARAMETER_LAST");

    QLBResourceStrings::FreeResourceStrings();
    TraceRecorder traces;
    constexpr int kThreads = 8;
    std::latch start(kThreads);
    std::vector<uint64_t> okIndices(kThreads), lastIndices(kThreads);
    std::vector<cppstring> texts(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            texts[i] = QLBResourceStrings::StringValueForKey(L"IDSX_CANCEL");
            okIndices[i] = QLBResourceStrings::GetStringIndexByKey(L"IDSX_OK");
            lastIndices[i] = QLBResourceStrings::GetStringIndexByKey(L"IDSX_USER_PARAMETER_LAST");
        });
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(TraceRecorder::CountContaining(L"Init: Reading strings file: "), 1);
    for (int i = 0; i < kThreads; ++i)
    {
        EXPECT_EQ(texts[i], L"Cancel");
        EXPECT_EQ(okIndices[i], okIndex);
        EXPECT_EQ(lastIndices[i], lastIndex);
    }
}

TEST_F(ResourceStringsLookup, ConcurrentNumericSettingsAgreeOnOneValue)
{
    constexpr int kThreads = 8;
    std::latch start(kThreads);
    std::vector<double> words(kThreads), numbers(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            for (int round = 0; round < 200; ++round)
            {
                words[i] = QLBResourceStrings::GetRealFromStringsFile(L"IDSX_T_WORD", 100.0 + i);
                numbers[i] = QLBResourceStrings::GetRealFromStringsFile(L"IDSX_T_NUMBER", 100.0 + i);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    // Whichever thread came first set the default of the text that is no number, for all.
    EXPECT_EQ(std::set<double>(words.begin(), words.end()).size(), 1u);
    EXPECT_GE(words[0], 100.0);
    EXPECT_EQ(std::set<double>(numbers.begin(), numbers.end()), std::set<double>{2.5});
}
}  // namespace
}  // namespace InResourceStringsLookupTest
