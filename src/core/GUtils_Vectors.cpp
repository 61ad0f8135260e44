#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/GUtils.h"
#include "text/GTextUtils.h"

namespace
{
bool IsVectorTextSpace(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f';
}

void AppendVectorNumber(cppstring& text, long long value)
{
    text += std::to_wstring(value);
    text += L' ';
}

// The shortest text that reads back to the same double, in general notation ("0.1", "100",
// "1e-05", "1.0021168180204545"); always "." as the decimal point, whatever the locale.
void AppendReal(cppstring& text, double value)
{
    if (!std::isfinite(value))
    {
        text += L"NAN ";
        return;
    }
    char buffer[64];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general);
    for (const char* p = buffer; p < result.ptr; ++p)
        text += static_cast<wchar_t>(*p);
    text += L' ';
}

// Signed 32-bit decimals separated by white space, read one by one and never past the end.
class IntReader
{
public:
    explicit IntReader(const cppstring& text) : m_text(text) {}

    std::optional<int> Read()
    {
        while (m_pos < m_text.size() && IsVectorTextSpace(m_text[m_pos]))
            ++m_pos;
        bool negative = false;
        if (m_pos < m_text.size() && (m_text[m_pos] == L'-' || m_text[m_pos] == L'+'))
        {
            negative = m_text[m_pos] == L'-';
            ++m_pos;
        }
        const size_t start = m_pos;
        long long magnitude = 0;
        while (m_pos < m_text.size() && m_text[m_pos] >= L'0' && m_text[m_pos] <= L'9')
        {
            magnitude = magnitude * 10 + (m_text[m_pos] - L'0');
            if (magnitude > 2147483648LL)
                return std::nullopt;  // does not fit 32 bits
            ++m_pos;
        }
        if (m_pos == start)
            return std::nullopt;
        const long long value = negative ? -magnitude : magnitude;
        if (value > 2147483647LL)
            return std::nullopt;
        return static_cast<int>(value);
    }

private:
    const cppstring& m_text;
    size_t m_pos = 0;
};

// Reads the count and then at most count numbers: a count that the text cannot back ends the
// reading at the end of the text, and nothing is reserved for it.
template <typename T, typename Convert>
std::vector<T> ReadCountedInts(const cppstring& text, Convert convert)
{
    std::vector<T> values;
    IntReader reader(text);
    const std::optional<int> count = reader.Read();
    if (!count)
        return values;
    for (int k = 0; k < *count; ++k)
    {
        const std::optional<int> number = reader.Read();
        if (!number)
            break;
        const std::optional<T> value = convert(*number);
        if (!value)
            break;
        values.push_back(*value);
    }
    return values;
}

bool IsRealItemSeparator(wchar_t c) { return c == L' ' || c == L';'; }
}  // namespace

cppstring GUtils::ConvertRealVectorToString(const std::vector<double>& values, bool includeCount)
{
    cppstring text;
    if (includeCount)
        AppendVectorNumber(text, static_cast<long long>(values.size()));
    for (double value : values)
        AppendReal(text, value);
    return text;
}

std::vector<double> GUtils::ConvertStringToRealVector(const cppstring& text)
{
    std::vector<double> values;
    size_t pos = 0;
    while (pos < text.size() && IsRealItemSeparator(text[pos]))
        ++pos;

    bool isCount = true;
    while (pos < text.size())
    {
        // An item ends at the next blank; a semicolon not preceded by a blank belongs to it.
        const size_t blank = text.find(L' ', pos);
        const size_t end = blank == cppstring::npos ? text.size() : blank;
        const cppstring item = text.substr(pos, end - pos);
        pos = end;
        while (pos < text.size() && IsRealItemSeparator(text[pos]))
            ++pos;

        if (isCount)
        {
            isCount = false;  // the count is not used: every further item is one value
            continue;
        }
        values.push_back(item == L"NAN" ? std::nan("") : GTextUtils::CPPStringToReal(item));
    }
    return values;
}

cppstring GUtils::ConvertIntVectorToString(const std::vector<int>& values)
{
    cppstring text;
    AppendVectorNumber(text, static_cast<long long>(values.size()));
    for (int value : values)
        AppendVectorNumber(text, value);
    return text;
}

std::vector<int> GUtils::ConvertStringToIntVector(const cppstring& text)
{
    return ReadCountedInts<int>(text, [](int n) { return std::optional<int>(n); });
}

cppstring GUtils::ConvertBoolVectorToString(const std::vector<bool>& values)
{
    cppstring text;
    AppendVectorNumber(text, static_cast<long long>(values.size()));
    for (bool value : values)
        text += value ? L"1 " : L"0 ";
    return text;
}

std::vector<bool> GUtils::ConvertStringToBoolVector(const cppstring& text)
{
    // Only 0 and 1 are flags; any other number ends the reading as text that is not a flag.
    return ReadCountedInts<bool>(text,
                                 [](int n) { return n == 0 || n == 1 ? std::optional<bool>(n == 1) : std::nullopt; });
}

cppstring GUtils::ConvertBytesToString(const unsigned char* bytes, int length)
{
    static const wchar_t kHexDigits[] = L"0123456789ABCDEF";
    cppstring text;
    if (!bytes || length <= 0)
        return text;
    text.reserve(static_cast<size_t>(length) * 2);
    for (int i = 0; i < length; ++i)
    {
        text += kHexDigits[bytes[i] >> 4];
        text += kHexDigits[bytes[i] & 0x0F];
    }
    return text;
}
