// Where every mouse event on a page ends: cursor, tooltip, selection, presses, drags and
// releases on the selected objects, double clicks, helpers' close boxes; and hit-testing.

#include <algorithm>

#include "data/GDataApplicationServices.h"
#include "dialogs/GXPlatformDlg.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "page/GXMousing.h"
#include "page/GXPageElement.h"
#include "text/GDiagnostics.h"
#include "text/QLBResourceStrings.h"

namespace
{
// Button transitions as the views report them.
constexpr int kTransitionMove = 0;
constexpr int kTransitionLeft = 1;
constexpr int kTransitionRight = 3;

bool IsLeftPress(const SXMouseState& state) { return state.button == kTransitionLeft && state.bButtonDown; }
bool IsLeftRelease(const SXMouseState& state) { return state.button == kTransitionLeft && !state.bButtonDown; }
bool IsRightPress(const SXMouseState& state) { return state.button == kTransitionRight && state.bButtonDown; }
bool IsPress(const SXMouseState& state) { return IsLeftPress(state) || IsRightPress(state); }
bool IsDoubleClick(const SXMouseState& state) { return state.bButtonDown && state.clickCount >= 2; }

bool SamePoint(const SRealPoint& a, const SRealPoint& b) { return a.x == b.x && a.y == b.y; }

GUIObject* TargetObject(const SXMouseState& state) { return dynamic_cast<GUIObject*>(state.target); }

std::vector<GUIObject*> SelectedObjectsOnPage(const GPage& page)
{
    std::vector<GUIObject*> selected;
    for (GUIObject* object : page.GetGUIObjectPtrVector())
    {
        if (object->IsSelected())
            selected.push_back(object);
    }
    return selected;
}
}  // namespace

void GPage::XMouseEvent(const SXMouseState& state)
{
    GUIObject* object = TargetObject(state);

    // The cursor stays as it is while a press is in progress.
    if (!m_bMouseDown)
    {
        ECursorType cursor = state.cursorType;
        if (cursor == kCursorFromElement && object != nullptr)
            cursor = object->XGetCursorTypeFromMouse(state);
        OS_XSetApplicationCursor(cursor);
    }
    if (object != nullptr)
        SetXTooltipText(object->XConvertObjectToPagePoint(state.point), object->GetXTooltipText(state));
    else
        SetXTooltipText(state.point, cppstring());

    XSetSelectionOnMouseEvent(state);
    GMessenger::AppMessage(GMsg::kClearMousePosition, nullptr);

    if (object != nullptr)
    {
        const GRealRect bounds = object->GetXBounds();
        const SRealPoint pagePoint(state.point.x + bounds.left_, state.point.y + bounds.top_);
        object->XSetMousePosition(state.point);

        if (IsLeftPress(state) && state.clickCount < 2 && state.action == kActionClose)
        {
            // A helper's close box: the helper goes, with one undo step, and nothing else
            // happens for this event.
            GDataApplicationServices::RecordComboUndo(
                QLBResourceStrings::StringValueForKey(L"IDSX_HELPEROBJECTCLOSED"), false, false);
            StdIDT id = object->GetID();
            GMessenger::AppMessage(GMsg::kHelperObjectClosed, &id);
            DeleteGUIObjects(StdIDVector{id});
            return;
        }

        const StdIDT objectID = object->GetID();
        GXPlatformDlg* host = object->IsHostedInDialog() ? object->GetHostXPlatformDlg() : nullptr;
        if (host != nullptr && host->HandleHostedPageElementMouseEventBefore(state, object))
            return;
        if (IsLeftPress(state) && state.clickCount < 2)
            XMouseDown(state, pagePoint);
        else if (state.button == kTransitionMove && m_bMouseDown && !SamePoint(pagePoint, m_previousPoint))
            XMouseMoveWhileDown(state, pagePoint);
        else if (IsLeftRelease(state) && m_bMouseDown)
            XMouseUp(state, pagePoint);
        else if (IsDoubleClick(state))
            object->HandleDoubleClick(state);
        // The object may have gone with the event (a double click that deleted it): the dialog
        // hears of it only while it still exists.
        if (host != nullptr)
        {
            if (auto* still = dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(objectID)))
                host->HandleHostedPageElementMouseEventAfter(state, still);
        }
    }
    else if (IsDoubleClick(state))
    {
        EditPageOptions();
    }

    // Contextual menus belong to the views; the page only hears of the right press.
    if (IsRightPress(state))
        OS_XHandleAlternateButtonDown(state);
}

