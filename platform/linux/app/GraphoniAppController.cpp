#include "app/GraphoniAppController.h"

#include <QMainWindow>
#include <QString>

#include <syslog.h>

#include "app/GApplicationBrain.h"

namespace
{
GraphoniAppController* s_controller = nullptr;
}

GraphoniAppController::GraphoniAppController() { s_controller = this; }

GraphoniAppController::~GraphoniAppController()
{
    cleanUp();
    if (s_controller == this)
        s_controller = nullptr;
}

GraphoniAppController* GraphoniAppController::appController() { return s_controller; }

void GraphoniAppController::startUp()
{
    m_brain = std::make_unique<GApplicationBrain>();
    m_mainWindow = std::make_unique<QMainWindow>();
    m_mainWindow->setWindowTitle(QString::fromStdWString(GApplicationBrain::GetApplicationName()));
    m_mainWindow->resize(1024, 720);
    m_mainWindow->show();
}

void GraphoniAppController::cleanUp()
{
    m_mainWindow.reset();
    m_brain.reset();
}

QMainWindow* GraphoniAppController::mainWindow() const { return m_mainWindow.get(); }

void GraphoniAppController::setIsShowingModalDialog(bool showing)
{
    if (showing)
    {
        ++m_modalCount;
        return;
    }
    if (--m_modalCount < 0)
    {
        m_modalCount = 0;
        syslog(LOG_WARNING, "*** Warning: modal dialog count went negative.");
    }
}
