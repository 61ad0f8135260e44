// The delegate's USB hot-plug notices, against a mocked udev: what reaches the data-collection
// controller (messages 329 and 330 with a port reference) and when.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Hooks.h"
#include "UdevTestbed.h"
#include "app/GraphoniAppController.h"
#include "collection/GMBLBrain.h"
#include "collection/GMBLSource.h"
#include "collection/GSourceServer.h"
#include "deviceio/GPortRef.h"
#include "deviceio/MUSBX.h"
#include "objects/GMsg.h"
#include "objects/tests/ApplicationStandIn.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InUSBNotificationsTest
{
namespace
{
using GraphoniTest::ProcessEventsUntil;
using GraphoniTest::UdevTestbed;

struct SNotice
{
    GMsg::EMessage message;
    GPortRef port;
};

// The application object: keeps the USB notices it is sent.
class NoticeRecorder : public ObjectTest::ApplicationStandIn
{
public:
    long Message(GMsg::EMessage message, void* data) override
    {
        if (message == GMsg::kUSBPlugged || message == GMsg::kUSBUnplugMessage)
        {
            notices.push_back({message, *static_cast<GPortRef*>(data)});
            return 1;
        }
        return ApplicationStandIn::Message(message, data);
    }
    std::vector<SNotice> notices;
};

// A device source whose firmware update can be switched on.
class UpdatableSource : public GMBLSource
{
public:
    using GMBLSource::GMBLSource;
    bool IsUpdatingFirmware() const override { return updating; }
    bool updating = false;
};

std::vector<unsigned long> s_pauses;
void RecordPause(unsigned long milliseconds) { s_pauses.push_back(milliseconds); }

class USBNotificationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test body runs in a child under umockdev; this process only reports its result.
        m_ranInChild = GraphoniTest::RerunUnderUmockdev();
        if (m_ranInChild)
            return;
        QLBResourceStrings::LoadResourceStrings();
        m_testbed = std::make_unique<UdevTestbed>();
        m_recorder = std::make_unique<NoticeRecorder>();
        m_server = std::make_unique<GSourceServer>(m_recorder.get());
        m_controller = std::make_unique<GMBLBrain>(m_recorder.get());
        m_pause.Install(&RecordPause);
        s_pauses.clear();
    }
    void TearDown() override
    {
        if (!m_recorder)
            return;
        for (const auto& [kind, probe] : m_probes)
            MUSBX::DestroyUSBNotificationThread(probe);
        m_delegate._cleanUpUSBNotifications();
        m_controller.reset();
        m_server.reset();
        m_recorder.reset();
        m_testbed.reset();
    }

    // A device attached before the test's registrations are made (no uevent).
    std::string Present(const std::string& name, int vendor, int product)
    {
        const std::string path = m_testbed->AddUSBDevice(name, vendor, product);
        m_kinds[path] = {vendor, product, false};
        return path;
    }
    // Plugs a device in (its uevent sent) and waits until the monitor has read it.
    std::string PlugIn(const std::string& name, int vendor, int product, bool isHID = false)
    {
        const MUSBX::NotificationHandle probe = Probe({vendor, product, isHID});
        const std::string path = isHID ? m_testbed->AddUSBHIDDevice(name, vendor, product)
                                       : m_testbed->AddUSBDevice(name, vendor, product);
        m_kinds[path] = {vendor, product, isHID};
        m_testbed->Uevent(path, "add");
        EXPECT_TRUE(MonitorRead(probe, true))
            << "the arrival of " << path << " never reached the monitor";
        return path;
    }
    // Unplugs a device this test attached and waits until the monitor has read its removal.
    void Unplug(const std::string& path)
    {
        const auto kind = m_kinds.find(path);
        ASSERT_NE(kind, m_kinds.end()) << path << " was not attached by this test";
        const MUSBX::NotificationHandle probe = Probe(kind->second);
        m_testbed->Unplug(path);
        EXPECT_TRUE(MonitorRead(probe, false))
            << "the removal of " << path << " never reached the monitor";
    }
    UpdatableSource* AddSource(EStdObjectType type, const cppstring& location, const cppstring& displayName)
    {
        auto* source = new UpdatableSource(type, m_server.get(), kPortTypeUSB);
        source->SetPortRef(GPortRef(kPortTypeUSB, location, displayName, 0, 0, nullptr, 0));
        m_server->AddNewSource(source);
        return source;
    }
    std::vector<SNotice> Tick()
    {
        m_recorder->notices.clear();
        m_delegate._checkUSBNotifications();
        return m_recorder->notices;
    }

    // The longest wait for the monitor to read a uevent; it normally takes a few milliseconds.
    static constexpr int kWaitMs = 10000;
    using SKind = std::tuple<int, int, bool>;  // vendor, product, HID or not
    // The test's own registration for a kind of device, made before that kind's first uevent and
    // served by the same monitor as the delegate's: once it has queued an event, the monitor has
    // read it for every registration. Its queues are emptied before it is answered.
    MUSBX::NotificationHandle Probe(const SKind& kind)
    {
        MUSBX::NotificationHandle& probe = m_probes[kind];
        if (probe == nullptr)
            probe = MUSBX::RegisterForUSBNotification(std::get<0>(kind), std::get<1>(kind), std::get<2>(kind));
        EXPECT_NE(probe, nullptr);
        while (MUSBX::GetDeviceAdded(probe) != 0 || MUSBX::GetDeviceRemoved(probe) != 0)
        {
        }
        return probe;
    }

    // Runs the event loop until the probe has queued an arrival (a removal), at most kWaitMs.
    static bool MonitorRead(MUSBX::NotificationHandle probe, bool arrival)
    {
        bool read = false;
        return ProcessEventsUntil(
            [&] {
                read = read || (arrival ? MUSBX::GetDeviceAdded(probe) : MUSBX::GetDeviceRemoved(probe)) != 0;
                return read;
            },
            kWaitMs);
    }

    bool m_ranInChild = false;
    std::map<SKind, MUSBX::NotificationHandle> m_probes;
    std::map<std::string, SKind> m_kinds;  // the kind of every device the test attached, by path
    std::unique_ptr<UdevTestbed> m_testbed;
    std::unique_ptr<NoticeRecorder> m_recorder;
    std::unique_ptr<GSourceServer> m_server;
    std::unique_ptr<GMBLBrain> m_controller;
    GraphoniAppController m_delegate;
    GraphoniTest::HookGuard<GraphoniAppController::SUSBArrivalPause> m_pause;
};

