#include "data/GCell.h"

#include <cstring>
#include <limits>
#include <sstream>
#include <utility>

#include "text/GTextUtils.h"

int GCellOrder::CompareTexts(const cppstring& a, const cppstring& b)
{
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i)
    {
        const auto x = static_cast<std::uint32_t>(a[i]);
        const auto y = static_cast<std::uint32_t>(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool GCell::operator<(const GCell& other) const
{
    const bool filled = GCellOrder::CountsAsFilled(m_state);
    const bool otherFilled = GCellOrder::CountsAsFilled(other.m_state);
    if (filled != otherFilled)
        return filled;
    if (!filled)
        return GCellOrder::NumberLess(m_value, other.m_value);
    const bool text = m_type == kCellText;
    const bool otherText = other.m_type == kCellText;
    if (text && otherText)
        return GCellOrder::CompareTexts(m_text, other.m_text) > 0;
    if (text != otherText)
        return text;
    return GCellOrder::NumberLess(m_value, other.m_value);
}

bool GCell::operator>(const GCell& other) const
{
    const bool filled = GCellOrder::CountsAsFilled(m_state);
    const bool otherFilled = GCellOrder::CountsAsFilled(other.m_state);
    if (filled != otherFilled)
        return filled;
    if (!filled)
        return GCellOrder::NumberLess(other.m_value, m_value);
    const bool text = m_type == kCellText;
    const bool otherText = other.m_type == kCellText;
    if (text && otherText)
        return GCellOrder::CompareTexts(m_text, other.m_text) < 0;
    if (text != otherText)
        return otherText;
    return GCellOrder::NumberLess(other.m_value, m_value);
}

bool GCell::operator==(const GCell& other) const
{
    return m_value == other.m_value && m_text == other.m_text && m_state == other.m_state && m_type == other.m_type;
}

cppstring GCell::GetValueAsText() const
{
    std::wostringstream text;
    text << m_value;
    return text.str();
}

cppstring GCell::GetCellAsText(int precision, EFloatStyle style)
{
    if (m_type == kCellNumber && m_text.empty() && m_state != kCellEmpty)
        m_text = GTextUtils::RealToCPPString(m_value, precision, style, false);
    return m_text;
}

namespace
{
// The dump is little-endian whatever the host.
bool WriteU32(std::FILE* file, std::uint32_t value)
{
    unsigned char bytes[4];
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    return std::fwrite(bytes, 1, 4, file) == 4;
}

bool ReadU32(std::FILE* file, std::uint32_t* value)
{
    unsigned char bytes[4];
    if (std::fread(bytes, 1, 4, file) != 4)
        return false;
    *value = 0;
    for (int i = 0; i < 4; ++i)
        *value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    return true;
}

bool WriteDouble(std::FILE* file, double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    return std::fwrite(bytes, 1, 8, file) == 8;
}

bool ReadDouble(std::FILE* file, double* value)
{
    unsigned char bytes[8];
    if (std::fread(bytes, 1, 8, file) != 8)
        return false;
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    std::memcpy(value, &bits, sizeof bits);
    return true;
}
}  // namespace

bool GCell::SaveAsBinary(std::FILE* file) const
{
    if (!WriteU32(file, m_state) || !WriteU32(file, m_type))
        return false;
    if (m_type == kCellNumber)
        return WriteDouble(file, m_value);
    if (m_type == kCellText)
    {
        for (wchar_t c : m_text)
            if (!WriteU32(file, static_cast<std::uint32_t>(c)))
                return false;
        return WriteU32(file, 0);
    }
    return true;
}

bool GCell::ReadAsBinary(std::FILE* file)
{
    std::uint32_t state = 0;
    std::uint32_t type = 0;
    if (!ReadU32(file, &state) || !ReadU32(file, &type))
        return false;
    m_state = state >= kCellValid && state <= kCellStruckOut ? static_cast<ECellState>(state) : kCellEmpty;
    if (type == kCellNumber)
    {
        double value = 0.0;
        if (!ReadDouble(file, &value))
            return false;
        m_value = value;
        m_type = kCellNumber;
        m_text.clear();  // a cached text of another number would show the wrong value
        return true;
    }
    if (type == kCellText)
    {
        m_type = kCellText;
        m_text.clear();
        for (;;)
        {
            std::uint32_t unit = 0;
            if (!ReadU32(file, &unit))
                return false;
            if (unit == 0)
                return true;
            if (unit > 0x10FFFF || (unit >= 0xD800 && unit <= 0xDFFF))
                unit = 0xFFFD;
            m_text.push_back(static_cast<wchar_t>(unit));
        }
    }
    // A type this program never writes: what it held is unknown.
    m_value = std::numeric_limits<double>::quiet_NaN();
    m_text.clear();
    m_type = kCellNumber;
    m_state = kCellEmpty;
    return true;
}
