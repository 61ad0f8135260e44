#include "data/GPlainTextEscapes.h"

#include <string_view>

namespace
{
constexpr std::wstring_view kAmpersandEscape = L"&#38;";
constexpr std::wstring_view kLessThanEscape = L"&#60;";
}  // namespace

cppstring GPlainTextEscapes::Escape(const cppstring& text)
{
    if (text.find_first_of(L"&<") == cppstring::npos)
        return text;
    cppstring escaped;
    escaped.reserve(text.size() + 8);
    for (wchar_t c : text)
    {
        if (c == L'&')
            escaped += kAmpersandEscape;
        else if (c == L'<')
            escaped += kLessThanEscape;
        else
            escaped.push_back(c);
    }
    return escaped;
}

cppstring GPlainTextEscapes::Unescape(const cppstring& text)
{
    if (text.find(L"&#") == cppstring::npos)
        return text;
    cppstring plain;
    plain.reserve(text.size());
    const std::wstring_view source(text);
    std::size_t i = 0;
    while (i < source.size())
    {
        if (source[i] == L'&' && source.substr(i).starts_with(kAmpersandEscape))
        {
            plain.push_back(L'&');
            i += kAmpersandEscape.size();
        }
        else if (source[i] == L'&' && source.substr(i).starts_with(kLessThanEscape))
        {
            plain.push_back(L'<');
            i += kLessThanEscape.size();
        }
        else
        {
            plain.push_back(source[i++]);
        }
    }
    return plain;
}
