#include "LogindMock.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

#include <atomic>

#include "TestEnvironment.h"

namespace GraphoniTest
{
namespace
{
const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");

void Stop(QProcess* process)
{
    if (process == nullptr || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(3000))
    {
        process->kill();
        process->waitForFinished(3000);
    }
}
}  // namespace

bool WaitForEvents(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done())
    {
        if (deadline.hasExpired())
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

LogindMock::LogindMock()
{
    static std::atomic<int> counter{0};
    const int number = ++counter;
    const QString folder = QString::fromStdString(TemporaryHome()) + QStringLiteral("/logind-bus-%1").arg(number);
    QDir().mkpath(folder);
    // A bus of our own, in our own folder: nothing of the machine's buses is touched.
    const QString config = folder + QStringLiteral("/bus.conf");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                              "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                              "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\"/>"
                              "<allow receive_sender=\"*\"/><allow own=\"*\"/></policy></busconfig>\n")
                   .arg(folder)
                   .toUtf8());
    file.close();

    m_bus = std::make_unique<QProcess>();
    m_bus->start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_bus->waitForStarted(5000) || !WaitForEvents([this] { return m_bus->canReadLine(); }, 10000))
        return;
    m_address = QString::fromUtf8(m_bus->readLine()).trimmed();

    m_logind = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
    m_logind->setProcessEnvironment(environment);
    m_logind->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_logind->start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--session"),
                     QStringLiteral("--template"), QStringLiteral("logind")});
    if (!m_logind->waitForStarted(5000))
        return;

    m_connectionName = QStringLiteral("graphoni-test-logind-%1").arg(number);
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, m_connectionName);
    if (!bus.isConnected())
        return;
    m_ready = WaitForEvents(
        [&bus] {
            const QDBusReply<bool> registered = bus.interface()->isServiceRegistered(kService);
            return registered.isValid() && registered.value();
        },
        15000);
}

LogindMock::~LogindMock()
{
    if (!m_connectionName.isEmpty())
        QDBusConnection::disconnectFromBus(m_connectionName);
    Stop(m_logind.get());
    Stop(m_bus.get());
}

QDBusConnection LogindMock::Bus() const { return QDBusConnection(m_connectionName); }

bool LogindMock::EmitPrepareForSleep(bool start)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.DBus.Mock"),
                                                       QStringLiteral("EmitSignal"));
    call << QStringLiteral("org.freedesktop.login1.Manager") << QStringLiteral("PrepareForSleep") << QStringLiteral("b")
         << QVariantList{QVariant::fromValue(QDBusVariant(start))};
    const QDBusMessage reply = Bus().call(call, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

std::vector<std::pair<QString, QString>> LogindMock::Inhibitors() const
{
    std::vector<std::pair<QString, QString>> locks;
    const QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.login1.Manager"),
                                                             QStringLiteral("ListInhibitors"));
    const QDBusMessage reply = Bus().call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return locks;
    const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd())
    {
        QString what, who, why, mode;
        uint uid = 0, pid = 0;
        list.beginStructure();
        list >> what >> who >> why >> mode >> uid >> pid;
        list.endStructure();
        locks.emplace_back(what, mode);
    }
    list.endArray();
    return locks;
}
}  // namespace GraphoniTest
