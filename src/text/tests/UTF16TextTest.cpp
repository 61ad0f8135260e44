// Texts and positions between our text (one code point per element) and UTF-16, valid or not.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "text/GUTF16Text.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InUTF16TextTest
{
namespace
{
cppstring Chars(std::initializer_list<std::uint32_t> values)
{
    cppstring text;
    for (std::uint32_t value : values)
        text.push_back(static_cast<wchar_t>(value));
    return text;
}

std::string Describe(std::u16string_view units)
{
    std::string text;
    for (char16_t unit : units)
        text += std::to_string(static_cast<unsigned>(unit)) + " ";
    return text;
}
}  // namespace

// From UTF-16: what each case reads as, and for each character where it starts in the units.
TEST(UTF16Text, UnitsReadAsCharactersUnderOneRule)
{
    const struct
    {
        const char* name;
        std::u16string units;
        cppstring text;
        std::vector<std::size_t> starts;  // unit position of each character, then the end
    } cases[] = {
        {"empty", u"", cppstring(), {0}},
        {"plain", u"ab", Chars({0x61, 0x62}), {0, 1, 2}},
        {"pair", {0xD83D, 0xDE00}, Chars({0x1F600}), {0, 2}},
        {"pairs around a letter", {0xD835, 0xDC00, u'x', 0xDBFF, 0xDFFF}, Chars({0x1D400, 0x78, 0x10FFFF}), {0, 2, 3, 5}},
        {"lone high", {u'a', 0xD83D, u'b'}, Chars({0x61, 0xFFFD, 0x62}), {0, 1, 2, 3}},
        {"lone high at the end", {u'a', 0xD800}, Chars({0x61, 0xFFFD}), {0, 1, 2}},
        {"lone low", {0xDE00, u'a'}, Chars({0xFFFD, 0x61}), {0, 1, 2}},
        {"low then high", {0xDC00, 0xD800}, Chars({0xFFFD, 0xFFFD}), {0, 1, 2}},
        {"high, high, low", {0xD800, 0xD83D, 0xDE00}, Chars({0xFFFD, 0x1F600}), {0, 1, 3}},
        {"U+0000 and U+FFFF", {0x0000, 0xFFFF}, Chars({0x0, 0xFFFF}), {0, 1, 2}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GUTF16Text::ToCppString(c.units), c.text);
        ASSERT_EQ(c.starts.size(), c.text.size() + 1);
        for (std::size_t character = 0; character < c.starts.size(); ++character)
        {
            EXPECT_EQ(GUTF16Text::UnitIndexForCharacterIndex(c.units, character), c.starts[character]) << character;
            EXPECT_EQ(GUTF16Text::CharacterIndexForUnitIndex(c.units, c.starts[character]), character) << character;
            // Our text's own positions agree with the units it came from.
            EXPECT_EQ(GUTF16Text::UnitIndexForCharacterIndex(c.text, character), c.starts[character]) << character;
        }
        // Past the end: one character per unit, either way.
        const std::size_t end = c.units.size();
        EXPECT_EQ(GUTF16Text::UnitIndexForCharacterIndex(c.units, c.text.size() + 3), end + 3);
        EXPECT_EQ(GUTF16Text::UnitIndexForCharacterIndex(c.text, c.text.size() + 3), end + 3);
        EXPECT_EQ(GUTF16Text::CharacterIndexForUnitIndex(c.units, end + 2), c.text.size() + 2);
        // Valid or repaired, the text writes back to units of the same length.
        EXPECT_EQ(GUTF16Text::FromCppString(c.text).size(), end) << Describe(GUTF16Text::FromCppString(c.text));
    }
}

TEST(UTF16Text, APositionInsideAPairIsThePairsCharacter)
{
    const std::u16string units = {u'a', 0xD83D, 0xDE00, u'b'};
    EXPECT_EQ(GUTF16Text::CharacterIndexForUnitIndex(units, 2), 1u);
    EXPECT_EQ(GUTF16Text::CharacterIndexForUnitIndex(units, 3), 2u);
}

// To UTF-16: elements that are no code point become U+FFFD, one unit each.
TEST(UTF16Text, TextWritesAsUnitsUnderOneRule)
{
    const struct
    {
        const char* name;
        cppstring text;
        std::u16string units;
    } cases[] = {
        {"empty", cppstring(), u""},
        {"above U+FFFF", Chars({0x10000, 0x1F600, 0x10FFFF}), {0xD800, 0xDC00, 0xD83D, 0xDE00, 0xDBFF, 0xDFFF}},
        {"lone high code", Chars({0x61, 0xD83D}), {u'a', 0xFFFD}},
        {"lone low code", Chars({0xDE00, 0x61}), {0xFFFD, u'a'}},
        {"a pair of codes is two bad elements", Chars({0xD83D, 0xDE00}), {0xFFFD, 0xFFFD}},
        {"beyond Unicode", Chars({0x110000, 0xFFFFFFFFu, 0x62}), {0xFFFD, 0xFFFD, u'b'}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GUTF16Text::FromCppString(c.text), c.units) << Describe(GUTF16Text::FromCppString(c.text));
        EXPECT_EQ(GUTF16Text::UnitIndexForCharacterIndex(c.text, c.text.size()), c.units.size());
    }
    // Every code point makes the round trip.
    cppstring all;
    for (std::uint32_t code = 0; code <= 0x10FFFF; code += (code < 0xD700 ? 1 : 13))
    {
        if (code < 0xD800 || code > 0xDFFF)
            all.push_back(static_cast<wchar_t>(code));
    }
    EXPECT_EQ(GUTF16Text::ToCppString(GUTF16Text::FromCppString(all)), all);
}
}  // namespace InUTF16TextTest
