// The UTF-8 decoder (GCodecvtUTF8) on any bytes: the whole-text conversions under each
// encoding type, the facet's own in() in small pieces as the file streams call it, the whole-file
// reading of the string files (GTextFile::ReadUTF8), and the encoding of what was decoded.
//
// None of them may lose text: a bad sequence becomes a replacement character (or is stepped over),
// never the characters after it, so the ASCII characters decoded are the input's ASCII bytes in
// order (the whole-text conversion ends at U+0000, so for it up to the first zero byte). Valid
// UTF-8 decodes to what a plain decoder makes of it, and what was decoded encodes to bytes that
// decode to it again.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <locale>
#include <string>

#include "FuzzSupport.h"
#include "text/GCodecvtUTF8.h"
#include "text/GTextFile.h"
#include "text/GTextUtils.h"

namespace
{
void Fail(const char* what)
{
    std::fprintf(stderr, "utf8: %s\n", what);
    std::abort();
}

// The ASCII characters of a text, in order.
std::string AsciiOf(const std::wstring& text)
{
    std::string ascii;
    for (wchar_t c : text)
        if (c >= 0 && c < 0x80)
            ascii.push_back(static_cast<char>(c));
    return ascii;
}

std::string AsciiOf(const std::string& bytes)
{
    std::string ascii;
    for (char c : bytes)
        if (static_cast<unsigned char>(c) < 0x80)
            ascii.push_back(c);
    return ascii;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    GCodecvtUTF8 codec;
    for (EncodingType type : {kEncodingUTF8, kEncodingWindows1252, kEncodingISOLatin1})
    {
        codec.SetEncodingType(type);
        std::wstring wide;
        codec.UTF8ToUTF16(wide, bytes);
    }

    // The whole text at once.
    codec.SetEncodingType(kEncodingUTF8);
    std::wstring whole;
    codec.UTF8ToUTF16(whole, bytes);
    const std::string untilZero = bytes.substr(0, bytes.find('\0'));
    if (AsciiOf(whole) != AsciiOf(untilZero))
        Fail("the whole-text conversion lost characters");
    std::wstring plain;
    if (FuzzSupport::PlainUTF8(untilZero, &plain) && whole != plain)
        Fail("the whole-text conversion of valid UTF-8 differs from a plain decoding");
    std::string reencoded;
    codec.UTF16ToUTF8(reencoded, whole);
    std::wstring again;
    codec.UTF8ToUTF16(again, reencoded);
    if (again != whole)
        Fail("what was decoded does not read back after encoding");

    // As a string file: a leading byte-order mark is dropped, the rest must all be there.
    {
        const FuzzSupport::ScratchFile file(bytes.data(), bytes.size());
        cppstring text;
        if (!GTextFile::ReadUTF8(GTextUtils::ConvertUTF8StringToUTF16WideString(file.Path()), &text))
            Fail("a readable file did not read");
        const std::string body = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? bytes.substr(3) : bytes;
        if (AsciiOf(text) != AsciiOf(body))
            Fail("the file reading lost characters");
        if (FuzzSupport::PlainUTF8(body, &plain) && text != plain)
            Fail("the file reading of valid UTF-8 differs from a plain decoding");
    }

    // In pieces: a sequence may be cut at any point between two calls.
    const std::size_t piece = size == 0 ? 1 : 1 + data[0] % 7;
    std::wstring decoded;
    const char* from = bytes.data();
    const char* const end = bytes.data() + bytes.size();
    wchar_t out[8];
    std::size_t want = piece;
    for (int rounds = 0; from < end && rounds < 1000000; ++rounds)
    {
        std::mbstate_t state = GCodecvtUTF8::MakeState(1);
        const char* const stop = from + std::min<std::size_t>(want, static_cast<std::size_t>(end - from));
        const char* fromNext = from;
        wchar_t* toNext = out;
        const auto result = codec.in(state, from, stop, fromNext, out, out + 8, toNext);
        decoded.append(out, toNext);
        if (fromNext != from)
        {
            from = fromNext;
            want = piece;
        }
        else if (result == std::codecvt_base::partial && stop < end)
            ++want;  // a sequence cut by the piece: the next call sees more of it
        else
            ++from;  // a byte that does not decode is stepped over
    }

    if (AsciiOf(decoded) != AsciiOf(bytes))
        Fail("the conversion in pieces lost characters");

    const cppstring wide = GTextUtils::ConvertUTF8StringToUTF16WideString(bytes);
    std::string encoded;
    codec.UTF16ToUTF8(encoded, wide);
    GTextUtils::ConvertUTF16WideStringToUTF8String(decoded);
    return 0;
}
