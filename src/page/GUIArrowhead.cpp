#include "page/GUIArrowhead.h"

#include "objects/GMsg.h"

namespace
{
bool Contains(const GRealRect& rect, const SRealPoint& point)
{
    GRealRect r = rect;
    r.Normalize();
    return point.x >= r.left_ && point.x <= r.right_ && point.y >= r.top_ && point.y <= r.bottom_;
}

SRealPoint Centre(const GRealRect& rect)
{
    return SRealPoint((rect.left_ + rect.right_) / 2.0, (rect.top_ + rect.bottom_) / 2.0);
}
}  // namespace

GUIArrowhead::GUIArrowhead(GStdObject* parent) : GUIObject(kPageArrowheadType, parent) {}

GUIObject* GUIArrowhead::GetAnnotatedObjectPtr()
{
    GUIObject* annotation = GetSubordinateToPtr();
    return annotation == nullptr ? nullptr : annotation->GetSubordinateToPtr();
}

void GUIArrowhead::SetXBounds(const GRealRect& bounds)
{
    if (GUIObject* annotated = GetAnnotatedObjectPtr())
    {
        const GRealRect legal = annotated->XGetLegalRectForArrowheads();
        if (Contains(legal, Centre(GetXBounds())) && !Contains(legal, Centre(bounds)))
            return;
    }
    GUIObject::SetXBounds(bounds);
}

void GUIArrowhead::XUserChangedBounds(const GRealRect& before, const GRealRect& after)
{
    GUIObject::XUserChangedBounds(before, after);
    if (GUIObject* annotated = GetAnnotatedObjectPtr())
        annotated->XSetArrowheadAnchorFromLogicalPoint(this, Centre(GetXBounds()));
}

bool GUIArrowhead::IsPlacementMessage(GMsg::EMessage message)
{
    return message == GMsg::kDataAreaChanged || message == GMsg::kAxisRangeChanged ||
           message == GMsg::kUserMovedOrResized || message == GMsg::kOptionsChanged ||
           message == GMsg::kPlaceArrowheads;
}

long GUIArrowhead::Message(GMsg::EMessage message, void* data)
{
    if (IsPlacementMessage(message))
    {
        if (GUIObject* annotated = GetAnnotatedObjectPtr())
            annotated->XSetArrowheadPositionFromAnchor(this);
    }
    return GUIObject::Message(message, data);
}