void GPage::XSetSelectionOnMouseEvent(const SXMouseState& state)
{
    if (!IsPress(state))
        return;
    if (GUIObject* object = TargetObject(state))
    {
        if (!state.IsSelectContinuous())
            DeselectAllButOneObject(object->GetID());
        if (!object->IsSelected())
        {
            object->SetSelected(true);
            // A newly selected object comes to the front, without an undo step of its own.
            LayerObjects(GMsg::kBringToFront, false);
        }
    }
    else
    {
        SelectAll(false);
        Refresh();
    }
}

void GPage::XMouseDown(const SXMouseState& state, const SRealPoint& pagePoint)
{
    m_bMouseDown = true;
    m_pressAction = state.action;
    m_previousPoint = pagePoint;
    m_bFirstMove = true;
    GUIObject* object = TargetObject(state);
    GSTD_ASSERT(object != nullptr);
    if (object == nullptr)
    {
        m_bMouseDown = false;
        return;
    }
    object->OS_XCaptureMouse(true);
    StdIDT id = object->GetID();
    GMessenger::AppMessage(GMsg::kEndLocalEdit, &id);
    if (state.action == kActionElementHandlesMouse)
        object->XMouseDown(state);
}

void GPage::XMouseMoveWhileDown(const SXMouseState& state, const SRealPoint& pagePoint)
{
    GUIObject* object = TargetObject(state);
    GSTD_ASSERT(object != nullptr);
    if (object == nullptr)
        return;
    EActionToTake action = m_pressAction;
    if (action == kActionElementHandlesMouse)
        action = object->XMouseMoveWhileDown(state, pagePoint, m_previousPoint, m_bFirstMove);
    if (action != kActionElementHandlesMouse)
        XMoveOrResizeInMouseEvent(action, pagePoint, m_previousPoint, SelectedObjectsOnPage(*this),
                                  state.IsSelectAlternate(), m_bFirstMove);
    m_bFirstMove = false;
    m_previousPoint = pagePoint;
}

void GPage::XMouseUp(const SXMouseState& state, const SRealPoint& pagePoint)
{
    GUIObject* object = TargetObject(state);
    GSTD_ASSERT(object != nullptr);
    // Whatever happens below, the press is over.
    m_bMouseDown = false;
    if (object == nullptr)
        return;
    object->OS_XCaptureMouse(false);
    if (m_pressAction == kActionElementHandlesMouse)
        object->XMouseUp(state, pagePoint, m_previousPoint);
    else
        XMoveOrResizeInMouseEvent(m_pressAction, pagePoint, m_previousPoint, SelectedObjectsOnPage(*this),
                                  state.IsSelectAlternate(), false);
}

void GPage::XMoveOrResizeInMouseEvent(EActionToTake action, const SRealPoint& point, const SRealPoint& previous,
                                      const std::vector<GUIObject*>& objects, bool alternate, bool first)
{
    if (first)
        GDataApplicationServices::RecordComboUndo(QLBResourceStrings::StringValueForKey(L"IDSX_MOVEORRESIZE"), false,
                                                  false);
    const SRealPoint delta(point.x - previous.x, point.y - previous.y);
    for (GUIObject* object : objects)
    {
        GSTD_ASSERT(object != nullptr);
        if (object == nullptr)
            continue;
        object->Deactivate(true);
        // A locked object stays put, except a subordinate following a move.
        if (object->IsLocked() && !(object->IsSubordinate() && action == kActionMove))
            continue;
        const bool keepAspect = object->ConstraintAspectByDefault() ? !alternate : alternate;
        object->XMoveOrResizeInMouseEvent(action, delta, keepAspect);
    }
}

void GPage::SetXTooltipText(const SRealPoint& pagePoint, const cppstring& text)
{
    m_tooltip.timer.StopTimer();
    // Asked again at the same place: the pending tooltip is dropped.
    if (SamePoint(pagePoint, m_tooltip.point))
        return;
    OS_XHideTooltip();
    m_tooltip.point = pagePoint;
    if (text.empty())
        return;
    m_tooltip.text = text;
    m_tooltip.timer.StartTimer();
}

GUIObject* GPage::GetObjectWithMouseCapture()
{
    for (GUIObject* object : GetGUIObjectPtrVector())
    {
        if (object->IsMouseCapture())
            return object;
    }
    return nullptr;
}

GUIObject* GPage::GetObjectUnderPoint(const SRealPoint& pagePoint)
{
    const std::vector<GUIObject*> objects = GetGUIObjectPtrVector();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
    {
        GUIObject* object = *it;
        if (!object->IsVisible())
            continue;
        GRealRect bounds = object->GetXBounds();
        bounds.Normalize();
        if (pagePoint.x >= bounds.left_ && pagePoint.x <= bounds.right_ && pagePoint.y >= bounds.top_ &&
            pagePoint.y <= bounds.bottom_)
            return object;
    }
    return nullptr;
}
