#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "text/GStreamTokenizer.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTokenizerTest
{
namespace
{
struct STokenCase
{
    const wchar_t* text;
    const wchar_t* delimiters;
    bool consumeRun;
    bool csv;
    std::vector<std::wstring> tokens;  // what the tokenizer gives until it is finished
};

std::vector<std::wstring> ReadAll(const STokenCase& c)
{
    std::wstringstream stream(c.text);
    GStreamTokenizer tokenizer(&stream, c.delimiters);
    std::vector<std::wstring> tokens;
    // Bounded, so a tokenizer that never finishes fails instead of hanging.
    for (int i = 0; i < 100 && !tokenizer.IsFinished(); ++i)
        tokens.push_back(c.csv ? tokenizer.NextCSVToken(c.consumeRun) : tokenizer.NextToken(c.consumeRun));
    return tokens;
}

class TokenizerCases : public ::testing::TestWithParam<STokenCase>
{
};

TEST_P(TokenizerCases, GivesTheTokensInOrder)
{
    const STokenCase& c = GetParam();
    EXPECT_EQ(ReadAll(c), c.tokens) << "text: " << ::testing::PrintToString(std::wstring(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, TokenizerCases,
    ::testing::Values(
        // A run of delimiters is one separator when consumed whole, else each ends one token.
        STokenCase{L"a,,b", L"\t,", true, false, {L"a", L"b"}},
        STokenCase{L"a,,b", L"\t,", false, false, {L"a", L"", L"b"}},
        STokenCase{L"a\t,b,", L"\t,", false, false, {L"a", L"", L"b"}},
        // A leading delimiter gives an empty first token even when runs are consumed.
        STokenCase{L",a", L",", true, false, {L"", L"a"}},
        // Lines ended by CR LF with an empty line between them.
        STokenCase{L"first\r\n\r\nsecond\r\n", L"\r\n", true, false, {L"first", L"second"}},
        STokenCase{L"", L",", true, false, {}},
        STokenCase{L"abc", L"", true, false, {L"abc"}},
        // Quoted fields keep their quotes and their delimiters.
        STokenCase{L"\"a,b\",c", L",", false, true, {L"\"a,b\"", L"c"}},
        STokenCase{L"\"say \"\"hi\"\"\",x", L",", false, true, {L"\"say \"\"hi\"\"\"", L"x"}},
        // Only a field that starts with a quote is quoted.
        STokenCase{L"a\"b,c\",d", L",", false, true, {L"a\"b", L"c\"", L"d"}},
        // An opening quote that is never closed takes everything to the end.
        STokenCase{L"\"open,to\tthe,end", L",\t", false, true, {L"\"open,to\tthe,end"}},
        // After a closing quote, only a delimiter right behind it ends the field.
        STokenCase{L"\"a\"b,c\"d\",e", L",", false, true, {L"\"a\"b,c\"d\"", L"e"}},
        STokenCase{L"\"\",,x", L",", true, true, {L"\"\"", L"x"}},
        STokenCase{L"\"q\",,x", L",", false, true, {L"\"q\"", L"", L"x"}}));

TEST(Tokenizer, EmptyTokensAtTheEndAndStaysFinished)
{
    std::wstringstream stream(L"one");
    GStreamTokenizer tokenizer(&stream, L",");
    EXPECT_EQ(tokenizer.NextToken(true), L"one");
    EXPECT_TRUE(tokenizer.IsFinished());
    EXPECT_EQ(tokenizer.NextToken(true), L"");
    EXPECT_EQ(tokenizer.NextCSVToken(true), L"");

    // New text in the stream is not seen by the finished tokenizer, but a new one reads it.
    stream.clear();
    stream.seekp(0, std::ios_base::end);
    stream << L"two,three";
    EXPECT_TRUE(tokenizer.IsFinished());
    EXPECT_EQ(tokenizer.NextToken(true), L"");

    GStreamTokenizer next(&stream, L",");
    EXPECT_FALSE(next.IsFinished());
    EXPECT_EQ(next.NextToken(true), L"two");
    EXPECT_EQ(next.NextToken(true), L"three");
    EXPECT_TRUE(next.IsFinished());
}

TEST(Tokenizer, MovesTheStreamPositionButNotItsFlags)
{
    std::wstringstream stream(L"ab,cd,ef");
    {
        GStreamTokenizer tokenizer(&stream, L",");
        EXPECT_EQ(tokenizer.NextToken(false), L"ab");
        EXPECT_EQ(stream.tellg(), std::streampos(3));
    }
    // A second tokenizer continues where the first stopped.
    GStreamTokenizer second(&stream, L",");
    EXPECT_EQ(second.NextToken(false), L"cd");
    EXPECT_EQ(second.NextToken(false), L"ef");
    EXPECT_TRUE(second.IsFinished());
    EXPECT_TRUE(stream.good());
    EXPECT_EQ(stream.tellg(), std::streampos(8));
}

TEST(Tokenizer, WorksOnAGeneralStreamAndChangedDelimiters)
{
    std::wstringstream text(L"a b;c d");
    std::wiostream& general = text;
    GStreamTokenizer tokenizer(&general, L";");
    EXPECT_TRUE(tokenizer.IsDelimeter(L';'));
    EXPECT_FALSE(tokenizer.IsDelimeter(L' '));
    EXPECT_EQ(tokenizer.NextToken(true), L"a b");
    tokenizer.SetDelimiters(L" ");
    EXPECT_TRUE(tokenizer.IsDelimeter(L' '));
    EXPECT_FALSE(tokenizer.IsDelimeter(L';'));
    EXPECT_EQ(tokenizer.NextToken(true), L"c");
    EXPECT_EQ(tokenizer.NextToken(true), L"d");
}
}  // namespace

namespace
{
TEST(TokenizerDecodedText, BadBytesInATokenDoNotEndTheText)
{
    // Bytes that once decoded to the stream's end marker, inside a name of imported text; the
    // tokens after them must still come.
    const std::string bytes = "Time,ab\xFF\xBF\xBF\xBF\xBF\xBF" "cd,Temp\xC0\x80" "C,end";
    std::wstringstream stream(GTextUtils::ConvertUTF8StringToUTF16WideString(bytes));
    GStreamTokenizer tokenizer(&stream, L",");
    std::vector<std::wstring> tokens;
    for (int i = 0; i < 100 && !tokenizer.IsFinished(); ++i)
        tokens.push_back(tokenizer.NextToken(false));
    EXPECT_EQ(tokens, (std::vector<std::wstring>{L"Time", L"ab" + std::wstring(6, L'\uFFFD') + L"cd",
                                                 L"Temp\uFFFD\uFFFDC", L"end"}));
}
}  // namespace
}  // namespace InTokenizerTest
