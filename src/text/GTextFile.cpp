#include "text/GTextFile.h"

#include <cwchar>
#include <fstream>
#include <iterator>
#include <string>

#include "text/GCodecvtUTF8.h"
#include "text/GDiagnostics.h"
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
    std::wstring decoded;
    // A file saved in another encoding (a settings file edited by hand) loses a character per
    // bad sequence, not the rest of the file.
    if (codec.DecodeReplacing(decoded, bytes))
        GSTD_TRACE(cppstring(L"Invalid UTF-8 bytes in ") + path + L": each bad sequence reads as U+FFFD");
    *text = cppstring(std::move(decoded));
    return true;
}
