#include "gx/GUtilityWindow.h"

#include <QMainWindow>
#include <QRect>
#include <QWidget>

#include "core/MCApplicationState.h"

// The platform window is a top-level QWidget, kept as an untyped pointer by the cross-platform half.
namespace
{
QWidget* WindowOf(const GUtilityWindow& window) { return static_cast<QWidget*>(window.GetOSUtilityWindowPtr()); }
}  // namespace

bool GUtilityWindow::OSIsWindowVisible()
{
    const QWidget* window = WindowOf(*this);
    return window != nullptr && window->isVisible();
}

void GUtilityWindow::OSShow()
{
    QWidget* window = WindowOf(*this);
    if (window == nullptr)
        return;
    window->show();
    window->raise();
    window->activateWindow();
    OSUpdateControls();
}

void GUtilityWindow::OSHide()
{
    if (QWidget* window = WindowOf(*this))
        window->hide();
}

void GUtilityWindow::OSEnable()
{
    if (QWidget* window = WindowOf(*this))
        window->activateWindow();
}

void GUtilityWindow::OSDisable()
{
    // Giving up the keyboard means handing it back to the main window.
    QWidget* window = WindowOf(*this);
    if (window == nullptr || !window->isActiveWindow())
        return;
    if (QWidget* main = MCApplicationState::MainWindow())
        main->activateWindow();
}

GDeviceRect GUtilityWindow::OSGetWindowPosition()
{
    const QWidget* window = WindowOf(*this);
    if (window == nullptr)
        return GDeviceRect();
    const QRect frame = window->frameGeometry();
    return GDeviceRect(frame.x(), frame.y(), frame.x() + frame.width(), frame.y() + frame.height());
}

void GUtilityWindow::OSSetWindowPosition(const GDeviceRect& position)
{
    QWidget* window = WindowOf(*this);
    if (window == nullptr)
        return;
    window->move(position.left_, position.top_);
    window->resize(position.right_ - position.left_, position.bottom_ - position.top_);
}

void GUtilityWindow::OSDestroy()
{
    if (QWidget* window = WindowOf(*this))
        window->close();
    SetOSUtilityWindowPtr(nullptr);
}
