// The delegate's USB hot-plug notices: the supported device kinds are watched from start-up on,
// and each arrival or removal reaches the data-collection controller as a port reference.

#include <array>
#include <cstdio>

#include "app/GraphoniAppController.h"
#include "collection/GMBLBrain.h"
#include "collection/GMBLSource.h"
#include "core/GUtils.h"
#include "deviceio/GPortRef.h"
#include "deviceio/MUSBX.h"
#include "devices/nexbench/GMBLNexbenchBaseSource.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GHook.h"
#include "text/GTextUtils.h"

namespace
{
constexpr std::int32_t kMakerVendorID = 0x08F7;
constexpr std::int32_t kOtherSpectrometerVendorID = 0x2457;
// Some spectrometers answer only a moment after they arrive.
constexpr unsigned long kSpectrometerArrivalWaitMs = 1000;

struct SWatchedDevice
{
    std::int32_t vendorID;
    std::int32_t productID;
    bool isHID;
};

// Every device kind the program talks to over USB, in the order they are served.
constexpr std::array<SWatchedDevice, 25> kWatchedDevices = {{
    {kMakerVendorID, 0x0001, false},              // Corabox interface
    {0x0403, 0x6001, false},                      // USB-serial converters: balances, power meters
    {0x0403, 0x6015, false},
    {kMakerVendorID, 0x0002, true},               // ZipTemp probe
    {kMakerVendorID, 0x0003, true},               // Kestin interface
    {kMakerVendorID, 0x0004, true},               // Orbix motion detector
    {0x3923, 0x72CC, true},                       // ProbeDAQ interface
    {kOtherSpectrometerVendorID, 0x1022, false},  // spectrometers of another maker
    {kOtherSpectrometerVendorID, 0x1012, false},
    {kOtherSpectrometerVendorID, 0x1002, false},
    {kOtherSpectrometerVendorID, 0x1014, false},
    {kOtherSpectrometerVendorID, 0x1024, false},
    {kMakerVendorID, 0x0006, false},              // Chromavue spectrometers
    {kMakerVendorID, 0x0009, true},
    {kMakerVendorID, 0x000A, true},
    {kMakerVendorID, 0x000D, true},
    {kMakerVendorID, 0x000F, true},
    {kMakerVendorID, 0x0011, true},
    {kMakerVendorID, 0x0005, false},              // Nexbench
    {kMakerVendorID, 0x0007, true},               // Chromette gas chromatograph
    {kMakerVendorID, 0x0008, false},              // Nexbench Mini
    {kMakerVendorID, 0x000B, false},              // Nexbench 2
    {kMakerVendorID, 0x000E, false},              // Nexbench Stream
    {kMakerVendorID, 0x000C, false},              // Nexbench 2 in viewer mode
    {0x0525, 0xA4A2, false},                      // the same, second identifier pair
}};

bool IsSpectrometer(std::int32_t vendorID, std::int32_t productID)
{
    if (vendorID == kOtherSpectrometerVendorID)
        return true;
    if (vendorID != kMakerVendorID)
        return false;
    switch (productID)
    {
    case 0x0006:
    case 0x0009:
    case 0x000A:
    case 0x000D:
    case 0x000F:
    case 0x0011:
        return true;
    default:
        return false;
    }
}

// The spectrometers that need the wait after they arrive.
bool NeedsArrivalWait(std::int32_t vendorID, std::int32_t productID)
{
    return vendorID == kMakerVendorID && productID != 0x0006 && IsSpectrometer(vendorID, productID);
}

// The handheld model behind a product ID, or -1.
int NexbenchModel(std::int32_t vendorID, std::int32_t productID)
{
    if (vendorID != kMakerVendorID)
        return -1;
    switch (productID)
    {
    case 0x0005:
        return kNexbenchDeviceFirst;
    case 0x0008:
        return kNexbenchDeviceMini;
    case 0x000B:
        return kNexbenchDeviceTwo;
    case 0x000E:
        return kNexbenchDeviceStreamUSB;
    default:
        return -1;
    }
}

cppstring LocationText(const char* format, std::uint32_t location)
{
    char line[80];
    std::snprintf(line, sizeof line, format, static_cast<unsigned>(location));
    return GTextUtils::ConvertUTF8StringToUTF16WideString(line);
}
}  // namespace

void GraphoniAppController::registerForUSBNotifications()
{
    // Registration happens once.
    if (!GSTD_ASSERT(m_pvNotifications == nullptr))
        return;
    m_pvNotifications = std::make_unique<std::vector<SDeviceNotification>>();
    for (const SWatchedDevice& device : kWatchedDevices)
        _registerForUSBNotificationOnVendorID(device.vendorID, device.productID, device.isHID ? 1 : 0);
}

void GraphoniAppController::_registerForUSBNotificationOnVendorID(int vendorID, int productID, char isHID)
{
    void* handle = MUSBX::RegisterForUSBNotification(vendorID, productID, isHID != 0);
    // Without a handle that kind is not watched; the others still are.
    if (handle == nullptr)
        return;
    m_pvNotifications->push_back(SDeviceNotification{vendorID, productID, isHID != 0, handle});
}

