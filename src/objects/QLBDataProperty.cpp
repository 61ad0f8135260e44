#include "objects/QLBDataProperty.h"

#include <cstring>
#include <ostream>

QLBDataProperty::QLBDataProperty(const unsigned char* bytes, std::uint64_t size, Ownership ownership)
{
    AssignData(bytes, size, ownership);
}

QLBDataProperty::~QLBDataProperty() { ClearData(); }

void QLBDataProperty::AssignData(const unsigned char* bytes, std::uint64_t size, Ownership ownership)
{
    ClearData();
    if (ownership == kCopyData)
    {
        if (size > 0)
        {
            unsigned char* copy = new unsigned char[size];
            std::memcpy(copy, bytes, size);
            m_data = copy;
        }
    }
    else
    {
        m_data = bytes;
    }
    m_size = size;
    m_ownership = ownership;
}

void QLBDataProperty::ClearData()
{
    // The ownership stays as it is until the next AssignData.
    if ((m_ownership == kAdoptData || m_ownership == kCopyData) && m_data)
        delete[] m_data;
    m_data = nullptr;
    m_size = 0;
}

QLBProperty* QLBDataProperty::Copy() const { return new QLBDataProperty(m_data, m_size, kCopyData); }

bool QLBDataProperty::Equals(const QLBProperty& other) const
{
    if (other.GetType() != kPropertyTypeData)
        return false;
    const auto* data = dynamic_cast<const QLBDataProperty*>(&other);
    if (!data || data->m_size != m_size)
        return false;
    return m_size == 0 || std::memcmp(data->m_data, m_data, m_size) == 0;
}

void QLBDataProperty::StreamJSON(std::wostream& stream, std::uint64_t, bool) const
{
    static const wchar_t* const sHex = L"0123456789ABCDEF";
    stream << L'"';
    for (std::uint64_t i = 0; i < m_size; ++i)
    {
        const unsigned char byte = m_data[i];
        stream << sHex[byte >> 4] << sHex[byte & 0x0F];
        if (i % 8 == 0)
            stream << L' ';
    }
    stream << L'"';
}
