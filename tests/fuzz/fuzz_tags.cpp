// The tag-file reader (GFileIO over GQLBStream) on a document file. The first byte picks the
// file: bit 0 set gzips the rest first (so the reader's text is fuzzed behind a sound gzip
// stream), clear writes the rest as it is (plain text, or gzip bytes damaged as they come); bits
// 1-2 pick the encoding the reading starts with.

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "fileio/GFileIO.h"
#include "fileio/GQLBStream.h"
#include "gx/GFileIO_Colors.h"
#include "gx/SColor.h"
#include "text/GTextUtils.h"

namespace
{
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
