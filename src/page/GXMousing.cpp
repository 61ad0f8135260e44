#include "page/GXMousing.h"

#include <algorithm>

#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "page/GXPageElement.h"
#include "text/GDiagnostics.h"

namespace
{
// The corner or edge that stays where it is while a handle moves, by the handle's action.
ERectAnchor AnchorForHandle(EActionToTake action)
{
    switch (action)
    {
    case kActionResizeTopLeft: return kAnchorBottomRight;
    case kActionResizeTopRight: return kAnchorBottomLeft;
    case kActionResizeTop: return kAnchorBottomMiddle;
    case kActionResizeBottomLeft: return kAnchorTopRight;
    case kActionResizeBottomRight: return kAnchorTopLeft;
    case kActionResizeBottom: return kAnchorTopMiddle;
    case kActionResizeLeft: return kAnchorRightMiddle;
    case kActionResizeRight: return kAnchorLeftMiddle;
    default: return kAnchorTopLeft;
    }
}

bool IsHandleAction(EActionToTake action) { return action >= kActionResizeTopLeft && action <= kActionResizeRight; }

// The aspect margins, as IgnoreInConstraint gives them: its edges read as top, left, bottom, right.
struct SMargins
{
    double top, left, bottom, right;
};

SMargins AspectMargins(GUIObject& object)
{
    const GRealRect m = object.IgnoreInConstraint();
    return SMargins{m.top_, m.left_, m.bottom_, m.right_};
}
}  // namespace

// ---- Completing an event ----

void GXPageElement::XMouseEvent(const SXMouseState& state)
{
    SXMouseState completed = state;
    completed.action = kActionElementHandlesMouse;
    completed.cursorType = kCursorArrow;
    cppstring key = XGetHighestElementAreaKeyAtPoint(state.point);
    // With Control or Command a press only selects and moves: it never resizes and never goes to
    // the element's own handling.
    if (state.IsSelectAlternate() || state.IsSelectNonContinuous())
        key = kGXE_Move;
    const GXElementArea& area = ElementArea(key);
    completed.cursorType = area.GetCursorType();
    completed.action = area.GetActionToTake();
    if (!area.IsDoubleClickValid())
        completed.clickCount = std::min(completed.clickCount, 1);
    completed.areaKey = key;
    completed.target = this;
    if (GPage* page = CurrentPage())
        page->XMouseEvent(completed);
}

// ---- Moving and resizing ----

void GXPageElement::XMoveOrResizeInMouseEvent(EActionToTake action, const SRealPoint& delta, bool keepAspect)
{
    GUIObject* object = AsUIObject();
    GSTD_ASSERT(object != nullptr);
    GPage* page = CurrentPage();
    if (object == nullptr || page == nullptr)
        return;

    SRealPoint minimum = GetMinimumSize();
    const GRealRect before = GetXBounds();
    GRealRect r = before;
    const GRealRect p = page->GetXBounds();

    const bool changes = object->IsResizable() || action == kActionMove;
    if (changes)
    {
        if (keepAspect)
        {
            // The aspect ratio holds for the rectangle without its margins (a movie's control bar).
            const SMargins m = AspectMargins(*object);
            r.top_ += m.top;
            r.left_ += m.left;
            r.right_ -= m.right;
            r.bottom_ -= m.bottom;
            if (!(r.top_ - 0.001 < r.bottom_))
                r.bottom_ = r.top_ + 0.1;
            if (!(r.left_ - 0.001 < r.right_))
                r.right_ = r.left_ + 0.1;
            minimum.y = minimum.y - m.top - m.bottom;
            // A flat element (a line) has no ratio to keep: dividing by its height would make the
            // minimum width infinite and the bounds no numbers.
            if (r.Height() != 0.0)
                minimum.x = r.Width() * minimum.y / r.Height();
        }

        if (action == kActionMove)
        {
            r.Offset(delta);
            m_subordinateOffset.Offset(delta);
        }
        else if (IsHandleAction(action))
            r.Resize(delta, AnchorForHandle(action), minimum, keepAspect);

        if (action != kActionMove)
        {
            SetStateChanged(true);
            if (!keepAspect)
            {
                r.top_ = std::max(r.top_, p.top_);
                r.left_ = std::max(r.left_, p.left_);
                r.bottom_ = std::min(r.bottom_, p.bottom_);
                r.right_ = std::min(r.right_, p.right_);
            }
            else
            {
                // Too high or too wide for the page: shrink in proportion, never clip.
                const SMargins m = AspectMargins(*object);
                const double extraHeight = r.Height() + m.bottom + m.top - p.Height();
                if (extraHeight > 0.0)
                    r.Resize(0.0, extraHeight, kAnchorBottomMiddle, true);
                const double extraWidth = r.Width() + m.left + m.right - p.Width();
                if (extraWidth > 0.0)
                    r.Resize(extraWidth, 0.0, kAnchorRightMiddle, true);
            }
        }

        if (keepAspect)
        {
            const SMargins m = AspectMargins(*object);
            r.top_ -= m.top;
            r.left_ -= m.left;
            r.right_ += m.right;
            r.bottom_ += m.bottom;
        }

        r = PushOntoPage(r, p);
    }

    // What the page must redraw: where the object was and is, and its owner's place.
    GRealRect redraw = m_bounds.Union(r);
    if (GUIObject* owner = object->GetSubordinateToPtr())
        redraw = redraw.Union(owner->GetXBounds());
    page->OS_XInvalidateRect(redraw);
    for (GUIObject* subordinate : object->GetDeepSubordinateObjects())
    {
        GSTD_ASSERT(subordinate != nullptr);
        if (subordinate != nullptr)
            subordinate->OS_XInvalidate();
    }

    SetXBounds(r);
    r = GetXBounds();
    XUserChangedBounds(before, r);
    StdIDT id = object->GetID();
    object->Broadcast(GMsg::kUserMovedOrResized, &id);
}

// ---- The mouse position and the hooks ----

void GXPageElement::XSetMousePosition(const SRealPoint& point)
{
    m_mousePosition = point;
    XHandleMousePositionChange();
}

void GXPageElement::XHandleMousePositionChange() {}
void GXPageElement::XMouseDown(const SXMouseState&) {}

EActionToTake GXPageElement::XMouseMoveWhileDown(const SXMouseState&, const SRealPoint&, const SRealPoint&, bool)
{
    return kActionElementHandlesMouse;
}

void GXPageElement::XMouseUp(const SXMouseState&, const SRealPoint&, const SRealPoint&) {}
ECursorType GXPageElement::XGetCursorTypeFromMouse(const SXMouseState&) { return kCursorArrow; }
