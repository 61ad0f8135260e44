#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "TestEnvironment.h"
#include "core/GProcess.h"
#include "text/GTextUtils.h"

extern char** environ;

// This file's own names, apart from those of the files that share its unity batch.
namespace InProcessTest
{

namespace
{
namespace fs = std::filesystem;

// Waits for the end of a process are bounded: a process that does not end fails the test.
constexpr int kEndWaitMs = 30000;

using GUTF8Text::Wide;

int OpenPidfd(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

// Waits until the process has ended (it may stay uncollected); true when it has. A process that
// is already gone has ended.
bool WaitUntilEnded(pid_t pid)
{
    const int pidfd = OpenPidfd(pid);
    if (pidfd < 0)
        return errno == ESRCH;
    pollfd ended{pidfd, POLLIN, 0};
    const bool done = ::poll(&ended, 1, kEndWaitMs) == 1;
    ::close(pidfd);
    return done;
}

std::vector<std::string> ReadCommandLine(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::vector<std::string> words;
    std::string word;
    while (std::getline(in, word, '\0'))
        words.push_back(word);
    return words;
}

std::string ReadExecutable(pid_t pid)
{
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
    return error ? std::string() : executable.string();
}

// The kernel lets the starter of a process go on before the process table shows the new
// program (for a moment it still shows the starter's, then no arguments). Waits, for a bounded
// time, until the process runs the program with its arguments in place.
void WaitUntilRunning(pid_t pid, const std::string& program)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEndWaitMs);
    while (ReadExecutable(pid) != program || ReadCommandLine(pid).empty())
    {
        if (::kill(pid, 0) != 0 || std::chrono::steady_clock::now() >= deadline)
        {
            ADD_FAILURE() << "process " << pid << " does not run " << program;
            return;
        }
        std::this_thread::yield();
    }
}

// The arguments of a process that runs the program.
std::vector<std::string> CommandLine(pid_t pid, const std::string& program)
{
    WaitUntilRunning(pid, program);
    return ReadCommandLine(pid);
}

// Whether SIGTERM is ignored by the process, from its ignored-signal mask.
bool IgnoresSIGTERM(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
    {
        if (line.rfind("SigIgn:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
    }
    return false;
}

// Every process these tests deal with is one they started: copies of /bin/sleep under names of
// their own, in a private folder. Whatever is left at the end is ended.
class ProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static int counter = 0;
        m_tag = std::to_string(::getpid()) + "-" + std::to_string(++counter);
        m_folder = fs::path(GraphoniTest::TemporaryHome()) / ("processes " + m_tag);
        fs::create_directories(m_folder);
    }

    void TearDown() override
    {
        for (pid_t pid : m_children)
        {
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
        }
        // Launched by the code under test (which collects them): ended only while still running
        // one of our copies, through a descriptor, so a reused number is never hit.
        for (pid_t pid : m_launched)
        {
            const int pidfd = OpenPidfd(pid);
            if (pidfd < 0)
                continue;
            std::error_code error;
            const fs::path executable = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
            if (!error && executable.string().rfind(fs::canonical(m_folder).string(), 0) == 0)
                ::syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0);
            ::close(pidfd);
        }
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    // A copy of /bin/sleep at <folder>/<subfolder>/<name>.
    std::string CopySleep(const std::string& subfolder, const std::string& name)
    {
        const fs::path folder = m_folder / subfolder;
        fs::create_directories(folder);
        const fs::path path = folder / name;
        fs::copy_file("/bin/sleep", path);
        fs::permissions(path, fs::perms::owner_all);
        return fs::canonical(path).string();
    }

    // Starts "<path> 600"; with ignoreTERM the process ignores SIGTERM from its start.
    pid_t Start(const std::string& path, bool ignoreTERM = false)
    {
        posix_spawnattr_t attributes;
        ::posix_spawnattr_init(&attributes);
        sigset_t none, defaults;
        sigemptyset(&none);
        sigemptyset(&defaults);
        if (!ignoreTERM)
            sigaddset(&defaults, SIGTERM);
        ::posix_spawnattr_setsigmask(&attributes, &none);
        ::posix_spawnattr_setsigdefault(&attributes, &defaults);
        ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        // An ignored signal stays ignored across exec.
        struct sigaction ignore = {}, previous = {};
        ignore.sa_handler = SIG_IGN;
        if (ignoreTERM)
            ::sigaction(SIGTERM, &ignore, &previous);
        std::string program = path;
        std::string seconds = "600";
        char* argv[] = {program.data(), seconds.data(), nullptr};
        pid_t pid = 0;
        const int error = ::posix_spawn(&pid, path.c_str(), nullptr, &attributes, argv, environ);
        if (ignoreTERM)
            ::sigaction(SIGTERM, &previous, nullptr);
        ::posix_spawnattr_destroy(&attributes);
        EXPECT_EQ(error, 0) << path;
        if (error == 0)
        {
            m_children.push_back(pid);
            WaitUntilRunning(pid, path);
        }
        return pid;
    }

    // Collects a child of the test once it has ended; its wait status.
    int Collect(pid_t pid)
    {
        EXPECT_TRUE(WaitUntilEnded(pid)) << "process " << pid << " did not end";
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) != pid)
        {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << "process " << pid << " had to be ended by the test";
        }
        m_children.erase(std::remove(m_children.begin(), m_children.end(), pid), m_children.end());
        return status;
    }

    bool IsAlive(pid_t pid)
    {
        int status = 0;
        return ::waitpid(pid, &status, WNOHANG) == 0;
    }

    void Launched(pid_t pid) { m_launched.push_back(pid); }

    // A desktop entry in the private data folder.
    void WriteDesktopEntry(const std::string& id, const std::string& exec)
    {
        const char* dataHome = std::getenv("XDG_DATA_HOME");
        ASSERT_NE(dataHome, nullptr);
        const fs::path folder = fs::path(dataHome) / "applications";
        fs::create_directories(folder);
        std::ofstream(folder / (id + ".desktop")) << "[Desktop Entry]\nType=Application\nName=Probe\n"
                                                  << "Exec[de]=/bin/false\nExec=" << exec << "\n";
    }

    std::string m_tag;
    fs::path m_folder;
    std::vector<pid_t> m_children;
    std::vector<pid_t> m_launched;
};

