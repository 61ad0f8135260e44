#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QSysInfo>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <fcntl.h>
#include <initializer_list>
#include <mutex>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "core/GUtils.h"
#include "core/MCPathUtils.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "text/QLBStringConversion.h"

namespace
{
std::string ToPathBytes(const cppstring& path) { return QFile::encodeName(QStringFromCppString(path)).toStdString(); }

cppstring FromPathBytes(const std::string& path)
{
    return CppStringFromQString(QFile::decodeName(QByteArray::fromStdString(path)));
}

cppstring WithTrailingSlash(cppstring path)
{
    if (path.empty() || path.back() != L'/')
        path.push_back(L'/');
    return path;
}

bool IsFolder(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// ---- Byte order ----

bool AllSet(std::initializer_list<const void*> pointers)
{
    for (const void* p : pointers)
        if (!p)
            return false;
    return true;
}

// ---- Private temporary folder ----

// Where temporary folders go: $TMPDIR when it names an absolute path, else /tmp.
std::string TemporaryBase()
{
    const char* tmpdir = std::getenv("TMPDIR");
    std::string base = (tmpdir && tmpdir[0] == '/') ? tmpdir : "/tmp";
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base;
}

// A folder we may keep private files in: a real folder (a symbolic link is not followed), owned
// by this user and closed to everyone else. One of our own that is open to others is closed.
bool IsPrivateFolder(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    bool ok = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
    if (ok && (info.st_mode & 077) != 0)
        ok = ::fchmod(fd, 0700) == 0;
    ::close(fd);
    return ok;
}

// A fresh private folder made for this run when the usual one cannot be trusted.
std::mutex s_runFolderMutex;
std::string s_runFolder;

std::string PrivateRunFolder(const std::string& base)
{
    std::lock_guard<std::mutex> lock(s_runFolderMutex);
    if (!s_runFolder.empty() && IsPrivateFolder(s_runFolder))
        return s_runFolder;
    std::string pattern = base + "/graphoni-" + std::to_string(::geteuid()) + "-XXXXXX";
    if (::mkdtemp(pattern.data()))
        s_runFolder = pattern;  // mkdtemp makes it 0700
    else
        s_runFolder.clear();
    return s_runFolder;
}
}  // namespace

// ---- Byte order ----

bool GUtils::OSConvertShortToBytes(short value, unsigned char* first, unsigned char* second)
{
    if (!AllSet({first, second}))
        return false;
    const auto bits = static_cast<std::uint16_t>(value);
    *first = static_cast<unsigned char>(bits & 0xFF);
    *second = static_cast<unsigned char>(bits >> 8);
    return true;
}

bool GUtils::OSConvertBytesToShort(char first, char second, short* value)
{
    if (!value)
        return false;
    const auto bits = static_cast<std::uint16_t>(static_cast<unsigned char>(first) |
                                                  (static_cast<unsigned char>(second) << 8));
    *value = static_cast<short>(bits);
    return true;
}

bool GUtils::OSConvertIntToBytes(int value, unsigned char* first, unsigned char* second, unsigned char* third,
                                 unsigned char* fourth)
{
    if (!AllSet({first, second, third, fourth}))
        return false;
    const auto bits = static_cast<std::uint32_t>(value);
    *first = static_cast<unsigned char>(bits & 0xFF);
    *second = static_cast<unsigned char>((bits >> 8) & 0xFF);
    *third = static_cast<unsigned char>((bits >> 16) & 0xFF);
    *fourth = static_cast<unsigned char>(bits >> 24);
    return true;
}

bool GUtils::OSConvertBytesToInt(unsigned char first, unsigned char second, unsigned char third,
                                 unsigned char fourth, int* value)
{
    if (!value)
        return false;
    const std::uint32_t bits = std::uint32_t(first) | (std::uint32_t(second) << 8) | (std::uint32_t(third) << 16) |
                               (std::uint32_t(fourth) << 24);
    *value = static_cast<int>(bits);
    return true;
}

bool GUtils::OSConvertFloatToBytes(float value, unsigned char* first, unsigned char* second, unsigned char* third,
                                   unsigned char* fourth)
{
    if (!AllSet({first, second, third, fourth}))
        return false;
    std::uint32_t bits;
    static_assert(sizeof(bits) == sizeof(value));
    std::memcpy(&bits, &value, sizeof(bits));
    return OSConvertIntToBytes(static_cast<int>(bits), first, second, third, fourth);
}

bool GUtils::OSConvertBytesToFloat(unsigned char first, unsigned char second, unsigned char third,
                                   unsigned char fourth, float* value)
{
    if (!value)
        return false;
    int bits = 0;
    OSConvertBytesToInt(first, second, third, fourth, &bits);
    std::memcpy(value, &bits, sizeof(*value));
    return true;
}

int GUtils::OSConvertIntelIntToPlatformInt(int value) { return value; }

short GUtils::OSConvertIntelShortToPlatformShort(short value) { return value; }

float GUtils::OSConvertIntelFloatToPlatformFloat(float value) { return value; }

double GUtils::OSConvertIntelRealToPlatformReal(double value) { return value; }

int GUtils::OSConvertMacIntToPlatformInt(int value)
{
    return static_cast<int>(__builtin_bswap32(static_cast<std::uint32_t>(value)));
}

// ---- Operating system ----

cppstring GUtils::OSGetVersionString()
{
    struct utsname names;
    int major = 0, minor = 0, patch = 0;
    if (::uname(&names) == 0)
        std::sscanf(names.release, "%d.%d.%d", &major, &minor, &patch);
    wchar_t text[64];
    std::swprintf(text, sizeof(text) / sizeof(text[0]), L"Linux %d.%d.%d", major, minor, patch);
    cppstring version(text);
    const QString distribution = QSysInfo::prettyProductName();
    if (!distribution.isEmpty())
        version += L" (" + CppStringFromQString(distribution) + L")";
    return version;
}

bool GUtils::OSIsVersionNOrGreater(int /*minor*/) { return true; }

bool GUtils::OSIsVersionMacLionOrGreater() { return OSIsVersionNOrGreater(7); }

bool GUtils::OSIsVersionMacYosemiteOrGreater() { return OSIsVersionNOrGreater(10); }

cppstring GUtils::OSGetUserName()
{
    std::vector<char> buffer(16384);
    struct passwd entry;
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return CppStringFromQString(QString::fromLocal8Bit(found->pw_name));
    // No password entry (a container, say): the login name the session gives.
    for (const char* variable : {"USER", "LOGNAME"})
        if (const char* name = std::getenv(variable); name && *name)
            return CppStringFromQString(QString::fromLocal8Bit(name));
    return cppstring();
}

bool GUtils::OSIsMainThread() { return ::gettid() == ::getpid(); }

void GUtils::OSSleep(unsigned long ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// ---- Exceptions ----

cppstring GUtils::OSGetExceptionErrorString(const std::bad_alloc&) { return L"Memory exception."; }

cppstring GUtils::OSGetExceptionErrorString(const std::bad_exception&) { return L"Truly exceptional."; }

void GUtils::OSDeleteExceptionPtr(const std::bad_alloc&) {}

void GUtils::OSDeleteExceptionPtr(const std::bad_exception&) {}

// ---- Folders ----

cppstring GUtils::OSGetExecutableFolder()
{
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length > 0)
    {
        std::string path(buffer.data(), static_cast<std::size_t>(length));
        path.erase(path.find_last_of('/') + 1);
        return FromPathBytes(path);
    }
    return WithTrailingSlash(CppStringFromQString(QDir::currentPath()));
}

cppstring GUtils::OSGetSupportFolder() { return WithTrailingSlash(QLBResourceStrings::OSGetResourcesFolder()); }

cppstring GUtils::OSGetApplicationTemporaryFolder()
{
    cppstring base = MCPathUtils::pathToAppSupportFolderInDomain(MCPathUtils::kUserDomain, true);
    if (base.empty())
    {
        // Never a fixed name in a shared folder: the user's private temporary folder instead.
        base = OSGetSystemTemporaryFolder();
        MessageBox(QLBResourceStrings::StringValueForKey(L"IDSX_MAC_NO_SUPPORT_FOLDER_MSG"));
    }
    const cppstring folder = WithTrailingSlash(base) + L"Temporary Items/";
    const std::string folderBytes = ToPathBytes(folder);

    struct stat info;
    if (::lstat(folderBytes.c_str(), &info) == 0)
        return folder;

    bool made = QDir().mkpath(QStringFromCppString(folder));
    if (made)
        made = ::chmod(folderBytes.c_str(), 0700) == 0;
    if (!made)
    {
        const int code = errno;
        OSTrace(L"*** Error creating temp directory " + folder + L", err=" +
                CppStringFromQString(QString::fromLocal8Bit(std::strerror(code))));
        MessageBox(GTextUtils::StringReplace(
            QLBResourceStrings::StringValueForKey(L"IDSX_MAC_FILESYSTEM_PERMISSIONS_REALLY_BAD"), L"%s", folder));
        return OSGetSystemTemporaryFolder();
    }
    return folder;
}

cppstring GUtils::OSGetSystemTemporaryFolder()
{
    const std::string base = TemporaryBase();
    const std::string usual = base + "/graphoni-" + std::to_string(::geteuid());
    if ((::mkdir(usual.c_str(), 0700) == 0 || errno == EEXIST) && IsPrivateFolder(usual))
        return FromPathBytes(usual) + L"/";

    const std::string runFolder = PrivateRunFolder(base);
    Trace(L"The temporary folder " + FromPathBytes(usual) + L" is missing or not private; using " +
              (runFolder.empty() ? cppstring(L"the runtime folder") : FromPathBytes(runFolder)) + L" instead.",
          __FILE__, __func__, __LINE__);
    if (!runFolder.empty())
        return FromPathBytes(runFolder) + L"/";

    // Qt keeps the runtime folder private to the user (mode 0700) or gives none.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && IsPrivateFolder(QFile::encodeName(runtime).toStdString()))
        return WithTrailingSlash(CppStringFromQString(runtime));
    return cppstring();
}

cppstring GUtils::OSGetWebRootForPackage(const cppstring& name)
{
    const cppstring package = L"Talwick/" + name + L".wpkg";

    // The system-wide data folders, then the program's own resources (installed system-wide).
    std::vector<cppstring> folders;
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    const QString list = (dataDirs && *dataDirs) ? QString::fromLocal8Bit(dataDirs)
                                                 : QStringLiteral("/usr/local/share/:/usr/share/");
    for (const QString& entry : list.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (entry.startsWith(QLatin1Char('/')))
            folders.push_back(WithTrailingSlash(CppStringFromQString(entry)));
    folders.push_back(OSGetSupportFolder());

    for (const cppstring& folder : folders)
    {
        const cppstring candidate = folder + package;
        if (IsFolder(ToPathBytes(candidate)))
            return CppStringFromQString(QDir::cleanPath(QStringFromCppString(candidate)));
    }
    if (IsLogOpen())
        WriteToLog(L"*** Could not find package.", __FILE__, "OSGetWebRootForPackage", __LINE__);
    return cppstring();
}

// ---- Fixed answers ----

void GUtils::OSFloatingPointExceptionReset() {}

bool GUtils::OSIsQuickTimeAvailable() { return true; }

bool GUtils::OSIsVersion98OrME() { return false; }

cppstring GUtils::OSGetWinUSBDriverString() { return cppstring(); }

void GUtils::OSSetCurrentDirectory(const GFileRef&) {}

cppstring GUtils::OSGetLangIsoCode() { return cppstring(); }
