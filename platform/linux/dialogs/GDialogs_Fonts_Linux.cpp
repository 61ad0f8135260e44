#include <QFontDatabase>
#include <QStringList>

#include "dialogs/GDialogs.h"
#include "text/QLBStringConversion.h"

std::vector<cppstring> GDialogs::OSListInstalledFonts()
{
    std::vector<cppstring> names;
    for (const QString& family : QFontDatabase::families())
        names.emplace_back(CppStringFromQString(family));
    return names;
}
