#pragma once

#include <QString>

#include <cstddef>
#include <string_view>

#include "text/GUTF16Text.h"
#include "text/cppstring.h"

// The one bridge between the program's text (one code point per element) and Qt's strings, for
// texts and for positions in them. Every code point passes unchanged, those above U+FFFF and
// U+0000 included; text that is not valid Unicode follows the rule of GUTF16Text (each bad
// element or lone surrogate is one character of one unit, and becomes U+FFFD).
class QLBStringConversion
{
public:
    QLBStringConversion() = delete;

    // Never a null string: an empty text gives an empty one.
    static QString stringWithCppString(const cppstring& text);
    static cppstring cppString(const QString& string);

    // The string's UTF-16 units as the converter reads them.
    static std::u16string_view units(const QString& string)
    {
        return std::u16string_view(reinterpret_cast<const char16_t*>(string.utf16()),
                                   static_cast<std::size_t>(string.size()));
    }
    // Positions between our text and its Qt string (see GUTF16Text for the rule at pairs and
    // past the end).
    static qsizetype utf16Index(const cppstring& text, std::size_t characterIndex)
    {
        return static_cast<qsizetype>(GUTF16Text::UnitIndexForCharacterIndex(text, characterIndex));
    }
    static qsizetype utf16Index(const QString& string, std::size_t characterIndex)
    {
        return static_cast<qsizetype>(GUTF16Text::UnitIndexForCharacterIndex(units(string), characterIndex));
    }
    // A negative position counts as 0.
    static std::size_t characterIndex(const QString& string, qsizetype utf16Index)
    {
        return GUTF16Text::CharacterIndexForUnitIndex(units(string),
                                                      utf16Index > 0 ? static_cast<std::size_t>(utf16Index) : 0);
    }
};

inline QString QStringFromCppString(const cppstring& text)
{
    return QLBStringConversion::stringWithCppString(text);
}

inline cppstring CppStringFromQString(const QString& string)
{
    return QLBStringConversion::cppString(string);
}