const SProcessRecord* FindRecord(const std::vector<SProcessRecord>& table, pid_t pid)
{
    for (const SProcessRecord& record : table)
    {
        if (record.pid == pid)
            return &record;
    }
    return nullptr;
}
}  // namespace

TEST_F(ProcessTest, KillingByPathEndsOnlyThatExecutableAskingFirst)
{
    // Two executables with the same file name, and so the same short command name.
    const std::string target = CopySleep("stale", "gl-stale-server-program");
    const std::string bystander = CopySleep("current", "gl-stale-server-program");
    const pid_t targetPid = Start(target);
    const pid_t bystanderPid = Start(bystander);

    std::vector<SProcessRecord> table;
    ASSERT_EQ(GetBSDProcessList(&table), 0);
    ASSERT_NE(FindRecord(table, targetPid), nullptr);
    ASSERT_NE(FindRecord(table, bystanderPid), nullptr);
    EXPECT_EQ(FindRecord(table, targetPid)->command, FindRecord(table, bystanderPid)->command);

    ::testing::internal::CaptureStdout();
    const int ended = KillProcessesWithName(target.c_str(), kEndWaitMs);
    const std::string announced = ::testing::internal::GetCapturedStdout();

    EXPECT_EQ(ended, 1);
    EXPECT_EQ(announced, "### About to assassinate process: [" + std::to_string(targetPid) + "] gl-stale-server");
    const int status = Collect(targetPid);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM) << "a process that quits on request is not killed";
    EXPECT_TRUE(IsAlive(bystanderPid));
}

