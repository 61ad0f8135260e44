#include <exception>
#include <locale>
#include <string>
#include <vector>

#include "text/GBasePreferences.h"
#include "text/GDiagnostics.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

cppstring GTextUtils::MatchSubString(const cppstring& text, const cppstring& pattern, const cppstring& placeholder)
{
    const std::size_t marker = pattern.find(placeholder);
    if (marker == cppstring::npos)
        return cppstring();
    const cppstring prefix = pattern.substr(0, marker);
    const cppstring suffix = pattern.substr(marker + placeholder.size());

    const std::size_t prefixAt = text.find(prefix);
    if (prefixAt == cppstring::npos)
        return cppstring();
    const std::size_t start = prefixAt + prefix.size();

    const std::size_t suffixAt = text.rfind(suffix);
    if (suffixAt == cppstring::npos)
        return cppstring();
    // A suffix found only before the wanted part leaves the rest of the text after the prefix.
    if (suffixAt < start)
        return text.substr(start);
    return text.substr(start, suffixAt - start);
}

void GTextUtils::UpTo(cppstring& text, const cppstring& characters)
{
    if (characters.empty())
        return;
    const std::size_t at = text.find_first_of(characters);
    if (at != cppstring::npos)
        text.erase(at);
}

void GTextUtils::TrimString(cppstring& text, wchar_t character)
{
    const std::size_t last = text.find_last_not_of(character);
    if (last == cppstring::npos)
    {
        text.clear();
        return;
    }
    text.erase(last + 1);
    text.erase(0, text.find_first_not_of(character));
}

cppstring GTextUtils::FilterOutChars(const cppstring& text, const cppstring& characters)
{
    cppstring result;
    result.reserve(text.size());
    for (const wchar_t c : text)
        if (characters.find(c) == cppstring::npos)
            result.push_back(c);
    return result;
}

cppstring GTextUtils::RestrictToVisibleASCII(const cppstring& text)
{
    cppstring result;
    result.reserve(text.size());
    for (const wchar_t c : text)
        if (c >= 32 && c <= 126)
            result.push_back(c);
    return result;
}

cppstring GTextUtils::ConvertToUppercase(const cppstring& text)
{
    const std::locale locale = GBasePreferences::NumberLocale();
    const auto& ctype = std::use_facet<std::ctype<wchar_t>>(locale);
    cppstring result = text;
    if (!result.empty())
        ctype.toupper(result.data(), result.data() + result.size());
    return result;
}

bool GTextUtils::StringsEqualIgnoringCase(const cppstring& a, const cppstring& b)
{
    return ConvertToUppercase(a) == ConvertToUppercase(b);
}

cppstring GTextUtils::ParenthesizeString(const cppstring& text)
{
    if (text.empty())
        return cppstring();
    return StringReplace(QLBResourceStrings::StringValueForKey(L"IDSX_PARENTHESIZE_STRING"),
                         QLBResourceStrings::StringValueForKey(L"IDSX_PARENTHESIZE_STRING_SUB"), text);
}

std::string GTextUtils::ParenthesizeNarrowString(const std::string& text)
{
    if (text.empty())
        return std::string();
    return "(" + text + ")";
}

cppstring GTextUtils::ConvertToCommaSeparatedString(const std::vector<cppstring>& items)
{
    cppstring result;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        if (i > 0)
            result += L", ";
        result += items[i];
    }
    return result;
}

namespace
{
template <typename Text>
void SplitAtCommas(const Text& text, std::vector<Text>* items)
{
    if (!items)
        return;
    items->clear();
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t comma = text.find(static_cast<typename Text::value_type>(','), start);
        if (comma == Text::npos)
        {
            items->push_back(text.substr(start));
            return;
        }
        items->push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}
}  // namespace

void GTextUtils::ParseCommaSeparatedString(const cppstring& text, std::vector<cppstring>* items)
{
    SplitAtCommas(text, items);
}

void GTextUtils::ParseCommaSeparatedString(const std::string& text, std::vector<std::string>* items)
{
    SplitAtCommas(text, items);
}

cppstring GTextUtils::ExtractBaseName(const cppstring& name, int* number)
{
    cppstring base = name;
    long value = 0;
    const std::size_t blank = name.rfind(L' ');
    if (blank != cppstring::npos)
    {
        const cppstring tail = name.substr(blank + 1);
        long trailing = 0;
        if (!tail.empty() && IsStringLong(tail, &trailing))
        {
            base = name.substr(0, blank);
            value = trailing;
        }
    }
    if (number)
        *number = static_cast<int>(value);
    return base;
}

double GTextUtils::GetVersionFromBaseName(cppstring fileName, cppstring pattern, double divisor)
{
    fileName = GetFileNameWithoutExtension(fileName);
    pattern = GetFileNameWithoutExtension(pattern);

    cppstring versionText;
    const std::size_t star = pattern.find(L'*');
    if (star != cppstring::npos && star < fileName.size())
        versionText = fileName.substr(star);

    const long version = CPPStringToLong(versionText);
    if (divisor <= 0.0)
        divisor = 1.0;
    return static_cast<double>(version) / divisor;
}

cppstring GTextUtils::GetValidDataWorldName(const cppstring& name)
{
    cppstring result = StringReplace(name, QLBResourceStrings::StringValueForKey(L"IDSX_SEPARATOR"), cppstring());
    result = FilterOutChars(result, L"\"");
    if (result.empty())
        result = QLBResourceStrings::StringValueForKey(L"IDSX_BLANK_NAME");
    return result;
}

bool GTextUtils::InvalidDataWorldName(const cppstring& name)
{
    const cppstring separator = QLBResourceStrings::StringValueForKey(L"IDSX_SEPARATOR");
    return (!separator.empty() && name.find(separator) != cppstring::npos) || name.find(L'"') != cppstring::npos;
}

cppstring GTextUtils::GenerateShortUUIDString(unsigned long maxLength)
{
    cppstring uuid = OSGenerateUUIDString();
    if (uuid.size() > maxLength)
        uuid.resize(maxLength);
    return uuid;
}

bool GTextUtils::ContainsInOrder(const cppstring& text, const std::vector<cppstring>& parts)
{
    // The leftmost occurrence of each part leaves the most room for the ones after it.
    std::size_t from = 0;
    for (const cppstring& part : parts)
    {
        const std::size_t at = text.find(part, from);
        if (at == cppstring::npos)
            return false;
        from = at + part.size();
    }
    return true;
}
