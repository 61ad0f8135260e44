#include "objects/QLBValue.h"

#include <cmath>
#include <limits>
#include <ostream>

#include "objects/QLBJSONParser.h"
#include "objects/QLBPropertyNumbers.h"

namespace
{
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

// The text read as an integer the way a stream extraction reads it (leading white space, a sign,
// digits, the rest ignored); no digits give 0. Out-of-range texts clamp to the type's limits.
template <typename Integer>
Integer ReadIntegerText(const cppstring& text)
{
    bool negative = false;
    bool overflowed = false;
    std::uint64_t magnitude = 0;
    if (QLBPropertyNumbers::ReadInteger(text.data(), text.size(), negative, magnitude, overflowed) == 0)
        return 0;
    constexpr auto kMax = std::numeric_limits<Integer>::max();
    if constexpr (std::numeric_limits<Integer>::is_signed)
    {
        constexpr auto kMin = std::numeric_limits<Integer>::min();
        const auto maxMagnitude = static_cast<std::uint64_t>(kMax);
        if (!negative)
            return magnitude > maxMagnitude ? kMax : static_cast<Integer>(magnitude);
        if (magnitude > maxMagnitude + 1)
            return kMin;
        return magnitude == maxMagnitude + 1 ? kMin : static_cast<Integer>(-static_cast<Integer>(magnitude));
    }
    else
    {
        if (overflowed || magnitude > static_cast<std::uint64_t>(kMax))
            return kMax;
        // As the stream does: a minus sign negates in the unsigned type.
        const auto value = static_cast<Integer>(magnitude);
        return negative ? static_cast<Integer>(Integer{0} - value) : value;
    }
}

// Truncation toward zero, kept inside the target's range (a plain cast of a real out of range
// is undefined).
template <typename Integer>
Integer TruncateReal(double x)
{
    constexpr auto kMin = std::numeric_limits<Integer>::min();
    constexpr auto kMax = std::numeric_limits<Integer>::max();
    if (std::isnan(x))
        return 0;
    if (x <= static_cast<double>(kMin))
        return kMin;
    if (x >= static_cast<double>(kMax))
        return kMax;
    return static_cast<Integer>(x);
}

bool TextGreater(const cppstring& a, const cppstring& b) { return a.compare(b) > 0; }
}  // namespace

QLBValue::QLBValue() : m_number(kNoNumber) {}

QLBValue::QLBValue(const std::wstring& text) : m_number(kNoNumber) { AssignFromString(text); }

QLBValue::QLBValue(const wchar_t* text) : m_number(kNoNumber) { AssignFromString(text ? text : L""); }

QLBValue::QLBValue(bool b) : m_number(kNoNumber) { AssignFromBool(b); }

QLBValue::QLBValue(std::int32_t i) : m_number(kNoNumber) { AssignFromInt(i); }

QLBValue::QLBValue(std::uint32_t u) : m_number(kNoNumber) { AssignFromUInt(u); }

QLBValue::QLBValue(std::uint64_t count) : m_number(kNoNumber) { AssignFromUInt(static_cast<std::uint32_t>(count)); }

QLBValue::QLBValue(double x) : m_number(kNoNumber) { AssignFromDouble(x); }

QLBValue::QLBValue(const QLBValue& other) : QLBProperty(), m_number(kNoNumber) { AssignFromValue(other); }

QLBValue& QLBValue::operator=(const QLBValue& other)
{
    AssignFromValue(other);
    return *this;
}

QLBValue::QLBValue(QLBJSONParser&) : m_number(kNoNumber) {}

void QLBValue::AssignFromValue(const QLBValue& other)
{
    m_text = other.m_text;
    m_numericType = other.m_numericType;
    m_number = other.m_number;
}

void QLBValue::AssignFromDouble(double x)
{
    m_numericType = kNumericTypeDouble;
    m_number = x;
    // The text keeps a NaN recognisable.
    m_text = std::isnan(x) ? cppstring(L"nan") : cppstring();
}

void QLBValue::AssignFromString(const cppstring& text)
{
    m_numericType = kNumericTypeNone;
    m_number = kNoNumber;
    m_text = text;
}

void QLBValue::AssignFromBool(bool b)
{
    m_numericType = kNumericTypeBool;
    m_number = kNoNumber;
    m_text = b ? L"true" : L"false";
}

void QLBValue::AssignFromInt(std::int32_t i) { AssignFromInt64(i); }

void QLBValue::AssignFromUInt(std::uint32_t u) { AssignFromUInt64(u); }

void QLBValue::AssignFromInt64(std::int64_t i)
{
    m_numericType = kNumericTypeInt;
    m_number = kNoNumber;
    m_text = std::to_wstring(i);
}

