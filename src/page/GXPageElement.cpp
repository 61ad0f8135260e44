#include "page/GXPageElement.h"

#include <algorithm>
#include <array>

#include "core/GUtils.h"
#include "data/GDataApplicationServices.h"
#include "gx/GXDrawingContext.h"
#include "objects/GMessenger.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "text/GDiagnostics.h"

namespace
{
struct SStandardArea
{
    const cppstring* key;
    EElementLayer layer;
    ECursorType cursor;
    EActionToTake action;
};

// In the order the areas are made.
const std::array<SStandardArea, 10> kStandardAreas{{
    {&kGXE_ResizeTopLeft, kElementLayerHandles, kCursorResizeNW, kActionResizeTopLeft},
    {&kGXE_ResizeTop, kElementLayerHandles, kCursorResizeTop, kActionResizeTop},
    {&kGXE_ResizeTopRight, kElementLayerHandles, kCursorResizeNE, kActionResizeTopRight},
    {&kGXE_ResizeRight, kElementLayerHandles, kCursorResizeRight, kActionResizeRight},
    {&kGXE_ResizeBottomRight, kElementLayerHandles, kCursorResizeSE, kActionResizeBottomRight},
    {&kGXE_ResizeBottom, kElementLayerHandles, kCursorResizeBottom, kActionResizeBottom},
    {&kGXE_ResizeBottomLeft, kElementLayerHandles, kCursorResizeSW, kActionResizeBottomLeft},
    {&kGXE_ResizeLeft, kElementLayerHandles, kCursorResizeLeft, kActionResizeLeft},
    {&kGXE_Move, kElementLayerMove, kCursorOpenHand, kActionMove},
    {&kGXE_Background, kElementLayerBackground, kCursorArrow, kActionNone},
}};

bool IsValidRect(const GRealRect& rect)
{
    return GUtils::OSIsValidNumber(rect.left_) && GUtils::OSIsValidNumber(rect.top_) &&
           GUtils::OSIsValidNumber(rect.right_) && GUtils::OSIsValidNumber(rect.bottom_);
}
}  // namespace

GXMouseResponder::~GXMouseResponder() = default;
void GXMouseResponder::XMouseEvent(const SXMouseState&) {}
void GXMouseResponder::OS_XCaptureMouse(bool) {}

GXDrawingContextClient::~GXDrawingContextClient() = default;
void GXDrawingContextClient::XDraw(GXDrawingContext*) {}
GRealRect GXDrawingContextClient::GetXBounds() const { return GRealRect(); }
void GXDrawingContextClient::SetXBounds(const GRealRect&) {}

GXPageElement::GXPageElement(GStdObject* /*owner*/)
{
    InitializeElementAreas();
}

GXPageElement::~GXPageElement()
{
    OS_XDestroyOSUIObject();
}

GUIObject* GXPageElement::AsUIObject() { return dynamic_cast<GUIObject*>(this); }
const GUIObject* GXPageElement::AsUIObject() const { return dynamic_cast<const GUIObject*>(this); }

GPage* GXPageElement::CurrentPage()
{
    const StdIDT id = GDataApplicationServices::GetCurrentPageID();
    return id == 0 ? nullptr : dynamic_cast<GPage*>(GStdObject::GetStdObjectPtr(id));
}

// ---- Bounds and sizes ----

GRealRect GXPageElement::GetXBounds() const { return m_bounds; }

void GXPageElement::SetXBounds(const GRealRect& bounds)
{
    if (GMessenger::GetApplicationObject() == nullptr)
        return;
    // Callers never pass edges that are no numbers; should one slip through, the element keeps
    // its bounds rather than a place nothing can draw or hit.
    GSTD_ASSERT(IsValidRect(bounds));
    if (!IsValidRect(bounds))
        return;
    GPage* page = CurrentPage();
    bool sameSize = false;
    if (page != nullptr && page->GetXDrawingContextPtr() != nullptr)
        sameSize = page->GetXDrawingContextPtr()->OSAreRectsSystemRectEqualSize(m_bounds, bounds);
    m_bounds = bounds;
    GUIObject* object = AsUIObject();
    GSTD_ASSERT(object != nullptr);
    // The view goes on the page the object lies on, which need not be the one on show.
    OS_XSetXBounds(object ? dynamic_cast<GPage*>(object->GetParent()) : nullptr);
    if (sameSize && !XIsTransparent())
        OS_XInvalidate();
    else
        XRefresh();
}

