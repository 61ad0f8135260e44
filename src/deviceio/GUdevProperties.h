#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Readers of the identifier texts that udev reports for USB devices: outside input, checked
// strictly.
namespace GUdevProperties
{
struct SUSBIdentifiers
{
    std::int32_t vendorID = 0;
    std::int32_t productID = 0;
};

// A 16-bit identifier written as one to four hex digits ("08f7", the idVendor and idProduct
// attributes); nothing for any other text.
std::optional<std::int32_t> ParseHexIdentifier(std::string_view text);

// The vendor and product of a HID device from its HID_ID property, "<bus>:<vendor>:<product>"
// in hex ("0003:000008F7:00000002"); nothing unless the bus is USB (3) and both identifiers fit
// 16 bits.
std::optional<SUSBIdentifiers> ParseUSBHIDIdentifiers(std::string_view hidID);
}  // namespace GUdevProperties
