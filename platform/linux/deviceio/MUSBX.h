#pragma once

#include <cstdint>

#include "text/cppstring.h"

// The USB layer's hot-plug notices. A registration watches one (vendor, product, HID or not)
// triple: it queues the location number (GUSBLocation) of every matching device present when it
// is made and of every later arrival, and of every later removal in a queue of its own. Plain
// devices are matched as USB devices by idVendor and idProduct, HID devices by the hidraw nodes
// of USB HID devices with that vendor and product, so a HID arrival comes when the device can be
// opened through hidraw.
//
// Registrations made on the main thread are served by one udev monitor on the main event loop,
// which also runs under modal dialogs: events are only queued there, never acted on.
class MUSBX
{
public:
    using NotificationHandle = void*;

    // A new registration, or null when udev cannot be watched.
    static NotificationHandle RegisterForUSBNotification(std::int32_t vendorID, std::int32_t productID, bool isHID);
    // The oldest queued arrival (removal), taken off its queue; 0 when there is none.
    static std::uint32_t GetDeviceAdded(NotificationHandle handle);
    static std::uint32_t GetDeviceRemoved(NotificationHandle handle);
    // Ends the registration and frees the handle; nothing is queued for it afterwards.
    static void DestroyUSBNotificationThread(NotificationHandle handle);

    // The USB port name of a location number: "0x", the number in hex, " USB" (resource texts).
    static void USBRefToString(std::uint32_t location, cppstring* text);
};
