#include "fileio/GFileReplacement.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/GTextUtils.h"

namespace
{
std::string Native(const cppstring& path) { return GTextUtils::ConvertUTF16WideStringToUTF8String(path); }

cppstring FromNative(const std::string& path) { return GTextUtils::ConvertUTF8StringToUTF16WideString(path); }

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path leads to: symbolic links are followed one by one, so that a link to a file that
// does not exist yet still names where the file will be.
std::string FollowLinks(std::string path)
{
    for (int hops = 0; hops < 40; ++hops)
    {
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer - 1);
        if (length <= 0)
            return path;
        const std::string target(buffer, static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    return path;
}

bool SyncPath(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}
}  // namespace

GFileReplacement::GFileReplacement(const cppstring& targetPath)
    : m_TargetPath(targetPath), m_RealTargetPath(FromNative(FollowLinks(Native(targetPath))))
{
}

GFileReplacement::~GFileReplacement() { Abandon(); }

bool GFileReplacement::Fail(int error)
{
    m_nError = error != 0 ? error : EIO;
    Abandon();
    return false;
}

bool GFileReplacement::Begin()
{
    Abandon();
    m_nError = 0;
    const std::string target = Native(m_RealTargetPath);
    if (target.empty() || target.back() == '/')
        return Fail(EISDIR);
    // A hidden name beside the target: the same file system, so the rename is one step.
    std::string pattern = FolderOf(target) + "/." + NameOf(target) + ".XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return Fail(errno);
    m_TemporaryPath = FromNative(pattern);

    // The new file keeps the old one's permissions; a new file gets what creating it would give.
    mode_t mode = 0;
    struct stat info;
    if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode))
    {
        mode = info.st_mode & 07777;
    }
    else
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0)
    {
        const int error = errno;
        ::close(fd);
        return Fail(error);
    }
    if (::close(fd) != 0)
        return Fail(errno);
    return true;
}

bool GFileReplacement::Commit()
{
    if (m_TemporaryPath.empty())
        return Fail(ENOENT);
    const std::string temporary = Native(m_TemporaryPath);
    const std::string target = Native(m_RealTargetPath);
    // The data reach the disk before the name does, so a crash leaves the old file or the new one.
    if (!SyncPath(temporary, O_RDONLY))
        return Fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return Fail(errno);
    m_TemporaryPath.clear();
    // The rename itself is made lasting; a file system that cannot sync a folder has done what it can.
    SyncPath(FolderOf(target), O_RDONLY | O_DIRECTORY);
    return true;
}

void GFileReplacement::Abandon()
{
    if (m_TemporaryPath.empty())
        return;
    ::unlink(Native(m_TemporaryPath).c_str());
    m_TemporaryPath.clear();
}
