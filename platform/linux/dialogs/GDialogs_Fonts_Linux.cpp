#include <QFontDatabase>
#include <QStringList>

#include "dialogs/GDialogs.h"

std::vector<cppstring> GDialogs::OSListInstalledFonts()
{
    std::vector<cppstring> names;
    for (const QString& family : QFontDatabase::families())
        names.emplace_back(family.toStdWString());
    return names;
}
