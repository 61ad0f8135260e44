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
        if (size > 0 && bytes)
        {
            m_owned = std::make_unique_for_overwrite<unsigned char[]>(size);
            std::memcpy(m_owned.get(), bytes, size);
        }
        else
        {
            size = 0;  // nothing to copy from
        }
        m_data = m_owned.get();
    }
    else
    {
        if (ownership == kAdoptData)
            m_owned.reset(const_cast<unsigned char*>(bytes));
        m_data = bytes;
    }
    m_size = size;
    m_ownership = ownership;
}

void QLBDataProperty::ClearData()
{
    // The ownership stays as it is until the next AssignData.
    m_owned.reset();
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
