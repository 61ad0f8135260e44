#include "deviceio/GUdevProperties.h"

namespace
{
constexpr std::uint32_t kHIDBusUSB = 3;

// One to maxDigits hex digits and nothing else.
std::optional<std::uint32_t> ParseHex(std::string_view text, std::size_t maxDigits)
{
    if (text.empty() || text.size() > maxDigits)
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : text)
    {
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        else
            return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}
}  // namespace

std::optional<std::int32_t> GUdevProperties::ParseHexIdentifier(std::string_view text)
{
    const std::optional<std::uint32_t> value = ParseHex(text, 4);
    if (!value)
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

std::optional<GUdevProperties::SUSBIdentifiers> GUdevProperties::ParseUSBHIDIdentifiers(std::string_view hidID)
{
    const std::size_t first = hidID.find(':');
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::size_t second = hidID.find(':', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::uint32_t> bus = ParseHex(hidID.substr(0, first), 4);
    const std::optional<std::uint32_t> vendor = ParseHex(hidID.substr(first + 1, second - first - 1), 8);
    const std::optional<std::uint32_t> product = ParseHex(hidID.substr(second + 1), 8);
    if (!bus || !vendor || !product || *bus != kHIDBusUSB || *vendor > 0xFFFF || *product > 0xFFFF)
        return std::nullopt;
    return SUSBIdentifiers{static_cast<std::int32_t>(*vendor), static_cast<std::int32_t>(*product)};
}
