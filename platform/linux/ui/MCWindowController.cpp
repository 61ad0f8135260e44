#include "ui/MCWindowController.h"

#include "page/MCPageHolderView.h"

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
    m_pageHolderView = new MCPageHolderView(this);
    setCentralWidget(m_pageHolderView);
}

QWidget* MCWindowController::overlayWindow() const { return m_pageHolderView->overlayWindowCreatingIfNeeded(false); }
