#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

// The program's side of systemd-logind: it keeps the computer from idling into sleep while the
// application brain asks for it, and hears when the system is about to sleep and when it woke.
// A "delay" lock on sleep is held while awake, so the sources are closed before the system goes
// down; it is given back once the sleep notice has been handled and taken again after waking.
// Without logind (no system bus, no service) it does nothing and the program runs on.
class LogindSleepMonitor : public QObject
{
    Q_OBJECT

public:
    // logind on the given bus: the system bus in the program, a private bus with a mocked logind
    // in tests.
    explicit LogindSleepMonitor(const QDBusConnection& bus = QDBusConnection::systemBus(), QObject* parent = nullptr);
    ~LogindSleepMonitor() override;

    LogindSleepMonitor(const LogindSleepMonitor&) = delete;
    LogindSleepMonitor& operator=(const LogindSleepMonitor&) = delete;

    // Holds an idle inhibitor while keepAwake is true, none otherwise; calling it again with the
    // same value changes nothing.
    void setKeepAwake(bool keepAwake);
    bool isKeepingAwake() const { return m_idleLock.isValid(); }
    // Follows the application brain: awake while its prevent-sleep count is above 0. For the
    // application controller's keep-awake tick.
    void updateKeepAwakeFromBrain();
    // Whether the delay lock on sleep is held (while awake, when logind answered).
    bool isDelayingSleep() const { return m_sleepDelay.isValid(); }

signals:
    // Delivered in the sleep notice's own handling, before the delay lock is given back: a
    // receiver connected directly finishes its work before the system sleeps.
    void systemWillSleep();
    void systemDidWake();

private slots:
    void onPrepareForSleep(bool start);

private:
    // One inhibitor lock, invalid when logind refused or is not there.
    QDBusUnixFileDescriptor inhibit(const QString& what, const QString& why, const QString& mode);

    QDBusConnection m_bus;
    QDBusUnixFileDescriptor m_idleLock;
    QDBusUnixFileDescriptor m_sleepDelay;
};
