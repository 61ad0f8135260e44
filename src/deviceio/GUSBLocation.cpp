#include "deviceio/GUSBLocation.h"

#include <optional>

namespace
{
constexpr unsigned kMaxBus = 255;
constexpr unsigned kMaxPort = 255;
constexpr std::size_t kMaxDepth = 7;
constexpr std::size_t kDigitPorts = 6;  // hex digits below the bus byte

// A decimal number of one to three digits, no sign, no leading zero; nothing else.
std::optional<unsigned> ParseSmallNumber(std::string_view text)
{
    if (text.empty() || text.size() > 3 || (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    unsigned value = 0;
    for (const char c : text)
    {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}
}  // namespace

std::uint32_t GUSBLocation::FromBusAndPorts(unsigned bus, const std::vector<unsigned>& ports)
{
    if (bus == 0 || bus > kMaxBus || ports.empty() || ports.size() > kMaxDepth)
        return kNoLocation;
    bool fitsDigits = ports.size() <= kDigitPorts;
    for (const unsigned port : ports)
    {
        if (port == 0 || port > kMaxPort)
            return kNoLocation;
        if (port > 15)
            fitsDigits = false;
    }
    std::uint32_t location = static_cast<std::uint32_t>(bus) << 24;
    if (fitsDigits)
    {
        int shift = 20;
        for (const unsigned port : ports)
        {
            location |= static_cast<std::uint32_t>(port) << shift;
            shift -= 4;
        }
        return location;
    }
    // FNV-1a over the port numbers, folded to 24 bits.
    std::uint32_t digest = 2166136261u;
    for (const unsigned port : ports)
    {
        digest ^= port;
        digest *= 16777619u;
    }
    digest = (digest >> 24) ^ (digest & 0xFFFFFFu);
    return location | digest;
}

std::uint32_t GUSBLocation::FromDeviceName(std::string_view name)
{
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos)
        return kNoLocation;
    const std::optional<unsigned> bus = ParseSmallNumber(name.substr(0, dash));
    if (!bus)
        return kNoLocation;
    std::vector<unsigned> ports;
    std::string_view rest = name.substr(dash + 1);
    while (true)
    {
        if (ports.size() == kMaxDepth)
            return kNoLocation;
        const std::size_t dot = rest.find('.');
        const std::optional<unsigned> port = ParseSmallNumber(rest.substr(0, dot));
        if (!port)
            return kNoLocation;
        ports.push_back(*port);
        if (dot == std::string_view::npos)
            break;
        rest = rest.substr(dot + 1);
    }
    return FromBusAndPorts(*bus, ports);
}

std::uint32_t GUSBLocation::FromDevicePath(std::string_view devicePath)
{
    // From the end up: the first component that names a USB device is the nearest one.
    while (!devicePath.empty())
    {
        const std::size_t slash = devicePath.rfind('/');
        const std::string_view component =
            slash == std::string_view::npos ? devicePath : devicePath.substr(slash + 1);
        if (const std::uint32_t location = FromDeviceName(component); location != kNoLocation)
            return location;
        if (slash == std::string_view::npos)
            break;
        devicePath = devicePath.substr(0, slash);
    }
    return kNoLocation;
}
