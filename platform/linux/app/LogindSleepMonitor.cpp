#include "app/LogindSleepMonitor.h"

#include <QDBusMessage>
#include <QDBusReply>

#include "app/GApplicationBrain.h"
#include "core/GUtils.h"

namespace
{
const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
}  // namespace

LogindSleepMonitor::LogindSleepMonitor(const QDBusConnection& bus, QObject* parent) : QObject(parent), m_bus(bus)
{
    if (!m_bus.isConnected())
    {
        GUtils::Trace(L"No system bus: sleep and wake notices are not heard", __FILE__, __func__, __LINE__);
        return;
    }
    m_bus.connect(kService, kPath, kManager, QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool)));
    m_sleepDelay = inhibit(QStringLiteral("sleep"), QStringLiteral("Interfaces are closed before the system sleeps"),
                           QStringLiteral("delay"));
}

LogindSleepMonitor::~LogindSleepMonitor()
{
    if (m_bus.isConnected())
        m_bus.disconnect(kService, kPath, kManager, QStringLiteral("PrepareForSleep"), this,
                         SLOT(onPrepareForSleep(bool)));
}

QDBusUnixFileDescriptor LogindSleepMonitor::inhibit(const QString& what, const QString& why, const QString& mode)
{
    if (!m_bus.isConnected())
        return {};
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kManager, QStringLiteral("Inhibit"));
    call << what << QString::fromStdWString(GApplicationBrain::GetApplicationName()) << why << mode;
    const QDBusReply<QDBusUnixFileDescriptor> reply = m_bus.call(call, QDBus::Block, 5000);
    if (!reply.isValid())
    {
        GUtils::Trace(L"logind refused the " + what.toStdWString() + L" lock: " + reply.error().message().toStdWString(),
                      __FILE__, __func__, __LINE__);
        return {};
    }
    return reply.value();
}

void LogindSleepMonitor::setKeepAwake(bool keepAwake)
{
    if (keepAwake == isKeepingAwake())
        return;
    if (keepAwake)
        m_idleLock = inhibit(QStringLiteral("idle"), QStringLiteral("Sleep can cause lost interface connection"),
                             QStringLiteral("block"));
    else
        m_idleLock = QDBusUnixFileDescriptor();  // closing our copy gives the lock back
}

void LogindSleepMonitor::updateKeepAwakeFromBrain()
{
    const GApplicationBrain* brain = GetAppBrain();
    setKeepAwake(brain != nullptr && !brain->IsSleepOK());
}

void LogindSleepMonitor::onPrepareForSleep(bool start)
{
    if (start)
    {
        emit systemWillSleep();
        m_sleepDelay = QDBusUnixFileDescriptor();
    }
    else
    {
        if (!m_sleepDelay.isValid())
            m_sleepDelay = inhibit(QStringLiteral("sleep"),
                                   QStringLiteral("Interfaces are closed before the system sleeps"),
                                   QStringLiteral("delay"));
        emit systemDidWake();
    }
}
