#include <gtest/gtest.h>

#include <string>

#include "text/GCharacters.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InEscapeTest
{
TEST(EscapeWrite, EscapesTheListedCharacters)
{
    struct Case
    {
        const wchar_t* text;
        bool angleBrackets;
        const wchar_t* expected;
    } const cases[] = {
        {L"\u00b0C", true, L"&#176;C"},
        {L"A&B", true, L"A&#38;B"},
        {L"&#176;", true, L"&#38;#176;"},  // an escape already in the text is kept as text
        {L"a<b>c", false, L"a<b>c"},
        {L"a<b>c", true, L"a&#60;b&#62;c"},
        {L"\u00e9\u2206\t\n", true, L"\u00e9\u2206\t\n"},  // characters outside the list stay
        {L"\u00b5\u00b1\u00bc\u00bd\u00be\u00dd\u00fd\u0160\u0161\u00b2\u00ab\u00bb", true,
         L"&#181;&#177;&#188;&#189;&#190;&#221;&#253;&#352;&#353;&#178;&#171;&#187;"},
        {L"", true, L""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(GTextUtils::ReplaceCharactersWithCharacterEscapes(cppstring(c.text), c.angleBrackets), c.expected);
        cppstring inPlace(c.text);
        GTextUtils::ReplaceCharactersWithCharacterEscapes(&inPlace, c.angleBrackets);
        EXPECT_EQ(inPlace, c.expected);
    }
}

TEST(EscapeRead, ResolvesEscapes)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* expected;
    } const cases[] = {
        {L"&#176;C", L"\u00b0C"},
        {L"&#x41;", L"A"},
        {L"&#0101;", L"A"},                    // octal
        {L"&#065;", L"5"},                     // octal 065 is 53
        {L"&#X41;", L"&#X41;"},                // upper-case X is not hexadecimal
        {L"&#65601;", L"A"},                   // the low 16 bits count
        {L"&#1 76;x&#176;", L"&#1 76;x&#176;"},  // a blank ends the unescaping there
        {L"a&#176", L"a&#176"},                // no ";" after it
        {L"&#169abc;", L"\u00a9"},             // the number stops at the first non-digit
        {L"&#38;#62;", L"&#62;"},              // a produced ampersand starts no escape
        {L"&#38;&#38;", L"&&"},
        {L"&#;x&#65;", L"&#;xA"},              // not an escape: kept, later escapes still read
        {L"&#x;", L"&#x;"},
        {L"&#xZ;&#66;", L"&#xZ;B"},
        {L"\U0001F600&#181;", L"\U0001F600\u00b5"},
        {L"a&#9;b", L"a\tb"},                   // a single digit is a number too
        {L"&#9;&#x9;&#011;", L"\t\t\t"},
        {L"&#7;&#;", L"\u0007&#;"},
        {L"&#-;&#x;&#+5;", L"&#-;&#x;\u0005"},  // a sign alone is no number
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(GTextUtils::ReplaceCharacterEscapesWithCharacters(cppstring(c.text)), c.expected);
        cppstring inPlace(c.text);
        GTextUtils::ReplaceCharacterEscapesWithCharacters(&inPlace);
        EXPECT_EQ(inPlace, c.expected);
    }
}

TEST(EscapeRead, UnfinishedEscapesSharingOneSemicolon)
{
    // Every "&#x" here waits for the same ";"; none is an escape, and the one after them still is.
    cppstring unfinished;
    for (int i = 0; i < 30000; ++i)
        unfinished += L"&#x";
    EXPECT_EQ(GTextUtils::ReplaceCharacterEscapesWithCharacters(unfinished + L";"), unfinished + L";");
    EXPECT_EQ(GTextUtils::ReplaceCharacterEscapesWithCharacters(unfinished + L";&#65;" + unfinished + L"&#66;"),
              unfinished + L";A" + unfinished + L"B");
    // A blank after many of them still leaves the rest as it is.
    const cppstring blank = unfinished + L" &#65;";
    EXPECT_EQ(GTextUtils::ReplaceCharacterEscapesWithCharacters(blank), blank);
}