void GXPageElement::XUserChangedBounds(const GRealRect&, const GRealRect&) {}

void GXPageElement::Reposition(GRealRect bounds, bool enforceMinimum)
{
    bounds.Normalize();
    if (enforceMinimum)
    {
        const SRealPoint minimum = GetMinimumSize();
        const double widthShort = minimum.x - bounds.Width();
        if (widthShort > 0.0)
        {
            bounds.left_ -= widthShort / 2.0;
            bounds.right_ += widthShort / 2.0;
        }
        const double heightShort = minimum.y - bounds.Height();
        if (heightShort > 0.0)
        {
            bounds.top_ -= heightShort / 2.0;
            bounds.bottom_ += heightShort / 2.0;
        }
    }
    SetXBounds(bounds);
}

SRealPoint GXPageElement::GetMinimumSize() { return SRealPoint(0.1, 0.1); }

bool GXPageElement::IsSmall()
{
    const GRealRect bounds = GetXBounds();
    return bounds.Width() < 1.0 || bounds.Height() < 1.0;
}

bool GXPageElement::IsBig()
{
    const GRealRect bounds = GetXBounds();
    return bounds.Width() > 6.0 || bounds.Height() > 6.0;
}

bool GXPageElement::HasPreferredFontScaling() const { return false; }
double GXPageElement::GetPreferredFontScaling() const { return 1.0; }
GRealRect GXPageElement::GetAdjustedXBoundsForFileSave() const { return GetXBounds(); }

GRealRect GXPageElement::GetXInteriorBounds() const
{
    const auto found = m_elementAreas.find(kGXE_Background);
    return found == m_elementAreas.end() ? GRealRect() : found->second.GetXBounds();
}

void GXPageElement::SetXInteriorBounds()
{
    const SRealPoint topLeft = ElementArea(kGXE_ResizeTopLeft).GetXBounds().Center();
    const SRealPoint bottomRight = ElementArea(kGXE_ResizeBottomRight).GetXBounds().Center();
    ElementArea(kGXE_Background).SetXBounds(topLeft, bottomRight);
}

GRealRect GXPageElement::PushOntoPage(GRealRect r, const GRealRect& p)
{
    if (r.left_ < p.left_)
        r.Offset(p.left_ - r.left_, 0.0);
    if (r.right_ > p.right_)
        r.Offset(p.right_ - r.right_, 0.0);
    if (r.top_ < p.top_)
        r.Offset(0.0, p.top_ - r.top_);
    if (r.bottom_ > p.bottom_)
        r.Offset(0.0, p.bottom_ - r.bottom_);
    return r;
}

void GXPageElement::ConstrainToPage()
{
    GPage* page = CurrentPage();
    GSTD_ASSERT(GMessenger::GetApplicationObject() != nullptr && page != nullptr);
    if (page == nullptr)
        return;
    const GRealRect bounds = GetXBounds();
    const GRealRect pushed = PushOntoPage(bounds, page->GetXBounds());
    if (pushed != bounds)
        Reposition(pushed, true);
}

// ---- Coordinates ----

SRealPoint GXPageElement::XConvertPageToObjectPoint(const SRealPoint& point)
{
    const GRealRect bounds = GetXBounds();
    return SRealPoint(point.x - bounds.left_, point.y - bounds.top_);
}

SRealPoint GXPageElement::XConvertObjectToPagePoint(const SRealPoint& point)
{
    const GRealRect bounds = GetXBounds();
    return SRealPoint(point.x + bounds.left_, point.y + bounds.top_);
}

GRealRect GXPageElement::XConvertPageToObjectRect(const GRealRect& rect)
{
    const GRealRect bounds = GetXBounds();
    GRealRect moved = rect;
    moved.Offset(-bounds.left_, -bounds.top_);
    return moved;
}

GRealRect GXPageElement::XConvertObjectToPageRect(const GRealRect& rect)
{
    const GRealRect bounds = GetXBounds();
    GRealRect moved = rect;
    moved.Offset(bounds.left_, bounds.top_);
    return moved;
}

// ---- Element areas ----

