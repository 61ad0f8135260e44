#include <sstream>

#include "core/GUtils.h"
#include "gx/GXColor.h"
#include "gx/GXDrawing.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXStClip.h"
#include "gx/GXStPen.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GUIObject.h"
#include "page/GXPageElement.h"
#include "text/GDiagnostics.h"

namespace
{
constexpr EColor kSelectionFrameColor = 43;  // gray
constexpr StdIDT kApplicationObjectID = 2;
}  // namespace

// ---- The drawing pass ----

void GXPageElement::XDraw(GXDrawingContext* context)
{
    if (m_bBackgroundTransparentChanged)
        OS_XTransparencyStateChanged();
    m_bBackgroundTransparentChanged = false;
    if (IsStateChanged())
    {
        ResizeElementAreas(context);
        OS_XInitializeOffscreenBitmap(context);
    }
    else
        OS_XSetupOffscreenBitmap(context);
    SetStateChanged(false);
    OS_XDrawFromOffscreenBitmap(context);
    OS_XDrawAfterCachedBitmap(context);
    OS_XCleanupOffscreenBitmap();
}

bool GXPageElement::IsStateChanged() { return m_bStateChanged; }
void GXPageElement::XDrawSelf(GXDrawingContext*) {}
void GXPageElement::XDrawSubordinateData(GXDrawingContext*) {}
bool GXPageElement::XIsTransparent() { return false; }
bool GXPageElement::XIsSelected() const { return false; }

void GXPageElement::XDrawAfterCachedBitmap(GXDrawingContext* context)
{
    GUIObject* object = AsUIObject();
    GSTD_ASSERT(object != nullptr);
    // The right and bottom stay page coordinates: the clip reaches beyond the element's width
    // when it does not sit at the page's origin, never short of it.
    GRealRect clip = GetXBounds();
    clip.left_ = 0.0;
    clip.top_ = 0.0;
    if (context != nullptr && context->IsUsePaintRect())
        clip = clip.Intersect(context->GetPaintRect());
    GXStClip scopedClip(context, clip, false);
    XDrawDropHighlight(context);
    if (object == nullptr || IsHostedInDialog())
        return;
    for (const StdIDT id : object->GetSubordinateObjectIDs())
    {
        auto* subordinate = dynamic_cast<GXPageElement*>(GStdObject::GetStdObjectPtr(id));
        GSTD_ASSERT(subordinate != nullptr);
        if (subordinate != nullptr)
            subordinate->XDrawSubordinateData(context);
    }
}

void GXPageElement::XDrawBounds(GXDrawingContext* context)
{
    const GRealRect in = GetXInteriorBounds();
    const GRealRect bounds = GetXBounds();
    const GRealRect out(0.0, 0.0, bounds.Width(), bounds.Height());
    {
        const SColor gray = GXColor::GetStandardColor(kSelectionFrameColor);
        GXStPen pen(context, gray, 0.0, kTickStyleSolid, gray, kFillStyleFilled);
        pen.OSRectangle(GRealRect(out.left_, out.top_, out.right_, in.top_));
        pen.OSRectangle(GRealRect(in.right_, out.top_, out.right_, out.bottom_));
        pen.OSRectangle(GRealRect(out.left_, in.bottom_, out.right_, out.bottom_));
        pen.OSRectangle(GRealRect(out.left_, out.top_, in.left_, out.bottom_));
    }
    GUIObject* object = AsUIObject();
    GSTD_ASSERT(object != nullptr);
    if (object == nullptr || object->IsLocked())
        return;
    for (const cppstring* key : {&kGXE_ResizeTopLeft, &kGXE_ResizeTop, &kGXE_ResizeTopRight, &kGXE_ResizeRight,
                                 &kGXE_ResizeBottomRight, &kGXE_ResizeBottom, &kGXE_ResizeBottomLeft, &kGXE_ResizeLeft})
    {
        const GXElementArea& handle = ElementArea(*key);
        if (handle.GetActionToTake() != kActionNone)
            GXDrawing::XDrawResizeHandle(context, handle.GetXBounds(), false);
    }
}

void GXPageElement::XGetOpaqueClippingRectangles(std::vector<GRealRect>* rects, bool ignoreSelection)
{
    GSTD_ASSERT(rects != nullptr);
    if (rects == nullptr)
        return;
    rects->clear();
    if (XIsSelected() && !ignoreSelection)
    {
        const GRealRect bounds = GetXBounds();
        rects->push_back(GRealRect(0.0, 0.0, bounds.Width(), bounds.Height()));
    }
    else if (!XIsTransparent())
        rects->push_back(GetXInteriorBounds());
}

// ---- Redraw requests ----

void GXPageElement::XRefresh()
{
    SetStateChanged(true);
    OS_XInvalidate();
}

void GXPageElement::XRefreshArea(const cppstring& key)
{
    SetStateChanged(true);
    XInvalidateArea(key);
}

void GXPageElement::XRefreshRect(const GRealRect& rect)
{
    SetStateChanged(true);
    OS_XInvalidateRect(rect);
}

void GXPageElement::XInvalidateArea(const cppstring& key)
{
    const auto found = m_elementAreas.find(key);
    if (found != m_elementAreas.end())
        OS_XInvalidateRect(found->second.GetXBounds());
}

void GXPageElement::XDelayedInvalidate()
{
    GMessenger::PostAsyncMessage(kApplicationObjectID, GMsg::kInvalidateCurrentPage, __FILE__, "XDelayedInvalidate",
                                 __LINE__);
}

// ---- Subordinates that follow their owner ----

SRealPoint GXPageElement::XComputeNewExtents(GXDrawingContext*)
{
    const GRealRect bounds = GetXBounds();
    return SRealPoint(bounds.Width(), bounds.Height());
}

SRealPoint GXPageElement::XGetPadding() { return SRealPoint(0.0, 0.0); }

void GXPageElement::SetXBoundsForSubordinate(GXDrawingContext* context)
{
    GUIObject* object = AsUIObject();
    GSTD_ASSERT(object != nullptr);
    if (object == nullptr)
        return;
    GUIObject* owner = object->GetSubordinateToPtr();
    if (owner == nullptr || !object->IsMoveSubordinateWithParent())
        return;
    const SRealPoint extents = XComputeNewExtents(context);
    const SRealPoint padding = XGetPadding();
    const GRealRect ownerBounds = owner->GetXBounds();
    const double left = ownerBounds.left_ + m_subordinateOffset.x;
    const double top = ownerBounds.top_ + m_subordinateOffset.y;
    SetXBounds(GRealRect(left, top, left + extents.x + padding.x, top + extents.y + padding.y));
    ConstrainToPage();
    XDelayedInvalidate();
}

void GXPageElement::TracePositionInfo(GUIObject* object)
{
    if (object == nullptr)
        return;
    const GRealRect bounds = object->GetXBounds();
    const SRealPoint offset = object->GetXSubordinateOffset();
    std::wostringstream line;
    line << L"TextAnn[" << object->GetID() << L"]" << L" Location:" << bounds.left_ << L"," << bounds.top_
         << L" Offset:" << offset.x << L"," << offset.y;
    GUtils::Trace(line.str(), __FILE__, "TracePositionInfo", __LINE__);
}
