#pragma once

#include "page/GUIObject.h"

// The area of a text object that shows its text, element coordinates.
inline const cppstring kGXE_TextDisplay = L"GXE_TextDisplay";

// The base of the page objects that show a text the user edits in place: editable texts and text
// annotations. Only a text object can be edited by the floating editor.
class GUIText : public GUIObject
{
public:
    GUIText(EStdObjectType type, GStdObject* parent);
    ~GUIText() override = default;

    std::string GetClassnameString() const override { return "GUIText"; }

    // 0.33 by 0.33 inches.
    SRealPoint GetMinimumSize() override;
    // The text display area, relative to the element; the whole element until that area is laid out.
    virtual GRealRect GetEditorBounds() const;

    // The editor bounds, minimum size, the element's bounds and those of its page; false when the
    // object lies on no page.
    bool GetFloatingEditorPlacement(SFloatingEditorPlacement* placement) override;

    // A copied text goes to the clipboard as text, not as a picture.
    bool IsCopyText(unsigned long) override { return true; }
    bool IsCopyBitmap(unsigned long) override { return false; }
};
