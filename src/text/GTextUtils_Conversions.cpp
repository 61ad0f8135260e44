#include "text/GTextUtils.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <cwctype>

#include "text/GDiagnostics.h"
#include "text/GCodecvtUTF8.h"

// Every conversion between UTF-8 and the wide form runs through the codec, so the rules are
// written once. Each call makes its own codec object: the conversions keep no state.
namespace
{
cppstring ConvertUTF8StringToWide(const std::string& text)
{
    GCodecvtUTF8 codec;
    cppstring result;
    codec.UTF8ToUTF16(result, text);
    return result;
}

std::string ConvertWideStringToUTF8(const cppstring& text)
{
    GCodecvtUTF8 codec;
    std::string result;
    codec.UTF16ToUTF8(result, text);
    return result;
}

cppstring ConvertNarrowStringToWide(const std::string& text)
{
    return ConvertUTF8StringToWide(text);
}

std::string ConvertWideStringToNarrow(const cppstring& text)
{
    if (text.empty())
        return std::string();
    return ConvertWideStringToUTF8(text);
}
}  // namespace

cppstring GTextUtils::ConvertUTF8StringToUTF16WideString(const std::string& text)
{
    if (text.empty())
        return cppstring();
    return ConvertNarrowStringToWide(text);
}

std::string GTextUtils::ConvertUTF16WideStringToUTF8String(const cppstring& text)
{
    if (text.empty())
        return std::string();
    return ConvertWideStringToNarrow(text);
}

cppstring GTextUtils::OddCharArrayToCPPString(const char* bytes, std::size_t length)
{
    if (bytes == nullptr || length == 0)
        return cppstring();
    // Never look past the field: it need not hold a zero byte.
    const void* zero = std::memchr(bytes, 0, length);
    const std::size_t used = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - bytes) : length;
    return ConvertUTF8StringToUTF16WideString(std::string(bytes, used));
}

void GTextUtils::CPPStringToCharArray(const cppstring& text, char* buffer, std::size_t size, bool terminate)
{
    if (buffer == nullptr || size == 0)
        return;
    const std::string bytes = ConvertUTF16WideStringToUTF8String(text);
    const std::size_t copied = std::min(size, bytes.size());
    std::memcpy(buffer, bytes.data(), copied);
    std::memset(buffer + copied, 0, size - copied);
    if (terminate)
        buffer[size - 1] = '\0';
}

std::size_t GTextUtils::Gstrlen(const wchar_t* text)
{
    return std::wcslen(text);
}

int GTextUtils::Gstrcmp(const wchar_t* a, const wchar_t* b)
{
    return std::wcscmp(a, b);
}

int GTextUtils::Gstrncmp(const wchar_t* a, const wchar_t* b, std::size_t n)
{
    return std::wcsncmp(a, b, n);
}

wchar_t* GTextUtils::Gstrncpy(wchar_t* destination, const wchar_t* source, std::size_t n)
{
    return std::wcsncpy(destination, source, n);
}

wchar_t* GTextUtils::Gstrtok(wchar_t*, const wchar_t*, wchar_t**)
{
    // Tokenising in place is not offered; GStreamTokenizer does that job.
    GSTD_ASSERT(false);
    return nullptr;
}

int GTextUtils::Gisprint(int c)
{
    return std::iswprint(static_cast<std::wint_t>(c));
}

int GTextUtils::Gisalpha(int c)
{
    return std::iswalpha(static_cast<std::wint_t>(c));
}

int GTextUtils::Gisalnum(int c)
{
    return std::iswalnum(static_cast<std::wint_t>(c));
}

int GTextUtils::Gisdigit(int c)
{
    return std::iswdigit(static_cast<std::wint_t>(c));
}

int GTextUtils::Gisspace(int c)
{
    return std::iswspace(static_cast<std::wint_t>(c));
}
