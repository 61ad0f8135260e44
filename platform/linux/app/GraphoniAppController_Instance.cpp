#include "app/GraphoniAppController.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include "core/GUtils.h"
#include "core/MCarbonUtils.h"
#include "text/QLBStringConversion.h"

// A later launch writes each file's absolute path on a line of its own, UTF-8, then closes; the
// running copy answers nothing. Paths never travel through a shell.
namespace
{
constexpr int kConnectTimeoutMs = 2000;
constexpr int kWriteTimeoutMs = 2000;
// A path longer than this is no file of ours; the line is dropped.
constexpr qint64 kMaxLineBytes = 16 * 1024;
// Nothing more from one launch than this.
constexpr qint64 kMaxLaunchBytes = 1024 * 1024;
}  // namespace

QString GraphoniAppController::instanceSocketName()
{
    // The runtime folder is private to the user (mode 0700); the lock beside it says whether
    // a copy runs.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(QStringLiteral("graphoni-lite.socket"));
}

bool GraphoniAppController::handOverToRunningCopy(const QStringList& files)
{
    if (!MCarbonUtils::IsAnotherGraphoniAppRunning())
        return false;
    const QString name = instanceSocketName();
    if (name.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(name, QIODevice::WriteOnly);
    if (!socket.waitForConnected(kConnectTimeoutMs))
    {
        GUtils::OSTrace(L"### The running copy does not answer; this copy runs on its own");
        return false;
    }
    const QByteArray message = launchMessage(files);
    socket.write(message);
    const bool written = message.isEmpty() || socket.waitForBytesWritten(kWriteTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kWriteTimeoutMs);
    return written;
}

bool GraphoniAppController::listenForOtherLaunches()
{
    // Only the copy that holds the lock listens: a copy that runs beside another must not take
    // the other's socket.
    if (MCarbonUtils::IsAnotherGraphoniAppRunning())
        return false;
    const QString name = instanceSocketName();
    if (name.isEmpty())
        return false;
    // This copy holds the lock, so a socket file left there belongs to a copy that crashed.
    QLocalServer::removeServer(name);
    m_instanceServer = new QLocalServer(this);
    m_instanceServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_instanceServer, &QLocalServer::newConnection, this, &GraphoniAppController::readOtherLaunch);
    if (!m_instanceServer->listen(name))
    {
        GUtils::OSTrace(L"### Later launches cannot reach this copy: " +
                        CppStringFromQString(m_instanceServer->errorString()));
        return false;
    }
    GUtils::OSTrace(L"### Later launches reach this copy");
    return true;
}

QStringList GraphoniAppController::filesFromCommandLine(QStringList arguments, bool* quitAfterStart)
{
    if (!arguments.isEmpty())
        arguments.removeFirst();
    const bool quit = arguments.removeAll(QStringLiteral("--quit-after-start")) > 0;
    if (quitAfterStart)
        *quitAfterStart = quit;
    return arguments;
}

QByteArray GraphoniAppController::launchMessage(const QStringList& files)
{
    QByteArray message;
    for (const QString& file : files)
    {
        const QByteArray path = QFileInfo(file).absoluteFilePath().toUtf8();
        // A line feed in a path would end its line early: the running copy would take the pieces
        // for other files. Such a path cannot be handed over and is left out.
        if (path.contains('\n'))
            continue;
        message += path;
        message += '\n';
    }
    return message;
}

QStringList GraphoniAppController::filesFromLaunchMessage(const QByteArray& message)
{
    QStringList files;
    for (const QByteArray& line : message.split('\n'))
    {
        if (line.isEmpty() || line.size() > kMaxLineBytes)
            continue;
        const QString path = QString::fromUtf8(line);
        // Only absolute paths: a relative one would be taken against this copy's folder.
        if (QFileInfo(path).isAbsolute() && !path.contains(QChar(0)))
            files.append(path);
    }
    return files;
}

void GraphoniAppController::readOtherLaunch()
{
    while (QLocalSocket* socket = m_instanceServer->nextPendingConnection())
    {
        // The launch's message is whole once it closes; a launch sending too much is cut off.
        auto message = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [socket, message] {
            message->append(socket->readAll());
            if (message->size() > kMaxLaunchBytes)
            {
                message->clear();
                socket->abort();
            }
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, message] {
            message->append(socket->readAll());
            if (message->size() <= kMaxLaunchBytes)
            {
                const QStringList files = filesFromLaunchMessage(*message);
                for (const QString& path : files)
                    GUtils::OSTrace(L"### File from another launch: " + CppStringFromQString(path));
                // The same entry as the command line's files: the program holds one document.
                if (!files.isEmpty())
                    openFiles(files);
            }
            socket->deleteLater();
        });
    }
}
