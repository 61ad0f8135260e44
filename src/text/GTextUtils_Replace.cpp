#include "text/GTextUtils.h"

#include <cstdio>

// String replacement, integer and hexadecimal texts, path parts.

cppstring GTextUtils::StringReplace(cppstring text, const cppstring& pattern, const cppstring& replacement,
                                    const cppstring& allowedBefore, const cppstring& allowedAfter)
{
    StringReplace(&text, pattern, replacement, allowedBefore, allowedAfter);
    return text;
}

cppstring GTextUtils::StringReplace(cppstring* text, const cppstring& pattern, const cppstring& replacement,
                                    const cppstring& allowedBefore, const cppstring& allowedAfter)
{
    if (text == nullptr)
        return cppstring();
    if (text->empty() || pattern.empty())
        return *text;

    const cppstring& source = *text;
    const std::size_t n = pattern.size();
    std::size_t pos = source.find(pattern);
    if (pos == cppstring::npos)
        return *text;

    // One pass that builds the result. The text "as it stands now" is result + source[scan..], so
    // the character before an occurrence found right at scan is the last one already written:
    // the end of an earlier replacement can be what decides the next one.
    cppstring result;
    result.reserve(source.size());
    std::size_t scan = 0;
    while (pos != cppstring::npos)
    {
        bool beforePasses = true;
        if (!allowedBefore.empty())
        {
            wchar_t before = 0;
            bool atStart = false;
            if (pos > scan)
                before = source[pos - 1];
            else if (!result.empty())
                before = result.back();
            else
                atStart = true;
            beforePasses = atStart || allowedBefore.find(before) != cppstring::npos;
        }
        bool afterPasses = true;
        if (!allowedAfter.empty() && pos + n < source.size())
            afterPasses = allowedAfter.find(source[pos + n]) != cppstring::npos;

        result.append(source, scan, pos - scan);
        if (beforePasses && afterPasses)
            result.append(replacement);
        else
            result.append(source, pos, n);
        scan = pos + n;
        pos = source.find(pattern, scan);
    }
    result.append(source, scan, cppstring::npos);
    *text = std::move(result);
    return *text;
}

std::string GTextUtils::AsciiStringReplace(std::string text, const std::string& pattern, const std::string& replacement)
{
    if (text.empty() || pattern.empty())
        return text;
    std::size_t pos = text.find(pattern);
    while (pos != std::string::npos)
    {
        text.replace(pos, pattern.size(), replacement);
        pos = text.find(pattern, pos + replacement.size());
    }
    return text;
}

cppstring GTextUtils::LongToCPPString(long value)
{
    wchar_t buffer[32];
    std::swprintf(buffer, sizeof buffer / sizeof buffer[0], L"%ld", value);
    return cppstring(buffer);
}

cppstring GTextUtils::Size_tToCPPString(std::size_t value)
{
    wchar_t buffer[32];
    std::swprintf(buffer, sizeof buffer / sizeof buffer[0], L"%zu", value);
    return cppstring(buffer);
}

std::string GTextUtils::LongToString(long value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%ld", value);
    return std::string(buffer);
}

std::string GTextUtils::Size_tToString(std::size_t value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%zu", value);
    return std::string(buffer);
}

cppstring GTextUtils::HexToCPPString(long value)
{
    wchar_t buffer[32];
    std::swprintf(buffer, sizeof buffer / sizeof buffer[0], L"0x%lx", static_cast<unsigned long>(value));
    return cppstring(buffer);
}

cppstring GTextUtils::Size_tToHex(std::size_t digitValue)
{
    static const wchar_t kDigits[] = L"0123456789abcdef";
    return cppstring(digitValue < 16 ? kDigits[digitValue] : L'0');
}

cppstring GTextUtils::LongToHex(long value, bool twoDigits)
{
    // Quotients truncate towards zero, so a digit out of 0-15 (a value above 0xffff, or any
    // negative value) shows as 0.
    const long q3 = value / 4096;
    long remainder = value % 4096;
    const long q2 = remainder / 256;
    remainder %= 256;
    const long q1 = remainder / 16;
    const long q0 = remainder % 16;

    cppstring text;
    if (!twoDigits)
    {
        text += Size_tToHex(static_cast<std::size_t>(q3));
        text += Size_tToHex(static_cast<std::size_t>(q2));
    }
    text += Size_tToHex(static_cast<std::size_t>(q1));
    text += Size_tToHex(static_cast<std::size_t>(q0));
    return text;
}

long GTextUtils::HexToLong(const cppstring& text)
{
    // Accumulated unsigned: a long text wraps to its low 64 bits instead of overflowing.
    unsigned long value = 0;
    for (wchar_t c : text)
    {
        unsigned digit;
        if (c >= L'0' && c <= L'9')
            digit = static_cast<unsigned>(c - L'0');
        else if (c >= L'a' && c <= L'f')
            digit = static_cast<unsigned>(c - L'a' + 10);
        else if (c >= L'A' && c <= L'F')
            digit = static_cast<unsigned>(c - L'A' + 10);
        else
            break;
        value = value * 16u + digit;
    }
    return static_cast<long>(value);
}

namespace
{
std::size_t LastSeparator(const cppstring& path)
{
    return path.find_last_of(L"/\\");
}
}  // namespace

cppstring GTextUtils::GetFileFolder(const cppstring& path)
{
    const std::size_t separator = LastSeparator(path);
    if (separator == cppstring::npos)
        return cppstring();
    return cppstring(path.substr(0, separator + 1));
}

cppstring GTextUtils::GetFileNameAndExtension(const cppstring& path)
{
    const std::size_t separator = LastSeparator(path);
    if (separator == cppstring::npos)
        return path;
    return cppstring(path.substr(separator + 1));
}

cppstring GTextUtils::GetFileNameWithoutExtension(const cppstring& path)
{
    cppstring name = GetFileNameAndExtension(path);
    const std::size_t dot = name.rfind(L'.');
    if (dot != cppstring::npos)
        name.erase(dot);
    return name;
}

cppstring GTextUtils::GetFileExtension(const cppstring& fileName)
{
    const std::size_t dot = fileName.rfind(L'.');
    if (dot == cppstring::npos)
        return cppstring();
    return cppstring(fileName.substr(dot));
}
