#include "text/GUTF16Text.h"

#include <cstdint>

namespace
{
bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Our element as a code point, U+FFFD when it is none.
std::uint32_t ScalarValue(wchar_t element)
{
    const auto code = static_cast<std::uint32_t>(element);
    return code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? GUTF16Text::kReplacementCharacter : code;
}

// The units the character at position i takes: 2 for a pair, 1 for anything else.
std::size_t CharacterUnits(std::u16string_view units, std::size_t i)
{
    return IsHighSurrogate(units[i]) && i + 1 < units.size() && IsLowSurrogate(units[i + 1]) ? 2 : 1;
}
}  // namespace

std::u16string GUTF16Text::FromCppString(const cppstring& text)
{
    std::u16string units;
    units.reserve(text.size());
    for (const wchar_t element : text)
    {
        const std::uint32_t code = ScalarValue(element);
        if (code >= 0x10000)
        {
            const std::uint32_t offset = code - 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        }
        else
        {
            units.push_back(static_cast<char16_t>(code));
        }
    }
    return units;
}

cppstring GUTF16Text::ToCppString(std::u16string_view units)
{
    cppstring text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size();)
    {
        const char16_t unit = units[i];
        if (CharacterUnits(units, i) == 2)
        {
            text.push_back(static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00)));
            i += 2;
            continue;
        }
        text.push_back(IsLowSurrogate(unit) || IsHighSurrogate(unit) ? static_cast<wchar_t>(kReplacementCharacter)
                                                                      : static_cast<wchar_t>(unit));
        ++i;
    }
    return text;
}

std::size_t GUTF16Text::UnitsOfCharacter(wchar_t element) { return ScalarValue(element) >= 0x10000 ? 2 : 1; }

std::size_t GUTF16Text::UnitIndexForCharacterIndex(const cppstring& text, std::size_t index)
{
    std::size_t units = 0;
    const std::size_t inside = index < text.size() ? index : text.size();
    for (std::size_t i = 0; i < inside; ++i)
        units += UnitsOfCharacter(text[i]);
    return units + (index - inside);
}

std::size_t GUTF16Text::UnitIndexForCharacterIndex(std::u16string_view units, std::size_t index)
{
    std::size_t unit = 0;
    std::size_t characters = 0;
    while (characters < index && unit < units.size())
    {
        unit += CharacterUnits(units, unit);
        ++characters;
    }
    return unit + (index - characters);
}

std::size_t GUTF16Text::CharacterIndexForUnitIndex(std::u16string_view units, std::size_t index)
{
    std::size_t characters = 0;
    std::size_t unit = 0;
    while (unit < index && unit < units.size())
    {
        const std::size_t width = CharacterUnits(units, unit);
        if (unit + width > index)
            return characters;  // inside a pair
        unit += width;
        ++characters;
    }
    return characters + (index > unit ? index - unit : 0);
}
