#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/GUtils.h"
#include "core/SStdIDPair.h"

namespace
{
using IDVector = std::vector<std::uint64_t>;
using IDList = std::list<std::uint64_t>;

void AppendNumber(cppstring& text, std::uint64_t value)
{
    text += std::to_wstring(value);
    text += L' ';
}

bool IsTextSpace(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f';
}

// Reads the numbers of the counted forms one by one, each after a run of white space. Nothing
// is read past the end of the text, so a count that the text cannot back ends the reading early.
class NumberReader
{
public:
    explicit NumberReader(const cppstring& text) : m_text(text) {}

    // The count: an optionally signed decimal that fits 32 bits.
    std::optional<std::int32_t> ReadCount()
    {
        bool negative = false;
        std::uint64_t magnitude = 0;
        if (!ReadDigits(true, &negative, &magnitude))
            return std::nullopt;
        const std::uint64_t limit = negative ? 2147483648ULL : 2147483647ULL;
        if (magnitude > limit)
            return std::nullopt;
        return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                        : static_cast<std::int32_t>(magnitude);
    }

    // An entry: an unsigned 64-bit decimal.
    std::optional<std::uint64_t> ReadEntry()
    {
        bool negative = false;
        std::uint64_t value = 0;
        if (!ReadDigits(false, &negative, &value))
            return std::nullopt;
        return value;
    }

private:
    bool ReadDigits(bool allowSign, bool* negative, std::uint64_t* value)
    {
        while (m_pos < m_text.size() && IsTextSpace(m_text[m_pos]))
            ++m_pos;
        if (allowSign && m_pos < m_text.size() && (m_text[m_pos] == L'-' || m_text[m_pos] == L'+'))
        {
            *negative = m_text[m_pos] == L'-';
            ++m_pos;
        }
        const size_t start = m_pos;
        std::uint64_t result = 0;
        while (m_pos < m_text.size() && m_text[m_pos] >= L'0' && m_text[m_pos] <= L'9')
        {
            const std::uint64_t digit = static_cast<std::uint64_t>(m_text[m_pos] - L'0');
            if (result > (UINT64_MAX - digit) / 10)
                return false;  // does not fit: not a number of this form
            result = result * 10 + digit;
            ++m_pos;
        }
        if (m_pos == start)
            return false;
        *value = result;
        return true;
    }

    const cppstring& m_text;
    size_t m_pos = 0;
};

template <typename T>
bool Contains(const std::vector<T>& values, const T& value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}
}  // namespace

// ---- Text forms ----

cppstring GUtils::ConvertIDVectorToString(std::vector<std::uint64_t> ids, bool includeCount, bool sort)
{
    if (sort)
        std::sort(ids.begin(), ids.end());
    cppstring text;
    if (includeCount)
        AppendNumber(text, ids.size());
    for (std::uint64_t id : ids)
        AppendNumber(text, id);
    return text;
}

cppstring GUtils::ConvertSize_tVectorToString(const std::vector<std::uint64_t>& values)
{
    return ConvertIDVectorToString(values, true, false);
}

cppstring GUtils::ConvertIDListToString(const std::list<std::uint64_t>& ids)
{
    return ConvertIDVectorToString(ConvertIDListToVector(&ids), true, false);
}

cppstring GUtils::ConvertIDPairsToString(const std::vector<SStdIDPair>& pairs)
{
    cppstring text;
    AppendNumber(text, pairs.size());
    for (const SStdIDPair& pair : pairs)
    {
        AppendNumber(text, pair.first);
        AppendNumber(text, pair.second);
    }
    return text;
}

std::vector<std::uint64_t> GUtils::ConvertStringToIDVector(const cppstring& text)
{
    IDVector ids;
    NumberReader reader(text);
    const std::optional<std::int32_t> count = reader.ReadCount();
    if (!count)
        return ids;
    // The count comes from outside: entries are appended as the text yields them, never reserved.
    for (std::int32_t k = 0; k < *count; ++k)
    {
        const std::optional<std::uint64_t> id = reader.ReadEntry();
        if (!id)
            break;
        ids.push_back(*id);
    }
    return ids;
}

std::vector<std::uint64_t> GUtils::ConvertStringToSize_tVector(const cppstring& text)
{
    return ConvertStringToIDVector(text);
}

std::list<std::uint64_t> GUtils::ConvertStringToIDList(const cppstring& text)
{
    const IDVector ids = ConvertStringToIDVector(text);
    return ConvertIDVectorToList(&ids);
}

std::vector<SStdIDPair> GUtils::ConvertStringToIDPairs(const cppstring& text)
{
    std::vector<SStdIDPair> pairs;
    NumberReader reader(text);
    const std::optional<std::int32_t> count = reader.ReadCount();
    if (!count)
        return pairs;
    for (std::int32_t k = 0; k < *count; ++k)
    {
        const std::optional<std::uint64_t> first = reader.ReadEntry();
        if (!first)
            break;
        const std::optional<std::uint64_t> second = reader.ReadEntry();
        if (!second)
            break;  // half a pair is no pair
        pairs.emplace_back(*first, *second);
    }
    return pairs;
}

// ---- Shapes ----

std::vector<std::uint64_t> GUtils::ConvertIDListToVector(const std::list<std::uint64_t>* ids)
{
    return ids ? IDVector(ids->begin(), ids->end()) : IDVector();
}

std::list<std::uint64_t> GUtils::ConvertIDVectorToList(const std::vector<std::uint64_t>* ids)
{
    return ids ? IDList(ids->begin(), ids->end()) : IDList();
}

// ---- Sets of IDs ----


std::vector<std::uint64_t> GUtils::GetUniqueIDs(const std::vector<std::uint64_t>& ids)
{
    IDVector unique;
    for (std::uint64_t id : ids)
    {
        if (!Contains(unique, id))
            unique.push_back(id);
    }
    return unique;
}

std::vector<std::uint64_t> GUtils::GetIDVectorIntersection(const std::vector<std::uint64_t>& a,
                                                           const std::vector<std::uint64_t>& b)
{
    IDVector common;
    for (std::uint64_t id : a)
    {
        if (Contains(b, id) && !Contains(common, id))
            common.push_back(id);
    }
    return common;
}



// ---- Sets of texts ----

std::vector<cppstring> GUtils::GetUniqueStrings(const std::vector<cppstring>& texts)
{
    std::vector<cppstring> unique;
    for (const cppstring& text : texts)
    {
        if (!Contains(unique, text))
            unique.push_back(text);
    }
    return unique;
}

std::vector<cppstring> GUtils::GetNewStrings(const std::vector<cppstring>& a, const std::vector<cppstring>& b)
{
    std::vector<cppstring> fresh;
    for (const cppstring& text : b)
    {
        if (!Contains(a, text))
            fresh.push_back(text);
    }
    return fresh;
}

std::vector<cppstring> GUtils::GetOldStrings(const std::vector<cppstring>& a, const std::vector<cppstring>& b)
{
    return GetNewStrings(b, a);
}

std::vector<cppstring> GUtils::GetCommonStrings(const std::vector<cppstring>& a, const std::vector<cppstring>& b)
{
    std::vector<cppstring> common;
    for (const cppstring& text : a)
    {
        if (Contains(b, text))
            common.push_back(text);
    }
    return common;
}
