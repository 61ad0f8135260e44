#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "text/cppstring.h"

// Identifies another application: any of its fields may be empty (or 0), and an empty field
// takes no part in finding or launching it.
struct SProcessID
{
    // Four-character application code, first character in the high byte. Kept for the record;
    // this platform has no such codes.
    std::uint32_t creatorCode = 0;
    // Reverse-domain identifier: the ID of the application's desktop entry
    // ("<bundleID>.desktop" in the XDG applications folders).
    cppstring bundleID;
    // The application's name: the file name of its executable.
    cppstring appName;
    // The full path of its executable.
    cppstring appPath;

    SProcessID() = default;
    SProcessID(std::uint32_t inCreatorCode, const cppstring& inBundleID, const cppstring& inAppName,
               const cppstring& inAppPath)
        : creatorCode(inCreatorCode), bundleID(inBundleID), appName(inAppName), appPath(inAppPath)
    {
    }
};

// A four-character code from its text, first character most significant.
constexpr std::uint32_t MakeCreatorCode(const char (&code)[5])
{
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[3]));
}

// The applications the program knows: constants of this program, read them after static
// initialisation (the addresses are fixed from the start).
extern const SProcessID* const kGraphoniLiteID;
extern const SProcessID* const kGraphoniProID;
extern const SProcessID* const kVistamereID;
extern const SProcessID* const kNBUpdater1_1_0ID;
extern const SProcessID* const kNBUpdaterNonSpecific;

// An owned descriptor, closed when replaced or destroyed; -1 holds none.
class GProcessDescriptor
{
public:
    GProcessDescriptor() = default;
    explicit GProcessDescriptor(int fd) : m_fd(fd) {}
    ~GProcessDescriptor() { Reset(); }
    GProcessDescriptor(GProcessDescriptor&& other) noexcept : m_fd(other.Release()) {}
    GProcessDescriptor& operator=(GProcessDescriptor&& other) noexcept
    {
        if (this != &other)
            Reset(other.Release());
        return *this;
    }
    GProcessDescriptor(const GProcessDescriptor&) = delete;
    GProcessDescriptor& operator=(const GProcessDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsValid() const { return m_fd >= 0; }
    int Release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void Reset(int fd = -1);

private:
    int m_fd = -1;
};

// A handle on another application of this user: finds it among the running processes, launches
// it, asks it to quit, ends it or hands it a file. Every operation reports failure only by its
// result.
//
// The process found or launched is pinned by a descriptor from the moment it is known, and every
// signal goes through that descriptor: a number whose process has ended and been collected may
// pass to another process, which a signal must never reach. A process this program launched is
// collected (no zombie stays) when a handle learns that it has ended, when the handle that
// launched it is destroyed after its end, or, when no handle holds it any more, by the next
// operation of any handle or by OSCollectEndedProcesses. No thread waits for processes.
class GProcess
{
public:
    // The running application, launched first when launch is set and it does not run; null when
    // it neither runs nor could be launched. flags is the one argument a launch by path passes
    // to the program.
    static std::unique_ptr<GProcess> FindOrLaunchProcessByID(const SProcessID* id, bool launch, const char* flags);

    // Copies the identifier and looks for the application at once.
    explicit GProcess(const SProcessID* id);
    virtual ~GProcess();
    GProcess(const GProcess&) = delete;
    GProcess& operator=(const GProcess&) = delete;

    const SProcessID& GetProcessID() const { return m_id; }
    // The process number found; 0 while none is known.
    int GetPID() const { return m_pid; }

    void OSInit();
    void OSDeInit();
    // Whether the application runs. A known process that has ended is forgotten (and false is
    // answered); without a known process the running processes are searched again.
    bool OSIsRunning();
    // Looks for the application among this user's running processes, in process-number order,
    // unless one is already known. A process matches by bundleID (it runs the executable of that
    // desktop entry), else by appName (its executable's file name), else by appPath (its
    // executable); the first process that matches wins. appPath becomes the executable's path.
    void OSRefresh();
    // Tries, in this order: the desktop entry of bundleID; the executable at appPath, with flags
    // as its one argument; the program named appName on the search path. True at the first that
    // starts; the process is then known.
    bool OSLaunchWithFlags(const char* flags);
    // Asks a running application to quit (SIGTERM); false when it does not run.
    bool OSSendQuitMessage();
    // Ends the known process (SIGKILL); false when none is known or it has ended already (it is
    // then forgotten; nothing is searched for).
    bool OSKillProcess();
    // Starts the executable at appPath with the file as its argument; false without appPath.
    // The new process is not the handle's; it is collected when it ends, as above.
    bool OSOpenFile(const cppstring& path);
    // Collects the processes this program launched that have ended and that no handle holds.
    static void OSCollectEndedProcesses();
    // Window ordering of other applications belongs to their window manager: these do nothing
    // and answer false.
    bool OSOrderFront();
    bool OSHide();
    static bool OSHideAllOtherProcesses();

private:
    // Whether the known process has ended; it is then collected (when it is ours) and forgotten.
    bool ForgetIfEnded();
    // Drops the known process: collected now when it is ours and has ended, else, when it is ours,
    // handed to the collection of processes that no handle holds.
    void Forget();

    SProcessID m_id;
    int m_pid = 0;
    // Pins the known process (see above); none while no process is known.
    GProcessDescriptor m_pidfd;
    // Whether this handle launched the known process, and so must collect it.
    bool m_launched = false;
};

// One entry of the operating system's process table.
struct SProcessRecord
{
    int pid = 0;
    unsigned int uid = 0;  // the owner (real user ID)
    char state = 0;        // the kernel's state letter: 'R' running, 'S' sleeping, 'Z' ended ...
    std::string command;   // the short command name, at most 15 characters of the executable's name
};

// The process table, in process-number order, into list (replacing its contents). 0 on
// success, else the error number; processes that end while the table is read are left out.
int GetBSDProcessList(std::vector<SProcessRecord>* list);

// Whether a process with that number exists and has not ended (an ended process whose parent has
// not collected it yet does not count).
bool IsBSDProcessRunning(int pid);

// How long KillProcessesWithName gives processes to quit after SIGTERM before it sends SIGKILL.
constexpr int kKillProcessGraceMs = 2000;

// Ends every process of this user, other than this one, that runs the executable at
// executablePath (an absolute path; matched after resolving symbolic links). Each is announced
// on standard output, asked to quit with SIGTERM and, when it has not ended after graceMs, sent
// SIGKILL. A null, empty or relative path ends nothing. Returns the number of processes signalled.
int KillProcessesWithName(const char* executablePath, int graceMs = kKillProcessGraceMs);