void QLBValue::AssignFromUInt64(std::uint64_t u)
{
    m_numericType = kNumericTypeUInt;
    m_number = kNoNumber;
    m_text = std::to_wstring(u);
}

void QLBValue::SetNULL()
{
    m_numericType = kNumericTypeNull;
    m_number = kNoNumber;
    m_text.clear();
}

bool QLBValue::HasNumber() const { return !std::isnan(m_number); }

QLBProperty* QLBValue::Copy() const { return new QLBValue(*this); }

cppstring QLBValue::GetString() const
{
    if (!HasNumber())
        return m_text;
    wchar_t buffer[32];
    const std::size_t length = QLBPropertyNumbers::WriteReal(m_number, 6, buffer);
    return cppstring(buffer, length);
}

bool QLBValue::GetBool() const
{
    if (HasNumber())
        return std::fabs(m_number) >= 1.0;
    if (m_text == L"true")
        return true;
    if (m_text == L"false")
        return false;
    return GetUInt() != 0;
}

std::int32_t QLBValue::GetInt() const
{
    return HasNumber() ? TruncateReal<std::int32_t>(m_number) : ReadIntegerText<std::int32_t>(m_text);
}

std::uint32_t QLBValue::GetUInt() const
{
    return HasNumber() ? TruncateReal<std::uint32_t>(std::fabs(m_number)) : ReadIntegerText<std::uint32_t>(m_text);
}

std::int64_t QLBValue::GetInt64() const
{
    return HasNumber() ? TruncateReal<std::int64_t>(m_number) : ReadIntegerText<std::int64_t>(m_text);
}

std::uint64_t QLBValue::GetUInt64() const
{
    return HasNumber() ? TruncateReal<std::uint64_t>(std::fabs(m_number)) : ReadIntegerText<std::uint64_t>(m_text);
}

double QLBValue::GetDouble() const
{
    // A NaN real is NaN here too: its text "nan" would read as 0.
    if (HasNumber() || m_numericType == kNumericTypeDouble)
        return m_number;
    double x = 0.0;
    QLBPropertyNumbers::ReadReal(m_text.data(), m_text.size(), x);
    return x;
}

bool QLBValue::Equals(const QLBProperty& other) const
{
    if (other.GetType() != kPropertyTypeValue)
        return false;
    const auto* valuePtr = dynamic_cast<const QLBValue*>(&other);
    if (!valuePtr)
        return false;
    const QLBValue& value = *valuePtr;
    if (m_numericType != value.m_numericType)
        return GetString() == value.GetString();
    switch (m_numericType)
    {
        case kNumericTypeBool:
            return GetBool() == value.GetBool();
        // Integers compare at full width, so two different 64-bit values read from JSON never
        // meet at a 32-bit limit; inside 32 bits this is the 32-bit comparison.
        case kNumericTypeInt:
            return GetInt64() == value.GetInt64();
        case kNumericTypeUInt:
            return GetUInt64() == value.GetUInt64();
        case kNumericTypeDouble:
            return GetDouble() == value.GetDouble();
        default:
            return GetString() == value.GetString();
    }
}

bool QLBValue::operator>(const QLBValue& other) const
{
    if (m_numericType != other.m_numericType)
        return TextGreater(GetString(), other.GetString());
    switch (m_numericType)
    {
        case kNumericTypeBool:
            return GetBool() && !other.GetBool();
        case kNumericTypeInt:
            return GetInt64() > other.GetInt64();
        case kNumericTypeUInt:
            return GetUInt64() > other.GetUInt64();
        case kNumericTypeDouble:
            return GetDouble() > other.GetDouble();
        default:
            return TextGreater(GetString(), other.GetString());
    }
}

void QLBValue::StreamJSON(std::wostream& stream, std::uint64_t, bool) const
{
    switch (m_numericType)
    {
        case kNumericTypeNone:
            StreamJSONString(stream, m_text);
            return;
        case kNumericTypeNull:
            stream << L"null";
            return;
        default:
            break;
    }
    if (m_numericType == kNumericTypeDouble && HasNumber())
    {
        StreamJSONReal(stream, m_number, QLBPropertyNumbers::kExactDigits);
        return;
    }
    // Booleans and integers are written as their text. Nothing here may write a word JSON lacks:
    // a text that reads as NaN or infinity becomes null.
    const double reading = GetDouble();
    if (!std::isfinite(reading) || m_text == L"nan" || m_text == L"inf")
        stream << L"null";
    else
        stream << static_cast<const std::wstring&>(m_text);
}
