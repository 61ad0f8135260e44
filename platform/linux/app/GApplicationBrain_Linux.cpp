#include "app/GApplicationBrain.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QRect>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "app/GraphoniAppController.h"
#include "core/GUtils.h"
#include "page/GPrintServices.h"
#include "prefs/GPreferences.h"
#include "text/GDeviceRect.h"
#include "text/QLBResourceStrings.h"
#include "ui/GMainWindow.h"
#include "ui/MCWindowController.h"

void GApplicationBrain::OSEmergencyExit()
{
    GUtils::OSTrace(L"*** Application has fatal error -- exiting now.");
    if (GraphoniAppController* controller = GraphoniAppController::appController())
        controller->cleanUp();
    // The program is in a fatal state: leave without running static destructors, which could
    // touch objects that other threads still use.
    std::fflush(nullptr);
    ::_exit(1);
}

bool GApplicationBrain::OSInitialize() { return GStdObject::OSInitialize(); }

void GApplicationBrain::OSUnitialize() {}

bool GApplicationBrain::OSIsInADialog() const
{
    return m_appController != nullptr && m_appController->modalDialogCount() > 0;
}

bool GApplicationBrain::OS_XIsPrinting()
{
    // Without a controller (a tool, a test) the flag is still the one print jobs set.
    if (const GraphoniAppController* controller = GraphoniAppController::appController())
        return controller->isPrinting();
    return GPrintServices::IsPrinting();
}

bool GApplicationBrain::OSIsMainWindowVisible() const
{
    if (!m_appController || !m_pMainWindow || !m_pMainWindow->GetController())
        return false;
    return m_pMainWindow->GetController()->window()->isVisible();
}

bool GApplicationBrain::OSIsVideoCaptureSupported() const
{
    return m_pPreferences && m_pPreferences->IsQuickTimeAvailable();
}

void GApplicationBrain::OSDoQuit()
{
    if (m_appController)
        m_appController->terminate();
}

void GApplicationBrain::OSPulseVideoTask() { GUtils::Trace(L"*** Method/Function Not Implemented", nullptr, nullptr, -1); }

cppstring GApplicationBrain::OSGetRootRegistryKey() const { return QLBResourceStrings::StringValueForKey(L"IDSX_BLANK"); }

void GApplicationBrain::OSSetMainWindowPosition(const GDeviceRect* rect, bool /*zoomed*/)
{
    if (!m_pMainWindow || !m_pMainWindow->GetController() || !rect || rect->IsEmpty())
        return;
    QMainWindow* window = m_pMainWindow->GetController()->window();
    // Qt's screen coordinates already run from the top left, y down, as the stored frame does.
    QRect frame(rect->left_, rect->top_, rect->Width(), rect->Height());
    const QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
    if (!screen)
        screen = window->screen();
    const QRect visible = screen ? screen->availableGeometry() : QRect();
    // Only a frame sticking out on the right is corrected; top, bottom and left stay as stored.
    const int visibleRight = visible.x() + visible.width();
    if (!visible.contains(frame) && frame.x() + frame.width() > visibleRight)
        frame.setWidth(visibleRight - frame.x());
    window->setGeometry(frame);
    window->update();
}

bool GApplicationBrain::OSGetMainWindowPosition(GDeviceRect* rect, bool* zoomed) const
{
    if (!m_pMainWindow)
        return false;
    QRect frame;
    bool maximised = false;
    if (m_pMainWindow->GetController())
    {
        const QMainWindow* window = m_pMainWindow->GetController()->window();
        frame = window->geometry();
        maximised = window->isMaximized();
    }
    if (rect)
        rect->SetRect(frame.x(), frame.y(), frame.x() + frame.width(), frame.y() + frame.height());
    if (zoomed)
        *zoomed = maximised;
    return true;
}
