#pragma once

#include <cstdint>

#include "core/GRealRect.h"
#include "core/SRealPoint.h"
#include "gx/GXPaddingValue.h"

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

// The page-element padding, logical units: a floating editor also stops growing this far from the
// page's right and bottom edges.
inline const GXPaddingValue kfTextMargin{0.07};

// What a floating editor is placed and sized by, logical units (inches).
struct SFloatingEditorPlacement
{
    SRealPoint minimumSize;   // width and height the editor never shrinks below
    GRealRect editorBounds;   // the text's area, relative to the element's top-left corner
    GRealRect elementBounds;  // the element on its page
    GRealRect pageBounds;     // the page that holds the element
};

// The platform's view that an editor is placed in, an opaque handle: only the platform half
// converts it to its widget (gx/GXQtHandles.h).
struct GXOpaqueView;
using GXPlatformView = GXOpaqueView*;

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
    // Only a text object can be edited by a floating editor: it fills in where the editor goes
    // and answers true. Every other client answers false.
    virtual bool GetFloatingEditorPlacement(SFloatingEditorPlacement* placement);
};
