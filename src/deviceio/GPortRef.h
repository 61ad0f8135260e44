#pragma once

#include <cstdint>
#include <vector>

#include "deviceio/EPortType.h"
#include "text/cppstring.h"

// A reference to the port a device is reached through: its kind, the location that identifies it
// (for USB the port name made from the location number, or a name the device family gives it),
// the name the user sees, the USB identifiers and the location number as the reference value.
class GPortRef
{
public:
    GPortRef() = default;
    // osData (osDataLength bytes, may be null) is copied: the port keeps its own.
    GPortRef(EPortType type, const cppstring& location, const cppstring& displayName, std::int32_t vendorID,
             std::int32_t productID, const void* osData, std::size_t osDataLength);

    EPortType GetPortType() const { return m_portType; }
    void SetPortType(EPortType type) { m_portType = type; }

    const cppstring& GetLocation() const { return m_location; }
    void SetLocation(const cppstring& location) { m_location = location; }
    const cppstring& GetDisplayName() const { return m_displayName; }
    void SetDisplayName(const cppstring& name) { m_displayName = name; }

    std::int32_t GetUSBVendorID() const { return m_vendorID; }
    void SetUSBVendorID(std::int32_t vendorID) { m_vendorID = vendorID; }
    std::int32_t GetUSBProductID() const { return m_productID; }
    void SetUSBProductID(std::int32_t productID) { m_productID = productID; }

    // For a USB port, its location number.
    std::uint32_t GetRefcon() const { return m_refcon; }
    void SetRefcon(std::uint32_t refcon) { m_refcon = refcon; }

    const std::vector<std::uint8_t>& GetOSData() const { return m_osData; }

    // Two references name the same port when their kind and location agree.
    bool IsSamePort(const GPortRef& other) const
    {
        return m_portType == other.m_portType && m_location == other.m_location;
    }

private:
    EPortType m_portType = kPortTypeNone;
    cppstring m_location;
    cppstring m_displayName;
    std::int32_t m_vendorID = 0;
    std::int32_t m_productID = 0;
    std::uint32_t m_refcon = 0;
    std::vector<std::uint8_t> m_osData;
};
