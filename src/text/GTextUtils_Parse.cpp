#include <charconv>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <limits>
#include <string>
#include <system_error>

#include "text/GBasePreferences.h"
#include "text/GDiagnostics.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"

namespace
{
// White space of the classic locale.
template <typename Char>
bool IsClassicSpace(Char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

template <typename Char>
bool IsDigit(Char c)
{
    return c >= '0' && c <= '9';
}

template <typename Char>
std::size_t SkipSpace(const Char* text, std::size_t length, std::size_t pos)
{
    while (pos < length && IsClassicSpace(text[pos]))
        ++pos;
    return pos;
}

struct RealRead
{
    bool found = false;
    double value = 0.0;
    std::size_t end = 0;  // position after the number
};

// The longest prefix (after white space) that is a decimal real: sign, digits with an optional
// point, optional exponent. The digits are converted with from_chars, which is exact and knows
// no locale, so the C library's numeric locale (the user's, on a desktop) plays no part.
template <typename Char>
RealRead ReadDecimalReal(const Char* text, std::size_t length)
{
    RealRead read;
    std::size_t pos = SkipSpace(text, length, 0);

    bool negative = false;
    if (pos < length && (text[pos] == '+' || text[pos] == '-'))
    {
        negative = text[pos] == '-';
        ++pos;
    }

    std::string digits;  // the unsigned number in ASCII
    std::size_t mantissaDigits = 0;
    // Decimal order of the first significant digit, to tell overflow from underflow.
    long firstSignificantOrder = 0;
    bool seenSignificant = false;
    long integerDigitsAfterLeadingZeros = 0;
    while (pos < length && IsDigit(text[pos]))
    {
        if (text[pos] != '0' || seenSignificant)
        {
            seenSignificant = true;
            ++integerDigitsAfterLeadingZeros;
        }
        digits.push_back(static_cast<char>(text[pos]));
        ++pos;
        ++mantissaDigits;
    }
    if (seenSignificant)
        firstSignificantOrder = integerDigitsAfterLeadingZeros - 1;
    if (pos < length && text[pos] == '.')
    {
        std::size_t afterPoint = pos + 1;
        long fractionPosition = 0;
        std::string fraction = ".";
        while (afterPoint < length && IsDigit(text[afterPoint]))
        {
            ++fractionPosition;
            if (!seenSignificant && text[afterPoint] != '0')
            {
                seenSignificant = true;
                firstSignificantOrder = -fractionPosition;
            }
            fraction.push_back(static_cast<char>(text[afterPoint]));
            ++afterPoint;
            ++mantissaDigits;
        }
        if (mantissaDigits > 0)
        {
            digits += fraction;
            pos = afterPoint;
        }
    }
    if (mantissaDigits == 0)
        return read;  // nothing that can begin a number

    // An exponent counts only when at least one digit follows its letter and sign.
    long exponent = 0;
    if (pos < length && (text[pos] == 'e' || text[pos] == 'E'))
    {
        std::size_t exponentPos = pos + 1;
        bool exponentNegative = false;
        if (exponentPos < length && (text[exponentPos] == '+' || text[exponentPos] == '-'))
        {
            exponentNegative = text[exponentPos] == '-';
            ++exponentPos;
        }
        if (exponentPos < length && IsDigit(text[exponentPos]))
        {
            digits.push_back('e');
            if (exponentNegative)
                digits.push_back('-');
            while (exponentPos < length && IsDigit(text[exponentPos]))
            {
                digits.push_back(static_cast<char>(text[exponentPos]));
                if (exponent < 100000000)
                    exponent = exponent * 10 + (text[exponentPos] - '0');
                ++exponentPos;
            }
            if (exponentNegative)
                exponent = -exponent;
            pos = exponentPos;
        }
    }

    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec == std::errc::result_out_of_range)
    {
        // Beyond the double range: infinity when the number is large, zero when it is tiny.
        value = (seenSignificant && firstSignificantOrder + exponent > 0) ? std::numeric_limits<double>::infinity()
                                                                           : 0.0;
    }
    read.found = true;
    read.value = negative ? -value : value;
    read.end = pos;
    return read;
}

struct IntegerRead
{
    bool found = false;
    bool negative = false;
    std::uint64_t magnitude = 0;
    bool overflow = false;
};

template <typename Char>
IntegerRead ReadDecimalInteger(const Char* text, std::size_t length)
{
    IntegerRead read;
    std::size_t pos = SkipSpace(text, length, 0);
    if (pos < length && (text[pos] == '+' || text[pos] == '-'))
    {
        read.negative = text[pos] == '-';
        ++pos;
    }
    if (pos >= length || !IsDigit(text[pos]))
        return read;
    read.found = true;
    for (; pos < length && IsDigit(text[pos]); ++pos)
    {
        const std::uint64_t digit = static_cast<std::uint64_t>(text[pos] - '0');
        if (read.magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            read.overflow = true;
        else
            read.magnitude = read.magnitude * 10 + digit;
    }
    return read;
}

template <typename Char>
bool ReadSignedLong(const Char* text, std::size_t length, long* value)
{
    const IntegerRead read = ReadDecimalInteger(text, length);
    long result = 0;
    bool ok = false;
    if (read.found && !read.overflow)
    {
        constexpr std::uint64_t kMaxPositive = static_cast<std::uint64_t>(std::numeric_limits<long>::max());
        if (!read.negative && read.magnitude <= kMaxPositive)
        {
            result = static_cast<long>(read.magnitude);
            ok = true;
        }
        else if (read.negative && read.magnitude <= kMaxPositive + 1)
        {
            result = read.magnitude == kMaxPositive + 1 ? std::numeric_limits<long>::min()
                                                        : -static_cast<long>(read.magnitude);
            ok = true;
        }
    }
    if (value)
        *value = result;
    return ok;
}
}  // namespace

bool GTextUtils::IsEnglishStringRealNumber(const cppstring& text, double* value)
{
    double number = std::numeric_limits<double>::quiet_NaN();
    bool result = false;
    if (text != L"-" && text != L"+")
    {
        const RealRead read = ReadDecimalReal(text.data(), text.size());
        if (read.found)
        {
            number = read.value;
            const bool onlySpaceFollows = SkipSpace(text.data(), text.size(), read.end) == text.size();
            if (onlySpaceFollows && GRealNumbers::IsValid(number))
            {
                number = GRealNumbers::Restrict(number);
                result = true;
            }
        }
    }
    if (value)
        *value = number;
    return result;
}

bool GTextUtils::IsStringRealNumber(cppstring text, double* value)
{
    const wchar_t point = GBasePreferences::DecimalPoint();
    if (point != L'.')
        for (wchar_t& c : text)
            if (c == point)
                c = L'.';
    return IsEnglishStringRealNumber(text, value);
}

double GTextUtils::CPPStringToReal(const cppstring& text)
{
    double value = std::numeric_limits<double>::quiet_NaN();
    IsStringRealNumber(text, &value);
    return value;
}

double GTextUtils::StringToReal(const std::string& text)
{
    const RealRead read = ReadDecimalReal(text.data(), text.size());
    return read.found ? read.value : 0.0;
}

double GTextUtils::Gstrtod(const wchar_t* text, wchar_t** /*end*/)
{
    if (!text)
        return 0.0;
    const RealRead read = ReadDecimalReal(text, std::wcslen(text));
    return read.found ? read.value : 0.0;
}

bool GTextUtils::IsStringLong(const cppstring& text, long* value)
{
    return ReadSignedLong(text.data(), text.size(), value);
}

bool GTextUtils::IsNarrowStringLong(const std::string& text, long* value)
{
    return ReadSignedLong(text.data(), text.size(), value);
}

bool GTextUtils::IsStringUnsignedLong(const cppstring& text, std::size_t* value)
{
    const IntegerRead read = ReadDecimalInteger(text.data(), text.size());
    const bool ok = read.found && !read.overflow;
    std::size_t result = 0;
    if (ok)
        result = read.negative ? static_cast<std::size_t>(0) - read.magnitude : read.magnitude;
    if (value)
        *value = result;
    return ok;
}

long GTextUtils::CPPStringToLong(const cppstring& text)
{
    long value = 0;
    return IsStringLong(text, &value) ? value : 0;
}

long GTextUtils::StringToLong(const std::string& text)
{
    long value = 0;
    return IsNarrowStringLong(text, &value) ? value : 0;
}

std::size_t GTextUtils::CPPStringToUnsignedLong(const cppstring& text)
{
    std::size_t value = 0;
    return IsStringUnsignedLong(text, &value) ? value : 0;
}

long GTextUtils::Gstrtol(const wchar_t* text, wchar_t** end, int base) { return std::wcstol(text, end, base); }

unsigned long GTextUtils::Gstrtoul(const wchar_t* text, wchar_t** end, int base)
{
    return std::wcstoul(text, end, base);
}

bool GTextUtils::StringIsAllDigits(const cppstring& text)
{
    if (text.empty())
        return false;
    for (const wchar_t c : text)
        if (!IsDigit(c))
            return false;
    return true;
}
