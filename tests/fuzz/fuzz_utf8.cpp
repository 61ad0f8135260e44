// The UTF-8 decoder (GCodecvtUTF8) on any bytes: the whole-text conversions under each
// encoding type, the facet's own in() in small pieces as the file streams call it, and the
// encoding of what was decoded.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <locale>
#include <string>

#include "FuzzSupport.h"
#include "text/GCodecvtUTF8.h"
#include "text/GTextUtils.h"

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

    // In pieces: a sequence may be cut at any point between two calls.
    codec.SetEncodingType(kEncodingUTF8);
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

    const cppstring wide = GTextUtils::ConvertUTF8StringToUTF16WideString(bytes);
    std::string encoded;
    codec.UTF16ToUTF8(encoded, wide);
    GTextUtils::ConvertUTF16WideStringToUTF8String(decoded);
    return 0;
}
