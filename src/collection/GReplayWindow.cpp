#include "collection/GReplayWindow.h"

#include "objects/EStdObjectType.h"
#include "page/SPageHooks.h"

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

// What a page that comes on show does to the replay window.
SReplayWindowControl ReplayWindowControl()
{
    SReplayWindowControl control;
    control.setPosition = [](const GDeviceRect& position) {
        if (GReplayWindow* window = GetReplayWindow())
            window->SetWindowPosition(position);
    };
    control.setShown = [](bool show) {
        if (GReplayWindow* window = GetReplayWindow())
            show ? window->Show() : window->Hide();
    };
    control.playDataSet = [](StdIDT dataSetID) {
        if (GReplayWindow* window = GetReplayWindow())
        {
            window->SetDataSetID(dataSetID);
            window->RebuildDataSetMenu();
        }
    };
    return control;
}
}  // namespace

GReplayWindow::GReplayWindow(GStdObject* parent) : GStdObject(kReplayWindowType, parent)
{
    m_positionQuery = GHook<SReplayWindowPositionQuery>::Install({&CurrentReplayWindowPosition});
    m_control = GHook<SReplayWindowControl>::Install(ReplayWindowControl());
}

GReplayWindow::~GReplayWindow() = default;

void GReplayWindow::UpdateControlValues()
{
    // The controls read the speed and the repeat setting when they are drawn; nothing is cached.
}

void GReplayWindow::RebuildDataSetMenu()
{
    // The menu lists the data sets when it opens; nothing is cached.
}

GReplayWindow* GetReplayWindow()
{
    return dynamic_cast<GReplayWindow*>(GStdObject::GetStdObjectPtr(kReplayWindowType));
}
