#include "objects/QLBRealArray.h"

#include <cmath>
#include <ostream>

#include "objects/QLBPropertyNumbers.h"

QLBRealArray::QLBRealArray(const QLBRealArray& other) : QLBProperty(), m_values(other.m_values) {}

QLBRealArray& QLBRealArray::operator=(const QLBRealArray& other)
{
    AssignFromRealArray(other);
    return *this;
}

void QLBRealArray::AssignFromRealArray(const QLBRealArray& other)
{
    if (&other != this)
        m_values = other.m_values;
}

QLBProperty* QLBRealArray::Copy() const { return new QLBRealArray(*this); }

bool QLBRealArray::Equals(const QLBProperty& other) const
{
    if (other.GetType() != kPropertyTypeRealArray)
        return false;
    const auto* array = dynamic_cast<const QLBRealArray*>(&other);
    if (!array || array->m_values.size() != m_values.size())
        return false;
    for (std::size_t i = 0; i < m_values.size(); ++i)
    {
        if (!(m_values[i] == array->m_values[i]))
            return false;
    }
    return true;
}

void QLBRealArray::StreamJSON(std::wostream& stream, std::uint64_t depth, bool formatted) const
{
    StreamJSONLineStart(stream, depth, formatted);
    stream << L'[';
    if (depth + 1 > kMaxJSONIndent)
    {
        // Too deep for the chunked form below; never the case for the trees we send.
        bool first = true;
        for (const double x : m_values)
        {
            StreamJSONLineStart(stream, depth + 1, formatted, !first);
            first = false;
            StreamJSONReal(stream, x, 18);
        }
    }
    else
    {
        // A column can hold millions of reals: they are gathered in chunks and written with one
        // stream call per chunk.
        constexpr std::size_t kChunk = 16384;
        constexpr std::size_t kMaxEntry = kMaxJSONIndent + 2 + 32;
        wchar_t chunk[kChunk];
        std::size_t used = 0;
        bool first = true;
        for (const double x : m_values)
        {
            if (used > kChunk - kMaxEntry)
            {
                stream.write(chunk, static_cast<std::streamsize>(used));
                used = 0;
            }
            used += JSONMemberStart(chunk + used, !first, depth + 1, formatted);
            first = false;
            if (std::isfinite(x))
            {
                used += QLBPropertyNumbers::WriteJSONReal(x, 18, chunk + used);
            }
            else
            {
                // JSON has no word for NaN or the infinities.
                for (const wchar_t* word = L"null"; *word; ++word)
                    chunk[used++] = *word;
            }
        }
        stream.write(chunk, static_cast<std::streamsize>(used));
    }
    StreamJSONLineStart(stream, depth, formatted);
    stream << L']';
}
