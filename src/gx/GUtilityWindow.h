#pragma once

#include "objects/GMsgFwd.h"
#include "objects/GStdObject.h"
#include "text/GDeviceRect.h"

// The base of the windows that float beside the document window (the data browser, the replay
// window, interface windows ...): an object of the tree that receives the window messages and
// drives its platform window. The platform window keeps the visible state; this object keeps none.
class GUtilityWindow : public GStdObject
{
public:
    // The window is not added to the parent's children; it starts without a platform window and
    // may be resized.
    GUtilityWindow(EStdObjectType type, GStdObject* parent);
    ~GUtilityWindow() override;

    // Show (170, 592), hide (171, 593), toggle (172), minimize (173), expand (174), toggle the
    // size (177) and update the controls (352) answer 0; anything else goes to the object base.
    long Message(GMsg::EMessage message, void* data) override;

    // Shows a hidden window.
    virtual void ShowWindow();
    virtual void ShowWindowMinimized();
    // Hides a visible window.
    virtual void HideWindow();
    virtual void MinimizeWindow();
    virtual void ExpandWindow();
    virtual void EnableWindow();
    virtual void DisableWindow();
    // The window's frame on the screen, in pixels from the top left of the main screen.
    virtual GDeviceRect GetWindowPosition();
    // A window of fixed size keeps its size; the rectangle is held off the screen's bottom and right.
    virtual void SetWindowPosition(const GDeviceRect& position);
    // The fixed size replaces the rectangle's when the window may not be resized; a rectangle
    // reaching past the screen's bottom or right edge is moved back onto it.
    virtual GDeviceRect ConstrainSize(GDeviceRect rect) const;

    bool IsWindowVisible() { return OSIsWindowVisible(); }
    void ToggleWindowVisible();
    void ToggleWindowSize();
    bool CanResize() const { return m_canResize; }
    // Not resizable: the window's present size becomes its fixed size.
    void SetResize(bool canResize);

    // The platform window (not owned: the platform's window tree owns it); null for none.
    void* GetOSUtilityWindowPtr() const { return m_pOSUtilityWindow; }
    void SetOSUtilityWindowPtr(void* window) { m_pOSUtilityWindow = window; }

    // ---- Platform half ----
    virtual bool OSIsWindowVisible();
    // To the front as the active window, then the controls are updated.
    virtual void OSShow();
    virtual void OSHide();
    virtual bool OSIsWindowExpanded() { return true; }
    virtual void OSMinimize() {}
    virtual void OSExpand() {}
    virtual void OSEnable();
    virtual void OSDisable();
    virtual GDeviceRect OSGetWindowPosition();
    virtual void OSSetWindowPosition(const GDeviceRect& position);
    // Subclasses fill their controls from their model here.
    virtual void OSUpdateControls() {}
    // Closes the platform window and lets go of it.
    void OSDestroy();

private:
    void* m_pOSUtilityWindow = nullptr;
    bool m_canResize = true;
    GDeviceRect m_fixedSize;  // right: the fixed width, bottom: the fixed height
};
