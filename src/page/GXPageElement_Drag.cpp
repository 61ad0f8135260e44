#include "gx/GXColor.h"
#include "gx/GXStPen.h"
#include "page/GXPageElement.h"

// Drop targets and drags out of the element: the defaults of the hooks, so that a plain element
// takes no drop.

void GXPageElement::XDragPrepareElementAreas(GDragInfo&) {}

void GXPageElement::XCleanupAfterDrag(EDragSourceOperation)
{
    XRefresh();
}

bool GXPageElement::XDragOperationAllowedInArea(GDragInfo&, const cppstring&, const SXMouseState&) { return false; }
bool GXPageElement::XDragPrepareForDropInArea(GDragInfo&, const cppstring&) { return false; }
bool GXPageElement::XDragPerformDropInArea(GDragInfo&, const cppstring&) { return false; }
void GXPageElement::XDragConcludeDropInArea(GDragInfo&, const cppstring&) { XClearCurrentDropArea(); }

void GXPageElement::XDrawDropHighlight(GXDrawingContext* context)
{
    if (m_currentDropArea.empty())
        return;
    const GRealRect bounds = ElementArea(m_currentDropArea).GetXBounds();
    GXStPen pen(context, GXColor::GetDarkSelectColor(), 0.04, kTickStyleSolid, SColor(), kFillStyleHollow);
    pen.OSRectangle(bounds);
}

void GXPageElement::XSetCurrentDropArea(const cppstring& key)
{
    if (key == m_currentDropArea)
        return;
    m_currentDropArea = key;
    OS_XInvalidate();
}

void GXPageElement::XClearCurrentDropArea()
{
    m_currentDropArea.clear();
    OS_XInvalidate();
}
