#include "deviceio/MUSBX.h"

#include <QObject>
#include <QSocketNotifier>

#include <libudev.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/GUtils.h"
#include "deviceio/GUSBLocation.h"
#include "deviceio/GUdevProperties.h"
#include "text/QLBResourceStrings.h"

namespace
{
struct SUSBNotification
{
    std::int32_t vendorID = 0;
    std::int32_t productID = 0;
    bool isHID = false;
    std::deque<std::uint32_t> added;
    std::deque<std::uint32_t> removed;
    // The matching device nodes present now, by system path. A HID device may have several hidraw
    // nodes; its location arrives with the first and leaves with the last.
    std::map<std::string, std::uint32_t> present;
};

const char* Text(const char* text) { return text ? text : ""; }

// A device node that a registration may watch: a USB device, or the hidraw node of a USB HID
// device.
struct SNode
{
    bool isHID = false;
    GUdevProperties::SUSBIdentifiers ids;
    std::uint32_t location = GUSBLocation::kNoLocation;
};

// What the node is, or nothing when it is neither kind or has no USB location.
std::optional<SNode> DescribeNode(udev_device* device)
{
    SNode node;
    const std::string subsystem = Text(udev_device_get_subsystem(device));
    if (subsystem == "hidraw")
    {
        udev_device* hid = udev_device_get_parent_with_subsystem_devtype(device, "hid", nullptr);
        if (hid == nullptr)
            return std::nullopt;
        const auto parsed = GUdevProperties::ParseUSBHIDIdentifiers(Text(udev_device_get_property_value(hid, "HID_ID")));
        if (!parsed)
            return std::nullopt;
        node.isHID = true;
        node.ids = *parsed;
    }
    else if (subsystem == "usb" && std::string(Text(udev_device_get_devtype(device))) == "usb_device")
    {
        const auto vendor = GUdevProperties::ParseHexIdentifier(Text(udev_device_get_sysattr_value(device, "idVendor")));
        const auto product = GUdevProperties::ParseHexIdentifier(Text(udev_device_get_sysattr_value(device, "idProduct")));
        if (!vendor || !product)
            return std::nullopt;
        node.ids = {*vendor, *product};
    }
    else
    {
        return std::nullopt;
    }
    node.location = GUSBLocation::FromDevicePath(Text(udev_device_get_devpath(device)));
    if (node.location == GUSBLocation::kNoLocation)
        return std::nullopt;
    return node;
}

bool Matches(const SUSBNotification& notification, const SNode& node)
{
    return node.isHID == notification.isHID && node.ids.vendorID == notification.vendorID &&
           node.ids.productID == notification.productID;
}

// One udev monitor for every registration, made with the first and closed with the last. It keeps
// the table of attached nodes, read once when it starts and kept current from its events, so each
// registration finds the devices present without scanning sysfs again.
class UdevWatcher : public QObject
{
public:
    static UdevWatcher* Get(bool create)
    {
        if (!s_watcher && create)
        {
            auto watcher = std::unique_ptr<UdevWatcher>(new UdevWatcher());
            if (watcher->m_monitor != nullptr)
                s_watcher = std::move(watcher);
        }
        return s_watcher.get();
    }

    ~UdevWatcher() override
    {
        m_notifier.reset();
        if (m_monitor != nullptr)
            udev_monitor_unref(m_monitor);
        if (m_udev != nullptr)
            udev_unref(m_udev);
    }

    SUSBNotification* Add(std::unique_ptr<SUSBNotification> owned)
    {
        SUSBNotification* notification = owned.get();
        m_notifications.push_back(std::move(owned));
        // Take in what the monitor has read so far, so the table is current.
        ReadEvents();
        for (const auto& [path, node] : m_nodes)
            Arrived(notification, path, node);
        return notification;
    }

    // Frees the registration; false when the handle names none.
    static bool Remove(MUSBX::NotificationHandle handle)
    {
        if (!s_watcher)
            return false;
        auto& list = s_watcher->m_notifications;
        const auto found = std::find_if(list.begin(), list.end(), [handle](const auto& owned) { return owned.get() == handle; });
        if (found == list.end())
            return false;
        list.erase(found);
        if (list.empty())
            s_watcher.reset();
        return true;
    }

