#include "collection/GReplayWindow.h"

#include "objects/EStdObjectType.h"

GReplayWindow::GReplayWindow(GStdObject* parent) : GStdObject(kReplayWindowType, parent) {}

GReplayWindow::~GReplayWindow() = default;

void GReplayWindow::UpdateControlValues()
{
    // The controls read the speed and the repeat setting when they are drawn; nothing is cached.
}

GReplayWindow* GetReplayWindow()
{
    return dynamic_cast<GReplayWindow*>(GStdObject::GetStdObjectPtr(kReplayWindowType));
}
