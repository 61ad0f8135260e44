#include "ui/GMainWindow.h"

#include "objects/GMessenger.h"

GMainWindow::GMainWindow() : GStdObject(kMainWindowType, GMessenger::GetApplicationObject())
{
    OSCreateController();
}

GMainWindow::~GMainWindow() { OSDestroyController(); }

void GMainWindow::Show() { OSShow(); }
