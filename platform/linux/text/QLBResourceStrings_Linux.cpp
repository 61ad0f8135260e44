#include "text/QLBResourceStrings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdlib>

namespace
{
// GRAPHONI_RESOURCES when set, else the installed share folder beside the program, else the
// source tree's resources.
QString ResourcesFolder()
{
    const char* fromEnvironment = std::getenv("GRAPHONI_RESOURCES");
    if (fromEnvironment && *fromEnvironment)
        return QDir::cleanPath(QString::fromUtf8(fromEnvironment));
    if (QCoreApplication::instance())
    {
        const QString installed =
            QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/graphoni-lite"));
        if (QFileInfo(installed).isDir())
            return installed;
    }
    return QDir::cleanPath(QStringLiteral(GRAPHONI_SOURCE_RESOURCES_DIR));
}
}  // namespace

void QLBResourceStrings::OSInitResourceStrings()
{
    InitResourceStringsFromFolder(ResourcesFolder().toStdWString());
}
