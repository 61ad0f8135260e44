// The USB layer's hot-plug notices against a mocked udev: devices present at registration,
// arrivals and removals of plain and HID devices, the end of a registration.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "UdevTestbed.h"
#include "deviceio/GUSBLocation.h"
#include "deviceio/MUSBX.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InUSBHotPlugTest
{
namespace
{
using GraphoniTest::ProcessEventsFor;
using GraphoniTest::ProcessEventsUntil;
using GraphoniTest::UdevTestbed;

// Registrations end with the test, whatever it asserted.
class Registration
{
public:
    Registration(std::int32_t vendor, std::int32_t product, bool isHID)
        : m_handle(MUSBX::RegisterForUSBNotification(vendor, product, isHID))
    {
    }
    ~Registration() { MUSBX::DestroyUSBNotificationThread(m_handle); }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    MUSBX::NotificationHandle Get() const { return m_handle; }

private:
    MUSBX::NotificationHandle m_handle;
};

// Every queued arrival (removal), waiting for count of them.
std::vector<std::uint32_t> Drain(MUSBX::NotificationHandle handle, bool added, std::size_t count)
{
    std::vector<std::uint32_t> locations;
    ProcessEventsUntil([&] {
        while (const std::uint32_t location = added ? MUSBX::GetDeviceAdded(handle) : MUSBX::GetDeviceRemoved(handle))
            locations.push_back(location);
        return locations.size() >= count;
    });
    // Nothing more than expected comes.
    ProcessEventsFor(100);
    while (const std::uint32_t location = added ? MUSBX::GetDeviceAdded(handle) : MUSBX::GetDeviceRemoved(handle))
        locations.push_back(location);
    return locations;
}

TEST(USBHotPlugTest, PlainDevicesPresentAtRegistrationThenArrivingAndLeavingAreQueuedByLocation)
{
    if (GraphoniTest::RerunUnderUmockdev())
        return;
    UdevTestbed testbed;
    testbed.AddUSBDevice("1-2", 0x08F7, 0x0001);
    testbed.AddUSBDevice("1-3", 0x0403, 0x6001);  // another kind: not this registration's
    Registration corabox(0x08F7, 0x0001, false);
    ASSERT_NE(corabox.Get(), nullptr);
    EXPECT_EQ(Drain(corabox.Get(), true, 1), (std::vector<std::uint32_t>{0x01200000}));

    // Three plugged in at once, on a hub: each queued, in order.
    const std::string hub = testbed.AddUSBDevice("2-1", 0x05E3, 0x0608);
    testbed.Uevent(hub, "add");
    std::vector<std::string> paths;
    for (const char* name : {"2-1.1", "2-1.2", "2-1.4"})
    {
        paths.push_back(testbed.AddUSBDevice(name, 0x08F7, 0x0001, hub));
        testbed.Uevent(paths.back(), "add");
    }
    EXPECT_EQ(Drain(corabox.Get(), true, 3), (std::vector<std::uint32_t>{0x02110000, 0x02120000, 0x02140000}));
    EXPECT_EQ(MUSBX::GetDeviceRemoved(corabox.Get()), 0u);

    testbed.Unplug(paths[1]);
    EXPECT_EQ(Drain(corabox.Get(), false, 1), (std::vector<std::uint32_t>{0x02120000}));
    // A device of another kind leaving reports nothing here.
    testbed.Unplug("/sys/devices/1-3");
    EXPECT_TRUE(Drain(corabox.Get(), false, 0).empty());
}

TEST(USBHotPlugTest, HIDDevicesArriveWithTheirFirstHidrawNodeAndLeaveWithTheLast)
{
    if (GraphoniTest::RerunUnderUmockdev())
        return;
    UdevTestbed testbed;
    Registration probe(0x08F7, 0x0002, true);
    Registration plainView(0x08F7, 0x0002, false);
    ASSERT_NE(probe.Get(), nullptr);
    // The plain registration saw the device present at its start? None yet.
    EXPECT_EQ(MUSBX::GetDeviceAdded(plainView.Get()), 0u);

    const std::string first = testbed.AddUSBHIDDevice("3-4.2", 0x08F7, 0x0002, 0);
    const std::string second = testbed.AddUSBHIDDevice("3-4.2", 0x08F7, 0x0002, 1);
    testbed.Uevent(first, "add");
    testbed.Uevent(second, "add");
    EXPECT_EQ(Drain(probe.Get(), true, 1), (std::vector<std::uint32_t>{0x03420000}));

    testbed.Unplug(first);
    EXPECT_TRUE(Drain(probe.Get(), false, 0).empty());
    testbed.Unplug(second);
    EXPECT_EQ(Drain(probe.Get(), false, 1), (std::vector<std::uint32_t>{0x03420000}));
}

TEST(USBHotPlugTest, HidrawNodesOfOtherIdentifiersAreNotReported)
{
    if (GraphoniTest::RerunUnderUmockdev())
        return;
    UdevTestbed testbed;
    Registration probe(0x08F7, 0x0002, true);
    const std::string other = testbed.AddUSBHIDDevice("1-1", 0x08F7, 0x0003);
    testbed.Uevent(other, "add");
    EXPECT_TRUE(Drain(probe.Get(), true, 0).empty());
}

TEST(USBHotPlugTest, AnEndedRegistrationQueuesNothingMore)
{
    if (GraphoniTest::RerunUnderUmockdev())
        return;
    UdevTestbed testbed;
    MUSBX::NotificationHandle ended = MUSBX::RegisterForUSBNotification(0x08F7, 0x0005, false);
    Registration kept(0x08F7, 0x0005, false);
    ASSERT_NE(ended, nullptr);
    MUSBX::DestroyUSBNotificationThread(ended);
    testbed.Uevent(testbed.AddUSBDevice("1-5", 0x08F7, 0x0005), "add");
    EXPECT_EQ(Drain(kept.Get(), true, 1), (std::vector<std::uint32_t>{0x01500000}));
    EXPECT_EQ(MUSBX::GetDeviceAdded(ended), 0u);
}
}  // namespace
}  // namespace InUSBHotPlugTest
