#include "fileio/GFileRef.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QVariant>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <ios>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "core/GUtils.h"
#include "fileio/GQLBStream.h"
#include "core/MCPathUtils.h"
#include "text/GTextUtils.h"
#include "text/QLBStringConversion.h"

static_assert(sizeof(long) >= 8, "file sizes above 4 GiB need a 64-bit long");

namespace
{
std::string NativePath(const cppstring& path)
{
    return GTextUtils::ConvertUTF16WideStringToUTF8String(path);
}

cppstring FromNative(const std::string& path) { return GTextUtils::ConvertUTF8StringToUTF16WideString(path); }

cppstring ErrorText(int code) { return FromNative(std::strerror(code)); }

// A trailing "/" would make the last step follow a symbolic link.
std::string WithoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Removes the entry name of the folder at, a folder with everything in it. Every step works on
// file descriptors and never follows a symbolic link: a link is unlinked itself, so nothing
// outside the folder is touched even when a link is swapped in while we work. The first error
// goes to error; the removal goes on with the other entries.
bool RemoveEntryAt(int at, const char* name, int& error)
{
    struct stat info;
    if (::fstatat(at, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
    {
        error = errno;
        return false;
    }
    if (!S_ISDIR(info.st_mode))
    {
        if (::unlinkat(at, name, 0) == 0)
            return true;
        error = errno;
        return false;
    }

    const int fd = ::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
    {
        error = errno;
        return false;
    }
    DIR* folder = ::fdopendir(fd);
    if (folder == nullptr)
    {
        error = errno;
        ::close(fd);
        return false;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(folder))
    {
        const std::string entryName = entry->d_name;
        if (entryName != "." && entryName != "..")
            names.push_back(entryName);
    }
    bool removedAll = true;
    for (const std::string& entryName : names)
        removedAll = RemoveEntryAt(::dirfd(folder), entryName.c_str(), error) && removedAll;
    ::closedir(folder);
    if (!removedAll)
        return false;
    if (::unlinkat(at, name, AT_REMOVEDIR) == 0)
        return true;
    error = errno;
    return false;
}

// The path with every symbolic link resolved; empty when it does not exist.
std::string RealPath(const std::string& path)
{
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return std::string();
    std::string result(resolved);
    std::free(resolved);
    return result;
}

bool IsInside(const std::string& path, const std::string& root)
{
    if (root.empty() || path.empty())
        return false;
    if (path == root)
        return true;
    const std::string prefix = root.back() == '/' ? root : root + "/";
    return path.compare(0, prefix.size(), prefix) == 0;
}

bool Has(unsigned int mode, std::ios_base::openmode bit)
{
    return (mode & static_cast<unsigned int>(bit)) != 0;
}
}  // namespace

bool GFileRef::OSIsFileExists() const
{
    struct stat info;
    return !m_FilePath.empty() && ::stat(NativePath(m_FilePath).c_str(), &info) == 0;
}

bool GFileRef::OSIsFileDirectory() const
{
    struct stat info;
    return !m_FilePath.empty() && ::stat(NativePath(m_FilePath).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool GFileRef::OSIsSymbolicLink() const
{
    struct stat info;
    return !m_FilePath.empty() && ::lstat(WithoutTrailingSlashes(NativePath(m_FilePath)).c_str(), &info) == 0 &&
           S_ISLNK(info.st_mode);
}

long GFileRef::OSGetFileSize() const
{
    struct stat info;
    if (::stat(NativePath(m_FilePath).c_str(), &info) != 0)
    {
        const int code = errno;
        GUtils::OSTrace(L"*** Could not get size of file at " + m_FilePath + L", err=" + ErrorText(code));
        return 0;
    }
    return static_cast<long>(info.st_size);
}

std::vector<cppstring> GFileRef::OSGetFilesInFolder() const
{
    std::vector<cppstring> names;
    if (m_FilePath.empty())
        return names;
    DIR* folder = ::opendir(NativePath(m_FilePath).c_str());
    if (folder == nullptr)
        return names;
    while (const dirent* entry = ::readdir(folder))
    {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(FromNative(name));
    }
    ::closedir(folder);
    return names;
}

bool GFileRef::OSDeleteFile()
{
    // Never the root, never an empty path.
    int error = EPERM;
    const std::string path = WithoutTrailingSlashes(NativePath(m_FilePath));
    if (!path.empty() && path != "/" && RemoveEntryAt(AT_FDCWD, path.c_str(), error))
        return true;
    GUtils::OSTrace(L"*** Could not delete " + m_FilePath + L" because: " + ErrorText(error));
    return false;
}

bool GFileRef::OSCopyFile(GFileRef* destination)
{
    const cppstring destinationPath = destination ? destination->GetFilePath() : cppstring();
    std::error_code error;
    struct stat info;
    if (destinationPath.empty())
        error = std::make_error_code(std::errc::invalid_argument);
    else if (::lstat(WithoutTrailingSlashes(NativePath(destinationPath)).c_str(), &info) == 0)
        error = std::make_error_code(std::errc::file_exists);
    else
        std::filesystem::copy(NativePath(m_FilePath), NativePath(destinationPath),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks,
                              error);
    if (!error)
        return true;
    GUtils::OSTrace(L"*** OSCopyFile failed: src=" + m_FilePath + L" ==> dest=" + destinationPath + L", err=" +
                    FromNative(error.message()));
    return false;
}

bool GFileRef::OSCreateFolder()
{
    std::error_code error;
    if (m_FilePath.empty())
        error = std::make_error_code(std::errc::invalid_argument);
    else
        std::filesystem::create_directories(NativePath(m_FilePath), error);
    if (!error && OSIsFileDirectory())
        return true;
    if (!error)
        error = std::make_error_code(std::errc::not_a_directory);
    GUtils::OSTrace(L"*** Error creating folder at " + m_FilePath + L", err=" + FromNative(error.message()));
    return false;
}

bool GFileRef::OSAssignCFTypeRef(const void* value)
{
    const auto* stored = static_cast<const QVariant*>(value);
    if (stored == nullptr)
        return true;
    if (stored->typeId() == QMetaType::QString)
        m_FilePath = CppStringFromQString(stored->toString());
    else if (stored->typeId() == QMetaType::QByteArray)
        m_FilePath = FromNative(stored->toByteArray().toStdString());
    return true;
}

bool GFileRef::OSIsInsideOwnFolders(const cppstring& folderPath)
{
    const std::string folder = RealPath(NativePath(folderPath));
    if (folder.empty())
        return false;
    const cppstring roots[] = {
        MCPathUtils::pathToAppSupportFolderInDomain(MCPathUtils::kUserDomain, false),
        GUtils::OSGetSystemTemporaryFolder(),
    };
    for (const cppstring& root : roots)
        if (!root.empty() && IsInside(folder, RealPath(NativePath(root))))
            return true;
    return false;
}

FILE* GFileRef::OSfopenBinary(cppstring path, bool forWriting)
{
    return std::fopen(NativePath(path).c_str(), forWriting ? "wbe" : "rbe");
}

GFileRef GFileRef::OSGetFileRef(GFileRef* documentRef, const cppstring& relativePath, const cppstring& absolutePath)
{
    GFileRef result;
    result.SetFilePath(absolutePath);
    if (result.OSIsFileExists())
        return result;

    const cppstring folder = documentRef ? documentRef->GetFileFolder() : cppstring();
    result.SetFilePath(CppStringFromQString(QDir::cleanPath(QStringFromCppString(folder + relativePath))));
    if (result.OSIsFileExists())
        return result;

    result.SetFilePath(folder + GTextUtils::GetFileNameAndExtension(relativePath));
    if (result.OSIsFileExists())
        return result;

    GUtils::OSTrace(L"*** GFileRef::OSGetFileRef failed relative=" + relativePath + L", absolute=" + absolutePath +
                    L", experiment=" + folder);
    return result;
}

bool GFileRef::OSCreateFile(EFileType)
{
    if (m_FilePath.empty())
        return false;
    const int fd = ::open(NativePath(m_FilePath).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    return ::close(fd) == 0;
}

bool GFileRef::OSOpenFStream(unsigned int mode, bool compress, EFileType type)
{
    if (!m_Stream)
    {
        if (compress && (Has(mode, std::ios_base::ate) || Has(mode, std::ios_base::app) ||
                         (Has(mode, std::ios_base::in) && Has(mode, std::ios_base::out))))
        {
            GSTD_TRACE(L"zlib can not be used with append or read/write modes");
            return false;
        }
        m_Stream = std::make_unique<GQLBStream>();
    }
    auto* stream = dynamic_cast<GQLBStream*>(m_Stream.get());
    if (stream == nullptr)
        return false;

    const bool writing = Has(mode, std::ios_base::out);
    if (writing && !OSIsFileExists())
        OSCreateFile(type);
    // Reading always asks for compression: that reads gzip and plain files alike.
    stream->SetDoCompression(writing ? compress : true);
    stream->SetEncodingType(m_EncodingType);
    stream->open(m_FilePath.c_str(), mode);
    if (stream->is_open())
    {
        // A reused stream starts clean, not at the end of the file it read before.
        stream->clear();
        // Look for a byte-order mark at the start of the file; the stream drops it.
        if (!writing)
            stream->rdbuf()->SetState(GCodecvtUTF8::MakeState(0));
    }
    return IsOpen();
}

bool GFileRef::OSCloseFStream()
{
    if (auto* stream = dynamic_cast<GQLBStream*>(m_Stream.get()); stream && stream->is_open())
        return stream->close();
    return true;
}
