#include "text/GTextFile.h"

#include <cwchar>
#include <fstream>
#include <iterator>
#include <string>

#include "text/GCodecvtUTF8.h"
#include "text/GTextUtils.h"

bool GTextFile::ReadUTF8(const cppstring& path, cppstring* text)
{
    if (!text)
        return false;
    std::ifstream file(GTextUtils::ConvertUTF16WideStringToUTF8String(path), std::ios::binary);
    if (!file)
        return false;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return false;
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        bytes.erase(0, 3);

    GCodecvtUTF8 codec;
    codec.SetEncodingType(kEncodingUTF8);
    // Every character takes at least one byte, so one wide slot per byte is always enough.
    cppstring decoded(bytes.size(), L'\0');
    std::mbstate_t state = GCodecvtUTF8::MakeState(0);
    const char* fromNext = bytes.data();
    wchar_t* toNext = decoded.data();
    codec.in(state, bytes.data(), bytes.data() + bytes.size(), fromNext, decoded.data(),
             decoded.data() + decoded.size(), toNext);
    decoded.resize(static_cast<std::size_t>(toNext - decoded.data()));
    *text = std::move(decoded);
    return true;
}
