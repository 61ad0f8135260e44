// Location numbers of USB devices from their place on the bus, and the udev identifier texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "deviceio/GUSBLocation.h"
#include "deviceio/GUdevProperties.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InUSBLocationTest
{
namespace
{
TEST(USBLocationTest, KernelNamesAndDevicePathsGiveOneLocationNumber)
{
    struct SCase
    {
        std::string text;
        std::uint32_t location;
    };
    const SCase names[] = {
        {"1-2", 0x01200000},
        {"3-1.4", 0x03140000},
        {"255-15.15.15.15.15.15", 0xFFFFFFFF},
        {"2-1.2.3.4.5.6", 0x02123456},
        // Not a USB device: root hubs, interfaces, bad numbers, stray text.
        {"usb1", 0},
        {"1-2:1.0", 0},
        {"0-1", 0},
        {"256-1", 0},
        {"1-0", 0},
        {"1-256", 0},
        {"01-2", 0},
        {"1-2.", 0},
        {"1-.2", 0},
        {"-2", 0},
        {"1-", 0},
        {"1-2.3.4.5.6.7.8.9", 0},
        {"1- 2", 0},
        {"", 0},
    };
    for (const SCase& c : names)
        EXPECT_EQ(GUSBLocation::FromDeviceName(c.text), c.location) << c.text;

    const SCase paths[] = {
        {"/devices/pci0000:00/0000:00:14.0/usb3/3-1/3-1.4", 0x03140000},
        // Nodes below a device take the device's location.
        {"/devices/pci0000:00/0000:00:14.0/usb3/3-1/3-1.4/3-1.4:1.0/0003:08F7:0002.0001/hidraw/hidraw0", 0x03140000},
        {"/devices/pci0000:00/0000:00:14.0/usb3", 0},
        {"/devices/platform/xhci-hcd.3.auto/usb1/1-1", 0x01100000},
        {"1-7", 0x01700000},
        {"", 0},
        {"////", 0},
    };
    for (const SCase& c : paths)
        EXPECT_EQ(GUSBLocation::FromDevicePath(c.text), c.location) << c.text;
}

TEST(USBLocationTest, PortsBeyondOneHexDigitStillGetStableDistinctNumbersOnTheirBus)
{
    // Large root hubs have ports above 15; seven levels are allowed too.
    const std::uint32_t port16 = GUSBLocation::FromBusAndPorts(1, {16});
    EXPECT_EQ(port16, GUSBLocation::FromDeviceName("1-16"));
    EXPECT_EQ(port16, GUSBLocation::FromBusAndPorts(1, {16}));
    EXPECT_EQ(port16 >> 24, 1u);
    EXPECT_NE(GUSBLocation::FromBusAndPorts(1, {1, 2, 3, 4, 5, 6, 7}), 0u);

    std::set<std::uint32_t> seen;
    for (unsigned first = 1; first <= 40; ++first)
        for (unsigned second = 1; second <= 40; ++second)
            seen.insert(GUSBLocation::FromBusAndPorts(2, {first, second}));
    EXPECT_EQ(seen.size(), 1600u);
    EXPECT_EQ(seen.count(0), 0u);
}

TEST(USBLocationTest, IdentifierTextsAreReadStrictly)
{
    struct SHexCase
    {
        std::string text;
        std::optional<std::int32_t> value;
    };
    const SHexCase hexCases[] = {
        {"08f7", 0x08F7}, {"A4A2", 0xA4A2}, {"1", 1}, {"", std::nullopt}, {"12345", std::nullopt},
        {"0x12", std::nullopt}, {"08f7\n", std::nullopt}, {"-1", std::nullopt},
    };
    for (const SHexCase& c : hexCases)
        EXPECT_EQ(GUdevProperties::ParseHexIdentifier(c.text), c.value) << c.text;

    struct SHIDCase
    {
        std::string text;
        std::int32_t vendor;  // -1: refused
        std::int32_t product;
    };
    const SHIDCase hidCases[] = {
        {"0003:000008F7:00000002", 0x08F7, 0x0002},
        {"0003:00003923:000072cc", 0x3923, 0x72CC},
        {"0005:000008F7:00000002", -1, 0},  // Bluetooth: no USB location
        {"0003:000108F7:00000002", -1, 0},  // beyond 16 bits
        {"0003:000008F7", -1, 0},
        {"0003:000008F7:00000002:1", -1, 0},
        {"0003::00000002", -1, 0},
        {"", -1, 0},
    };
    for (const SHIDCase& c : hidCases)
    {
        const auto ids = GUdevProperties::ParseUSBHIDIdentifiers(c.text);
        if (c.vendor < 0)
        {
            EXPECT_FALSE(ids.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(ids.has_value()) << c.text;
        EXPECT_EQ(ids->vendorID, c.vendor) << c.text;
        EXPECT_EQ(ids->productID, c.product) << c.text;
    }
}
}  // namespace
}  // namespace InUSBLocationTest
