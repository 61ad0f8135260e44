#include "ui/MCWindowController.h"

#include "text/GEdition.h"
#include "text/QLBStringConversion.h"

namespace
{
// The size of the window before any stored position is applied.
constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 720;
}  // namespace

MCWindowController::MCWindowController()
{
    setWindowTitle(QStringFromCppString(GEdition::kApplicationName));
    resize(kDefaultWidth, kDefaultHeight);
}
