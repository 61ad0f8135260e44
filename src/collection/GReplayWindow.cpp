#include "collection/GReplayWindow.h"

#include "objects/EStdObjectType.h"
#include "page/GPage.h"

namespace
{
// Pages remember where the replay window stood while they were on show.
bool CurrentReplayWindowPosition(GDeviceRect* position)
{
    const GReplayWindow* window = GetReplayWindow();
    if (window == nullptr || position == nullptr)
        return false;
    *position = window->GetWindowPosition();
    return true;
}
}  // namespace

GReplayWindow::GReplayWindow(GStdObject* parent) : GStdObject(kReplayWindowType, parent)
{
    GPage::SetReplayWindowPositionQuery(&CurrentReplayWindowPosition);
}

GReplayWindow::~GReplayWindow() = default;

void GReplayWindow::UpdateControlValues()
{
    // The controls read the speed and the repeat setting when they are drawn; nothing is cached.
}

GReplayWindow* GetReplayWindow()
{
    return dynamic_cast<GReplayWindow*>(GStdObject::GetStdObjectPtr(kReplayWindowType));
}
