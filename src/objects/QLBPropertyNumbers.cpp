#include "objects/QLBPropertyNumbers.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <limits>
#include <string>
#include <system_error>

#include "fileio/GFileIO.h"

namespace
{
bool IsSpace(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }
bool IsDecimalDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The number in the normalised form "d.ddd...e<exponent>" that the conversion reads. Every
// significant digit is kept: cutting them would round some long numbers wrongly. The buffer is
// kept per thread, so reading a long column does not allocate per number.
std::string& NormalisedText()
{
    thread_local std::string text;
    text.clear();
    return text;
}

void InsertPointAfterFirst(std::string& text)
{
    if (text.size() >= 2)
        text.insert(text.begin() + 1, '.');
}

void AppendNumber(std::string& text, long n)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, n);
    text.append(digits, result.ptr);
}
}  // namespace

std::size_t QLBPropertyNumbers::ReadReal(const wchar_t* text, std::size_t length, double& value)
{
    value = 0.0;
    std::size_t i = 0;
    while (i < length && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < length && (text[i] == L'+' || text[i] == L'-'))
        negative = text[i++] == L'-';

    // The significant digits go into the normalised form "d.ddd...e<exponent>", so leading zeros
    // cost nothing and the decimal exponent of the first digit is known when the conversion
    // refuses the number (overflow and underflow are told apart by it).
    std::string& normalised = NormalisedText();
    long firstDigitExponent = 0;
    std::size_t digits = 0;
    long integerDigitsAfterFirst = -1;  // counts integer digits from the first significant one
    while (i < length && IsDecimalDigit(text[i]))
    {
        if (!normalised.empty() || text[i] != L'0')
        {
            normalised.push_back(static_cast<char>(text[i]));
            ++integerDigitsAfterFirst;
        }
        ++digits;
        ++i;
    }
    if (!normalised.empty())
        firstDigitExponent = integerDigitsAfterFirst;
    if (i < length && text[i] == L'.')
    {
        std::size_t j = i + 1;
        long fractionPosition = 0;
        while (j < length && IsDecimalDigit(text[j]))
        {
            ++fractionPosition;
            if (normalised.empty() && text[j] != L'0')
                firstDigitExponent = -fractionPosition;
            if (!normalised.empty() || text[j] != L'0')
                normalised.push_back(static_cast<char>(text[j]));
            ++digits;
            ++j;
        }
        if (digits == 0)
            return 0;  // a lone point is no number
        i = j;
    }
    if (digits == 0)
        return 0;

    long exponent = 0;
    if (i < length && (text[i] == L'e' || text[i] == L'E'))
    {
        std::size_t j = i + 1;
        bool exponentNegative = false;
        if (j < length && (text[j] == L'+' || text[j] == L'-'))
            exponentNegative = text[j++] == L'-';
        if (j < length && IsDecimalDigit(text[j]))
        {
            while (j < length && IsDecimalDigit(text[j]))
            {
                if (exponent < 1000000)
                    exponent = exponent * 10 + (text[j] - L'0');
                ++j;
            }
            if (exponentNegative)
                exponent = -exponent;
            i = j;
        }
    }
    if (normalised.empty())
    {
        value = negative ? -0.0 : 0.0;
        return i;
    }

    const long totalExponent = firstDigitExponent + exponent;
    InsertPointAfterFirst(normalised);
    normalised.push_back('e');
    AppendNumber(normalised, totalExponent);
    double magnitude = 0.0;
    const auto result = std::from_chars(normalised.data(), normalised.data() + normalised.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range)
        magnitude = totalExponent > 0 ? std::numeric_limits<double>::max() : 0.0;
    value = negative ? -magnitude : magnitude;
    return i;
}

std::size_t QLBPropertyNumbers::ReadInteger(const wchar_t* text, std::size_t length, bool& negative,
                                            std::uint64_t& magnitude, bool& overflowed)
{
    negative = false;
    magnitude = 0;
    overflowed = false;
    std::size_t i = 0;
    while (i < length && IsSpace(text[i]))
        ++i;
    if (i < length && (text[i] == L'+' || text[i] == L'-'))
        negative = text[i++] == L'-';
    const std::size_t firstDigit = i;
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    while (i < length && IsDecimalDigit(text[i]))
    {
        const auto digit = static_cast<std::uint64_t>(text[i] - L'0');
        if (magnitude > (kMax - digit) / 10)
        {
            overflowed = true;
            magnitude = kMax;
        }
        else if (!overflowed)
        {
            magnitude = magnitude * 10 + digit;
        }
        ++i;
    }
    return i == firstDigit ? 0 : i;
}

std::size_t QLBPropertyNumbers::WriteReal(double x, int significantDigits, wchar_t* buffer)
{
    if (significantDigits == kExactDigits)
    {
        // At most 24 characters ("-2.2250738585072014e-308").
        const cppstring text = GFileIO::ExactRealText(x);
        std::wmemcpy(buffer, text.data(), text.size());
        return text.size();
    }
    char narrow[40];
    // The general form of to_chars is printf's %g in the "C" locale, without its locale.
    const auto result = std::to_chars(narrow, narrow + sizeof narrow, x, std::chars_format::general, significantDigits);
    const auto count = static_cast<std::size_t>(result.ptr - narrow);
    for (std::size_t i = 0; i < count; ++i)
        buffer[i] = static_cast<wchar_t>(narrow[i]);
    return count;
}

std::size_t QLBPropertyNumbers::WriteJSONReal(double x, int significantDigits, wchar_t* buffer)
{
    std::size_t count = WriteReal(x, significantDigits, buffer);
    for (std::size_t i = 0; i < count; ++i)
    {
        if (buffer[i] == L'.' || buffer[i] == L'e')
            return count;
    }
    buffer[count++] = L'.';
    buffer[count++] = L'0';
    return count;
}
