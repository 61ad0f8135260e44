#pragma once

#include <cstddef>
#include <cstdint>

// Number reading and writing shared by the property values and their JSON text. Everything here
// works in the classic notation whatever the process locale is (Qt sets the C locale from the
// user's environment, which would turn decimal points into commas under printf and strtod).
namespace QLBPropertyNumbers
{
// The longest number at text[0, length): optional white space, an optional sign, digits, an
// optional fraction and an optional exponent, as a stream extraction reads it. Returns how many
// characters belong to the number (0 when there is none). The value is correctly rounded however
// many digits the text has. A magnitude beyond the range of a double gives the largest double of
// that sign; one too small for a double gives zero.
std::size_t ReadReal(const wchar_t* text, std::size_t length, double& value);

// Reads optional white space, an optional sign and decimal digits from text[0, length).
// negative tells the sign, magnitude the digits' value, saturated at the largest 64-bit
// unsigned value (overflowed tells when it was). Returns the characters used (0: no digits).
std::size_t ReadInteger(const wchar_t* text, std::size_t length, bool& negative, std::uint64_t& magnitude,
                        bool& overflowed);

// WriteReal's digits for the shortest text that reads back to the same double, the text
// documents store reals in (GFileIO::ExactRealText).
constexpr int kExactDigits = 0;

// The real in general notation with the given number of significant digits, as the %.Ng
// conversion of formatted output writes it in the classic locale; with kExactDigits, the
// shortest exact text. buffer needs 32 characters; returns the number of characters written (no
// terminating zero).
std::size_t WriteReal(double x, int significantDigits, wchar_t* buffer);

// WriteReal for JSON text: a whole number gets ".0" ("2.0", "-0.0"), so that a reader takes it
// for a real again and not for an integer. x must be finite.
std::size_t WriteJSONReal(double x, int significantDigits, wchar_t* buffer);
}  // namespace QLBPropertyNumbers