TEST_F(USBNotificationsTest, AnArrivalBecomesAUSBPortReferenceNamedAfterItsLocation)
{
    if (m_ranInChild)
        return;
    m_delegate.registerForUSBNotifications();
    ASSERT_NE(m_delegate.usbNotifications(), nullptr);
    EXPECT_EQ(m_delegate.usbNotifications()->size(), 25u);
    PlugIn("3-1.4", 0x08F7, 0x0003, true);  // a HID interface

    const std::vector<SNotice> notices = Tick();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].message, GMsg::kUSBPlugged);
    const GPortRef& port = notices[0].port;
    EXPECT_EQ(port.GetPortType(), kPortTypeUSB);
    EXPECT_EQ(port.GetLocation(), L"0x3140000 USB");
    EXPECT_EQ(port.GetDisplayName(), L"0x3140000 USB");
    EXPECT_EQ(port.GetUSBVendorID(), 0x08F7);
    EXPECT_EQ(port.GetUSBProductID(), 0x0003);
    EXPECT_EQ(port.GetRefcon(), 0x03140000u);
    EXPECT_TRUE(Tick().empty());
}

TEST_F(USBNotificationsTest, DevicesPresentAtStartAreForgottenButAnUnplugDuringStartUpIsReported)
{
    if (m_ranInChild)
        return;
    const std::string early = Present("1-1", 0x08F7, 0x0001);
    Present("1-2", 0x0403, 0x6001);
    m_delegate.registerForUSBNotifications();
    Unplug(early);
    m_delegate._forgetUSBNotifications();

    const std::vector<SNotice> notices = Tick();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].message, GMsg::kUSBUnplugMessage);
    EXPECT_EQ(notices[0].port.GetRefcon(), 0x01100000u);
    EXPECT_TRUE(Tick().empty());
}

TEST_F(USBNotificationsTest, ThreeDevicesOfOneKindArriveOnThreeSuccessiveTicks)
{
    if (m_ranInChild)
        return;
    m_delegate.registerForUSBNotifications();
    m_delegate._forgetUSBNotifications();
    for (const char* name : {"2-1", "2-2", "2-3"})
        PlugIn(name, 0x08F7, 0x0001);
    // Another kind arrives on the first tick, beside the first of the three.
    PlugIn("2-4", 0x0403, 0x6015);

    std::vector<std::uint32_t> perTick;
    for (int tick = 0; tick < 4; ++tick)
    {
        const std::vector<SNotice> notices = Tick();
        EXPECT_EQ(notices.size(), tick == 0 ? 2u : tick < 3 ? 1u : 0u) << "tick " << tick;
        for (const SNotice& notice : notices)
            perTick.push_back(notice.port.GetRefcon());
    }
    EXPECT_EQ(perTick, (std::vector<std::uint32_t>{0x02100000, 0x02400000, 0x02200000, 0x02300000}));
}

TEST_F(USBNotificationsTest, NoPlugNoticeForAPortAnOpenSourceAlreadyUses)
{
    if (m_ranInChild)
        return;
    m_delegate.registerForUSBNotifications();
    AddSource(kSourceCoraboxType, L"0x1500000 USB", L"0x1500000 USB");
    PlugIn("1-5", 0x08F7, 0x0001);
    EXPECT_TRUE(Tick().empty());
    // Its removal is still reported.
    Unplug("/sys/devices/1-5");
    const std::vector<SNotice> notices = Tick();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].message, GMsg::kUSBUnplugMessage);
}

