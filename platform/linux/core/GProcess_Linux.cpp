#include "core/GProcess.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <unistd.h>

#include "core/GDesktopEntry.h"
#include "text/GTextUtils.h"

extern char** environ;

namespace
{
using GUTF8Text::Narrow;

using GUTF8Text::Wide;

std::string ProcPath(int pid, const char* entry) { return "/proc/" + std::to_string(pid) + "/" + entry; }

bool ReadSmallFile(const std::string& path, std::string* contents)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    *contents = text.str();
    return true;
}

// The state letter and the short command name from /proc/<pid>/stat. The name stands in
// parentheses and may itself hold blanks and parentheses, so the last ")" ends it.
bool ReadStat(int pid, char* state, std::string* command)
{
    std::string stat;
    if (!ReadSmallFile(ProcPath(pid, "stat"), &stat))
        return false;
    const size_t open = stat.find('(');
    const size_t close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open || close + 2 >= stat.size())
        return false;
    if (command)
        *command = stat.substr(open + 1, close - open - 1);
    *state = stat[close + 2];
    return true;
}

bool ReadRealUID(int pid, unsigned int* uid)
{
    std::string status;
    if (!ReadSmallFile(ProcPath(pid, "status"), &status))
        return false;
    std::istringstream lines(status);
    std::string line;
    while (std::getline(lines, line))
    {
        if (line.rfind("Uid:", 0) == 0)
        {
            std::istringstream fields(line.substr(4));
            unsigned long value = 0;
            if (!(fields >> value))
                return false;
            *uid = static_cast<unsigned int>(value);
            return true;
        }
    }
    return false;
}

bool ReadProcessRecord(int pid, SProcessRecord* record)
{
    record->pid = pid;
    return ReadStat(pid, &record->state, &record->command) && ReadRealUID(pid, &record->uid);
}

// An ended process stays in the table until its parent collects it; it runs no more.
bool IsEndedState(char state) { return state == 'Z' || state == 'X' || state == 'x'; }

// The executable a process runs, with symbolic links resolved; empty when it cannot be read
// (another user's process, a kernel thread, a process that has ended).
std::string ExecutablePath(int pid)
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(ProcPath(pid, "exe").c_str(), buffer, sizeof(buffer));
    if (length <= 0 || static_cast<size_t>(length) >= sizeof(buffer))
        return std::string();
    return std::string(buffer, static_cast<size_t>(length));
}

// The path with symbolic links resolved, as the process table gives executables; the path itself
// when it does not resolve.
std::string CanonicalPath(const std::string& path)
{
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return path;
    std::string canonical(resolved);
    std::free(resolved);
    return canonical;
}

