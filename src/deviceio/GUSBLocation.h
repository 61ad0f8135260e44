#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The location number of a USB device: one 32-bit number that stays the same while the device
// stays in the same socket, made from its bus number and the chain of hub ports leading to it.
// Hot-plug notices (from udev) and the device layer (libusb's bus number and port numbers, hidapi's
// paths) all go through here, so a device plugged in and the device then opened name one port.
//
// The bus goes into the top byte and each port, from the root hub down, into one hex digit below
// it: bus 3, ports 1.4 give 0x03140000. A path that does not fit that form (a port above 15, as
// on large root hubs, or more than six ports) gets the bus byte and a 24-bit digest of its ports
// instead, so it still has one stable number.
namespace GUSBLocation
{
constexpr std::uint32_t kNoLocation = 0;

// bus 1..255, ports each 1..255, 1..7 of them (the deepest chain USB allows); kNoLocation else.
std::uint32_t FromBusAndPorts(unsigned bus, const std::vector<unsigned>& ports);

// From a USB device's kernel name, "<bus>-<port>[.<port>...]" ("3-1.4"); kNoLocation for any
// other name (a root hub "usb3", an interface "3-1.4:1.0", bad numbers).
std::uint32_t FromDeviceName(std::string_view name);

// From the device path of a USB device or of a node below it (an interface, a HID device, a
// hidraw node): the location of the nearest USB device on the path; kNoLocation when there is
// none.
std::uint32_t FromDevicePath(std::string_view devicePath);
}  // namespace GUSBLocation