TEST_F(USBNotificationsTest, OnlyTheSpectrometersThatNeedItWaitASecondAfterArriving)
{
    if (m_ranInChild)
        return;
    m_delegate.registerForUSBNotifications();
    struct SCase
    {
        const char* name;
        int product;
        bool isHID;
        std::vector<unsigned long> pauses;
    };
    const SCase cases[] = {
        {"4-1", 0x0009, true, {1000}}, {"4-2", 0x0011, true, {1000}}, {"4-3", 0x0006, false, {}},
        {"4-4", 0x0001, false, {}},
    };
    std::string firstPath;
    for (const SCase& c : cases)
    {
        const std::string path = PlugIn(c.name, 0x08F7, c.product, c.isHID);
        if (firstPath.empty())
            firstPath = path;
        s_pauses.clear();
        const std::vector<SNotice> notices = Tick();
        EXPECT_EQ(notices.size(), 1u) << c.name;
        EXPECT_EQ(s_pauses, c.pauses) << c.name;
        // A spectrometer keeps its USB port name while no serial number can be asked for.
        if (!notices.empty())
        {
            EXPECT_EQ(notices[0].port.GetLocation(), L"0x4" + cppstring(1, static_cast<wchar_t>(c.name[2])) + L"00000 USB")
                << c.name;
        }
    }
    // Leaving needs no wait.
    s_pauses.clear();
    Unplug(firstPath);
    EXPECT_EQ(Tick().size(), 1u);
    EXPECT_TRUE(s_pauses.empty());
}

TEST_F(USBNotificationsTest, UnpluggingAnOpenNexbench2GivesThatSourcesPortNames)
{
    if (m_ranInChild)
        return;
    m_delegate.registerForUSBNotifications();
    AddSource(kSourceNexbenchType, L"0x2200000 USB first", L"first model");
    AddSource(kSourceNexbenchTwoType, L"0x1300000 USB handheld", L"Nexbench 2 on USB");
    const std::string path = PlugIn("1-3", 0x08F7, 0x000B);
    m_delegate._forgetUSBNotifications();
    GraphoniTest::TraceCapture traces;
    Unplug(path);

    const std::vector<SNotice> notices = Tick();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].message, GMsg::kUSBUnplugMessage);
    EXPECT_EQ(notices[0].port.GetLocation(), L"0x1300000 USB handheld");
    EXPECT_EQ(notices[0].port.GetDisplayName(), L"Nexbench 2 on USB");
    EXPECT_EQ(traces.CountContaining(L"### --- Nexbench device unplug, nloc=0x1300000"), 1u);

    // With no matching source the USB port name stays.
    const std::string other = PlugIn("1-4", 0x08F7, 0x000E);
    Unplug(other);
    const std::vector<SNotice> later = Tick();
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0].message, GMsg::kUSBUnplugMessage);
    EXPECT_EQ(later[0].port.GetLocation(), L"0x1400000 USB");
}

TEST_F(USBNotificationsTest, NothingIsSentDuringAFirmwareUpdateOrWithoutAControllerAndTheEventsWait)
{
    if (m_ranInChild)
        return;
    m_delegate.registerForUSBNotifications();
    UpdatableSource* updating = AddSource(kSourceNexbenchTwoType, L"0x9900000 USB", L"updating");
    updating->updating = true;
    const std::string path = PlugIn("5-1", 0x08F7, 0x0001);
    Unplug(path);
    EXPECT_TRUE(Tick().empty());
    updating->updating = false;

    m_controller.reset();
    PlugIn("5-2", 0x08F7, 0x0001);
    EXPECT_TRUE(Tick().empty());

    m_controller = std::make_unique<GMBLBrain>(m_recorder.get());
    std::vector<SNotice> notices = Tick();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].message, GMsg::kUSBUnplugMessage);
    EXPECT_EQ(notices[0].port.GetRefcon(), 0x05100000u);
    EXPECT_EQ(notices[1].message, GMsg::kUSBPlugged);
    EXPECT_EQ(notices[1].port.GetRefcon(), 0x05100000u);
    notices = Tick();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].port.GetRefcon(), 0x05200000u);
}

TEST_F(USBNotificationsTest, CleanUpEndsEveryRegistrationAndKeepsTheEmptyList)
{
    if (m_ranInChild)
        return;
    m_delegate.registerForUSBNotifications();
    m_delegate._cleanUpUSBNotifications();
    ASSERT_NE(m_delegate.usbNotifications(), nullptr);
    EXPECT_TRUE(m_delegate.usbNotifications()->empty());
    PlugIn("6-1", 0x08F7, 0x0001);
    EXPECT_TRUE(Tick().empty());
}
}  // namespace
}  // namespace InUSBNotificationsTest
