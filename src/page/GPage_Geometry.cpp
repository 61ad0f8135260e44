// The page's bounds, and moving and scaling its objects when the space they live in changes.

#include <algorithm>
#include <cmath>

#include "core/GUtils.h"
#include "data/GDataApplicationServices.h"
#include "gx/GDrawing.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "page/SPageHooks.h"
#include "text/GDiagnostics.h"
#include "text/GHook.h"

namespace
{
GRealRect Normalized(GRealRect r)
{
    r.Normalize();
    return r;
}

// The factor from one extent to another; an extent of nothing gives no scale at all rather than
// a division by zero.
double AxisFactor(double to, double from) { return from != 0.0 ? to / from : 1.0; }

// Each object's bounds scaled from the space `from` to the space `to`, the space computed once
// before any object moves.
void FitObjectsFromRectToRect(const GRealRect& from, const GRealRect& to, const std::vector<GUIObject*>& objects)
{
    for (GUIObject* object : objects)
    {
        if (object == nullptr)
            continue;
        const GRealRect before = object->GetXBounds();
        const GRealRect after = GPage::RecalcThisChildRect(before, from, to, object->ConstraintAspectByDefault(),
                                                           object->IgnoreInConstraint());
        object->Reposition(after, false);
        object->ResizeInternalObjects(before, after);
    }
}
}  // namespace

void GPage::SetXBounds(const GRealRect& bounds)
{
    m_bounds = bounds;
    if (GetXOSUIObjectPtr() != nullptr)
        OS_XUpdateOSPageBounds();
}

void GPage::ChangePageBounds(const GRealRect& bounds)
{
    GUtils::Trace(L" GPage::ChangePageBounds", nullptr, nullptr, -1);
    if (!(bounds == GetXBounds()))
        SetXBounds(bounds);
}

GRealRect GPage::RecalcThisChildRect(GRealRect bounds, GRealRect oldSpace, GRealRect newSpace, bool keepAspect,
                                     const GRealRect& margins)
{
    bounds.Normalize();
    oldSpace.Normalize();
    newSpace.Normalize();
    const double sx = AxisFactor(newSpace.Width(), oldSpace.Width());
    const double sy = AxisFactor(newSpace.Height(), oldSpace.Height());
    double fx = sx;
    double fy = sy;
    if (keepAspect)
        fx = fy = std::min(sx, sy);

    // Positions scale about the page's origin, by the axis factors even when the aspect is kept.
    const double left = bounds.left_ * sx;
    const double top = bounds.top_ * sy;
    double width = bounds.Width() * fx;
    double height = bounds.Height() * fy;
    if (keepAspect)
    {
        // The margins (a movie's controller, say) keep their size; only the rest scales.
        const double marginsX = margins.left_ + margins.right_;
        const double marginsY = margins.top_ + margins.bottom_;
        width = marginsX + (bounds.Width() - marginsX) * fx;
        height = marginsY + (bounds.Height() - marginsY) * fy;
    }
    return GRealRect(left, top, left + width, top + height);
}

void GPage::FitObjectsToRect(const GRealRect& target, const std::vector<GUIObject*>& objects)
{
    FitObjectsFromRectToRect(GetBoundsOfGUIObjects(objects), target, objects);
}

void GPage::FitObjectsToPage()
{
    const std::vector<GUIObject*> objects = GetGUIObjectPtrVector();
    if (objects.empty())
        return;
    GRealRect target = Normalized(GetXBounds());
    target.left_ += 0.125;
    target.right_ -= 0.125;
    target.top_ += 0.125;
    target.bottom_ -= 0.125;
    FitObjectsToRect(target, objects);
}

void GPage::HandleSizeObjectsToNewScreen(const GRealRect& oldScreen)
{
    // The old screen area joins the objects' union, so that it, not just the objects, maps onto
    // the page: the same as fitting with a placeholder shape of that area, without making one.
    // A document that recorded no page area (its rectangle has no extent) gives nothing to map
    // from: its objects stay where they are rather than being blown up to fill the page.
    GRealRect from = Normalized(oldScreen);
    if (from.IsEmpty())
        return;
    const std::vector<GUIObject*> objects = GetGUIObjectPtrVector();
    const GRealRect objectsBounds = GetBoundsOfGUIObjects(objects);
    bool anyCounted = false;
    for (GUIObject* object : objects)
        anyCounted = anyCounted || (object->IsVisible() && object->IsCountForUnionBounds());
    if (anyCounted)
        from = from.Union(objectsBounds);
    FitObjectsFromRectToRect(from, GetXBounds(), objects);
    // Arrowheads place themselves anew from their anchors.
    MessageToAllChildren(GMsg::kPlaceArrowheads, nullptr, true);
    SelectAll(false);
}

