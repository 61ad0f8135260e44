#include "gx/GXDrawingContext.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "page/GXPageElement.h"

// The page element's platform side. Until an element has a native view no request reaches a
// view, and a drawing pass draws the element directly, without a cache.

void GXPageElement::OS_XCaptureMouse(bool) {}
GXPlatformMenu GXPageElement::OS_XGetContextualMenuPtr() { return nullptr; }
void GXPageElement::OS_XSetFocused(bool) {}

void GXPageElement::OS_XSetXBounds(GPage*) {}
void GXPageElement::OS_XUpdateElementAreas() {}
void GXPageElement::OS_XDestroyOSUIObject() {}
void GXPageElement::OS_XInvalidate() {}
void GXPageElement::OS_XInvalidateRect(const GRealRect&) {}
void GXPageElement::OS_XTransparencyStateChanged() {}
void GXPageElement::OS_XSetupOffscreenBitmap(GXDrawingContext*) {}
void GXPageElement::OS_XInitializeOffscreenBitmap(GXDrawingContext*) {}

void GXPageElement::OS_XDrawFromOffscreenBitmap(GXDrawingContext* context)
{
    XDrawSelf(context);
}

void GXPageElement::OS_XDrawAfterCachedBitmap(GXDrawingContext* context)
{
    XDrawAfterCachedBitmap(context);
    GUIObject* object = AsUIObject();
    if (object != nullptr && object->IsSelected() && context != nullptr && context->IsDrawingToScreen())
        XDrawBounds(context);
}

void GXPageElement::OS_XCleanupOffscreenBitmap() {}
