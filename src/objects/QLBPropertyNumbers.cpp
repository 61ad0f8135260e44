#include "objects/QLBPropertyNumbers.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace
{
bool IsSpace(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// A double never needs more significant digits than this to be read correctly rounded; longer
// runs are cut (their places still count in the exponent).
constexpr std::size_t kMaxMantissaDigits = 800;

// The normalised number, on the stack: reading a long column must not allocate per number.
class SmallText
{
public:
    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }
    const char* data() const { return m_text; }
    void push_back(char c) { m_text[m_size++] = c; }
    void InsertPointAfterFirst()
    {
        if (m_size < 2)
            return;
        std::memmove(m_text + 2, m_text + 1, m_size - 1);
        m_text[1] = '.';
        ++m_size;
    }
    void AppendNumber(long n)
    {
        const auto result = std::to_chars(m_text + m_size, m_text + sizeof m_text, n);
        m_size = static_cast<std::size_t>(result.ptr - m_text);
    }

private:
    char m_text[kMaxMantissaDigits + 32];
    std::size_t m_size = 0;
};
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
    SmallText normalised;
    long firstDigitExponent = 0;
    std::size_t digits = 0;
    long integerDigitsAfterFirst = -1;  // counts integer digits from the first significant one
    while (i < length && IsDigit(text[i]))
    {
        if (!normalised.empty() || text[i] != L'0')
        {
            if (normalised.size() < kMaxMantissaDigits)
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
        while (j < length && IsDigit(text[j]))
        {
            ++fractionPosition;
            if (normalised.empty() && text[j] != L'0')
                firstDigitExponent = -fractionPosition;
            if ((!normalised.empty() || text[j] != L'0') && normalised.size() < kMaxMantissaDigits)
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
        if (j < length && IsDigit(text[j]))
        {
            while (j < length && IsDigit(text[j]))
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
    normalised.InsertPointAfterFirst();
    normalised.push_back('e');
    normalised.AppendNumber(totalExponent);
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
    while (i < length && IsDigit(text[i]))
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
    char narrow[40];
    // The general form of to_chars is printf's %g in the "C" locale, without its locale.
    const auto result = std::to_chars(narrow, narrow + sizeof narrow, x, std::chars_format::general, significantDigits);
    const auto count = static_cast<std::size_t>(result.ptr - narrow);
    for (std::size_t i = 0; i < count; ++i)
        buffer[i] = static_cast<wchar_t>(narrow[i]);
    return count;
}