void GPage::FitObjectsIntoPossibleResizedWindow(const GRealRect& previous, const StdIDVector& ids)
{
    GRealRect now = GetXBounds();
    if (auto* current = dynamic_cast<GPage*>(GStdObject::GetStdObjectPtr(GDataApplicationServices::GetCurrentPageID())))
        now = current->GetXBounds();
    if (now == previous)
        return;
    now.Normalize();
    const GRealRect before = Normalized(previous);
    // A previous rectangle without width or height (a paste without the page's bounds, an
    // explicit zero rectangle) leaves that axis as it is.
    const double sx = AxisFactor(now.Width(), before.Width());
    const double sy = AxisFactor(now.Height(), before.Height());

    std::vector<GUIObject*> objects;
    for (const StdIDT id : ids)
    {
        auto* object = dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(id));
        GSTD_ASSERT(object != nullptr);
        if (object != nullptr)
            objects.push_back(object);
    }
    const GRealRect u = GetBoundsOfGUIObjects(objects);
    const GRealRect target(u.left_ * sx, u.top_ * sy, u.left_ * sx + u.Width() * sx, u.top_ * sy + u.Height() * sy);
    FitObjectsToRect(target, objects);
}

GRealRect GPage::ProportionalScale(const GRealRect& rect, const GRealRect& space)
{
    const GRealRect a = Normalized(rect);
    const GRealRect s = Normalized(space);
    const bool tooWide = a.Width() > s.Width();
    const bool tooHigh = a.Height() > s.Height();
    double f = 1.0;
    if (tooWide && tooHigh)
        f = std::min(s.Width() / a.Width(), s.Height() / a.Height());
    else if (tooWide)
        f = s.Width() / a.Width();
    else if (tooHigh)
        f = s.Height() / a.Height();
    return GRealRect(a.left_, a.top_, a.left_ + a.Width() * f, a.top_ + a.Height() * f);
}

void GPage::ResetIdenticalBounds()
{
    constexpr double kSamePlace = 0.001;
    const std::vector<GUIObject*> objects = GetGUIObjectPtrVector();
    for (std::size_t a = 0; a < objects.size(); ++a)
    {
        GUIObject* object = objects[a];
        if (object->IsTagged())
            continue;
        // Each move takes the object off one earlier object for good, so there are at most as
        // many moves as earlier objects.
        for (std::size_t moves = 0; moves <= a; ++moves)
        {
            const GRealRect bounds = object->GetXBounds();
            const bool onAnother = std::any_of(objects.begin(), objects.begin() + static_cast<std::ptrdiff_t>(a),
                                               [&](GUIObject* earlier) {
                                                   const GRealRect other = earlier->GetXBounds();
                                                   return earlier->GetType() == object->GetType() &&
                                                          std::abs(other.left_ - bounds.left_) < kSamePlace &&
                                                          std::abs(other.top_ - bounds.top_) < kSamePlace;
                                               });
            if (!onAnother)
                break;
            GRealRect moved = bounds;
            moved.Offset(kfOffset, kfOffset);
            object->Reposition(moved, true);
            if (object->GetXBounds() == bounds)
            {
                GUtils::Trace(L"Warning: GPage::ResetIdenticalBounds() is cycling. Exiting.", nullptr, nullptr, -1);
                return;
            }
        }
    }
}

void GPage::AllTablesToRestoredSize(bool redraw)
{
    for (const StdIDT id : GetAllTables())
    {
        if (GStdObject* table = GStdObject::GetStdObjectPtr(id))
            table->Message(GMsg::kTableToRestoredSize, &redraw);
    }
}

void GPage::AllTablesRevertToMax()
{
    for (const StdIDT id : GetAllTables())
    {
        if (GStdObject* table = GStdObject::GetStdObjectPtr(id))
            table->Message(GMsg::kTableRevertToMax, nullptr);
    }
}

bool GPage::MakeReplayDialogPositionFitPage()
{
    const GDeviceRect screen = GDrawing::GetPixelScreenRect();
    GDeviceRect r = GetReplayPosition();
    const std::int32_t width = r.right_ - r.left_;
    const std::int32_t height = r.bottom_ - r.top_;
    if (r.bottom_ > screen.bottom_ - 12)
        r.bottom_ = screen.bottom_ - 22;
    if (r.right_ > screen.right_ - 2)
        r.right_ = screen.right_ - 2;
    r.left_ = r.right_ - width;
    r.top_ = r.bottom_ - height;
    SetReplayPosition(r);
    return true;
}

bool GPage::GetReplayWindowPosition(GDeviceRect* position)
{
    const auto& query = GHook<SReplayWindowPositionQuery>::Get().position;
    return position != nullptr && query && query(position);
}

void GPage::SetReplayShowing(bool showing)
{
    m_bReplayShowing = showing;
    GDeviceRect position;
    if (GetReplayWindowPosition(&position))
        SetReplayPosition(position);
}

bool GPage::ToggleReplayVisible()
{
    SetReplayShowing(!IsReplayShowing());
    GMessenger::DispatchMessage(kDocumentType, GMsg::kSetDocumentDirty, nullptr);
    return IsReplayShowing();
}


