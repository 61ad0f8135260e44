#include "ui/GMainWindow.h"

#include <QApplication>

#include "core/MCApplicationState.h"
#include "text/GHook.h"
#include "ui/MCWindowController.h"

// The lower layers' platform halves (drawing metrics, dialogs' parent) find the window through
// the application state while it lives.
void GMainWindow::OSCreateController()
{
    // A program without a widget application (the fuzzing harnesses) has no window to show.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    m_pController = new MCWindowController();
    m_pController->KeepMainWindowToken(GHook<MCApplicationState::SMainWindow>::Install({m_pController->window()}));
}

void GMainWindow::OSShow()
{
    if (m_pController)
        m_pController->show();
}

void GMainWindow::OSDestroyController()
{
    if (m_pController)
        m_pController->KeepMainWindowToken({});  // put back before the window goes
    delete m_pController;
    m_pController = nullptr;
}
