#include "deviceio/GPortRef.h"

GPortRef::GPortRef(EPortType type, const cppstring& location, const cppstring& displayName, std::int32_t vendorID,
                   std::int32_t productID, const void* osData, std::size_t osDataLength)
    : m_portType(type), m_location(location), m_displayName(displayName), m_vendorID(vendorID), m_productID(productID)
{
    if (osData != nullptr && osDataLength > 0)
    {
        const auto* bytes = static_cast<const std::uint8_t*>(osData);
        m_osData.assign(bytes, bytes + osDataLength);
    }
}