    static SUSBNotification* Find(MUSBX::NotificationHandle handle)
    {
        if (!s_watcher || handle == nullptr)
            return nullptr;
        for (const auto& owned : s_watcher->m_notifications)
        {
            if (owned.get() == handle)
                return owned.get();
        }
        return nullptr;
    }

private:
    UdevWatcher()
    {
        m_udev = udev_new();
        if (m_udev == nullptr)
            return;
        m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
        if (m_monitor == nullptr)
            return;
        udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "usb", "usb_device");
        udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr);
        if (udev_monitor_enable_receiving(m_monitor) < 0)
        {
            udev_monitor_unref(m_monitor);
            m_monitor = nullptr;
            return;
        }
        m_notifier = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { ReadEvents(); });
        // The monitor listens already, so nothing plugged in meanwhile is missed; a node seen both
        // ways is taken once.
        ScanAttachedNodes();
    }

    void ScanAttachedNodes()
    {
        udev_enumerate* enumerate = udev_enumerate_new(m_udev);
        if (enumerate == nullptr)
            return;
        udev_enumerate_add_match_subsystem(enumerate, "usb");
        udev_enumerate_add_match_subsystem(enumerate, "hidraw");
        udev_enumerate_scan_devices(enumerate);
        for (udev_list_entry* entry = udev_enumerate_get_list_entry(enumerate); entry != nullptr;
             entry = udev_list_entry_get_next(entry))
        {
            udev_device* device = udev_device_new_from_syspath(m_udev, udev_list_entry_get_name(entry));
            if (device == nullptr)
                continue;
            if (const std::optional<SNode> node = DescribeNode(device))
                m_nodes.emplace(Text(udev_device_get_syspath(device)), *node);
            udev_device_unref(device);
        }
        udev_enumerate_unref(enumerate);
    }

    static void Arrived(SUSBNotification* notification, const std::string& path, const SNode& node)
    {
        if (!Matches(*notification, node) || notification->present.count(path) != 0)
            return;
        const std::uint32_t location = node.location;
        const bool locationNew = std::none_of(notification->present.begin(), notification->present.end(),
                                              [location](const auto& other) { return other.second == location; });
        notification->present.emplace(path, location);
        if (locationNew)
            notification->added.push_back(location);
    }

    static void Departed(SUSBNotification* notification, const std::string& path)
    {
        const auto found = notification->present.find(path);
        if (found == notification->present.end())
            return;
        const std::uint32_t location = found->second;
        notification->present.erase(found);
        const bool locationGone = std::none_of(notification->present.begin(), notification->present.end(),
                                               [location](const auto& other) { return other.second == location; });
        if (locationGone)
            notification->removed.push_back(location);
    }

    void ReadEvents()
    {
        while (udev_device* device = udev_monitor_receive_device(m_monitor))
        {
            const std::string action = Text(udev_device_get_action(device));
            const std::string path = Text(udev_device_get_syspath(device));
            if (action == "add")
            {
                if (const std::optional<SNode> node = DescribeNode(device))
                {
                    m_nodes[path] = *node;
                    for (const auto& notification : m_notifications)
                        Arrived(notification.get(), path, *node);
                }
            }
            else if (action == "remove")
            {
                // The node is gone from sysfs: what it was is known from its arrival.
                m_nodes.erase(path);
                for (const auto& notification : m_notifications)
                    Departed(notification.get(), path);
            }
            udev_device_unref(device);
        }
    }

    static inline std::unique_ptr<UdevWatcher> s_watcher;
    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::map<std::string, SNode> m_nodes;  // the attached nodes, by system path
    std::vector<std::unique_ptr<SUSBNotification>> m_notifications;  // the registrations, owned here
};
}  // namespace

MUSBX::NotificationHandle MUSBX::RegisterForUSBNotification(std::int32_t vendorID, std::int32_t productID, bool isHID)
{
    UdevWatcher* watcher = UdevWatcher::Get(true);
    if (watcher == nullptr)
    {
        GUtils::OSTrace(L"### USB notifications: udev cannot be watched");
        return nullptr;
    }
    auto notification = std::make_unique<SUSBNotification>();
    notification->vendorID = vendorID;
    notification->productID = productID;
    notification->isHID = isHID;
    return watcher->Add(std::move(notification));
}

std::uint32_t MUSBX::GetDeviceAdded(NotificationHandle handle)
{
    SUSBNotification* notification = UdevWatcher::Find(handle);
    if (notification == nullptr || notification->added.empty())
        return 0;
    const std::uint32_t location = notification->added.front();
    notification->added.pop_front();
    return location;
}

std::uint32_t MUSBX::GetDeviceRemoved(NotificationHandle handle)
{
    SUSBNotification* notification = UdevWatcher::Find(handle);
    if (notification == nullptr || notification->removed.empty())
        return 0;
    const std::uint32_t location = notification->removed.front();
    notification->removed.pop_front();
    return location;
}

void MUSBX::DestroyUSBNotificationThread(NotificationHandle handle)
{
    UdevWatcher::Remove(handle);
}

void MUSBX::USBRefToString(std::uint32_t location, cppstring* text)
{
    if (text == nullptr)
        return;
    std::wostringstream stream;
    stream << QLBResourceStrings::StringValueForKey(L"IDSX_0X") << std::hex << location
           << QLBResourceStrings::StringValueForKey(L"IDSX_USB_PORT_SUFFIX");
    *text = stream.str();
}