TEST(EscapeRoundTrip, EveryListedCharacterAndEscapedEscapesComeBack)
{
    cppstring text(L"plain &#176; text <tag> ");
    for (wchar_t c : GTextUtils::GetUnicodeCharactersToEscape())
        text.push_back(c);
    const cppstring written = GTextUtils::ReplaceCharactersWithCharacterEscapes(text, true);
    EXPECT_EQ(written.find_first_of(L"<>\u00b0"), cppstring::npos);
    EXPECT_EQ(GTextUtils::ReplaceCharacterEscapesWithCharacters(written), text);
}

TEST(EscapeParts, NumbersCodesAndTables)
{
    EXPECT_EQ(GTextUtils::EncodeCharacterEscape(176, false), L"&#176;");
    EXPECT_EQ(GTextUtils::EncodeCharacterEscape(0xAB, true), L"&#xab;");
    EXPECT_EQ(GTextUtils::EncodeCharacterEscape(0, false), L"&#0;");

    EXPECT_EQ(GTextUtils::GetValueFromCharacterEscape(L"&#176"), 176);
    EXPECT_EQ(GTextUtils::GetValueFromCharacterEscape(L"&#x1F"), 0x1F);
    EXPECT_EQ(GTextUtils::GetValueFromCharacterEscape(L"&#1"), 1);
    EXPECT_EQ(GTextUtils::GetValueFromCharacterEscape(L"&#"), 0);  // no number
    EXPECT_EQ(GTextUtils::GetValueFromCharacterEscape(L"#&12"), 0);

    EXPECT_EQ(GTextUtils::GetOSNativeCharacterForUTF16Code(0xE9), L"\u00e9");
    EXPECT_EQ(GTextUtils::GetOSNativeCharacterForUTF16Code(0).size(), 1u);

    const std::vector<wchar_t>& list = GTextUtils::GetUnicodeCharactersToEscape();
    ASSERT_EQ(list.size(), 16u);
    EXPECT_EQ(list.front(), L'&');
    EXPECT_EQ(&list, &GTextUtils::GetUnicodeCharactersToEscape());  // the one shared list

    EXPECT_EQ(GTextUtils::GetNonUnicodeSpecialCharacterForUTF16Code(0x00B0), kDegreeChar);
    EXPECT_EQ(kDegreeChar, L"\u00a1");
    EXPECT_EQ(GTextUtils::GetNonUnicodeSpecialCharacterForUTF16Code(0x00BC), L"1/4");
    EXPECT_EQ(GTextUtils::GetNonUnicodeSpecialCharacterForUTF16Code(0x03C0), L"\u00b9");
    EXPECT_EQ(GTextUtils::GetNonUnicodeSpecialCharacterForUTF16Code(0x00E9), L"");

    const std::vector<cppstring>& chars = GTextUtils::GetOSOutgoingSpecialChars();
    const std::vector<cppstring>& codes = GTextUtils::GetOSOutgoingSpecialCharCodes();
    ASSERT_EQ(chars.size(), 3u);
    ASSERT_EQ(codes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(GTextUtils::ReplaceCharactersWithCharacterEscapes(chars[i], true), codes[i]);
}

TEST(EscapeParts, SpecialCharacterConstants)
{
    const cppstring singles[] = {kTrademarkChar,   kRegisteredChar,      kCopyrightChar,   kDeltaChar,
                                 kBulletChar,      kDegreeChar,          kMuChar,          kPiChar,
                                 kSumChar,         kOmegaChar,           kMathrootChar,    kNotEqualChar,
                                 kPlusOrMinusChar, kIntegralChar,        kOSNewlineChar,   kAmpersandChar,
                                 kGreaterThanChar, kLessThanChar,        kDoubleLeftChar,  kDoubleRightChar,
                                 kOSEditControlNewLine, kOSPathSeparatorChar};
    for (const cppstring& s : singles)
        EXPECT_EQ(s.size(), 1u);
    EXPECT_EQ(kOSNewlineChar, L"\r");
    EXPECT_EQ(kOSEditControlNewLine, L"\n");
    EXPECT_EQ(kOSPathSeparatorChar, L"/");
    EXPECT_EQ(kTrademarkChar, L"\u2122");
    EXPECT_EQ(kOneQuarter + kOneHalf + kThreeQuarters, L"1/41/23/4");
    EXPECT_EQ(kCapYAcute + kLwYAcute + kCapSCaron + kLwSCaron + kSuperScriptTwo, L"Y^y^S^s^^2");
}
}  // namespace InEscapeTest
