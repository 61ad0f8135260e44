#include "core/GUtils.h"
#include "text/GHook.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <mutex>
#include <string>

#include <sys/stat.h>
#include <syslog.h>

#include "text/GTextUtils.h"
#include "units/GTimeUtils.h"

namespace
{
std::string ToUTF8(const cppstring& text) { return GTextUtils::ConvertUTF16WideStringToUTF8String(text); }

// Creates the missing folders of path (which ends in "/"), private to the user as the XDG
// folders are meant to be. Returns 0 or the errno of the first failure.
int MakeFolders(const std::string& path)
{
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
    {
        const std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return errno;
    }
    struct stat info{};
    if (::stat(path.c_str(), &info) != 0)
        return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}
}  // namespace

void GUtils::OSTrace(const cppstring& text)
{
    if (SystemLogSink sink = GHook<GUtils::SSystemLogSink>::Get().sink)
    {
        sink(text);
        return;
    }
    static std::once_flag opened;
    // LOG_PERROR echoes each line to standard error, where a terminal or a test sees it.
    std::call_once(opened, [] { ::openlog("graphoni-lite", LOG_PID | LOG_PERROR, LOG_USER); });

    // Our lines end in carriage returns; the system log shows line feeds, and adds its own end.
    std::string line = ToUTF8(text);
    for (char& c : line)
        if (c == '\r')
            c = '\n';
    while (!line.empty() && line.back() == '\n')
        line.pop_back();
    ::syslog(LOG_NOTICE, "%s", line.c_str());
}

cppstring GUtils::OSGetLogFolder()
{
    std::string base;
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/')
        base = state;
    else if (const char* home = std::getenv("HOME"); home && home[0])
        base = std::string(home) + "/.local/state";
    else
        base = "/tmp";
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return GTextUtils::ConvertUTF8StringToUTF16WideString(base + "/Talwick/logs/");
}

cppstring GUtils::OSCreateLogFilePath()
{
    const std::time_t now = GTimeUtils::GetWallClockTime();
    std::tm local{};
    ::localtime_r(&now, &local);
    char name[160];
    std::snprintf(name, sizeof name, "%04ld%02ld%02ld.%02ld%02ld%02ld.%s.log", static_cast<long>(local.tm_year + 1900),
                  static_cast<long>(local.tm_mon + 1), static_cast<long>(local.tm_mday),
                  static_cast<long>(local.tm_hour), static_cast<long>(local.tm_min),
                  static_cast<long>(local.tm_sec), "GN");

    const cppstring folder = OSGetLogFolder();
    const std::string folderBytes = ToUTF8(folder);
    if (const int error = MakeFolders(folderBytes))
        OSTrace(L"*** Error creating directory " + folder + L", err=" +
                GTextUtils::ConvertUTF8StringToUTF16WideString(std::strerror(error)));

    const cppstring path = folder + GTextUtils::ConvertUTF8StringToUTF16WideString(name);
    bool created = false;
    {
        std::ofstream file(folderBytes + name, std::ios::out | std::ios::binary | std::ios::trunc);
        if (file.is_open())
        {
            file << "Log file: " << name << "\n";
            file.close();
            created = !file.fail();
        }
    }
    if (!created)
    {
        OSTrace(L"*** Could not create Graphoni Log File: " + path);
        return cppstring();
    }
    // Show the folder to the user, as a convenience; whether a file manager opens is not our
    // concern here.
    OpenFile(folder, false);
    return path;
}

bool GUtils::OpenFile(const cppstring& path, bool reportFailure)
{
    const FileOpener opener = GHook<GUtils::SFileOpener>::Get().open;
    return opener && opener(path, reportFailure);
}