std::string FileName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsExecutableFile(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// A program name as the search path finds it, or an absolute path as it is; empty when there is
// no such executable. Relative paths are refused: they would depend on the current folder.
std::string FindProgram(const std::string& program)
{
    if (program.empty())
        return std::string();
    if (program.find('/') != std::string::npos)
        return program[0] == '/' && IsExecutableFile(program) ? program : std::string();
    const char* searchPath = std::getenv("PATH");
    std::istringstream folders(searchPath && *searchPath ? searchPath : "/usr/local/bin:/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':'))
    {
        if (folder.empty() || folder[0] != '/')
            continue;
        const std::string candidate = folder + "/" + program;
        if (IsExecutableFile(candidate))
            return candidate;
    }
    return std::string();
}

// ---- Desktop entries: the applications of the XDG applications folders, by ID ----

std::vector<std::string> ApplicationFolders()
{
    std::vector<std::string> folders;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (dataHome && dataHome[0] == '/')
        folders.push_back(dataHome);
    else if (home && home[0] == '/')
        folders.push_back(std::string(home) + "/.local/share");
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    std::istringstream dirs(dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
    {
        if (!dir.empty() && dir[0] == '/')
            folders.push_back(dir);
    }
    for (std::string& folder : folders)
        folder += "/applications/";
    return folders;
}

// A desktop-file ID names a file directly inside an applications folder.
bool IsDesktopFileID(const std::string& id)
{
    return !id.empty() && id[0] != '.' && id.find('/') == std::string::npos && id.find('\0') == std::string::npos;
}
}  // namespace

std::string GDesktopEntry::UnescapeValue(const std::string& value)
{
    std::string text;
    for (size_t i = 0; i < value.size(); ++i)
    {
        if (value[i] == '\\' && i + 1 < value.size())
        {
            const char next = value[++i];
            switch (next)
            {
            case 's':
                text += ' ';
                break;
            case 'n':
                text += '\n';
                break;
            case 't':
                text += '\t';
                break;
            case 'r':
                text += '\r';
                break;
            case '\\':
                text += '\\';
                break;
            default:  // left for the quoting rules of Exec
                text += '\\';
                text += next;
                break;
            }
        }
        else
        {
            text += value[i];
        }
    }
    return text;
}

std::vector<std::string> GDesktopEntry::SplitExec(const std::string& exec)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool inQuotes = false;
    for (size_t i = 0; i < exec.size(); ++i)
    {
        const char c = exec[i];
        if (inQuotes)
        {
            if (c == '\\' && i + 1 < exec.size() && std::strchr("\"`$\\", exec[i + 1]))
                word += exec[++i];
            else if (c == '"')
                inQuotes = false;
            else
                word += c;
        }
        else if (c == ' ' || c == '\t')
        {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        }
        else
        {
            inWord = true;
            if (c == '"')
                inQuotes = true;
            else
                word += c;
        }
    }
    if (inWord)
        words.push_back(word);

    std::vector<std::string> arguments;
    for (const std::string& w : words)
    {
        if (w.size() == 2 && w[0] == '%' && w[1] != '%')
            continue;
        std::string argument;
        for (size_t i = 0; i < w.size(); ++i)
        {
            argument += w[i];
            if (w[i] == '%' && i + 1 < w.size() && w[i + 1] == '%')
                ++i;
        }
        arguments.push_back(argument);
    }
    return arguments;
}

bool GDesktopEntry::ReadDesktopEntryCommand(const std::string& id, std::vector<std::string>* arguments)
{
    if (!IsDesktopFileID(id))
        return false;
    for (const std::string& folder : ApplicationFolders())
    {
        std::ifstream in(folder + id + ".desktop");
        if (!in)
            continue;
        // The first entry found hides any of the same ID in later folders.
        std::string line;
        bool inEntryGroup = false;
        while (std::getline(in, line))
        {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty() && line[0] == '[')
            {
                inEntryGroup = line == "[Desktop Entry]";
                continue;
            }
            if (!inEntryGroup || line.rfind("Exec", 0) != 0)
                continue;
            size_t at = 4;
            while (at < line.size() && line[at] == ' ')
                ++at;
            if (at >= line.size() || line[at] != '=')
                continue;  // another key (such as a localized one)
            std::vector<std::string> command = SplitExec(UnescapeValue(line.substr(at + 1)));
            if (command.empty())
                return false;
            command[0] = FindProgram(command[0]);
            if (command[0].empty())
                return false;
            *arguments = command;
            return true;
        }
        return false;
    }
    return false;
}

namespace
{
using GDesktopEntry::ReadDesktopEntryCommand;

// ---- Starting and ending processes ----

int OpenPidfd(int pid)
{
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    errno = ENOSYS;
    return -1;
#endif
}

bool SignalThroughPidfd(int pidfd, int signal)
{
#ifdef SYS_pidfd_send_signal
    return ::syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0) == 0;
#else
    (void)pidfd;
    (void)signal;
    errno = ENOSYS;
    return false;
#endif
}

// A process descriptor turns readable when its process has ended.
bool PidfdShowsEnd(int pidfd)
{
    pollfd ready{pidfd, POLLIN, 0};
    int result = 0;
    while ((result = ::poll(&ready, 1, 0)) < 0 && errno == EINTR)
    {
    }
    return result > 0;
}

