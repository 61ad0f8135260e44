#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "text/GTextUtils.h"
#include "text/cppstring.h"
#include "text/tests/CodecOracle.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InConversionTest
{
namespace
{
std::string Bytes(std::initializer_list<unsigned> values)
{
    std::string s;
    for (unsigned v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

cppstring Chars(std::initializer_list<std::uint32_t> values)
{
    cppstring s;
    for (std::uint32_t v : values)
        s.push_back(static_cast<wchar_t>(v));
    return s;
}
}  // namespace

TEST(ConversionCppstring, Constructors)
{
    EXPECT_EQ(cppstring(L'A').size(), 1u);
    const cppstring nul(L'\0');
    ASSERT_EQ(nul.size(), 1u);
    EXPECT_EQ(nul[0], L'\0');
    EXPECT_TRUE(cppstring(L"").empty());

    wchar_t buffer[] = L"abc";
    EXPECT_EQ(cppstring(buffer), L"abc");
    EXPECT_EQ(cppstring(std::wstring(L"x\0y", 3)).size(), 3u);
    EXPECT_EQ(cppstring(3, L'\u00e9'), L"\u00e9\u00e9\u00e9");
    EXPECT_EQ(cppstring(L"a\0bc", 3), std::wstring(L"a\0b", 3));

    cppstring source(L"moved");
    cppstring target(std::move(source));
    EXPECT_EQ(target, L"moved");
    EXPECT_TRUE(source.empty());  // NOLINT(bugprone-use-after-move): the type promises an empty source
    cppstring assigned;
    assigned = std::move(target);
    EXPECT_EQ(assigned, L"moved");
    EXPECT_TRUE(target.empty());  // NOLINT(bugprone-use-after-move)

    cppstring copy(assigned);
    copy += L"!";
    EXPECT_EQ(assigned, L"moved");
}

TEST(ConversionUTF8, DecodingTable)
{
    const std::pair<std::string, cppstring> cases[] = {
        {Bytes({0xC3, 0xA9}), Chars({0xE9})},
        // Bad bytes become U+FFFD and the text goes on; only a real zero ends it.
        {Bytes({0x41, 0x80, 0x42}), L"A\uFFFDB"},
        {Bytes({0x41, 0xE2, 0x82}), L"A\uFFFD"},
        {Bytes({0xE2, 0x82}), L"\uFFFD"},
        {Bytes({0xEF, 0xBB, 0xBF, 0x41}), Chars({0xFEFF, 0x41})},
        {Bytes({0x61, 0x00, 0x62}), L"a"},
        {Bytes({0x61, 0xC0, 0x80, 0x62}), L"a\uFFFD\uFFFDb"},
        {Bytes({0xF0, 0x9F, 0x98, 0x80}), Chars({0x1F600})},
        {Bytes({0xED, 0xA0, 0x80}), L"\uFFFD\uFFFD\uFFFD"},
        {"", L""},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(GTextUtils::ConvertUTF8StringToUTF16WideString(bytes), expected) << "bytes of length " << bytes.size();
}

TEST(ConversionUTF8, EncodingTable)
{
    const std::pair<cppstring, std::string> cases[] = {
        {Chars({0xB0}), Bytes({0xC2, 0xB0})},
        {Chars({0x1F600}), Bytes({0xF0, 0x9F, 0x98, 0x80})},
        {Chars({0xD83D, 0xDE00}), Bytes({0xED, 0xA0, 0xBD, 0xED, 0xB8, 0x80})},
        {Chars({0x61, 0x00, 0x62}), "a"},
        {Chars({0x61, 0xFFFFFFFFu, 0x62}), "a"},
        {L"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(GTextUtils::ConvertUTF16WideStringToUTF8String(text), expected) << "text of length " << text.size();
}

TEST(ConversionUTF8, DecodesWhatPythonEncodes)
{
    const std::string sample = CodecOracle::RunPython(
        "import sys\n"
        "sys.stdout.buffer.write('Temp \\u00b0C \\u00b5s \\u2206t \\u03c0 \\U0001f600 \\u4e2d\\u6587 end'.encode('utf-8'))\n");
    const cppstring wide = GTextUtils::ConvertUTF8StringToUTF16WideString(sample);
    EXPECT_EQ(wide, cppstring(L"Temp \u00b0C \u00b5s \u2206t \u03c0 \U0001f600 \u4e2d\u6587 end"));
    EXPECT_EQ(GTextUtils::ConvertUTF16WideStringToUTF8String(wide), sample);
}

TEST(ConversionByteFields, OddCharArrayReadsOnlyTheField)
{
    // No terminating zero inside the field: exactly length bytes are read.
    const char field[4] = {'T', 'e', 'm', 'p'};
    EXPECT_EQ(GTextUtils::OddCharArrayToCPPString(field, sizeof field), L"Temp");
    const char withZero[6] = {'a', 'b', '\0', 'c', 'd', 'e'};
    EXPECT_EQ(GTextUtils::OddCharArrayToCPPString(withZero, sizeof withZero), L"ab");
    EXPECT_EQ(GTextUtils::OddCharArrayToCPPString(withZero, 1), L"a");
    EXPECT_EQ(GTextUtils::OddCharArrayToCPPString("\xC3\xA9t\xC3\xA9", 5), Chars({0xE9, 0x74, 0xE9}));
}

TEST(ConversionByteFields, CharArrayIsFilledExactly)
{
    struct Case
    {
        cppstring text;
        std::size_t size;
        bool terminate;
        std::string expected;  // all size bytes of the field
    } const cases[] = {
        {L"abc", 6, true, std::string("abc\0\0\0", 6)},
        {L"abcdef", 4, true, std::string("abc\0", 4)},
        {L"abcdef", 4, false, "abcd"},
        {Chars({0xE9, 0xE9}), 4, true, Bytes({0xC3, 0xA9, 0xC3, 0x00})},  // the cut may split a sequence
        {L"", 3, true, std::string(3, '\0')},
    };
    for (const Case& c : cases)
    {
        char buffer[16];
        std::memset(buffer, '#', sizeof buffer);
        GTextUtils::CPPStringToCharArray(c.text, buffer, c.size, c.terminate);
        EXPECT_EQ(std::string(buffer, c.size), c.expected);
        EXPECT_EQ(buffer[c.size], '#') << "wrote past the field";
    }
}

TEST(ConversionWideCLibrary, BehavesAsTheCLibrary)
{
    EXPECT_EQ(GTextUtils::Gstrlen(L"\U0001f600ab"), 3u);
    EXPECT_LT(GTextUtils::Gstrcmp(L"abc", L"abd"), 0);
    EXPECT_EQ(GTextUtils::Gstrcmp(L"abc", L"abc"), 0);
    EXPECT_EQ(GTextUtils::Gstrncmp(L"abcX", L"abcY", 3), 0);

    wchar_t destination[5] = {L'#', L'#', L'#', L'#', L'#'};
    GTextUtils::Gstrncpy(destination, L"ab", 4);
    EXPECT_EQ(std::wstring(destination, 5), std::wstring(L"ab\0\0#", 5));
    GTextUtils::Gstrncpy(destination, L"wxyz", 2);  // not terminated when the source is longer
    EXPECT_EQ(std::wstring(destination, 3), std::wstring(L"wx\0", 3));

    EXPECT_TRUE(GTextUtils::Gisspace(L'\t'));
    EXPECT_FALSE(GTextUtils::Gisspace(L'x'));
    EXPECT_TRUE(GTextUtils::Gisdigit(L'7'));
    EXPECT_TRUE(GTextUtils::Gisalpha(L'q'));
    EXPECT_TRUE(GTextUtils::Gisalnum(L'5'));
    EXPECT_FALSE(GTextUtils::Gisprint(L'\n'));
    EXPECT_TRUE(GTextUtils::IsEOF(GTextUtils::GEOF()));
    EXPECT_FALSE(GTextUtils::IsEOF(0));
}
}  // namespace InConversionTest