TEST_F(ProcessTest, KillingByPathForcesAProcessThatIgnoresTheRequest)
{
    const std::string path = CopySleep("stubborn", "gl-stubborn");
    const pid_t pid = Start(path, true);
    ASSERT_TRUE(IgnoresSIGTERM(pid));

    ::testing::internal::CaptureStdout();
    EXPECT_EQ(KillProcessesWithName(path.c_str(), 0), 1);
    ::testing::internal::GetCapturedStdout();

    const int status = Collect(pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

TEST_F(ProcessTest, KillingMatchesTheResolvedExecutable)
{
    const std::string path = CopySleep("real", "gl-linked");
    const fs::path link = m_folder / "gl-link-to-it";
    fs::create_symlink(path, link);
    const pid_t pid = Start(path);

    ::testing::internal::CaptureStdout();
    EXPECT_EQ(KillProcessesWithName(link.c_str(), kEndWaitMs), 1);
    ::testing::internal::GetCapturedStdout();
    const int status = Collect(pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
}

TEST_F(ProcessTest, KillingWithoutAnAbsolutePathEndsNothing)
{
    const std::string path = CopySleep("kept", "gl-keep-running");
    const pid_t pid = Start(path);
    const std::string missing = (m_folder / "nothing-here").string();
    const char* names[] = {nullptr, "", "gl-keep-running", "kept/gl-keep-running", "gl-keep-runni", missing.c_str()};
    for (const char* name : names)
    {
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(KillProcessesWithName(name, 0), 0) << (name ? name : "(null)");
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    }
    EXPECT_TRUE(IsAlive(pid));
}

TEST_F(ProcessTest, ProcessTableAndRunningCheck)
{
    const std::string path = CopySleep("table", "gl-a-very-long-command-name");
    const pid_t pid = Start(path);

    std::vector<SProcessRecord> table{SProcessRecord()};  // replaced, not appended to
    ASSERT_EQ(GetBSDProcessList(&table), 0);
    EXPECT_TRUE(std::is_sorted(table.begin(), table.end(),
                               [](const SProcessRecord& a, const SProcessRecord& b) { return a.pid < b.pid; }));
    const SProcessRecord* record = FindRecord(table, pid);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->command, "gl-a-very-long-");  // the kernel keeps 15 characters
    EXPECT_EQ(record->uid, ::getuid());
    EXPECT_NE(record->state, 'Z');
    ASSERT_NE(FindRecord(table, ::getpid()), nullptr);
    EXPECT_EQ(GetBSDProcessList(nullptr), EINVAL);

    EXPECT_TRUE(IsBSDProcessRunning(pid));
    EXPECT_TRUE(IsBSDProcessRunning(::getpid()));
    EXPECT_FALSE(IsBSDProcessRunning(0));
    EXPECT_FALSE(IsBSDProcessRunning(-1));

    // Ended but not yet collected: it no longer runs.
    ::kill(pid, SIGKILL);
    ASSERT_TRUE(WaitUntilEnded(pid));
    EXPECT_FALSE(IsBSDProcessRunning(pid));
    Collect(pid);
    EXPECT_FALSE(IsBSDProcessRunning(pid));
}

TEST_F(ProcessTest, FindsARunningApplicationByNameOrPath)
{
    const std::string name = "gl-find-me-" + m_tag;
    const std::string path = CopySleep("find", name);
    const pid_t pid = Start(path);

    const SProcessID byName(0, L"", Wide(name), L"");
    const SProcessID byPath(0, L"", L"", Wide(path));
    for (const SProcessID* id : {&byName, &byPath})
    {
        std::unique_ptr<GProcess> process(GProcess::FindOrLaunchProcessByID(id, false, ""));
        ASSERT_NE(process, nullptr);
        EXPECT_EQ(process->GetPID(), pid);
        EXPECT_EQ(process->GetProcessID().appPath, Wide(path));
        EXPECT_TRUE(process->GetProcessID().bundleID.empty());
        EXPECT_TRUE(process->OSIsRunning());
    }

    const SProcessID absent(0, L"", Wide("gl-not-running-" + m_tag), L"");
    EXPECT_EQ(GProcess::FindOrLaunchProcessByID(&absent, false, ""), nullptr);
    EXPECT_EQ(GProcess::FindOrLaunchProcessByID(&absent, true, ""), nullptr);  // nothing of that name to start
    // Neither texts nor a creator code find or start anything here.
    const SProcessID codeOnly(MakeCreatorCode("NBUp"), L"", L"", L"");
    EXPECT_EQ(GProcess::FindOrLaunchProcessByID(&codeOnly, true, ""), nullptr);
    EXPECT_EQ(GProcess::FindOrLaunchProcessByID(nullptr, true, ""), nullptr);
}

TEST_F(ProcessTest, TheFirstMatchingProcessWinsWhateverTheCriterion)
{
    const std::string nameX = "gl-first-" + m_tag;
    const std::string pathX = CopySleep("x", nameX);
    const std::string pathY = CopySleep("y", "gl-second-" + m_tag);
    const std::string entryID = "org.graphoni.test.second" + std::to_string(::getpid());
    WriteDesktopEntry(entryID, "\"" + pathY + "\"");
    const pid_t pidX = Start(pathX);
    const pid_t pidY = Start(pathY);

    // X matches by name, Y by its desktop entry: the walk in process-number order decides.
    const SProcessID both(0, Wide(entryID), Wide(nameX), L"");
    GProcess process(&both);
    EXPECT_EQ(process.GetPID(), std::min(pidX, pidY));

    const SProcessID byEntry(0, Wide(entryID), L"", L"");
    GProcess second(&byEntry);
    EXPECT_EQ(second.GetPID(), pidY);
}

TEST_F(ProcessTest, LaunchesByPathWithTheFlagsAndAsksItToQuit)
{
    const std::string path = CopySleep("launch", "gl-launch-" + m_tag);
    const SProcessID id(0, L"", L"", Wide(path));
    EXPECT_EQ(GProcess::FindOrLaunchProcessByID(&id, false, "600"), nullptr);

    std::unique_ptr<GProcess> process(GProcess::FindOrLaunchProcessByID(&id, true, "600"));
    ASSERT_NE(process, nullptr);
    const pid_t pid = process->GetPID();
    ASSERT_NE(pid, 0);
    Launched(pid);
    EXPECT_EQ(CommandLine(pid, path), (std::vector<std::string>{path, "600"}));
    EXPECT_TRUE(process->OSIsRunning());

    // A second handle finds the same process.
    GProcess again(&id);
    EXPECT_EQ(again.GetPID(), pid);

    EXPECT_TRUE(process->OSSendQuitMessage());
    ASSERT_TRUE(WaitUntilEnded(pid));
    EXPECT_FALSE(process->OSIsRunning());
    EXPECT_EQ(process->GetPID(), 0);
    EXPECT_FALSE(process->OSIsRunning());  // searched again: nothing runs it
    EXPECT_FALSE(process->OSSendQuitMessage());
}

TEST_F(ProcessTest, LaunchesByDesktopEntryAndEndsIt)
{
    // A folder name with a blank, quoted in the entry; the field code is dropped.
    const std::string path = CopySleep("with blank", "gl-entry-" + m_tag);
    const std::string entryID = "org.graphoni.test.entry" + std::to_string(::getpid());
    WriteDesktopEntry(entryID, "\"" + path + "\" 600 %U");

    const SProcessID id(MakeCreatorCode("NBUp"), Wide(entryID), L"", L"");
    std::unique_ptr<GProcess> process(GProcess::FindOrLaunchProcessByID(&id, true, "not-passed"));
    ASSERT_NE(process, nullptr);
    const pid_t pid = process->GetPID();
    ASSERT_NE(pid, 0);
    Launched(pid);
    EXPECT_EQ(CommandLine(pid, path), (std::vector<std::string>{path, "600"}));
    EXPECT_EQ(process->GetProcessID().appPath, Wide(path));

    GProcess found(&id);
    EXPECT_EQ(found.GetPID(), pid);

    EXPECT_TRUE(process->OSKillProcess());
    ASSERT_TRUE(WaitUntilEnded(pid));
    EXPECT_FALSE(process->OSIsRunning());
}

TEST_F(ProcessTest, EntryIDsNeverNameFilesOutsideTheApplicationsFolders)
{
    const std::string path = CopySleep("outside", "gl-outside-" + m_tag);
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    ASSERT_NE(dataHome, nullptr);
    // An entry beside the applications folder, reachable only through "..".
    std::ofstream(fs::path(dataHome) / "sneaky.desktop") << "[Desktop Entry]\nExec=" << path << " 600\n";
    for (const wchar_t* id : {L"../sneaky", L".hidden", L""})
    {
        const SProcessID bad(0, id, L"", L"");
        EXPECT_EQ(GProcess::FindOrLaunchProcessByID(&bad, true, ""), nullptr) << id;
    }
}

TEST_F(ProcessTest, OpensAFileWithTheApplication)
{
    const SProcessID noPath(0, L"", Wide("gl-no-path-" + m_tag), L"");
    GProcess withoutPath(&noPath);
    EXPECT_FALSE(withoutPath.OSOpenFile(L"/tmp/x"));

    const std::string path = CopySleep("open", "gl-open-" + m_tag);
    const SProcessID id(0, L"", L"", Wide(path));
    GProcess application(&id);
    EXPECT_EQ(application.GetPID(), 0);
    EXPECT_TRUE(application.OSOpenFile(L"600"));  // sleep reads its "file" as seconds

    // The new process shows its program in the process table a moment after it started.
    GProcess opened(&id);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEndWaitMs);
    while (!opened.OSIsRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    ASSERT_NE(opened.GetPID(), 0);
    Launched(opened.GetPID());
    EXPECT_EQ(CommandLine(opened.GetPID(), path), (std::vector<std::string>{path, "600"}));
    EXPECT_TRUE(opened.OSKillProcess());
    EXPECT_TRUE(WaitUntilEnded(opened.GetPID()));
}

TEST_F(ProcessTest, OperationsThatNeedAKnownProcess)
{
    const SProcessID nothing(0, L"", L"", L"");
    GProcess process(&nothing);
    EXPECT_EQ(process.GetPID(), 0);
    EXPECT_FALSE(process.OSIsRunning());
    EXPECT_FALSE(process.OSKillProcess());
    EXPECT_FALSE(process.OSSendQuitMessage());
    EXPECT_FALSE(process.OSOrderFront());
    EXPECT_FALSE(process.OSHide());
    EXPECT_FALSE(process.OSLaunchWithFlags(""));
}

namespace
{
// The end of a child of the test process, seen through its descriptor without collecting it.
siginfo_t PeekEnd(const GProcessDescriptor& pidfd)
{
    siginfo_t info{};
    pollfd ended{pidfd.Get(), POLLIN, 0};
    EXPECT_EQ(::poll(&ended, 1, kEndWaitMs), 1) << "the process did not end";
    EXPECT_EQ(::waitid(P_PIDFD, static_cast<id_t>(pidfd.Get()), &info, WEXITED | WNOHANG | WNOWAIT), 0);
    return info;
}

// Whether the child has been collected: nothing is left to wait for.
bool IsCollected(const GProcessDescriptor& pidfd)
{
    siginfo_t info{};
    return ::waitid(P_PIDFD, static_cast<id_t>(pidfd.Get()), &info, WEXITED | WNOHANG | WNOWAIT) < 0 &&
           errno == ECHILD;
}

std::size_t ThreadCount()
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& task : fs::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}
}  // namespace

// Each handle signals its own child, through the descriptor it took at the launch.
TEST_F(ProcessTest, QuitAndKillReachTheirOwnChild)
{
    const std::string pathA = CopySleep("own-a", "gl-own-a-" + m_tag);
    const std::string pathB = CopySleep("own-b", "gl-own-b-" + m_tag);
    const SProcessID idA(0, L"", L"", Wide(pathA));
    const SProcessID idB(0, L"", L"", Wide(pathB));
    const std::size_t threadsBefore = ThreadCount();
    std::unique_ptr<GProcess> a(GProcess::FindOrLaunchProcessByID(&idA, true, "600"));
    std::unique_ptr<GProcess> b(GProcess::FindOrLaunchProcessByID(&idB, true, "600"));
    ASSERT_TRUE(a && b);
    Launched(a->GetPID());
    Launched(b->GetPID());
    EXPECT_EQ(ThreadCount(), threadsBefore) << "no thread waits for a launched process";
    const GProcessDescriptor watchA(static_cast<int>(::syscall(SYS_pidfd_open, a->GetPID(), 0)));
    const GProcessDescriptor watchB(static_cast<int>(::syscall(SYS_pidfd_open, b->GetPID(), 0)));
    ASSERT_TRUE(watchA.IsValid() && watchB.IsValid());
    WaitUntilRunning(a->GetPID(), pathA);
    WaitUntilRunning(b->GetPID(), pathB);

    EXPECT_TRUE(a->OSSendQuitMessage());
    const siginfo_t endA = PeekEnd(watchA);
    EXPECT_EQ(endA.si_code, CLD_KILLED);
    EXPECT_EQ(endA.si_status, SIGTERM);
    EXPECT_TRUE(b->OSIsRunning());

    EXPECT_TRUE(b->OSKillProcess());
    const siginfo_t endB = PeekEnd(watchB);
    EXPECT_EQ(endB.si_code, CLD_KILLED);
    EXPECT_EQ(endB.si_status, SIGKILL);

    // Learning of the end collects the child.
    EXPECT_FALSE(a->OSIsRunning());
    EXPECT_TRUE(IsCollected(watchA));
    EXPECT_FALSE(b->OSIsRunning());
    EXPECT_TRUE(IsCollected(watchB));
}

// Once its process has ended, a handle forgets it and signals nothing more: its number may pass
// to another process once collected.
TEST_F(ProcessTest, AnEndedProcessIsCollectedAndNeverSignalled)
{
    const std::string path = CopySleep("ended", "gl-ended-" + m_tag);
    const SProcessID id(0, L"", L"", Wide(path));
    std::unique_ptr<GProcess> process(GProcess::FindOrLaunchProcessByID(&id, true, "600"));
    ASSERT_NE(process, nullptr);
    Launched(process->GetPID());
    const GProcessDescriptor watch(static_cast<int>(::syscall(SYS_pidfd_open, process->GetPID(), 0)));
    ASSERT_TRUE(watch.IsValid());

    // Ended by someone else: killing it now reports that nothing was ended, and collects it.
    ASSERT_EQ(::syscall(SYS_pidfd_send_signal, watch.Get(), SIGTERM, nullptr, 0), 0);
    PeekEnd(watch);
    EXPECT_FALSE(process->OSKillProcess());
    EXPECT_EQ(process->GetPID(), 0);
    EXPECT_TRUE(IsCollected(watch));
    EXPECT_FALSE(process->OSKillProcess());
    EXPECT_FALSE(process->OSSendQuitMessage());  // searched again: nothing runs it

    // A process the handle only found is not ours to collect; once it ended, quitting it sends
    // nothing, and its parent still sees the end it had.
    const pid_t found = Start(path);
    GProcess handle(&id);
    ASSERT_EQ(handle.GetPID(), found);
    ::kill(found, SIGUSR1);
    ASSERT_TRUE(WaitUntilEnded(found));
    EXPECT_FALSE(handle.OSSendQuitMessage());
    EXPECT_FALSE(handle.OSKillProcess());
    const int status = Collect(found);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGUSR1);
}

