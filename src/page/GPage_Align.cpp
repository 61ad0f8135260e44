// The commands on several selected objects at once: locking, aligning, tiling and sizing alike,
// and which objects the link commands take. Each records one undo step before it changes anything.

#include <algorithm>
#include <vector>

#include "data/GDataApplicationServices.h"
#include "core/GUtils.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "text/QLBResourceStrings.h"

namespace
{
// Tiled objects stand this far apart (logical units).
constexpr double kTileGap = 0.05;

void RecordUndoStep(const wchar_t* titleKey)
{
    // Only positions and flags change: no cell values in the snapshot, edits stay open.
    GDataApplicationServices::RecordComboUndo(QLBResourceStrings::StringValueForKey(titleKey), false, false);
}

bool IsGraphType(EStdObjectType type)
{
    return type == kPageGraphCartesianType || type == kPageGraphHistogramType || type == kPageGraphFFTType;
}

// Linking X axes makes sense for graphs plotted against the same base column (by its name with
// units, compared exactly).
bool HasTwoGraphsOnOneBase(const StdIDVector& graphIDs)
{
    std::vector<cppstring> names;
    for (StdIDT id : graphIDs)
    {
        if (const auto* graph = dynamic_cast<const GUIObject*>(GStdObject::GetStdObjectPtr(id)))
        {
            const cppstring name = graph->GetBaseNameWithUnits();
            if (std::find(names.begin(), names.end(), name) != names.end())
                return true;
            names.push_back(name);
        }
    }
    return false;
}

std::vector<GUIObject*> SelectedPageObjects(const GPage& page)
{
    std::vector<GUIObject*> selected;
    for (GUIObject* object : page.GetGUIObjectPtrVector())
    {
        if (object->IsSelected())
            selected.push_back(object);
    }
    return selected;
}

// How far a member moves for an edge or centre command; tiling and sizing reposition instead.
SRealPoint EdgeMove(GMsg::EMessage message, const GRealRect& reference, const GRealRect& bounds)
{
    switch (message)
    {
    case GMsg::kAlignTop:
        return SRealPoint(0.0, reference.top_ - bounds.top_);
    case GMsg::kAlignLeft:
        return SRealPoint(reference.left_ - bounds.left_, 0.0);
    case GMsg::kAlignRight:
        return SRealPoint(reference.right_ - bounds.right_, 0.0);
    case GMsg::kAlignBottom:
        return SRealPoint(0.0, reference.bottom_ - bounds.bottom_);
    case GMsg::kAlignHorizontalCenters:
        return SRealPoint((reference.left_ + reference.right_) / 2.0 - (bounds.left_ + bounds.right_) / 2.0, 0.0);
    case GMsg::kAlignVerticalCenters:
        return SRealPoint(0.0, (reference.top_ + reference.bottom_) / 2.0 - (bounds.top_ + bounds.bottom_) / 2.0);
    default:
        return SRealPoint(0.0, 0.0);
    }
}
}  // namespace

StdIDVector GPage::GetAllSelectedGraphs(bool allWhenNone) const
{
    StdIDVector ids;
    for (GUIObject* object : SelectedPageObjects(*this))
    {
        if (IsGraphType(object->GetType()))
            ids.push_back(object->GetID());
    }
    if (ids.empty() && allWhenNone)
        ids = GetAllGraphs();
    return ids;
}

StdIDVector GPage::GetAllSelectedYLinkableObjects(bool allWhenNone) const
{
    const std::vector<GUIObject*> selected = SelectedPageObjects(*this);
    StdIDVector ids;
    for (GUIObject* object : selected)
    {
        if (object->IsYLinkable())
            ids.push_back(object->GetID());
    }
    // Only an empty selection stands for the whole page.
    if (ids.empty() && allWhenNone && selected.empty())
    {
        for (GUIObject* object : GetGUIObjectPtrVector())
        {
            if (object->IsYLinkable())
                ids.push_back(object->GetID());
        }
    }
    return ids;
}

void GPage::LockUnlockSelectedObjects(bool lock)
{
    RecordUndoStep(L"IDSX_LOCKUNLOCK");
    for (GUIObject* object : SelectedPageObjects(*this))
    {
        object->SetLocked(lock);
        object->Refresh();
    }
}