void GraphoniAppController::_forgetUSBNotifications()
{
    if (m_pvNotifications == nullptr)
        return;
    for (const SDeviceNotification& record : *m_pvNotifications)
    {
        while (MUSBX::GetDeviceAdded(record.notification) != 0)
        {
        }
    }
}

void GraphoniAppController::checkUSBNotifications() { _checkUSBNotifications(); }

void GraphoniAppController::_checkUSBNotifications()
{
    // The events stay queued until the controller can take them.
    GMBLBrain* controller = GetRIRBrain(false);
    if (controller == nullptr || m_pvNotifications == nullptr || controller->IsUpdatingFirmware())
        return;

    // Indexes, not iterators: a message may reach code that registers anew.
    for (std::size_t index = 0; index < m_pvNotifications->size(); ++index)
    {
        for (const bool arrival : {false, true})
        {
            SDeviceNotification record = (*m_pvNotifications)[index];
            const std::uint32_t location =
                arrival ? MUSBX::GetDeviceAdded(record.notification) : MUSBX::GetDeviceRemoved(record.notification);
            if (location == 0)
                continue;

            cppstring portName;
            MUSBX::USBRefToString(location, &portName);
            GPortRef port(kPortTypeUSB, portName, portName, record.vendorID, record.productID, nullptr, 0);
            port.SetUSBVendorID(record.vendorID);
            port.SetUSBProductID(record.productID);
            port.SetRefcon(location);

            if (arrival && NeedsArrivalWait(record.vendorID, record.productID))
            {
                const USBArrivalPause pause = GHook<GraphoniAppController::SUSBArrivalPause>::Get().pause;
                (pause ? pause : &GUtils::OSSleep)(kSpectrometerArrivalWaitMs);
            }

            prepareDeviceSpecificPort(&port, &record, location, arrival ? 1 : 0);

            if (!arrival)
                GMessenger::AppMessage(GMsg::kUSBUnplugMessage, &port);
            else if (GetRIRBrain(false) != nullptr && GetRIRBrain(false)->GetSourceByPortRef(port) == nullptr)
                GMessenger::AppMessage(GMsg::kUSBPlugged, &port);
            // Either message may end the controller or the registrations.
            if (m_pvNotifications == nullptr || index >= m_pvNotifications->size())
                return;
        }
    }
}

void GraphoniAppController::prepareDeviceSpecificPort(GPortRef* port, SDeviceNotification* notification,
                                                      std::uint32_t location, char forDeviceAdd)
{
    if (IsSpectrometer(notification->vendorID, notification->productID))
    {
        // Spectrometers are found by their serial number, which their maker's library reports for
        // a location. That library is not part of this program yet: the port keeps its USB name,
        // as when the library cannot answer.
        return;
    }

    const int model = NexbenchModel(notification->vendorID, notification->productID);
    if (model < 0)
        return;
    if (forDeviceAdd != 0)
    {
        std::vector<cppstring> ports;
        GMBLNexbenchBaseSource::GetUnusedPortsOfType(static_cast<ENexbenchDeviceType>(model), false, &ports, nullptr);
        if (!ports.empty())
        {
            port->SetLocation(ports.front());
            port->SetDisplayName(ports.front());
        }
        GUtils::OSTrace(LocationText("### --- Nexbench device plug-in, nloc=0x%x", location));
        return;
    }

    // A removal: the open handheld source on this USB port gives its own port names.
    GMBLBrain* controller = GetRIRBrain(false);
    if (controller != nullptr)
    {
        const cppstring usbName = port->GetLocation().substr(0, 10);
        for (const EStdObjectType type : {kSourceNexbenchType, kSourceNexbenchMiniType, kSourceNexbenchStreamType,
                                          kSourceNexbenchTwoType})
        {
            for (const StdIDT id : controller->GetRIRSourceIDs(type))
            {
                GMBLSource* source = controller->GetSourceByID(id, false);
                if (source == nullptr)
                    continue;
                const GPortRef sourcePort = source->GetPortRef();
                // Several may match: the last one wins.
                if (sourcePort.GetLocation().find(usbName) != cppstring::npos)
                {
                    port->SetLocation(sourcePort.GetLocation());
                    port->SetDisplayName(sourcePort.GetDisplayName());
                }
            }
        }
    }
    GUtils::OSTrace(LocationText("### --- Nexbench device unplug, nloc=0x%x", location));
}

void GraphoniAppController::_cleanUpUSBNotifications()
{
    if (m_pvNotifications == nullptr)
        return;
    for (SDeviceNotification& record : *m_pvNotifications)
    {
        MUSBX::DestroyUSBNotificationThread(record.notification);
        record.notification = nullptr;
    }
    // The list itself lives as long as the delegate.
    m_pvNotifications->clear();
}
