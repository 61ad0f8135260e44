#include "fileio/MCPathUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/GApplicationBrain.h"
#include "core/GUtils.h"
#include "text/GTextUtils.h"
#include "text/QLBStringConversion.h"

namespace
{
QString WithoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

QString ExecutableFolder()
{
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    const QString target = self.symLinkTarget();
    return target.isEmpty() ? QString() : QFileInfo(target).absolutePath();
}

cppstring PermissionBits(mode_t mode)
{
    wchar_t bits[8];
    std::swprintf(bits, 8, L"%04o", static_cast<unsigned>(mode & 07777));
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

cppstring MCPathUtils::pathToAppResources()
{
    const QString fromEnvironment = qEnvironmentVariable("GRAPHONI_RESOURCES");
    if (!fromEnvironment.isEmpty())
        return CppStringFromQString(WithoutTrailingSlash(fromEnvironment));

    const QString executableFolder = ExecutableFolder();
    if (!executableFolder.isEmpty())
    {
        const QString installed = QDir::cleanPath(executableFolder + QStringLiteral("/../share/graphoni-lite"));
        if (QFileInfo(installed).isDir())
            return CppStringFromQString(installed);
    }
#ifdef GRAPHONI_SOURCE_RESOURCES_DIR
    return CppStringFromQString(WithoutTrailingSlash(QStringLiteral(GRAPHONI_SOURCE_RESOURCES_DIR)));
#else
    return cppstring();
#endif
}

cppstring MCPathUtils::pathToAppSupportFolderInDomain(EDomain, bool create)
{
    const QString name = QStringFromCppString(GApplicationBrain::GetApplicationName());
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
        const cppstring candidate = CppStringFromQString(WithoutTrailingSlash(base) + QLatin1Char('/') + name);
        const std::string native = GTextUtils::ConvertUTF16WideStringToUTF8String(candidate);

        struct stat info;
        if (::stat(native.c_str(), &info) == 0)  // follows a symbolic link
        {
            if (!S_ISDIR(info.st_mode))
            {
                GUtils::OSTrace(L"Application support candidate is a file, not a folder: " + candidate);
                continue;
            }
            if ((info.st_mode & S_IWUSR) != 0 && info.st_uid == ::geteuid())
                return candidate;
            GUtils::OSTrace(L"Application support folder " + candidate + L" is not writable by its owner or not ours, permissions " +
                            PermissionBits(info.st_mode));
            continue;
        }
        if (!create)
            continue;
        int error = 0;
        if (MakeFolders(native, error))
            return candidate;
        GUtils::OSTrace(L"Could not create application support folder " + candidate + L": " +
                        GTextUtils::ConvertUTF8StringToUTF16WideString(std::strerror(error)));
    }
    return cppstring();
}
