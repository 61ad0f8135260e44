#pragma once

#include "objects/GStdObject.h"

// Something drawn on a page. So far only whether it has changed since it was last drawn.
class GXPageElement : public GStdObject
{
public:
    GXPageElement(EStdObjectType type, GStdObject* parent) : GStdObject(type, parent) {}
    ~GXPageElement() override = default;

    std::string GetClassnameString() const override { return "GXPageElement"; }

    // Marks the element as changed, so that the next drawing of its page draws it afresh.
    virtual void XRefresh() { m_bNeedsRedraw = true; }
    bool IsRedrawNeeded() const { return m_bNeedsRedraw; }
    // The page's drawing took the change.
    void ClearRedrawNeeded() { m_bNeedsRedraw = false; }

    // ---- The platform view, dropping and dragging ----

private:
    // ---- The platform view, dropping and dragging (private) ----

    bool m_bNeedsRedraw = true;  // a new element has never been drawn
};
