// What udev reports about a USB device, read into identifiers and a location number: the input is
// taken as a kernel name, a device path, a hex identifier and a HID_ID property in turn. Every
// number that comes back must be one the location form allows.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "deviceio/GUSBLocation.h"
#include "deviceio/GUdevProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::uint32_t location : {GUSBLocation::FromDeviceName(text), GUSBLocation::FromDevicePath(text)})
    {
        // A location always names its bus in the top byte.
        if (location != GUSBLocation::kNoLocation && (location >> 24) == 0)
            std::abort();
    }
    if (const auto id = GUdevProperties::ParseHexIdentifier(text); id && (*id < 0 || *id > 0xFFFF))
        std::abort();
    if (const auto ids = GUdevProperties::ParseUSBHIDIdentifiers(text);
        ids && (ids->vendorID < 0 || ids->vendorID > 0xFFFF || ids->productID < 0 || ids->productID > 0xFFFF))
        std::abort();
    return 0;
}