void GPage::AlignObjects(GMsg::EMessage message)
{
    if (message < GMsg::kAlignTop || message > GMsg::kAlignSameHeight)
        return;
    RecordUndoStep(L"IDSX_ALIGNOBJECTS");
    std::vector<GUIObject*> selected = SelectedPageObjects(*this);

    // Subordinates align among themselves only when fewer than two other objects are selected.
    // Locked objects widen the reference and count, though they never move.
    GRealRect subordinateRect, otherRect;
    std::size_t subordinateCount = 0, otherCount = 0;
    for (GUIObject* object : selected)
    {
        const bool subordinate = object->IsSubordinate();
        GRealRect& rect = subordinate ? subordinateRect : otherRect;
        std::size_t& count = subordinate ? subordinateCount : otherCount;
        rect = count == 0 ? object->GetXBounds() : rect.Union(object->GetXBounds());
        ++count;
    }
    const bool alignSubordinates = otherCount < 2;
    GRealRect reference = alignSubordinates ? subordinateRect : otherRect;
    reference.Normalize();
    const std::size_t count = alignSubordinates ? subordinateCount : otherCount;
    if (count == 0)
    {
        Refresh();
        return;
    }

    // Tiles follow the objects' places on the page, not their layers.
    if (message == GMsg::kAlignSpaceAcross)
        std::stable_sort(selected.begin(), selected.end(), [](GUIObject* a, GUIObject* b) {
            return a->GetXBounds().left_ < b->GetXBounds().left_;
        });
    else if (message == GMsg::kAlignSpaceDown)
        std::stable_sort(selected.begin(), selected.end(), [](GUIObject* a, GUIObject* b) {
            return a->GetXBounds().top_ < b->GetXBounds().top_;
        });

    const double n = static_cast<double>(count);
    const double cellWidth = (reference.Width() - kTileGap * (n - 1.0)) / n;
    const double cellHeight = (reference.Height() - kTileGap * (n - 1.0)) / n;
    GRealRect sizeReference;
    std::size_t member = 0;
    for (GUIObject* object : selected)
    {
        if (object->IsSubordinate() != alignSubordinates)
            continue;
        ++member;
        const GRealRect bounds = object->GetXBounds();
        const double step = static_cast<double>(member - 1);
        if (member == 1)
            sizeReference = bounds;
        if (object->IsLocked())
            continue;

        const SRealPoint move = EdgeMove(message, reference, bounds);
        switch (message)
        {
        case GMsg::kAlignSpaceAcross:
        {
            const double left = reference.left_ + (cellWidth + kTileGap) * step;
            object->Reposition(GRealRect(left, reference.top_, left + cellWidth, reference.bottom_), true);
            break;
        }
        case GMsg::kAlignSpaceDown:
        {
            const double top = reference.top_ + (cellHeight + kTileGap) * step;
            object->Reposition(GRealRect(reference.left_, top, reference.right_, top + cellHeight), true);
            break;
        }
        case GMsg::kAlignSameWidth:
            if (member > 1)
                object->Reposition(GRealRect(bounds.left_, bounds.top_, bounds.left_ + sizeReference.Width(),
                                             bounds.bottom_),
                                   true);
            break;
        case GMsg::kAlignSameHeight:
            if (member > 1)
                object->Reposition(GRealRect(bounds.left_, bounds.top_, bounds.right_,
                                             bounds.top_ + sizeReference.Height()),
                                   true);
            break;
        default:
            break;
        }
        object->Move(move.x, move.y);
        if (alignSubordinates)
        {
            // A subordinate keeps following its owner from where it now stands.
            GUIObject* owner = object->GetSubordinateToPtr();
            GSTD_ASSERT(owner != nullptr);
            if (owner != nullptr)
                object->SetXSubordinateOffset(object->GetXBounds().left_ - owner->GetXBounds().left_,
                                              object->GetXBounds().top_ - owner->GetXBounds().top_);
        }
        object->ConstrainToPage();
    }
    Refresh();
}

bool GPage::HandleSelectionMessage(GMsg::EMessage message)
{
    switch (message)
    {
    case GMsg::kSelectNextObject:
    case GMsg::kSelectPreviousObject:
        SelectNextOrPreviousObject(message == GMsg::kSelectNextObject);
        return true;
    case GMsg::kLinkXAxes:
        LinkObjects(GetAllSelectedGraphs(true));
        return true;
    case GMsg::kLinkYAxes:
        YLinkObjects(GetAllSelectedYLinkableObjects(false));
        return true;
    case GMsg::kUnlink:
        UnlinkObjects(GetAllSelectedYLinkableObjects(false));
        return true;
    case GMsg::kLockObjects:
    case GMsg::kUnlockObjects:
        LockUnlockSelectedObjects(message == GMsg::kLockObjects);
        return true;
    default:
        break;
    }
    if (message >= GMsg::kAlignTop && message <= GMsg::kAlignSameHeight)
    {
        AlignObjects(message);
        return true;
    }
    return false;
}

bool GPage::IsSelectionCommandEnabled(GMsg::EMessage message, bool* enabled)
{
    switch (message)
    {
    case GMsg::kSelectNextObject:
        *enabled = GetNextObject() != nullptr;
        return true;
    case GMsg::kSelectPreviousObject:
        *enabled = GetPreviousObject() != nullptr;
        return true;
    case GMsg::kLinkXAxes:
        *enabled = HasTwoGraphsOnOneBase(GetAllSelectedGraphs(true));
        return true;
    case GMsg::kLinkYAxes:
        *enabled = GetAllSelectedYLinkableObjects(true).size() >= 2;
        return true;
    default:
        return false;
    }
}