void GXPageElement::InitializeElementAreas()
{
    for (const SStandardArea& standard : kStandardAreas)
    {
        GXElementArea& area = ElementArea(*standard.key);
        area = GXElementArea();
        area.SetElementLayer(standard.layer);
        area.SetCursorType(standard.cursor);
        area.SetActionToTake(standard.action);
    }
}

void GXPageElement::ResizeElementAreas(GXDrawingContext* context)
{
    SetXBoundsForSubordinate(context);
    const GRealRect bounds = GetXBounds();
    const double W = bounds.Width();
    const double H = bounds.Height();
    const double h = GetResizeHandleWidth();
    GUIObject* object = AsUIObject();
    GSTD_ASSERT(object != nullptr);
    if (object != nullptr && object->IsResizable())
    {
        ElementArea(kGXE_ResizeTopLeft).SetXBounds(0.0, 0.0, h, h);
        ElementArea(kGXE_ResizeTop).SetXBounds((W - h) / 2.0, 0.0, (W + h) / 2.0, h);
        ElementArea(kGXE_ResizeTopRight).SetXBounds(W - h, 0.0, W, h);
        ElementArea(kGXE_ResizeRight).SetXBounds(W - h, (H - h) / 2.0, W, (H + h) / 2.0);
        ElementArea(kGXE_ResizeBottomRight).SetXBounds(W - h, H - h, W, H);
        ElementArea(kGXE_ResizeBottom).SetXBounds((W - h) / 2.0, H - h, (W + h) / 2.0, H);
        ElementArea(kGXE_ResizeBottomLeft).SetXBounds(0.0, H - h, h, H);
        ElementArea(kGXE_ResizeLeft).SetXBounds(0.0, (H - h) / 2.0, h, (H + h) / 2.0);
    }
    else
    {
        // Zero-size handles on the outline that do nothing; only InitializeElementAreas gives
        // them their actions back.
        const std::array<std::pair<const cppstring*, SRealPoint>, 8> corners{{
            {&kGXE_ResizeTopLeft, SRealPoint(0.0, 0.0)},
            {&kGXE_ResizeTop, SRealPoint(W / 2.0, 0.0)},
            {&kGXE_ResizeTopRight, SRealPoint(W, 0.0)},
            {&kGXE_ResizeRight, SRealPoint(W, H / 2.0)},
            {&kGXE_ResizeBottomRight, SRealPoint(W, H)},
            {&kGXE_ResizeBottom, SRealPoint(W, H)},
            {&kGXE_ResizeBottomLeft, SRealPoint(0.0, H)},
            {&kGXE_ResizeLeft, SRealPoint(0.0, H / 2.0)},
        }};
        for (const auto& [key, point] : corners)
        {
            GXElementArea& area = ElementArea(*key);
            area.SetActionToTake(kActionNone);
            area.SetXBounds(point, point);
        }
    }
    SetXInteriorBounds();
    ElementArea(kGXE_Move).SetXBounds(0.0, 0.0, W, H);
    OS_XUpdateElementAreas();
}

double GXPageElement::GetResizeHandleWidth() { return kfPageElementDefaultHandleSize.GetLogicalValue(); }

cppstring GXPageElement::XGetHighestElementAreaKeyAtPoint(const SRealPoint& point)
{
    cppstring result = kGXE_Background;
    for (const auto& [key, area] : m_elementAreas)
    {
        if (area.GetXBounds().IsInside(point) && area.GetElementLayer() < ElementArea(result).GetElementLayer())
            result = key;
    }
    return result;
}

cppstring GXPageElement::GetXTooltipText(const SXMouseState& state) { return ElementArea(state.areaKey).GetTooltip(); }

// ---- Defaults of the hooks ----

bool GXPageElement::XGetNeedsOverlayWindowDrawing() { return false; }
cppstring GXPageElement::GetContextualMenuString() { return cppstring(); }
void GXPageElement::OS_XHandleMenuItem(GXPlatformMenuItem) {}
void GXPageElement::OnXScroll(int) {}
void GXPageElement::OnXSpecialEdit(EKeyboardEvent) {}
bool GXPageElement::ActivateLocalEdit(cppstring) { return true; }
bool GXPageElement::DeactivateLocalEdit(bool) { return false; }
void GXPageElement::OnXScrollWheel(int, bool) {}
bool GXPageElement::XIsAcceptingKeyboardEvents() const { return false; }
bool GXPageElement::OnXKeyboardEvent(EKeyboardEvent) { return false; }
