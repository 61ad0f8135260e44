#include "objects/QLBJSONParser.h"

#include <limits>
#include <memory>

#include "objects/QLBArray.h"
#include "objects/QLBDictionary.h"
#include "objects/QLBPropertyNumbers.h"
#include "objects/QLBValue.h"

namespace
{
bool IsJSONSpace(wchar_t c) { return c == L'\t' || c == L'\n' || c == L'\r' || c == L' '; }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Keeps the count of open containers right however the reading of one ends.
class DepthGuard
{
public:
    explicit DepthGuard(std::uint32_t& depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    std::uint32_t& m_depth;
};
}  // namespace

QLBJSONParser::QLBJSONParser(const cppstring& text) : m_text(text) {}

void QLBJSONParser::SkipWhiteSpace()
{
    while (InBounds() && IsJSONSpace(m_text[m_position]))
        ++m_position;
}

void QLBJSONParser::Advance(std::uint64_t count)
{
    const std::uint64_t left = m_text.size() - m_position;
    m_position += count < left ? count : left;
}

bool QLBJSONParser::AtWord(const wchar_t* word) const
{
    std::uint64_t at = m_position;
    for (; *word; ++word, ++at)
    {
        if (at >= m_text.size() || m_text[at] != *word)
            return false;
    }
    return true;
}

bool QLBJSONParser::AtNull()
{
    SkipWhiteSpace();
    return AtWord(L"null");
}

bool QLBJSONParser::AtNumber()
{
    SkipWhiteSpace();
    const wchar_t c = Current();
    return c == L'-' || IsDigit(c);
}

bool QLBJSONParser::AtBool(bool& isTrue)
{
    SkipWhiteSpace();
    if (AtWord(L"true"))
    {
        isTrue = true;
        return true;
    }
    if (AtWord(L"false"))
    {
        isTrue = false;
        return true;
    }
    return false;
}

bool QLBJSONParser::AtString()
{
    SkipWhiteSpace();
    return Current() == L'"';
}

bool QLBJSONParser::AtArrayEnd()
{
    SkipWhiteSpace();
    return Current() == L']';
}

bool QLBJSONParser::AtDictionaryEnd()
{
    SkipWhiteSpace();
    return Current() == L'}';
}

void QLBJSONParser::SkipAssociativeSeparator()
{
    SkipWhiteSpace();
    if (Current() == L':')
        ++m_position;
    SkipWhiteSpace();
}

void QLBJSONParser::SkipElementSeparator()
{
    SkipWhiteSpace();
    if (Current() == L',')
        ++m_position;
    SkipWhiteSpace();
}

QLBProperty* QLBJSONParser::ExtractProperty()
{
    SkipWhiteSpace();
    if (!InBounds())
        return nullptr;
    const wchar_t c = Current();
    if (c == L'{' || c == L'[')
    {
        ++m_position;
        if (!InBounds())
            return nullptr;
        if (m_depth >= kMaxNestingDepth)
            throw QLBJSONParseException(L"Nesting too deep.");
        const DepthGuard depth(m_depth);
        std::unique_ptr<QLBProperty> container;
        if (c == L'{')
            container = std::make_unique<QLBDictionary>(*this);
        else
            container = std::make_unique<QLBArray>(*this);
        Advance(1);  // the closing brace or bracket the container stopped at
        return container.release();
    }
    if (c == L'"')
    {
        bool complete = false;
        cppstring text = ExtractString(complete);
        return complete ? new QLBValue(text) : nullptr;
    }
    if (AtNull())
    {
        Advance(4);
        auto* value = new QLBValue();
        value->SetNULL();
        return value;
    }
    if (AtNumber())
        return ExtractNumericProperty();
    bool isTrue = false;
    if (AtBool(isTrue))
    {
        Advance(isTrue ? 4 : 5);
        return new QLBValue(isTrue);
    }
    return nullptr;
}

bool QLBJSONParser::ReadHex4(std::uint64_t at, std::uint32_t& code) const
{
    if (at > m_text.size() || m_text.size() - at < 4)
        return false;
    code = 0;
    for (std::uint64_t i = at; i < at + 4; ++i)
    {
        const wchar_t c = m_text[i];
        std::uint32_t digit;
        if (c >= L'0' && c <= L'9')
            digit = static_cast<std::uint32_t>(c - L'0');
        else if (c >= L'a' && c <= L'f')
            digit = static_cast<std::uint32_t>(c - L'a' + 10);
        else if (c >= L'A' && c <= L'F')
            digit = static_cast<std::uint32_t>(c - L'A' + 10);
        else
            return false;
        code = code * 16 + digit;
    }
    return true;
}

void QLBJSONParser::AppendUnicodeEscape(cppstring& text)
{
    std::uint32_t code = 0;
    if (!ReadHex4(m_position, code))
        return;  // like any other unknown escape: nothing
    m_position += 4;
    const bool high = code >= 0xD800 && code <= 0xDBFF;
    const bool low = code >= 0xDC00 && code <= 0xDFFF;
    if (high)
    {
        std::uint32_t second = 0;
        if (AtWord(L"\\u") && ReadHex4(m_position + 2, second) && second >= 0xDC00 && second <= 0xDFFF)
        {
            m_position += 6;
            code = 0x10000 + ((code - 0xD800) << 10) + (second - 0xDC00);
        }
        else
        {
            code = 0xFFFD;
        }
    }
    else if (low)
    {
        // Half a pair is no character; keep the text valid for the UTF-8 conversion.
        code = 0xFFFD;
    }
    text.push_back(static_cast<wchar_t>(code));
}

cppstring QLBJSONParser::ExtractString(bool& complete)
{
    complete = false;
    cppstring result;
    SkipWhiteSpace();
    if (!InBounds() || m_text[m_position] != L'"')
        return result;
    ++m_position;
    while (InBounds())
    {
        // Ordinary characters go over in runs.
        const std::uint64_t runEnd = m_text.find_first_of(L"\"\\", m_position);
        const std::uint64_t stop = runEnd == cppstring::npos ? m_text.size() : runEnd;
        result.append(m_text, m_position, stop - m_position);
        m_position = stop;
        if (!InBounds())
            break;
        if (m_text[m_position] == L'"')
        {
            ++m_position;
            complete = true;
            break;
        }
        ++m_position;  // the backslash
        if (!InBounds())
            break;
        const wchar_t escaped = m_text[m_position++];
        switch (escaped)
        {
            case L'"':
            case L'/':
            case L'\\':
                result.push_back(escaped);
                break;
            case L'n':
                result.push_back(L'\n');
                break;
            case L'r':
                result.push_back(L'\r');
                break;
            case L't':
                result.push_back(L'\t');
                break;
            case L'b':
                result.push_back(L'\b');
                break;
            case L'f':
                result.push_back(L'\f');
                break;
            case L'u':
                AppendUnicodeEscape(result);
                break;
            default:
                break;  // an unknown escape stands for nothing
        }
    }
    SkipWhiteSpace();
    return result;
}

QLBValue* QLBJSONParser::ExtractNumericProperty()
{
    SkipWhiteSpace();
    const std::uint64_t start = m_position;
    if (Current() == L'-')
        ++m_position;
    while (IsDigit(Current()))
        ++m_position;
    bool real = false;
    if (Current() == L'.')
    {
        real = true;
        ++m_position;
        while (IsDigit(Current()))
            ++m_position;
    }
    if (Current() == L'e' || Current() == L'E')
    {
        // An exponent counts only with its digits: "1e" is the number 1 followed by an e.
        std::uint64_t at = m_position + 1;
        if (at < m_text.size() && (m_text[at] == L'+' || m_text[at] == L'-'))
            ++at;
        if (at < m_text.size() && IsDigit(m_text[at]))
        {
            real = true;
            m_position = at;
            while (IsDigit(Current()))
                ++m_position;
        }
    }

    const wchar_t* token = m_text.data() + start;
    const std::size_t length = m_position - start;
    auto value = std::make_unique<QLBValue>();
    if (!real)
    {
        bool negative = false;
        bool overflowed = false;
        std::uint64_t magnitude = 0;
        QLBPropertyNumbers::ReadInteger(token, length, negative, magnitude, overflowed);
        constexpr std::uint64_t kInt32Limit = std::uint64_t{1} << 31;
        constexpr std::uint64_t kInt64Limit = std::uint64_t{1} << 63;
        if (overflowed || (negative && magnitude > kInt64Limit))
        {
            real = true;  // beyond 64 bits: the nearest real
        }
        else if (negative)
        {
            if (magnitude <= kInt32Limit)
                value->AssignFromInt(static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude)));
            else
                value->AssignFromInt64(magnitude == kInt64Limit ? std::numeric_limits<std::int64_t>::min()
                                                                 : -static_cast<std::int64_t>(magnitude));
        }
        else if (magnitude < kInt32Limit)
        {
            value->AssignFromInt(static_cast<std::int32_t>(magnitude));
        }
        else
        {
            value->AssignFromUInt64(magnitude);
        }
    }
    if (real)
    {
        double x = 0.0;
        QLBPropertyNumbers::ReadReal(token, length, x);
        value->AssignFromDouble(x);
    }
    return value.release();
}
