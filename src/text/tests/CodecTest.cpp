#include <gtest/gtest.h>

#include <cwchar>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "text/GCodecvtUTF8.h"
#include "text/GTextFile.h"
#include "text/GTextUtils.h"
#include "text/tests/CodecOracle.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InCodecTest
{
namespace
{
using Result = std::codecvt_base::result;

struct InCase
{
    const char* name;
    EncodingType mode;
    std::string bytes;
    Result result;
    std::size_t consumed;
    std::wstring chars;
};

std::string Bytes(std::initializer_list<unsigned> values)
{
    std::string s;
    for (unsigned v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

std::wstring Chars(std::initializer_list<std::uint32_t> values)
{
    std::wstring s;
    for (std::uint32_t v : values)
        s.push_back(static_cast<wchar_t>(v));
    return s;
}

// Code points given as decimal numbers between blanks.
std::wstring CodePoints(const std::string& numbers)
{
    std::istringstream in(numbers);
    std::wstring text;
    unsigned long value = 0;
    while (in >> value)
        text.push_back(static_cast<wchar_t>(value));
    return text;
}

struct Decoded
{
    Result result;
    std::size_t consumed;
    std::wstring chars;
    std::uint64_t stateWord;
};

Decoded Decode(const GCodecvtUTF8& codec, const std::string& bytes, std::size_t room, std::uint64_t stateWord = 0)
{
    std::vector<wchar_t> out(room + 1, L'#');
    std::mbstate_t state = GCodecvtUTF8::MakeState(stateWord);
    const char* fromNext = nullptr;
    wchar_t* toNext = nullptr;
    const Result r = codec.in(state, bytes.data(), bytes.data() + bytes.size(), fromNext, out.data(),
                              out.data() + room, toNext);
    EXPECT_EQ(out[room], L'#') << "wrote past the output range";
    return {r, static_cast<std::size_t>(fromNext - bytes.data()), std::wstring(out.data(), toNext),
            GCodecvtUTF8::GetStateWord(state)};
}
}  // namespace

TEST(CodecDecode, TableOfByteSequences)
{
    using std::codecvt_base;
    const InCase cases[] = {
        {"euro between letters", kEncodingUTF8, Bytes({0x41, 0xE2, 0x82, 0xAC, 0x42}), codecvt_base::ok, 5,
         Chars({0x41, 0x20AC, 0x42})},
        {"lone continuation byte", kEncodingUTF8, Bytes({0x80}), codecvt_base::error, 1, L""},
        {"continuation byte after text", kEncodingUTF8, Bytes({0x41, 0x80, 0x42}), codecvt_base::error, 2, L"A"},
        {"lead byte without continuation", kEncodingUTF8, Bytes({0xC3, 0x41}), codecvt_base::error, 1, L""},
        {"sequence cut by the end", kEncodingUTF8, Bytes({0x41, 0xE2, 0x82}), codecvt_base::ok, 1, L"A"},
        {"only a cut sequence", kEncodingUTF8, Bytes({0xE2, 0x82}), codecvt_base::partial, 0, L""},
        // Forms outside RFC 3629 are errors that consume only the bytes no good form starts with.
        {"overlong zero", kEncodingUTF8, Bytes({0xC0, 0x80}), codecvt_base::error, 1, L""},
        {"surrogate code", kEncodingUTF8, Bytes({0xED, 0xA0, 0x80}), codecvt_base::error, 1, L""},
        {"overlong after text", kEncodingUTF8, Bytes({0x41, 0xE0, 0x9F, 0xBF}), codecvt_base::error, 2, L"A"},
        {"beyond U+10FFFF", kEncodingUTF8, Bytes({0xF4, 0x90, 0x80, 0x80}), codecvt_base::error, 1, L""},
        {"largest character", kEncodingUTF8, Bytes({0xF4, 0x8F, 0xBF, 0xBF}), codecvt_base::ok, 4, Chars({0x10FFFF})},
        {"cut sequence, good so far", kEncodingUTF8, Bytes({0x41, 0xF4, 0x8F}), codecvt_base::ok, 1, L"A"},
        {"cut sequence, already bad", kEncodingUTF8, Bytes({0xF4, 0x90}), codecvt_base::error, 1, L""},
        {"beyond the BMP", kEncodingUTF8, Bytes({0xF0, 0x9F, 0x98, 0x80}), codecvt_base::ok, 4, Chars({0x1F600})},
        {"five-byte form", kEncodingUTF8, Bytes({0xF8, 0x88, 0x80, 0x80, 0x80}), codecvt_base::error, 1, L""},
        {"six-byte form", kEncodingUTF8, Bytes({0xFD, 0xBF, 0xBF, 0xBF, 0xBF, 0xBF}), codecvt_base::error, 1, L""},
        {"six bytes that once made the end marker", kEncodingUTF8, Bytes({0x41, 0xFF, 0xBF, 0xBF, 0xBF, 0xBF, 0xBF}),
         codecvt_base::error, 2, L"A"},
        {"mark is an ordinary character", kEncodingUTF8, Bytes({0xEF, 0xBB, 0xBF, 0x41}), codecvt_base::ok, 4,
         Chars({0xFEFF, 0x41})},
        {"empty input, UTF-8", kEncodingUTF8, "", codecvt_base::partial, 0, L""},
        {"empty input, Latin-1", kEncodingISOLatin1, "", codecvt_base::ok, 0, L""},
        {"empty input, 1252", kEncodingWindows1252, "", codecvt_base::ok, 0, L""},
        {"1252 euro", kEncodingWindows1252, Bytes({0x80}), codecvt_base::ok, 1, Chars({0x20AC})},
        {"1252 unassigned byte", kEncodingWindows1252, Bytes({0x81}), codecvt_base::ok, 1, Chars({0})},
        {"1252 ASCII and Latin", kEncodingWindows1252, Bytes({0x41, 0xE9}), codecvt_base::ok, 2, Chars({0x41, 0xE9})},
        {"Latin-1 byte 80", kEncodingISOLatin1, Bytes({0x80, 0xFF}), codecvt_base::ok, 2, Chars({0x80, 0xFF})},
        {"Latin-1 reads UTF-8 bytes one by one", kEncodingISOLatin1, Bytes({0xC3, 0xA9}), codecvt_base::ok, 2,
         Chars({0xC3, 0xA9})},
    };
    for (const InCase& c : cases)
    {
        GCodecvtUTF8 codec;
        codec.SetEncodingType(c.mode);
        const Decoded d = Decode(codec, c.bytes, 16);
        EXPECT_EQ(d.result, c.result) << c.name;
        EXPECT_EQ(d.consumed, c.consumed) << c.name;
        EXPECT_EQ(d.chars, c.chars) << c.name;
    }
}

TEST(CodecDecode, StopsWhereTheOutputIsFullAndMarksTheState)
{
    GCodecvtUTF8 codec;
    const Decoded full = Decode(codec, "AB\xC3\xA9", 2);
    EXPECT_EQ(full.result, std::codecvt_base::ok);
    EXPECT_EQ(full.consumed, 2u);
    EXPECT_EQ(full.chars, L"AB");
    EXPECT_EQ(full.stateWord, 1u);

    const Decoded none = Decode(codec, "AB", 0);
    EXPECT_EQ(none.result, std::codecvt_base::partial);
    EXPECT_EQ(none.consumed, 0u);

    // A single-byte mode does not touch the state.
    codec.SetEncodingType(kEncodingISOLatin1);
    const Decoded latin = Decode(codec, "AB", 1);
    EXPECT_EQ(latin.result, std::codecvt_base::ok);
    EXPECT_EQ(latin.chars, L"A");
    EXPECT_EQ(latin.stateWord, 0u);
}

TEST(CodecDecode, Windows1252TableAgreesWithPython)
{
    const std::string out = CodecOracle::RunPython(
        "for b in range(0x80, 0x100):\n"
        "    try:\n"
        "        print(ord(bytes([b]).decode('cp1252')))\n"
        "    except UnicodeDecodeError:\n"
        "        print(0)\n");
    std::istringstream lines(out);
    for (int b = 0x80; b < 0x100; ++b)
    {
        long expected = -1;
        ASSERT_TRUE(lines >> expected) << "python gave too few lines";
        EXPECT_EQ(static_cast<long>(GCodecvtUTF8::kHighAsciiToUTF16[b - 0x80]), expected) << "byte " << b;
    }
}

namespace
{
struct Encoded
{
    Result result;
    std::size_t consumed;
    std::string bytes;
    std::uint64_t stateWord;
};

Encoded Encode(const GCodecvtUTF8& codec, const std::wstring& text, std::size_t room, std::uint64_t stateWord)
{
    std::string out(room + 1, '#');
    std::mbstate_t state = GCodecvtUTF8::MakeState(stateWord);
    const wchar_t* fromNext = nullptr;
    char* toNext = nullptr;
    const Result r = codec.out(state, text.data(), text.data() + text.size(), fromNext, out.data(),
                               out.data() + room, toNext);
    EXPECT_EQ(out[room], '#') << "wrote past the output range";
    return {r, static_cast<std::size_t>(fromNext - text.data()), std::string(out.data(), toNext),
            GCodecvtUTF8::GetStateWord(state)};
}
}  // namespace

TEST(CodecEncode, TableOfCharacters)
{
    struct Case
    {
        const char* name;
        std::wstring text;
        std::uint64_t state;
        Result result;
        std::string bytes;
    } const cases[] = {
        {"fresh state writes the mark", L"A", 0, std::codecvt_base::ok, Bytes({0xEF, 0xBB, 0xBF, 0x41})},
        {"marked state writes no mark", L"A", 1, std::codecvt_base::ok, "A"},
        {"beyond the BMP after the mark", Chars({0x1F600}), 0, std::codecvt_base::ok,
         Bytes({0xEF, 0xBB, 0xBF, 0xF0, 0x9F, 0x98, 0x80})},
        {"lone surrogate", Chars({0xD83D}), 1, std::codecvt_base::ok, Bytes({0xED, 0xA0, 0xBD})},
        {"five-byte form", Chars({0x3FFFFFF}), 1, std::codecvt_base::ok, Bytes({0xFB, 0xBF, 0xBF, 0xBF, 0xBF})},
        {"six-byte form", Chars({0x7FFFFFFF}), 1, std::codecvt_base::ok, Bytes({0xFD, 0xBF, 0xBF, 0xBF, 0xBF, 0xBF})},
        {"negative character", Chars({0x41, 0x80000000u, 0x42}), 1, std::codecvt_base::error, "A"},
        {"degree sign", Chars({0xB0}), 1, std::codecvt_base::ok, Bytes({0xC2, 0xB0})},
    };
    for (const Case& c : cases)
    {
        GCodecvtUTF8 codec;
        const Encoded e = Encode(codec, c.text, 16, c.state);
        EXPECT_EQ(e.result, c.result) << c.name;
        EXPECT_EQ(e.bytes, c.bytes) << c.name;
        EXPECT_EQ(e.stateWord, 1u) << c.name;
    }
}

TEST(CodecEncode, WritesUTF8WhateverTheReadingMode)
{
    GCodecvtUTF8 codec;
    codec.SetEncodingType(kEncodingWindows1252);
    EXPECT_EQ(Encode(codec, Chars({0x20AC}), 8, 1).bytes, Bytes({0xE2, 0x82, 0xAC}));
}

TEST(CodecEncode, NeverWritesPastTheOutputRange)
{
    GCodecvtUTF8 codec;
    // Room for the mark only: the mark is written, the character waits.
    Encoded e = Encode(codec, L"\u00e9", 3, 0);
    EXPECT_EQ(e.result, std::codecvt_base::partial);
    EXPECT_EQ(e.bytes, Bytes({0xEF, 0xBB, 0xBF}));
    EXPECT_EQ(e.stateWord, 1u);

    // Too little room for the mark: nothing is written and the mark stays due.
    e = Encode(codec, L"A", 2, 0);
    EXPECT_EQ(e.result, std::codecvt_base::partial);
    EXPECT_EQ(e.bytes, "");
    EXPECT_EQ(e.stateWord, 0u);

    // A character that does not fit is left for the next call.
    e = Encode(codec, L"A\u20ac", 3, 1);
    EXPECT_EQ(e.result, std::codecvt_base::ok);
    EXPECT_EQ(e.consumed, 1u);
    EXPECT_EQ(e.bytes, "A");
}

TEST(CodecFacet, LengthsAndModes)
{
    GCodecvtUTF8 codec;
    std::mbstate_t state = GCodecvtUTF8::MakeState(0);
    const std::string bytes = Bytes({0x41, 0xE2, 0x82, 0xAC, 0x42, 0x80, 0x43});
    EXPECT_EQ(codec.length(state, bytes.data(), bytes.data() + bytes.size(), 2), 4);
    EXPECT_EQ(codec.length(state, bytes.data(), bytes.data() + bytes.size(), 100), 5);  // stops at the bad byte
    EXPECT_EQ(codec.length(state, bytes.data(), bytes.data() + 3, 100), 1);             // stops at the cut euro
    EXPECT_EQ(GCodecvtUTF8::GetStateWord(state), 0u);
    EXPECT_EQ(codec.encoding(), 0);
    EXPECT_EQ(codec.max_length(), 4);
    EXPECT_FALSE(codec.always_noconv());

    codec.SetEncodingType(kEncodingISOLatin1);
    EXPECT_EQ(codec.length(state, bytes.data(), bytes.data() + bytes.size(), 3), 3);
    EXPECT_EQ(codec.length(state, bytes.data(), bytes.data() + bytes.size(), 100), 7);
    EXPECT_EQ(codec.encoding(), 1);
    EXPECT_EQ(codec.max_length(), 1);

    char buffer[4];
    char* next = nullptr;
    EXPECT_EQ(codec.unshift(state, buffer, buffer + 4, next), std::codecvt_base::ok);
    EXPECT_EQ(next, buffer);
}

TEST(CodecWholeText, Conversions)
{
    GCodecvtUTF8 codec;
    std::string narrow = "x";
    codec.SetEncodingType(kEncodingWindows1252);
    codec.UTF16ToUTF8(narrow, std::wstring());
    EXPECT_EQ(narrow, "");
    EXPECT_EQ(codec.GetEncodingType(), kEncodingUTF8);

    codec.UTF16ToUTF8(narrow, std::wstring(L"a\0b", 3));
    EXPECT_EQ(narrow, "a");

    std::wstring wide = L"x";
    codec.UTF8ToUTF16(wide, Bytes({0x41, 0x80, 0x42}));
    EXPECT_EQ(wide, L"A\uFFFDB");
    // An overlong zero is two bad bytes, not a character that ends the text; a real zero ends it.
    codec.UTF8ToUTF16(wide, Bytes({0x41, 0xC0, 0x80, 0x42}));
    EXPECT_EQ(wide, L"A\uFFFD\uFFFDB");
    codec.UTF8ToUTF16(wide, Bytes({0x41, 0x00, 0x42}));
    EXPECT_EQ(wide, L"A");
    codec.UTF8ToUTF16(wide, Bytes({0xEF, 0xBB, 0xBF, 0x41}));
    EXPECT_EQ(wide, Chars({0xFEFF, 0x41}));
    codec.UTF8ToUTF16(wide, "");
    EXPECT_EQ(wide, L"");

    // The whole-text decoding follows the facet's mode.
    codec.SetEncodingType(kEncodingWindows1252);
    codec.UTF8ToUTF16(wide, Bytes({0x80, 0x41}));
    EXPECT_EQ(wide, Chars({0x20AC, 0x41}));
}

TEST(CodecWholeText, FilesReadWhole)
{
    // Strings files, the user's settings and the damaged-file details are read this way: a bad
    // byte costs one replacement, never the rest of the file.
    struct Case
    {
        std::string bytes;
        std::wstring text;
    };
    const Case cases[] = {
        {"abc\xE9" "def", L"abc\uFFFDdef"},
        {"\xEF\xBB\xBF" "caf\xC3\xA9\xFF!", L"caf\u00E9\uFFFD!"},
        {"a\xE2\x82" "b\x80\x80", L"a\uFFFDb\uFFFD\uFFFD"},
        {"cut at the end \xF0\x9F\x98", L"cut at the end \uFFFD"},
        {std::string("nul\0kept\xE9", 9), std::wstring(L"nul\0kept\uFFFD", 9)},
    };
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "whole-file.txt";
    for (const Case& c : cases)
    {
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << c.bytes;
        }
        cppstring text = L"before";
        EXPECT_TRUE(GTextFile::ReadUTF8(GTextUtils::ConvertUTF8StringToUTF16WideString(path.string()), &text));
        EXPECT_EQ(text, c.text) << testing::PrintToString(c.bytes);
    }
    std::filesystem::remove(path);
}

TEST(CodecWholeText, RoundTripAgreesWithPython)
{
    // Code points from every length class of UTF-8, surrogates included (python's surrogatepass
    // writes them one by one, as the codec does).
    std::wstring text;
    for (std::uint32_t cp = 1; cp < 0x110000; cp += (cp < 0x800 ? 7 : (cp < 0x10000 ? 97 : 1777)))
        text.push_back(static_cast<wchar_t>(cp));
    text += Chars({0xD800, 0xDFFF, 0xFFFF, 0x10000, 0x10FFFF});

    GCodecvtUTF8 codec;
    std::string bytes;
    codec.UTF16ToUTF8(bytes, text);

    std::string codePoints;
    for (wchar_t c : text)
        codePoints += std::to_string(static_cast<std::uint32_t>(c)) + "\n";
    const std::string pythonBytes = CodecOracle::RunPython(
        "import sys\n"
        "cps = [int(l) for l in open(sys.argv[1]).read().split()]\n"
        "sys.stdout.buffer.write(''.join(map(chr, cps)).encode('utf-8', 'surrogatepass'))\n",
        codePoints);
    EXPECT_EQ(bytes, pythonBytes);

    // Reading back, the encoded surrogates are no well-formed UTF-8: each becomes replacements,
    // as python's decoder makes them.
    std::wstring back;
    codec.UTF8ToUTF16(back, pythonBytes);
    const std::string pythonBack = CodecOracle::RunPython(
        "import sys\n"
        "text = open(sys.argv[1], 'rb').read().decode('utf-8', 'replace')\n"
        "print(' '.join(str(ord(c)) for c in text))\n",
        pythonBytes);
    EXPECT_EQ(back, CodePoints(pythonBack));
}

TEST(CodecDecode, MalformedInputAgreesWithPython)
{
    // Each line one input, as hexadecimal bytes. Python's decoder with "replace" gives one U+FFFD
    // for each maximal subpart of a bad sequence, the practice the codec follows.
    const char* const inputs[] = {
        "61 62 FF BF BF BF BF BF 63 64",  // once decoded to the end marker
        "FC 80 80 80 80 80", "FD BF BF BF BF BF", "F8 88 80 80 80", "FE", "FF", "FE FF 41",
        "F5 80 80 80", "F7 BF BF BF", "F4 90 80 80", "F4 8F BF BF", "F0 80 80 80", "F0 8F BF BF",
        "F0 90 80 80", "C0 80", "C1 BF", "C2 80", "DF BF", "C0 AF", "E0 80 AF", "F0 80 80 AF",
        "E0 80 80", "E0 9F BF", "E0 A0 80", "ED 9F BF", "ED A0 80", "ED BF BF", "ED A0 80 ED B0 80",
        "EE 80 80", "EF BF BF", "EF BF BE", "EF BB BF 41",
        "E2 82", "E2 82 41", "F0 9F 98", "F0 9F 98 41", "F0 9F 41", "E0 80", "F4 90", "ED A0", "F0",
        "80", "BF", "80 80 80", "41 E2 82 AC 42", "C3 28", "A0 A1", "E2 28 A1", "E2 82 28",
        "F0 28 8C BC", "F0 90 28 BC", "F0 28 8C 28", "61 C0 80 62", "C2 C3 A9", "E1 80 E2 F0 91 92 F1 BF 41",
        "F8 80 80 80 80 80 80 41", "E0 A0 C0 80 41", "DF", "EF BF", "F4 8F BF",
    };
    std::string lines;
    std::vector<std::string> byteStrings;
    for (const char* input : inputs)
    {
        lines += std::string(input) + "\n";
        std::istringstream hex(input);
        std::string bytes;
        unsigned value = 0;
        while (hex >> std::hex >> value)
            bytes.push_back(static_cast<char>(value));
        byteStrings.push_back(bytes);
    }
    const std::string out = CodecOracle::RunPython(
        "import sys\n"
        "for line in open(sys.argv[1]):\n"
        "    text = bytes.fromhex(line).decode('utf-8', 'replace')\n"
        "    print(' '.join(str(ord(c)) for c in text))\n",
        lines);
    std::istringstream answers(out);
    GCodecvtUTF8 codec;
    for (std::size_t i = 0; i < byteStrings.size(); ++i)
    {
        std::string answer;
        ASSERT_TRUE(std::getline(answers, answer)) << "python gave too few lines";
        std::wstring decoded;
        codec.UTF8ToUTF16(decoded, byteStrings[i]);
        EXPECT_EQ(decoded, CodePoints(answer)) << inputs[i];
        for (wchar_t c : decoded)
            EXPECT_NE(static_cast<std::wint_t>(c), WEOF) << inputs[i];
    }
}
}  // namespace InCodecTest