// Collects an ended child of ours through its descriptor; it never blocks.
void CollectThroughPidfd(int pidfd)
{
    siginfo_t info{};
    while (::waitid(P_PIDFD, static_cast<id_t>(pidfd), &info, WEXITED | WNOHANG) < 0 && errno == EINTR)
    {
    }
}

// The processes this program launched that no handle holds any more, until they have ended and
// are collected. Handles may live on any thread, so the list has a lock.
std::mutex& UnheldChildrenLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<GProcessDescriptor>& UnheldChildren()
{
    static std::vector<GProcessDescriptor> children;
    return children;
}

void HandOver(GProcessDescriptor pidfd)
{
    const std::lock_guard<std::mutex> guard(UnheldChildrenLock());
    UnheldChildren().push_back(std::move(pidfd));
}

// Starts the program (an absolute path) with the arguments, argv[0] included, as a process of its
// own group with default signal handling. The new process is pinned by a descriptor before
// anything could collect it; without one it is not started (it is ended and collected at once).
bool SpawnProgram(const std::string& program, const std::vector<std::string>& arguments, pid_t* pid,
                  GProcessDescriptor* pidfd)
{
    std::vector<std::string> texts = arguments;
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    if (::posix_spawnattr_init(&attributes) != 0)
        return false;
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &all);
    ::posix_spawnattr_setpgroup(&attributes, 0);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    pid_t started = 0;
    const int error = ::posix_spawn(&started, program.c_str(), nullptr, &attributes, argv.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    if (error != 0)
        return false;
    // Our child stays in the process table until we collect it, so its number is still its own.
    GProcessDescriptor pinned(OpenPidfd(started));
    if (!pinned.IsValid())
    {
        ::kill(started, SIGKILL);
        int status = 0;
        while (::waitpid(started, &status, 0) < 0 && errno == EINTR)
        {
        }
        return false;
    }
    *pid = started;
    *pidfd = std::move(pinned);
    return true;
}

// A process pinned by a descriptor, so that a signal never reaches a later process that took its
// number. Without descriptor support (old kernels) the number is used.
struct SPinnedProcess
{
    int pid = 0;
    int pidfd = -1;
};

bool SendSignal(const SPinnedProcess& process, int signal)
{
    if (process.pidfd >= 0)
        return SignalThroughPidfd(process.pidfd, signal);
    return ::kill(process.pid, signal) == 0;
}

bool HasEnded(const SPinnedProcess& process)
{
    if (process.pidfd >= 0)
        return PidfdShowsEnd(process.pidfd);
    return !IsBSDProcessRunning(process.pid);
}

// Waits until every process has ended or the grace period is over.
void WaitForEnd(const std::vector<SPinnedProcess>& processes, int graceMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(graceMs, 0));
    while (true)
    {
        std::vector<pollfd> waiting;
        bool unpinnedRunning = false;
        for (const SPinnedProcess& process : processes)
        {
            if (HasEnded(process))
                continue;
            if (process.pidfd >= 0)
                waiting.push_back(pollfd{process.pidfd, POLLIN, 0});
            else
                unpinnedRunning = true;
        }
        if (waiting.empty() && !unpinnedRunning)
            return;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            return;
        // Descriptors wake the wait when a process ends; unpinned processes are looked at again
        // every 10 ms.
        const int timeout = static_cast<int>(unpinnedRunning ? std::min<long long>(left, 10) : left);
        if (waiting.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(timeout));
        else
            ::poll(waiting.data(), waiting.size(), timeout);
    }
}
}  // namespace

// ---- GProcess ----

void GProcess::OSInit()
{
    OSCollectEndedProcesses();
    OSRefresh();
}

void GProcess::OSDeInit() { Forget(); }

void GProcess::OSCollectEndedProcesses()
{
    const std::lock_guard<std::mutex> guard(UnheldChildrenLock());
    std::vector<GProcessDescriptor>& children = UnheldChildren();
    for (auto child = children.begin(); child != children.end();)
    {
        if (PidfdShowsEnd(child->Get()))
        {
            CollectThroughPidfd(child->Get());
            child = children.erase(child);
        }
        else
        {
            ++child;
        }
    }
}

