#include <gtest/gtest.h>

#include <sstream>

#include "ResourceStringsTestSupport.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InResourceStringsReaderTest
{
using namespace ResourceStringsTest;

namespace
{
class ResourceStringsReader : public ResourceStringsFixture
{
protected:
    void SetUp() override { LoadFolder(FixtureFolder("strings_basic")); }

    static void Read(const cppstring& text)
    {
        std::wistringstream in(text);
        QLBResourceStrings::ReadStringsFromStream(in);
    }
    static bool Defined(const wchar_t* key)
    {
        return QLBResourceStrings::StringValueForKeyOrDefault(key, L"<absent>") != L"<absent>";
    }
};

struct LineCase
{
    const wchar_t* line;
    const wchar_t* key;
    const wchar_t* text;  // null: the line defines nothing
};

TEST_F(ResourceStringsReader, LinesAreReadAsTheSyntaxSays)
{
    const LineCase cases[] = {
        // "//" inside the quoted text stays; the note after it goes.
        {L"IDSX_R_URL \"see http://example.org\" // a note", L"IDSX_R_URL", L"see http://example.org"},
        {L"IDSX_R_TAB\t\"tabbed\"", L"IDSX_R_TAB", L"tabbed"},
        {L" IDSX_R_BLANK_FIRST \"ignored\"", L"IDSX_R_BLANK_FIRST", nullptr},
        {L"\tIDSX_R_TAB_FIRST \"ignored\"", L"IDSX_R_TAB_FIRST", nullptr},
        {L"MY_IDSX_R_MIDDLE \"fragment anywhere\"", L"MY_IDSX_R_MIDDLE", L"fragment anywhere"},
        {L"LINUXSX_R_PLATFORM \"linux\"", L"LINUXSX_R_PLATFORM", L"linux"},
        {L"OTHER_R_KEY \"not ours\"", L"OTHER_R_KEY", nullptr},
        {L"IDSX_R_KEY_ONLY", L"IDSX_R_KEY_ONLY", L""},
        {L"IDSX_R_TWO_PARTS \"first\" word \"second\"", L"IDSX_R_TWO_PARTS", L"first\" word \"second"},
        {L"IDSX_R_ESCAPED_QUOTE \"say \\\"hi\\\" // twice\"", L"IDSX_R_ESCAPED_QUOTE", L"say \"hi\" // twice"},
        // A quote after a backslash never closes the text, so the later "//" is no comment.
        {L"IDSX_R_TRAILING_BACKSLASH \"a\\\\\" // b\"", L"IDSX_R_TRAILING_BACKSLASH", L"a\\\" // b"},
        {L"IDSX_R_ESCAPES \"1\\n2\\t3\\\\4\"", L"IDSX_R_ESCAPES", L"1\n2\t3\\4"},
        // The passes run in order, so a doubled backslash before n leaves a backslash and a line feed.
        {L"IDSX_R_BACKSLASH_N \"x\\\\ny\"", L"IDSX_R_BACKSLASH_N", L"x\\\ny"},
        {L"IDSX_R_CR \"before the line end\"\r", L"IDSX_R_CR", L"before the line end"},
        {L"// IDSX_R_COMMENTED \"out\"", L"IDSX_R_COMMENTED", nullptr},
        {L"IDSX_R_NO_ESCAPES_YET \"&#176; and ... stay\"", L"IDSX_R_NO_ESCAPES_YET", L"&#176; and ... stay"},
    };
    for (const LineCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.line);
        Read(cppstring(c.line) + L"\n");
        if (c.text)
            EXPECT_EQ(QLBResourceStrings::StringValueForKey(c.key), c.text);
        else
            EXPECT_FALSE(Defined(c.key));
    }
}

TEST_F(ResourceStringsReader, EntriesGetConsecutiveIndicesAndALastLineWithoutLineFeedCounts)
{
    Read(L"IDSX_R_FIRST \"1\"\n\n// note\nIDSX_R_SECOND \"2\"\nIDSX_R_THIRD \"3\"");
    const uint64_t first = QLBResourceStrings::GetStringIndexByKey(L"IDSX_R_FIRST");
    EXPECT_EQ(QLBResourceStrings::GetStringIndexByKey(L"IDSX_R_SECOND"), first + 1);
    EXPECT_EQ(QLBResourceStrings::GetStringIndexByKey(L"IDSX_R_THIRD"), first + 2);
    EXPECT_EQ(QLBResourceStrings::GetStringByIndex(first + 2), L"3");
}

TEST_F(ResourceStringsReader, ARedefinedKeyMovesWhileItsOldTextKeepsItsIndex)
{
    Read(L"IDSX_R_AGAIN \"old\"\nIDSX_R_NEXT \"next\"\nIDSX_R_AGAIN \"new\"\n");
    const uint64_t next = QLBResourceStrings::GetStringIndexByKey(L"IDSX_R_NEXT");
    EXPECT_EQ(QLBResourceStrings::GetStringIndexByKey(L"IDSX_R_AGAIN"), next + 1);
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_R_AGAIN"), L"new");
    EXPECT_EQ(QLBResourceStrings::GetStringByIndex(next - 1), L"old");
}

TEST_F(ResourceStringsReader, ALineWithOneQuoteIsTracedAndTheReadingGoesOn)
{
    TraceRecorder traces;
    Read(L"IDSX_R_ONE_QUOTE \"the rest of the line\nIDSX_R_AFTER \"fine\"\n");
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_R_ONE_QUOTE"), L"the rest of the line");
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_R_AFTER"), L"fine");
    EXPECT_EQ(TraceRecorder::CountContaining(L"only one double quote"), 1);
}

TEST_F(ResourceStringsReader, FilesAreUTF8WithAnOptionalByteOrderMark)
{
    const auto folder = CopyOfFixture("strings_basic", {});
    WriteFile(folder / "bom.txt", "\xEF\xBB\xBFIDSX_R_BOM \"\xC2\xB5s \xE2\x86\x92 \xF0\x9D\x9B\x91\"\n");
    EXPECT_TRUE(QLBResourceStrings::ReadStringsFromFile(Wide(folder / "bom.txt")));
    // The mark is gone, so the key is found whole; every code point is one character.
    EXPECT_EQ(QLBResourceStrings::StringValueForKey(L"IDSX_R_BOM"), L"\u00B5s \u2192 \U0001D6D1");
}

TEST_F(ResourceStringsReader, BytesThatAreNotUTF8ReadAsReplacementsAndTheFileGoesOn)
{
    // A file saved in Latin-1 by hand, as users edit their settings: every line is still read.
    TraceRecorder traces;
    const auto folder = CopyOfFixture("strings_basic", {});
    WriteFile(folder / "latin.txt", "IDSX_R_LATIN \"caf\xE9\"\n"
                                    "IDSX_R_MIDDLE \"abc\xE9" "def\"\n"
                                    "IDSX_R_STRAY \"\x80\x80x\"\n"
                                    "IDSX_R_CUT \"\xE2\x82 cut\"\n"
                                    "IDSX_R_LAST \"still read\"\n");
    EXPECT_TRUE(QLBResourceStrings::ReadStringsFromFile(Wide(folder / "latin.txt")));
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"IDSX_R_LATIN", L"caf\uFFFD"},
        {L"IDSX_R_MIDDLE", L"abc\uFFFDdef"},
        {L"IDSX_R_STRAY", L"\uFFFD\uFFFDx"},
        {L"IDSX_R_CUT", L"\uFFFD cut"},
        {L"IDSX_R_LAST", L"still read"},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(QLBResourceStrings::StringValueForKey(key), text) << key;
    EXPECT_EQ(TraceRecorder::CountContaining(L"latin.txt"), 1);
}

TEST_F(ResourceStringsReader, AMissingFileIsReportedAndLeavesTheTablesAlone)
{
    const uint64_t before = QLBResourceStrings::GetStringIndexByKey(L"IDSX_T_CYCLE_B");
    EXPECT_FALSE(QLBResourceStrings::ReadStringsFromFile(Wide(FixtureFolder("strings_basic") / "no-such-file.txt")));
    Read(L"IDSX_R_PROBE \"p\"\n");
    // Nothing was appended in between: the probe follows the last entry of the load.
    EXPECT_EQ(QLBResourceStrings::GetStringIndexByKey(L"IDSX_R_PROBE"),
              QLBResourceStrings::GetStringIndexByKey(L"IDSX_T_SETTING") + 1);
    EXPECT_EQ(QLBResourceStrings::GetStringIndexByKey(L"IDSX_T_CYCLE_B"), before);
}
}  // namespace
}  // namespace InResourceStringsReaderTest
