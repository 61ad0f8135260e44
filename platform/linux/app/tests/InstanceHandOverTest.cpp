#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include "app/GraphoniAppController.h"
#include "text/GSourceTree.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InInstanceHandOverTest
{
TEST(InstanceHandOver, LaunchMessageKeepsOnlyAbsolutePathLines)
{
    const struct
    {
        const char* message;
        QStringList files;
    } cases[] = {
        {"/home/a/one.gmbl\n/home/a/two.gmbl\n", {"/home/a/one.gmbl", "/home/a/two.gmbl"}},
        {"/home/a/last without newline", {"/home/a/last without newline"}},
        {"relative.gmbl\n\n/ok.gmbl\n", {"/ok.gmbl"}},
        {"", {}},
        {"\n\n\n", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GraphoniAppController::filesFromLaunchMessage(QByteArray(c.message)), c.files) << c.message;

    QByteArray tooLong = "/" + QByteArray(20000, 'a') + "\n/short.gmbl\n";
    EXPECT_EQ(GraphoniAppController::filesFromLaunchMessage(tooLong), QStringList{"/short.gmbl"});
    EXPECT_EQ(GraphoniAppController::filesFromLaunchMessage(QByteArray("/a\0b\n", 5)), QStringList());
}

TEST(InstanceHandOver, LaunchMessageHandsOverNoPathAsAnother)
{
    // A file name may hold a line feed; its pieces must not reach the running copy as other files.
    const QStringList files = {"/home/a/x\n/home/a/other.gmbl", "/home/a/one.gmbl"};
    EXPECT_EQ(GraphoniAppController::filesFromLaunchMessage(GraphoniAppController::launchMessage(files)),
              QStringList{"/home/a/one.gmbl"});
    const QStringList plain = {"/home/a/caf\u00e9 1.gmbl", "/tmp/two.gmbl"};
    EXPECT_EQ(GraphoniAppController::filesFromLaunchMessage(GraphoniAppController::launchMessage(plain)), plain);
}

namespace
{
// The program in a private home of its own, so its lock, socket and settings meet only the
// copies this test starts.
QProcessEnvironment ProgramEnvironment(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME",
                                 "XDG_RUNTIME_DIR", "TMPDIR"})
    {
        const QString folder = home + "/" + variable;
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(variable, folder);
    }
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("GRAPHONI_RESOURCES", GSourceTree::ResourcesFolder());
    return environment;
}

// The program, built beside this test program.
QString Program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/graphoni-lite"); }

// Reads the process's merged output until it holds text or the time is up.
bool WaitForOutput(QProcess* process, QByteArray* output, const QByteArray& text, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!output->contains(text) && timer.elapsed() < milliseconds)
    {
        process->waitForReadyRead(100);
        *output += process->readAll();
    }
    return output->contains(text);
}
}  // namespace

TEST(InstanceHandOver, SecondLaunchHandsItsFileToTheRunningCopyAndTouchesNoDevice)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QProcessEnvironment environment = ProgramEnvironment(home.path());

    QProcess first;
    first.setProcessEnvironment(environment);
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(Program(), {});
    ASSERT_TRUE(first.waitForStarted(10000));
    QByteArray firstOutput;
    ASSERT_TRUE(WaitForOutput(&first, &firstOutput, "Later launches reach this copy", 20000)) << firstOutput.toStdString();

    const QString file = home.path() + "/handed over.gmbl";
    QProcess second;
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(Program(), {file});
    ASSERT_TRUE(second.waitForFinished(20000));
    const QByteArray secondOutput = second.readAll();
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << secondOutput.toStdString();
    EXPECT_FALSE(secondOutput.contains("Starting device access")) << secondOutput.toStdString();
    EXPECT_FALSE(secondOutput.contains("awakeFromNib")) << secondOutput.toStdString();

    EXPECT_TRUE(WaitForOutput(&first, &firstOutput, "File from another launch: " + file.toUtf8(), 20000))
        << firstOutput.toStdString();
    first.terminate();
    first.waitForFinished(10000);
}
}  // namespace InInstanceHandOverTest
