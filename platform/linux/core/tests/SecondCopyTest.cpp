#include <QFile>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/MCarbonUtils.h"
#include "OutsideTools.h"
#include "TestEnvironment.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InSecondCopyTest
{
namespace
{
// Another process that takes (or tests) the lock with python3's flock, as a second copy of the
// program would.
const char* kHoldLock =
    "import fcntl, os, sys\n"
    "fd = os.open(sys.argv[1], os.O_RDWR | os.O_CREAT, 0o600)\n"
    "fcntl.flock(fd, fcntl.LOCK_EX)\n"
    "print('locked', flush=True)\n"
    "sys.stdin.read()\n";

const char* kProbeLock =
    "import fcntl, os, sys\n"
    "fd = os.open(sys.argv[1], os.O_RDWR | os.O_CREAT, 0o600)\n"
    "try:\n"
    "    fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)\n"
    "    print('free')\n"
    "except BlockingIOError:\n"
    "    print('busy')\n";

void StartPython(QProcess& process, const char* script, const std::string& path)
{
    ASSERT_TRUE(QFile::exists(QStringLiteral("/usr/bin/python3")))
        << "/usr/bin/python3 is missing; scripts/install-deps installs it";
    process.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral("-c"), QString::fromUtf8(script), QFile::decodeName(path.c_str())});
    ASSERT_TRUE(process.waitForStarted(30000));
}

std::string Probe(const std::string& path)
{
    return QString::fromStdString(GraphoniTest::RunCommand({"/usr/bin/python3", "-c", kProbeLock, path}))
        .trimmed()
        .toStdString();
}
}  // namespace

TEST(SecondCopy, LockFileIsInTheUsersRuntimeFolder)
{
    const std::string path = MCarbonUtils::GetInstanceLockFilePath();
    const std::string runtime = std::getenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(path.rfind(runtime + "/", 0), 0u) << path;
}

TEST(SecondCopy, ACopyRunningBesideThisOneIsSeenAndThisOneNeverCountsItself)
{
    const std::string path = MCarbonUtils::GetInstanceLockFilePath();
    ASSERT_FALSE(path.empty());
    {
        QProcess other;
        StartPython(other, kHoldLock, path);
        ASSERT_TRUE(other.waitForReadyRead(30000));
        ASSERT_EQ(QString::fromUtf8(other.readLine()).trimmed().toStdString(), "locked");

        EXPECT_TRUE(MCarbonUtils::IsAnotherGraphoniAppRunning());

        other.closeWriteChannel();  // the other copy quits
        ASSERT_TRUE(other.waitForFinished(30000));
    }
    EXPECT_FALSE(MCarbonUtils::IsAnotherGraphoniAppRunning());
    // This copy now holds the lock: one started later sees it, and asking again is still false.
    EXPECT_EQ(Probe(path), "busy");
    EXPECT_FALSE(MCarbonUtils::IsAnotherGraphoniAppRunning());
}

TEST(SecondCopy, AnUnusableLockFileMeansNoOtherCopyIsKnown)
{
    const std::string folderInTheWay = GraphoniTest::TemporaryHome() + "/no-such-folder/lock";
    EXPECT_FALSE(MCarbonUtils::IsLockHeldByAnotherProcess(folderInTheWay));
    EXPECT_FALSE(MCarbonUtils::IsLockHeldByAnotherProcess(std::string()));
}
}  // namespace InSecondCopyTest
