#include "text/QLBResourceStrings.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include "text/QLBStringConversion.h"
#include "text/GSourceTree.h"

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
}  // namespace

cppstring QLBResourceStrings::OSGetResourcesFolder()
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
    return CppStringFromQString(WithoutTrailingSlash(QString::fromUtf8(GSourceTree::ResourcesFolder())));
}

void QLBResourceStrings::OSInitResourceStrings() { InitResourceStringsFromFolder(OSGetResourcesFolder()); }
