#include "fileio/GFileReplacement.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/GTextUtils.h"

namespace
{
std::string Native(const cppstring& path) { return GTextUtils::ConvertUTF16WideStringToUTF8String(path); }

cppstring FromNativePath(const std::string& path) { return GTextUtils::ConvertUTF8StringToUTF16WideString(path); }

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

// A temporary file is named ".<target name>.XXXXXX" + this ending (the X's are mkstemp's letters
// and digits): the ending marks it as ours, so that no other file is ever taken for one.
constexpr char kTemporaryEnding[] = ".graphoni-save";
constexpr std::size_t kTemporaryEndingLength = sizeof kTemporaryEnding - 1;
constexpr std::size_t kRandomLength = 6;

std::string TemporaryPrefix(const std::string& name) { return "." + name + "."; }

bool IsTemporaryOf(const std::string& entry, const std::string& name)
{
    const std::string prefix = TemporaryPrefix(name);
    if (entry.size() != prefix.size() + kRandomLength + kTemporaryEndingLength ||
        entry.compare(0, prefix.size(), prefix) != 0 ||
        entry.compare(entry.size() - kTemporaryEndingLength, kTemporaryEndingLength, kTemporaryEnding) != 0)
        return false;
    for (std::size_t at = prefix.size(); at < prefix.size() + kRandomLength; ++at)
    {
        const char c = entry[at];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Removes the temporaries of the target that a save killed before its commit left behind. A
// replacement in progress, in this process or another, holds the lock on its own, so only a file
// whose lock can be taken is left over; it must also be a plain file of this user, still under
// the name it was found by. A file system without locks keeps them all.
void RemoveLeftTemporaries(const std::string& folder, const std::string& name)
{
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr)
        return;
    const int folderFd = ::dirfd(directory);
    while (const dirent* entry = ::readdir(directory))
    {
        if (!IsTemporaryOf(entry->d_name, name))
            continue;
        const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        int fd = ::openat(folderFd, entry->d_name, O_RDONLY | flags);
        // One killed in its commit has the target's mode already, which may deny reading.
        if (fd < 0 && errno == EACCES)
            fd = ::openat(folderFd, entry->d_name, O_WRONLY | flags);
        if (fd < 0)
            continue;
        struct stat opened;
        struct stat named;
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(folderFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
            named.st_ino == opened.st_ino)
            ::unlinkat(folderFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(directory);
}

// Makes and locks a new temporary file beside the target; -1 with errno set when the folder
// refuses it.
int MakeLockedTemporary(const std::string& folder, const std::string& name, std::string* path)
{
    for (int attempt = 0; attempt < 8; ++attempt)
    {
        std::string pattern = folder + "/" + TemporaryPrefix(name) + std::string(kRandomLength, 'X') + kTemporaryEnding;
        const int fd = ::mkostemps(pattern.data(), static_cast<int>(kTemporaryEndingLength), O_CLOEXEC);
        if (fd < 0)
            return -1;
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (!locked && errno != EWOULDBLOCK)
        {
            // No locks here: nothing is ever removed as left over, so the file is safe unlocked.
            *path = pattern;
            return fd;
        }
        // Another replacement may have taken it for a left-over one between its making and the
        // lock: a file still under its name and locked by us is ours for good.
        struct stat opened;
        struct stat named;
        if (locked && ::fstat(fd, &opened) == 0 && ::lstat(pattern.c_str(), &named) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
        {
            *path = pattern;
            return fd;
        }
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Whether the file must not be replaced: no one may write it, or this process may not. Root may
// write anything, so the mode alone counts too.
bool IsReadOnly(const std::string& path, const struct stat& info)
{
    if ((info.st_mode & 0222) == 0)
        return true;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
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
    : m_TargetPath(targetPath), m_RealTargetPath(FromNativePath(FollowLinks(Native(targetPath))))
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
    m_bTargetReadOnly = false;
    const std::string target = Native(m_RealTargetPath);
    if (target.empty() || target.back() == '/')
        return Fail(EISDIR);
    struct stat info;
    const bool replacing = ::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    if (replacing && IsReadOnly(target, info))
    {
        m_bTargetReadOnly = true;
        return Fail(EACCES);
    }
    const std::string folder = FolderOf(target);
    const std::string name = NameOf(target);
    RemoveLeftTemporaries(folder, name);
    // A hidden name beside the target: the same file system, so the rename is one step.
    std::string temporary;
    const int fd = MakeLockedTemporary(folder, name, &temporary);
    if (fd < 0)
        return Fail(errno);
    m_TemporaryPath = FromNativePath(temporary);
    m_nTemporaryFd = fd;

    // The new file keeps the old one's permissions; a new file gets what creating it would give.
    // They are given at the commit: until then the file stays as made, open to its writer.
    m_bKeepOwner = replacing;
    if (replacing)
    {
        m_Mode = info.st_mode & 07777;
        m_Owner = info.st_uid;
        m_Group = info.st_gid;
    }
    else
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        m_Mode = 0666 & ~mask;
    }
    return true;
}

bool GFileReplacement::Commit()
{
    if (m_TemporaryPath.empty())
        return Fail(ENOENT);
    const std::string temporary = Native(m_TemporaryPath);
    const std::string target = Native(m_RealTargetPath);
    mode_t mode = m_Mode;
    // The owner too where we may give it (a shared file saved by an administrator); a user
    // saving their own file changes nothing here.
    if (m_bKeepOwner && ::fchown(m_nTemporaryFd, m_Owner, m_Group) != 0)
        mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
    if (::fchmod(m_nTemporaryFd, mode) != 0)
        return Fail(errno);
    // The data reach the disk before the name does, so a crash leaves the old file or the new one.
    if (::fsync(m_nTemporaryFd) != 0)
        return Fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return Fail(errno);
    m_TemporaryPath.clear();
    ::close(m_nTemporaryFd);
    m_nTemporaryFd = -1;
    // The rename itself is made lasting; a file system that cannot sync a folder has done what it can.
    SyncPath(FolderOf(target), O_RDONLY | O_DIRECTORY);
    return true;
}

void GFileReplacement::Abandon()
{
    // The name goes before the lock, so that no other replacement finds it unlocked and ours.
    if (!m_TemporaryPath.empty())
        ::unlink(Native(m_TemporaryPath).c_str());
    m_TemporaryPath.clear();
    if (m_nTemporaryFd >= 0)
        ::close(m_nTemporaryFd);
    m_nTemporaryFd = -1;
}
