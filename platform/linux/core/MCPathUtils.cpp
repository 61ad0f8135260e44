#include "core/MCPathUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

#include <cerrno>
#include <cstdlib>
#include <cwchar>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/GUtils.h"
#include "text/GEdition.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "text/QLBStringConversion.h"

namespace
{
QString WithoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

cppstring PermissionBits(mode_t mode)
{
    wchar_t bits[8];
    std::swprintf(bits, 8, L"%o", static_cast<unsigned>(mode & 07777));
    return cppstring(bits);
}

// Makes the folder and its missing parents, private to the user.
bool MakeFolders(const std::string& path, int& error)
{
    std::string partial;
    std::size_t pos = 0;
    while (pos != std::string::npos)
    {
        pos = path.find('/', pos + 1);
        partial = path.substr(0, pos);
        if (partial.empty())
            continue;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
        {
            error = errno;
            return false;
        }
    }
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    {
        error = ENOTDIR;
        return false;
    }
    return true;
}
}  // namespace

cppstring MCPathUtils::pathToAppResources() { return QLBResourceStrings::OSGetResourcesFolder(); }

cppstring MCPathUtils::pathToAppSupportFolderInDomain(EDomain, bool create)
{
    const QString name = QStringFromCppString(cppstring(GEdition::kApplicationName));
    // The temporary candidate is the per-user runtime folder: a folder of a fixed name in the
    // shared /tmp could belong to someone else.
    const QString bases[] = {
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
        QDir::homePath(),
    };
    for (const QString& base : bases)
    {
        if (base.isEmpty() || name.isEmpty())
            continue;
        const QString candidatePath = WithoutTrailingSlash(base) + QLatin1Char('/') + name;
        cppstring candidate = CppStringFromQString(candidatePath);

        struct stat info;
        if (::stat(QFile::encodeName(candidatePath).constData(), &info) != 0)  // follows a symbolic link
        {
            if (!create)
                continue;
            int error = 0;
            if (MakeFolders(QFile::encodeName(candidatePath).toStdString(), error))
                return candidate;
            GUtils::OSTrace(L"*** could not create the directory " + candidate +
                            L" [Graphoni app support folder]. Err=" +
                            GTextUtils::ConvertUTF8StringToUTF16WideString(std::strerror(error)));
            continue;
        }
        if (!S_ISDIR(info.st_mode))
        {
            GUtils::OSTrace(L"*** found " + candidate +
                            L" [Graphoni app support folder] but it's a file, not a directory. Gonna try something else");
            continue;
        }
        const QFileInfo candidateInfo(candidatePath);
        if (candidateInfo.isSymLink())
            candidate = CppStringFromQString(WithoutTrailingSlash(candidateInfo.symLinkTarget()));
        // Only a folder of our own: one someone else owns is no place for our files.
        if ((info.st_mode & S_IWUSR) != 0 && info.st_uid == ::geteuid())
            return candidate;
        GUtils::OSTrace(L"*** Graphoni App Support Folder found (" + candidate + L"), but permissions are wrong: 0" +
                        PermissionBits(info.st_mode));
    }
    return cppstring();
}

cppstring MCPathUtils::pathToFolderDomain(long long, unsigned int folderType, bool create)
{
    struct SFolderType
    {
        const char* code;
        QStandardPaths::StandardLocation location;
    };
    static const SFolderType kFolderTypes[] = {
        {"asup", QStandardPaths::GenericDataLocation}, {"desk", QStandardPaths::DesktopLocation},
        {"docs", QStandardPaths::DocumentsLocation},   {"down", QStandardPaths::DownloadLocation},
        {"pdoc", QStandardPaths::PicturesLocation},    {"mdoc", QStandardPaths::MoviesLocation},
        {"temp", QStandardPaths::TempLocation},        {"pref", QStandardPaths::GenericConfigLocation},
        {"cach", QStandardPaths::GenericCacheLocation}, {"cusr", QStandardPaths::HomeLocation},
    };
    for (const SFolderType& type : kFolderTypes)
    {
        const unsigned int code = (static_cast<unsigned int>(type.code[0]) << 24) |
                                  (static_cast<unsigned int>(type.code[1]) << 16) |
                                  (static_cast<unsigned int>(type.code[2]) << 8) |
                                  static_cast<unsigned int>(type.code[3]);
        if (code != folderType)
            continue;
        const QString path = WithoutTrailingSlash(QStandardPaths::writableLocation(type.location));
        if (path.isEmpty())
            return cppstring();
        if (!QFileInfo(path).isDir() && !(create && QDir().mkpath(path)))
            return cppstring();
        return CppStringFromQString(path);
    }
    return cppstring();
}