void GProcess::Forget()
{
    if (m_launched && m_pidfd.IsValid())
    {
        if (PidfdShowsEnd(m_pidfd.Get()))
            CollectThroughPidfd(m_pidfd.Get());
        else
            HandOver(std::move(m_pidfd));
    }
    m_pidfd.Reset();
    m_pid = 0;
    m_launched = false;
}

bool GProcess::ForgetIfEnded()
{
    if (m_pid == 0)
        return false;
    if (m_pidfd.IsValid() && !PidfdShowsEnd(m_pidfd.Get()))
        return false;
    Forget();
    return true;
}

bool GProcess::OSIsRunning()
{
    OSCollectEndedProcesses();
    if (m_pid != 0)
        return !ForgetIfEnded();
    OSRefresh();
    return m_pid != 0;
}

void GProcess::OSRefresh()
{
    if (m_pid != 0)
        return;

    std::string bundleExecutable;
    std::vector<std::string> command;
    if (!m_id.bundleID.empty() && ReadDesktopEntryCommand(Narrow(m_id.bundleID), &command))
        bundleExecutable = CanonicalPath(command[0]);
    const std::string name = Narrow(m_id.appName);
    const std::string path = m_id.appPath.empty() ? std::string() : CanonicalPath(Narrow(m_id.appPath));
    if (bundleExecutable.empty() && name.empty() && path.empty())
        return;

    std::vector<SProcessRecord> processes;
    if (GetBSDProcessList(&processes) != 0)
        return;
    const unsigned int user = ::getuid();
    const auto matches = [&](const std::string& executable) {
        return !executable.empty() && ((!bundleExecutable.empty() && executable == bundleExecutable) ||
                                       (!name.empty() && FileName(executable) == name) ||
                                       (!path.empty() && executable == path));
    };
    for (const SProcessRecord& process : processes)
    {
        // The running applications of this user, as a desktop session lists them.
        if (process.uid != user || IsEndedState(process.state) || !matches(ExecutablePath(process.pid)))
            continue;
        // Pinned, then looked at again: the number may have passed to another process meanwhile.
        GProcessDescriptor pinned(OpenPidfd(process.pid));
        if (!pinned.IsValid())
            continue;
        SProcessRecord now;
        const std::string executable = ExecutablePath(process.pid);
        if (!ReadProcessRecord(process.pid, &now) || now.uid != user || IsEndedState(now.state) ||
            !matches(executable) || PidfdShowsEnd(pinned.Get()))
            continue;
        m_pid = process.pid;
        m_pidfd = std::move(pinned);
        m_launched = false;
        m_id.appPath = Wide(executable);
        return;
    }
}

bool GProcess::OSLaunchWithFlags(const char* flags)
{
    OSCollectEndedProcesses();
    pid_t started = 0;
    GProcessDescriptor pidfd;
    std::string program;
    std::vector<std::string> command;
    if (!m_id.bundleID.empty() && ReadDesktopEntryCommand(Narrow(m_id.bundleID), &command) &&
        SpawnProgram(command[0], command, &started, &pidfd))
        program = command[0];
    // Four-character creator codes name no application on this platform.
    if (program.empty() && !m_id.appPath.empty())
    {
        const std::string path = Narrow(m_id.appPath);
        if (path[0] == '/' && SpawnProgram(path, {path, flags ? std::string(flags) : std::string()}, &started, &pidfd))
            program = path;
    }
    if (program.empty() && !m_id.appName.empty() && m_id.appName.find(L'/') == cppstring::npos)
    {
        const std::string found = FindProgram(Narrow(m_id.appName));
        if (!found.empty() && SpawnProgram(found, {Narrow(m_id.appName)}, &started, &pidfd))
            program = found;
    }
    if (program.empty())
        return false;

    // The process is known at once, and the program it runs is the application's path from now
    // on. (Its table entry may still show the starter for a moment, so it is not read back.) A
    // process known before is let go.
    Forget();
    m_pid = started;
    m_pidfd = std::move(pidfd);
    m_launched = true;
    m_id.appPath = Wide(CanonicalPath(program));
    return true;
}

