#pragma once

#include <cstdint>

#include "objects/QLBJSONParseException.h"
#include "text/cppstring.h"

class QLBProperty;
class QLBValue;

// Reads the JSON text form of property trees. Lenient by design: colons and commas are optional,
// a comma before a closing bracket is accepted and text after the first complete value is
// ignored. Everything the writer writes reads back, including exponents, 64-bit integers and
// \uXXXX escapes. Containers deeper than kMaxNestingDepth are refused, so a hostile text cannot
// exhaust the stack of the recursive reader.
class QLBJSONParser
{
public:
    static constexpr std::uint32_t kMaxNestingDepth = 512;

    explicit QLBJSONParser(const cppstring& text);

    // The position is in the text (at its end nothing matches).
    bool InBounds() const { return m_position < m_text.size(); }
    std::uint64_t GetPosition() const { return m_position; }

    // One value: a new node owned by the caller, or null when none starts here. Throws
    // QLBJSONParseException when a container in it does not read.
    QLBProperty* ExtractProperty();
    // A quoted string at the position (after white space); complete tells whether its closing
    // quote was found. White space after it is passed over.
    cppstring ExtractString(bool& complete);
    // A number at the position, as a new value: an integer of kind int, or unsigned when it
    // exceeds the signed 32-bit range (up to 64 bits), a real when it has a fraction or an
    // exponent or does not fit 64 bits.
    QLBValue* ExtractNumericProperty();

    // Each passes white space, then tells whether the token begins at the position.
    bool AtNull();
    bool AtNumber();
    bool AtBool(bool& isTrue);
    bool AtString();
    bool AtArrayEnd();
    bool AtDictionaryEnd();

    // White space, one optional colon (respectively comma), white space.
    void SkipAssociativeSeparator();
    void SkipElementSeparator();
    void SkipWhiteSpace();
    // Moves the position on by count characters, never past the end.
    void Advance(std::uint64_t count);

private:
    wchar_t Current() const { return InBounds() ? m_text[m_position] : L'\0'; }
    bool AtWord(const wchar_t* word) const;
    // After a backslash inside a string: the four hexadecimal digits of \u, combined with a
    // following low surrogate escape when they are a high surrogate.
    void AppendUnicodeEscape(cppstring& text);
    bool ReadHex4(std::uint64_t at, std::uint32_t& code) const;

    const cppstring m_text;
    std::uint64_t m_position = 0;
    std::uint32_t m_depth = 0;
};
