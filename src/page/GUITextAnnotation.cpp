#include "page/GUITextAnnotation.h"

#include <cmath>
#include <memory>

#include "core/GUtils.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GUIArrowhead.h"
#include "page/SPageHooks.h"
#include "text/GHook.h"
#include "text/GRealNumbers.h"

GUITextAnnotation::GUITextAnnotation(GStdObject* parent) : GUIText(kPageTextAnnotationType, parent) {}

StdIDT GUITextAnnotation::CreateNewArrowhead(StdIDT)
{
    GPage* page = CurrentPage();
    const auto factory = GHook<SPageObjectFactory>::Get().make;
    GUIObject* annotated = GetSubordinateToPtr();
    if (page == nullptr || !factory || GetParent() == nullptr)
        return 0;
    std::unique_ptr<GStdObject> made = factory(kPageArrowheadType, page);
    auto* arrowhead = dynamic_cast<GUIArrowhead*>(made.get());
    GSTD_ASSERT(arrowhead != nullptr);
    if (arrowhead == nullptr)
        return 0;

    // The first free spot on a diagonal down and to the left from the annotation's bottom-left
    // corner: successive arrowheads do not land on one another.
    const GRealRect bounds = GetXBounds();
    const StdObjectPtrVector existing = GetSubordinateObjects(kPageArrowheadType);
    SRealPoint centre(bounds.left_, bounds.bottom_);
    const auto taken = [&existing](const SRealPoint& spot) {
        for (GStdObject* object : existing)
        {
            const GRealRect other = static_cast<GUIArrowhead*>(object)->GetXBounds();
            if (std::fabs((other.left_ + other.right_) / 2.0 - spot.x) < GRealNumbers::kRealMin &&
                std::fabs((other.top_ + other.bottom_) / 2.0 - spot.y) < GRealNumbers::kRealMin)
                return true;
        }
        return false;
    };
    for (std::size_t step = 0; step <= existing.size() && taken(centre); ++step)
    {
        centre.x -= kArrowheadStep;
        centre.y += kArrowheadStep;
    }
    if (annotated != nullptr)
    {
        GRealRect legal = annotated->XGetLegalRectForArrowheads();
        legal.Normalize();
        centre.x = std::fmin(std::fmax(centre.x, legal.left_), legal.right_);
        centre.y = std::fmin(std::fmax(centre.y, legal.top_), legal.bottom_);
    }

    made.release();
    AddSubordinateObject(arrowhead);
    const double half = kArrowheadSize / 2.0;
    arrowhead->SetXBounds(GRealRect(centre.x - half, centre.y - half, centre.x + half, centre.y + half));
    if (annotated != nullptr)
        annotated->XSetArrowheadAnchorFromLogicalPoint(arrowhead, centre);
    Refresh();
    return arrowhead->GetID();
}

long GUITextAnnotation::Message(GMsg::EMessage message, void* data)
{
    // The arrowheads listen to the annotation, not to the annotated object whose changes they follow.
    // The page sends GMsg::kPlaceArrowheads to each of its children, the arrowheads among them.
    if (GUIArrowhead::IsPlacementMessage(message) && message != GMsg::kPlaceArrowheads)
    {
        for (GStdObject* arrowhead : GetSubordinateObjects(kPageArrowheadType))
            arrowhead->Message(message, data);
    }
    return GUIText::Message(message, data);
}
