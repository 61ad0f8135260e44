#include "gx/GUtilityWindow.h"

#include <algorithm>
#include <cstdint>

#include "gx/GDrawing.h"
#include "objects/GMsg.h"

namespace
{
std::int32_t Clamp32(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}
}  // namespace

GUtilityWindow::GUtilityWindow(EStdObjectType type, GStdObject* parent) : GStdObject(type, parent) {}

GUtilityWindow::~GUtilityWindow() { OSDestroy(); }

long GUtilityWindow::Message(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kShowUtilityWindow:
    case GMsg::kShowWindow:
        ShowWindow();
        return 0;
    case GMsg::kHideUtilityWindow:
    case GMsg::kHideWindow:
        HideWindow();
        return 0;
    case GMsg::kToggleUtilityWindow:
        ToggleWindowVisible();
        return 0;
    case GMsg::kMinimizeUtilityWindow:
        MinimizeWindow();
        return 0;
    case GMsg::kExpandUtilityWindow:
        ExpandWindow();
        return 0;
    case GMsg::kToggleUtilityWindowSize:
        ToggleWindowSize();
        return 0;
    case GMsg::kUpdateControls:
        OSUpdateControls();
        return 0;
    default:
        return GStdObject::Message(message, data);
    }
}

void GUtilityWindow::ShowWindow()
{
    if (!IsWindowVisible())
        OSShow();
}

void GUtilityWindow::ShowWindowMinimized()
{
    OSMinimize();
    OSShow();
}

void GUtilityWindow::HideWindow()
{
    if (IsWindowVisible())
        OSHide();
}

void GUtilityWindow::MinimizeWindow() { OSMinimize(); }

void GUtilityWindow::ExpandWindow() { OSExpand(); }

void GUtilityWindow::EnableWindow() { OSEnable(); }

void GUtilityWindow::DisableWindow() { OSDisable(); }

GDeviceRect GUtilityWindow::GetWindowPosition() { return OSGetWindowPosition(); }

void GUtilityWindow::SetWindowPosition(const GDeviceRect& position) { OSSetWindowPosition(ConstrainSize(position)); }

GDeviceRect GUtilityWindow::ConstrainSize(GDeviceRect rect) const
{
    // Reckoned in 64 bits: a stored rectangle may hold any 32-bit edges.
    std::int64_t left = rect.left_;
    std::int64_t top = rect.top_;
    std::int64_t right = rect.right_;
    std::int64_t bottom = rect.bottom_;
    if (!m_canResize)
    {
        right = left + m_fixedSize.right_;
        bottom = top + m_fixedSize.bottom_;
    }
    const GDeviceRect screen = GDrawing::GetPixelScreenRect();
    if (bottom >= screen.bottom_)
    {
        top = std::int64_t(screen.bottom_) - (bottom - top);
        bottom = screen.bottom_;
    }
    if (right >= screen.right_)
    {
        left = std::int64_t(screen.right_) - (right - left);
        right = screen.right_;
    }
    return GDeviceRect(Clamp32(left), Clamp32(top), Clamp32(right),
                       Clamp32(bottom));
}

void GUtilityWindow::ToggleWindowVisible()
{
    if (IsWindowVisible())
        HideWindow();
    else
        ShowWindow();
}

void GUtilityWindow::ToggleWindowSize()
{
    if (OSIsWindowExpanded())
        OSMinimize();
    else
        OSExpand();
}

void GUtilityWindow::SetResize(bool canResize)
{
    m_canResize = canResize;
    if (canResize)
        return;
    const GDeviceRect position = GetWindowPosition();
    m_fixedSize = GDeviceRect(0, 0, Clamp32(std::int64_t(position.right_) - position.left_),
                              Clamp32(std::int64_t(position.bottom_) - position.top_));
}
