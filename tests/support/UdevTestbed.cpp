#include "UdevTestbed.h"

// Before Qt's headers: glib names a member "signals", which Qt defines as a keyword.
#include <umockdev.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "OutsideTools.h"

namespace
{
std::string Hex4(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04x", static_cast<unsigned>(value) & 0xFFFFu);
    return text;
}
}  // namespace

bool GraphoniTest::RerunUnderUmockdev()
{
    // umockdev's own check does not see its preloaded library here: the child is marked instead.
    if (const char* marked = std::getenv("GRAPHONI_UNDER_UMOCKDEV"); marked && *marked)
        return false;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string(test->test_suite_name()) + "." + test->name();
    std::string preload = "libumockdev-preload.so.0";
    if (const char* inherited = std::getenv("LD_PRELOAD"); inherited && *inherited)
        preload += std::string(":") + inherited;
    std::string asanOptions = "verify_asan_link_order=0";
    if (const char* inherited = std::getenv("ASAN_OPTIONS"); inherited && *inherited)
        asanOptions = std::string(inherited) + " " + asanOptions;
    ToolOptions options;
    options.environment = {"LD_PRELOAD=" + preload, "ASAN_OPTIONS=" + asanOptions, "GRAPHONI_UNDER_UMOCKDEV=1"};
    options.mergeErrors = true;
    const ToolRun run = RunTool({"/proc/self/exe", "--gtest_filter=" + filter}, options);
    // A filter that matched nothing would pass silently.
    if (run.status != 0 || run.output.find("[  PASSED  ] 1 test") == std::string::npos)
        ADD_FAILURE() << "the test under umockdev failed (status " << run.status << "):\n" << run.output;
    return true;
}

bool GraphoniTest::ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Asked once per pass: a condition may take what it waits for.
    bool held = done();
    while (!held && timer.elapsed() < timeoutMs)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        held = done();
    }
    return held;
}

void GraphoniTest::ProcessEventsFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

GraphoniTest::UdevTestbed::UdevTestbed() : m_testbed(umockdev_testbed_new()) {}

GraphoniTest::UdevTestbed::~UdevTestbed() { g_object_unref(m_testbed); }

std::string GraphoniTest::UdevTestbed::AddUSBDevice(const std::string& name, int vendorID, int productID,
                                                    const std::string& parent)
{
    const std::string vendor = Hex4(vendorID);
    const std::string product = Hex4(productID);
    gchar* path = umockdev_testbed_add_device(m_testbed, "usb", name.c_str(), parent.empty() ? nullptr : parent.c_str(),
                                              "idVendor", vendor.c_str(), "idProduct", product.c_str(), nullptr,
                                              "DEVTYPE", "usb_device", nullptr);
    EXPECT_NE(path, nullptr) << name;
    std::string result = path ? path : "";
    g_free(path);
    return result;
}

std::string GraphoniTest::UdevTestbed::AddUSBHIDDevice(const std::string& name, int vendorID, int productID,
                                                       int interfaceNumber)
{
    const int hidrawNumber = m_nextHidraw++;
    std::string device = "/sys/devices/" + name;
    if (!g_file_test(device.c_str(), G_FILE_TEST_IS_DIR))
        device = AddUSBDevice(name, vendorID, productID);
    const std::string interfaceName = name + ":1." + std::to_string(interfaceNumber);
    gchar* interface = umockdev_testbed_add_device(m_testbed, "usb", interfaceName.c_str(), device.c_str(),
                                                   "bInterfaceClass", "03", nullptr, "DEVTYPE", "usb_interface", nullptr);
    char hidName[32];
    std::snprintf(hidName, sizeof hidName, "0003:%04X:%04X.%04X", static_cast<unsigned>(vendorID) & 0xFFFFu,
                  static_cast<unsigned>(productID) & 0xFFFFu, static_cast<unsigned>(hidrawNumber + 1));
    char hidID[32];
    std::snprintf(hidID, sizeof hidID, "0003:%08X:%08X", static_cast<unsigned>(vendorID) & 0xFFFFu,
                  static_cast<unsigned>(productID) & 0xFFFFu);
    gchar* hid = umockdev_testbed_add_device(m_testbed, "hid", hidName, interface, nullptr, "HID_ID", hidID, nullptr);
    const std::string hidrawName = "hidraw" + std::to_string(hidrawNumber);
    gchar* hidraw = umockdev_testbed_add_device(m_testbed, "hidraw", hidrawName.c_str(), hid, nullptr, nullptr);
    EXPECT_NE(hidraw, nullptr) << name;
    std::string result = hidraw ? hidraw : "";
    g_free(hidraw);
    g_free(hid);
    g_free(interface);
    return result;
}

void GraphoniTest::UdevTestbed::Uevent(const std::string& syspath, const std::string& action)
{
    umockdev_testbed_uevent(m_testbed, syspath.c_str(), action.c_str());
}

void GraphoniTest::UdevTestbed::Unplug(const std::string& syspath)
{
    Uevent(syspath, "remove");
    umockdev_testbed_remove_device(m_testbed, syspath.c_str());
}
