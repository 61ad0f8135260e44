#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/cppstring.h"

// The program's text counts code points, one per element; Qt and other UTF-16 interfaces count
// 16-bit units. Every conversion of texts or positions between the two goes through here, under
// one rule for text that is not valid Unicode:
//
//   An element of our text that is no Unicode scalar value (a surrogate code, a value above
//   U+10FFFF, a negative one) and a UTF-16 surrogate that is not half of a high-low pair each
//   count as one character of one unit, and convert to U+FFFD.
//
// So a text and its conversion always have their characters at matching positions, and nothing
// around a bad character is lost.
namespace GUTF16Text
{
constexpr char32_t kReplacementCharacter = 0xFFFD;

// A character above U+FFFF becomes its surrogate pair.
std::u16string FromCppString(const cppstring& text);
// A high-low surrogate pair becomes one character. U+0000 passes like any other character.
cppstring ToCppString(std::u16string_view units);

// The units one element of our text takes: 2 above U+FFFF, else 1.
std::size_t UnitsOfCharacter(wchar_t element);
// The UTF-16 position of a character position; positions past the end map past the end by one
// unit each.
std::size_t UnitIndexForCharacterIndex(const cppstring& text, std::size_t index);
std::size_t UnitIndexForCharacterIndex(std::u16string_view units, std::size_t index);
// The character position of a UTF-16 position: inside a surrogate pair, the pair's character;
// past the end, one character per unit.
std::size_t CharacterIndexForUnitIndex(std::u16string_view units, std::size_t index);
}  // namespace GUTF16Text