bool GProcess::OSSendQuitMessage()
{
    if (!OSIsRunning())
        return false;
    return SignalThroughPidfd(m_pidfd.Get(), SIGTERM);
}

bool GProcess::OSKillProcess()
{
    OSCollectEndedProcesses();
    if (m_pid == 0 || ForgetIfEnded())
        return false;
    return SignalThroughPidfd(m_pidfd.Get(), SIGKILL);
}

bool GProcess::OSOpenFile(const cppstring& path)
{
    OSCollectEndedProcesses();
    if (m_id.appPath.empty())
        return false;
    const std::string program = Narrow(m_id.appPath);
    if (program[0] != '/')
        return false;
    pid_t started = 0;
    GProcessDescriptor pidfd;
    if (!SpawnProgram(program, {program, Narrow(path)}, &started, &pidfd))
        return false;
    HandOver(std::move(pidfd));
    return true;
}

bool GProcess::OSOrderFront() { return false; }

bool GProcess::OSHide() { return false; }

bool GProcess::OSHideAllOtherProcesses() { return false; }

// ---- The process table ----

int GetBSDProcessList(std::vector<SProcessRecord>* list)
{
    if (!list)
        return EINVAL;
    list->clear();
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return errno;
    std::vector<int> pids;
    while (const dirent* entry = ::readdir(proc))
    {
        const char* name = entry->d_name;
        if (!*name || std::strspn(name, "0123456789") != std::strlen(name))
            continue;
        pids.push_back(std::atoi(name));
    }
    ::closedir(proc);
    std::sort(pids.begin(), pids.end());
    for (int pid : pids)
    {
        SProcessRecord record;
        if (ReadProcessRecord(pid, &record))
            list->push_back(record);
    }
    return 0;
}

bool IsBSDProcessRunning(int pid)
{
    char state = 0;
    return pid > 0 && ReadStat(pid, &state, nullptr) && !IsEndedState(state);
}

int KillProcessesWithName(const char* executablePath, int graceMs)
{
    if (!executablePath || executablePath[0] != '/')
        return 0;
    const std::string wanted = CanonicalPath(executablePath);
    std::vector<SProcessRecord> processes;
    if (GetBSDProcessList(&processes) != 0)
        return 0;

    const unsigned int user = ::getuid();
    const int self = ::getpid();
    std::vector<SPinnedProcess> ending;
    for (const SProcessRecord& process : processes)
    {
        if (process.uid != user || process.pid == self || IsEndedState(process.state) ||
            ExecutablePath(process.pid) != wanted)
            continue;
        SPinnedProcess pinned{process.pid, OpenPidfd(process.pid)};
        if (pinned.pidfd < 0 && errno != ENOSYS)
            continue;  // ended meanwhile
        // Looked at again once pinned: the number may have passed to another process meanwhile.
        SProcessRecord now;
        if (!ReadProcessRecord(process.pid, &now) || now.uid != user || IsEndedState(now.state) ||
            ExecutablePath(process.pid) != wanted)
        {
            if (pinned.pidfd >= 0)
                ::close(pinned.pidfd);
            continue;
        }
        std::printf("### About to assassinate process: [%d] %s", now.pid, now.command.c_str());
        std::fflush(stdout);
        if (!SendSignal(pinned, SIGTERM))
        {
            if (pinned.pidfd >= 0)
                ::close(pinned.pidfd);
            continue;
        }
        ending.push_back(pinned);
    }

    WaitForEnd(ending, graceMs);
    for (const SPinnedProcess& process : ending)
    {
        if (!HasEnded(process))
            SendSignal(process, SIGKILL);
        if (process.pidfd >= 0)
            ::close(process.pidfd);
    }
    return static_cast<int>(ending.size());
}
