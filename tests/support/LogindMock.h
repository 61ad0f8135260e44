#pragma once

// A private message bus with a mocked systemd-logind on it (python3-dbusmock's logind template),
// for the tests of what the program asks of logind and hears from it. Both processes live in the
// test's private home and end with the object.

#include <QDBusConnection>
#include <QProcess>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace GraphoniTest
{
class LogindMock
{
public:
    // Starts the bus and the mock; Ready() says whether both came up.
    LogindMock();
    ~LogindMock();
    LogindMock(const LogindMock&) = delete;
    LogindMock& operator=(const LogindMock&) = delete;

    bool Ready() const { return m_ready; }
    // A connection of the test's own to the private bus.
    QDBusConnection Bus() const;
    // The system's notice that it is about to sleep (true) or has woken (false).
    bool EmitPrepareForSleep(bool start);
    // The inhibitor locks logind holds now, as (what, mode).
    std::vector<std::pair<QString, QString>> Inhibitors() const;

private:
    std::unique_ptr<QProcess> m_bus;
    std::unique_ptr<QProcess> m_logind;
    QString m_address;
    QString m_connectionName;
    bool m_ready = false;
};

// Turns the Qt event loop until done() holds or ms milliseconds have passed; answers done(). For
// waits on another process only.
bool WaitForEvents(const std::function<bool()>& done, int ms = 5000);
}  // namespace GraphoniTest
