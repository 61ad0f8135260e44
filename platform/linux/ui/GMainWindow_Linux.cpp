#include "ui/GMainWindow.h"

#include "core/MCApplicationState.h"
#include "ui/MCWindowController.h"

// The lower layers' platform halves (drawing metrics, dialogs' parent) find the window through
// the application state while it lives.
void GMainWindow::OSCreateController()
{
    m_pController = new MCWindowController();
    MCApplicationState::SetMainWindow(m_pController->window());
}

void GMainWindow::OSShow()
{
    if (m_pController)
        m_pController->show();
}

void GMainWindow::OSDestroyController()
{
    if (MCApplicationState::MainWindow() == m_pController)
        MCApplicationState::SetMainWindow(nullptr);
    delete m_pController;
    m_pController = nullptr;
}