// Every launched process is collected once it has ended, whoever held it.
TEST_F(ProcessTest, NoLaunchedProcessStaysAZombie)
{
    const std::string path = CopySleep("zombie", "gl-zombie-" + m_tag);
    const SProcessID id(0, L"", L"", Wide(path));
    const auto launch = [&](GProcessDescriptor* watch) {
        std::unique_ptr<GProcess> process(GProcess::FindOrLaunchProcessByID(&id, true, "600"));
        EXPECT_NE(process, nullptr);
        if (process)
        {
            Launched(process->GetPID());
            *watch = GProcessDescriptor(static_cast<int>(::syscall(SYS_pidfd_open, process->GetPID(), 0)));
            EXPECT_TRUE(watch->IsValid());
        }
        return process;
    };

    // The handle is destroyed after the end: it collects the process.
    GProcessDescriptor first;
    std::unique_ptr<GProcess> process = launch(&first);
    ASSERT_TRUE(process && first.IsValid());
    ASSERT_TRUE(process->OSKillProcess());
    PeekEnd(first);
    process.reset();
    EXPECT_TRUE(IsCollected(first));

    // Destroyed while the process runs: the process goes on, and is collected after its end.
    GProcessDescriptor second;
    process = launch(&second);
    ASSERT_TRUE(process && second.IsValid());
    process.reset();
    EXPECT_FALSE(IsCollected(second));
    pollfd running{second.Get(), POLLIN, 0};
    EXPECT_EQ(::poll(&running, 1, 0), 0) << "the process outlives its handle";
    ASSERT_EQ(::syscall(SYS_pidfd_send_signal, second.Get(), SIGKILL, nullptr, 0), 0);
    PeekEnd(second);
    GProcess::OSCollectEndedProcesses();
    EXPECT_TRUE(IsCollected(second));

    // A file opened with the application starts a process no handle holds.
    GProcess application(&id);
    ASSERT_EQ(application.GetPID(), 0);
    ASSERT_TRUE(application.OSOpenFile(L"600"));
    GProcess opened(&id);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEndWaitMs);
    while (!opened.OSIsRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    ASSERT_NE(opened.GetPID(), 0);
    Launched(opened.GetPID());
    const GProcessDescriptor third(static_cast<int>(::syscall(SYS_pidfd_open, opened.GetPID(), 0)));
    ASSERT_TRUE(third.IsValid());
    EXPECT_TRUE(opened.OSKillProcess());
    PeekEnd(third);
    EXPECT_FALSE(opened.OSIsRunning());  // any handle's operation collects what no handle holds
    EXPECT_TRUE(IsCollected(third));
}

TEST(ProcessIDs, KnownApplications)
{
    EXPECT_EQ(MakeCreatorCode("NBUp"), 0x4E425570u);
    EXPECT_EQ(kNBUpdater1_1_0ID->creatorCode, kNBUpdaterNonSpecific->creatorCode);
    EXPECT_FALSE(kNBUpdater1_1_0ID->bundleID.empty());
}
}  // namespace InProcessTest
