#include <QCoreApplication>
#include <QString>

#include "prefs/GPreferences.h"

// The version the program announces for itself (main sets it from the build).
cppstring GPreferences::OSInitVersion() { return QCoreApplication::applicationVersion().toStdWString(); }
