#pragma once

// A mocked udev for the hot-plug tests (umockdev): devices are added to and removed from a sysfs
// of the test's own, and their uevents reach the program's udev monitors. umockdev works through
// a preloaded library, so a test first calls RerunUnderUmockdev: outside the mocked environment
// it runs the same test again in a child process with the library preloaded, reports the child's
// result and answers true (the test returns); inside, it answers false and the test goes on.

#include <functional>
#include <map>
#include <string>

struct _UMockdevTestbed;

namespace GraphoniTest
{
bool RerunUnderUmockdev();

// Runs the event loop until done() holds or timeoutMs passed; answers whether it held. done() is
// asked once before and once after each pass of the loop.
bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Processes events for a short while (for "nothing else arrives" checks).
void ProcessEventsFor(int milliseconds);

class UdevTestbed
{
public:
    UdevTestbed();
    ~UdevTestbed();
    UdevTestbed(const UdevTestbed&) = delete;
    UdevTestbed& operator=(const UdevTestbed&) = delete;

    // A plain USB device named by its place ("3-1.4"), under an optional parent's system path.
    // Answers its system path.
    std::string AddUSBDevice(const std::string& name, int vendorID, int productID, const std::string& parent = {});
    // A USB HID device at that place with one hidraw node below its first interface; answers the
    // hidraw node's system path. interfaceNumber names the interface (several give several nodes);
    // each node gets a number of its own.
    std::string AddUSBHIDDevice(const std::string& name, int vendorID, int productID, int interfaceNumber = 0);
    // Sends the device's uevent ("add", "remove" ...).
    void Uevent(const std::string& syspath, const std::string& action);
    // Sends "remove" for the device and takes it (and what lies below it) out of sysfs.
    void Unplug(const std::string& syspath);

private:
    _UMockdevTestbed* m_testbed;  // a GObject, released with the testbed
    int m_nextHidraw = 0;
};
}  // namespace GraphoniTest
