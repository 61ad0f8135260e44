// The tag-file reader (GFileIO over GQLBStream) on a document file. The first byte picks the
// file: bit 0 set gzips the rest first (so the reader's text is fuzzed behind a sound gzip
// stream), clear writes the rest as it is (plain text, or gzip bytes damaged as they come); bits
// 1-2 pick the encoding the reading starts with.
//
// An input whose first line starts with "charset=" also checks the charset element against a plain
// reading: the rest of that line names the charset of a small document, the rest of the input is
// the text of its one element, and the reader must give what the named charset makes of those
// bytes: UTF-8, Windows-1252 or, for every other name, Latin-1, which loses no byte.

#include <zlib.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "fileio/GFileIO.h"
#include "fileio/GQLBStream.h"
#include "gx/GFileIO_Colors.h"
#include "gx/SColor.h"
#include "text/GCodecvtUTF8.h"
#include "text/GTextUtils.h"

namespace
{
void Fail(const char* what)
{
    std::fprintf(stderr, "tags: %s\n", what);
    std::abort();
}

// The charset check described at the top.
void CheckCharset(const std::uint8_t* data, std::size_t size)
{
    static const char kPrefix[] = "charset=";
    const std::size_t prefix = sizeof kPrefix - 1;
    if (size < prefix || std::memcmp(data, kPrefix, prefix) != 0)
        return;
    const std::uint8_t* lineEnd = static_cast<const std::uint8_t*>(std::memchr(data, '\n', size));
    const std::size_t nameEnd = lineEnd ? static_cast<std::size_t>(lineEnd - data) : size;
    // The name in printable ASCII, the text without '<': neither may end the element early.
    std::string name;
    for (std::size_t i = prefix; i < nameEnd; ++i)
        if (data[i] >= 0x20 && data[i] < 0x7F && data[i] != '<')
            name.push_back(static_cast<char>(data[i]));
    std::string value;
    for (std::size_t i = lineEnd ? nameEnd + 1 : size; i < size; ++i)
        if (data[i] != '<')
            value.push_back(static_cast<char>(data[i]));

    std::string key;
    for (char c : name)
        if (c != '-' && c != '_' && c != ' ' && c != '\t')
            key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    cppstring expected;
    if (key.find("utf8") != std::string::npos)
    {
        if (!FuzzSupport::PlainUTF8(value, &expected))
            return;  // how bad bytes read is the UTF-8 harness's matter
    }
    else if (key.find("windows1252") != std::string::npos || key.find("cp1252") != std::string::npos)
    {
        for (char c : value)
        {
            const unsigned byte = static_cast<unsigned char>(c);
            expected.push_back(byte < 0x80 ? static_cast<wchar_t>(byte)
                                           : static_cast<wchar_t>(GCodecvtUTF8::kHighAsciiToUTF16[byte - 0x80]));
        }
    }
    else
    {
        for (char c : value)
            expected.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    }

    const std::string document =
        "<Document>\n  <charset>" + name + "</charset>\n  <Name>" + value + "</Name>\n</Document>\n";
    const FuzzSupport::ScratchFile file(document.data(), document.size());
    GQLBStream stream;
    stream.SetDoCompression(true);
    stream.SetEncodingType(kEncodingUTF8);
    stream.open(GTextUtils::ConvertUTF8StringToUTF16WideString(file.Path()).c_str(),
                static_cast<unsigned>(std::ios_base::in | std::ios_base::binary));
    if (!stream.is_open())
        std::abort();
    stream.rdbuf()->SetState(GCodecvtUTF8::MakeState(0));
    GFileIO reader(&stream, 0, L"fuzz input");
    if (reader.GetNextTag() != kTagDocument || reader.GetNextTag() != kTagcharset)
        Fail("the charset document does not start as written");
    reader.OSEnableCharacterEncoding(reader.GetTagContent(kTagcharset));
    if (reader.GetNextTag() != kTagName)
        Fail("the element after the charset is not there");
    if (reader.GetTagContent(kTagName) != expected)
        Fail("the text after the charset element is not what its charset makes of the bytes");
    stream.close();
}

std::string Gzipped(const std::uint8_t* data, std::size_t size)
{
    z_stream stream{};
    if (deflateInit2(&stream, 1, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::string();
    std::string out(deflateBound(&stream, static_cast<uLong>(size)), '\0');
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    static const bool tagsReady = [] {
        GFileIO::InitTagTypes();
        return true;
    }();
    (void)tagsReady;
    if (size == 0)
        return 0;
    CheckCharset(data, size);
    const std::uint8_t choice = data[0];
    const std::string bytes = (choice & 1) != 0 ? Gzipped(data + 1, size - 1)
                                                : std::string(reinterpret_cast<const char*>(data + 1), size - 1);
    const FuzzSupport::ScratchFile file(bytes.data(), bytes.size());

    static const EncodingType kEncodings[] = {kEncodingUTF8, kEncodingWindows1252, kEncodingISOLatin1, kEncodingUTF8};
    GQLBStream stream;
    stream.SetDoCompression(true);
    stream.SetEncodingType(kEncodings[(choice >> 1) & 3]);
    stream.open(GTextUtils::ConvertUTF8StringToUTF16WideString(file.Path()).c_str(),
                static_cast<unsigned>(std::ios_base::in | std::ios_base::binary));
    if (!stream.is_open())
        std::abort();
    stream.rdbuf()->SetState(GCodecvtUTF8::MakeState(0));  // as documents open: a mark is dropped

    // Walk the document as the object readers do: containers are entered, leaves read (colours
    // and the charset element are interpreted), and every other element flushed.
    GFileIO reader(&stream, 0, L"fuzz input");
    for (int steps = 0; steps < 100000; ++steps)
    {
        const ETagType tag = reader.GetNextTag();
        if (tag == kEndOfStream)
            break;
        if (tag == kEndTag)
            continue;
        if (tag == kTagcharset)
            reader.OSEnableCharacterEncoding(reader.GetTagContent(tag));
        else if (tag == kUnknownTag || (steps % 3) == 2)
            reader.FlushTag(tag);
        else if ((steps % 3) == 1)
            GFileIOColors::ConvertStringToSColor(reader.GetTagContent(tag));
    }
    reader.FlushTag(kEndOfStream);
    (void)reader.IsReadFailed();
    stream.close();
    return 0;
}
