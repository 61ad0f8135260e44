#pragma once

#include <cstdint>

// The keys a page element reacts to when its field editor hands them over (numbered from 1; only
// the ones the field editor sends are named here).
enum EKeyboardEvent : std::int32_t
{
    kKeyboardLeftArrow = 1,
    kKeyboardRightArrow = 2,
    kKeyboardUpArrow = 3,
    kKeyboardDownArrow = 4,
    kKeyboardEscape = 6,
    kKeyboardReturn = 7,
    kKeyboardTab = 8,
    kKeyboardBackTab = 14
};

// The platform's view that an editor is placed in. Only the platform half looks inside.
class QWidget;
using GXPlatformView = QWidget*;

// What a field editor needs of the page element that opens it over itself. The page element
// implements it; the editor never owns its client.
class GXEditClient
{
public:
    virtual ~GXEditClient();

    // The element's native view, or null before it has one. The editor is placed inside it.
    virtual GXPlatformView GetOSUIObjectPtr() const = 0;
    // A special key (arrows, Escape, Return, Tab, back-Tab) the editor did not handle itself.
    virtual void OnXSpecialEdit(EKeyboardEvent key) = 0;
    // Ends local editing, keeping the edit when keep is true; the element destroys its editor.
    virtual bool DeactivateLocalEdit(bool keep) = 0;
};
