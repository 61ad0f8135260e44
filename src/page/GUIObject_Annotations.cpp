// Text annotations on page objects and the default anchoring of their arrowheads: the anchor is a
// fraction of the annotated object's legal rectangle, so an arrowhead keeps its relative spot when
// the object moves or is resized. Graphs, movies and pictures anchor in their own coordinates.

#include <cmath>
#include <memory>

#include "core/GUtils.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GUIArrowhead.h"
#include "page/GUIObject.h"
#include "page/GUITextAnnotation.h"
#include "page/SPageHooks.h"
#include "text/GHook.h"
#include "text/GRealNumbers.h"

namespace
{
bool SameSpot(double a, double b) { return std::fabs(a - b) <= GRealNumbers::kRealMin; }
}  // namespace

void GUIObject::AddTextAnnotationWithOffset()
{
    GPage* page = CurrentPage();
    const auto factory = GHook<SPageObjectFactory>::Get().make;
    // Without a parent the annotation could not join the page: make none rather than lose it.
    if (page == nullptr || !factory || GetParent() == nullptr)
        return;
    std::unique_ptr<GStdObject> made = factory(kPageTextAnnotationType, page);
    auto* annotation = dynamic_cast<GUITextAnnotation*>(made.get());
    GSTD_ASSERT(annotation != nullptr);
    if (annotation == nullptr)
        return;

    // The first spot of a diagonal cascade from the top-left corner that no subordinate's
    // top-left corner occupies; past the bounds the cascade restarts one column further right,
    // every other column half a step lower. Each wrap moves further right, so the loop ends.
    const GRealRect bounds = GetXBounds();
    const double step = kHelperCascadeStep;
    const StdObjectPtrVector subordinates = GetSubordinateObjects(kNoObjectType);
    SRealPoint spot(bounds.left_, bounds.top_);
    int column = 2;
    for (;;)
    {
        spot.x += step;
        spot.y += step;
        if (spot.x > bounds.right_ || spot.y > bounds.bottom_)
        {
            ++column;
            spot.y = bounds.top_ + 2.0 * step + (column % 2 == 1 ? step / 2.0 : 0.0);
            spot.x = bounds.left_ + column * step;
        }
        bool taken = false;
        for (GStdObject* object : subordinates)
        {
            const GRealRect other = static_cast<GUIObject*>(object)->GetXBounds();
            if (SameSpot(other.left_, spot.x) && SameSpot(other.top_, spot.y))
            {
                taken = true;
                break;
            }
        }
        if (!taken)
            break;
    }

    made.release();
    AddSubordinateObject(annotation);
    const GRealRect current = annotation->GetXBounds();
    annotation->SetXBounds(GRealRect(spot.x, spot.y, spot.x + current.Width(), spot.y + current.Height()));
    annotation->SetXSubordinateOffset(spot.x - bounds.left_, spot.y - bounds.top_);
    annotation->SetSelected(true);
    annotation->CreateNewArrowhead(0);
    GMessenger::PostAsyncMessage(annotation->GetID(), GMsg::kResumeLocalEdit, __FILE__, __func__, __LINE__);
    Refresh();
}

bool GUIObject::XSetArrowheadAnchorFromLogicalPoint(GUIArrowhead* arrowhead, const SRealPoint& point)
{
    GSTD_ASSERT(arrowhead != nullptr);
    if (arrowhead == nullptr)
        return false;
    const GRealRect legal = XGetLegalRectForArrowheads();
    const double width = legal.Width();
    const double height = legal.Height();
    // A NaN extent is not 0 and goes on: the anchor then holds NaN, as the rectangle does.
    if (width == 0.0 || height == 0.0)
        return false;
    arrowhead->SetAnchorPoint(SRealPoint((point.x - legal.left_) / width, (point.y - legal.top_) / height));
    return true;
}

void GUIObject::XSetArrowheadPositionFromAnchor(GUIArrowhead* arrowhead)
{
    GSTD_ASSERT(arrowhead != nullptr);
    if (arrowhead == nullptr)
        return;
    const GRealRect legal = XGetLegalRectForArrowheads();
    const SRealPoint anchor = arrowhead->GetAnchorPoint();
    const SRealPoint centre(legal.left_ + anchor.x * legal.Width(), legal.top_ + anchor.y * legal.Height());
    const GRealRect current = arrowhead->GetXBounds();
    const double halfWidth = current.Width() / 2.0;
    const double halfHeight = current.Height() / 2.0;
    arrowhead->SetXBounds(
        GRealRect(centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight));
}

GUIGraph2D* GUIObject::GetGraph()
{
    GUIObject* owner = GetSubordinateToPtr();
    return owner == nullptr ? nullptr : owner->AsGraph2D();
}
