#include <algorithm>

#include "data/GDataApplicationServices.h"
#include "dialogs/GXPlatformDlg.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "page/GXMousing.h"
#include "page/GXPageElement.h"
#include "text/QLBResourceStrings.h"

namespace
{
SRealPoint PagePoint(GXPageElement& element, const SXMouseState& state)
{
    return element.XConvertObjectToPagePoint(state.point);
}

bool IsPrimaryPress(const SXMouseState& state) { return state.button == 1 && state.bButtonDown; }
bool IsPrimaryRelease(const SXMouseState& state) { return state.button == 1 && !state.bButtonDown; }
bool IsDrag(const SXMouseState& state) { return state.button == 0 && state.bButtonDown; }
}  // namespace

void GPage::XMouseEvent(const SXMouseState& state)
{
    auto* element = dynamic_cast<GXPageElement*>(state.target);
    if (element == nullptr)
        return;
    auto* pressedObject = dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(m_pressedID));
    const bool pressedHere = pressedObject != nullptr && static_cast<GXPageElement*>(pressedObject) == element;
    const SRealPoint point = PagePoint(*element, state);
    if (!IsPressInProgress())
    {
        const ECursorType cursor =
            state.cursorType == kCursorFromElement ? element->XGetCursorTypeFromMouse(state) : state.cursorType;
        OS_XSetApplicationCursor(cursor);
    }
    OS_XShowTooltip(element->GetXTooltipText(state), point);
    element->XSetMousePosition(state.point);

    if (IsPrimaryPress(state) && state.clickCount < 2 && state.action == kActionClose)
    {
        if (auto* object = dynamic_cast<GUIObject*>(element))
            DeleteGUIObjects(StdIDVector{object->GetID()});
        return;
    }
    GXPlatformDlg* host = element->GetHostXPlatformDlg();
    if (host != nullptr && host->HandleHostedPageElementMouseEventBefore(state, element))
        return;

    if (IsPrimaryPress(state) && state.clickCount < 2)
    {
        auto* object = dynamic_cast<GUIObject*>(element);
        m_pressedID = object ? object->GetID() : 0;
        m_pressAction = state.action;
        m_previousPoint = point;
        m_bFirstMove = true;
        element->OS_XCaptureMouse(true);
        if (state.action == kActionElementHandlesMouse)
            element->XMouseDown(state);
    }
    else if (IsDrag(state) && pressedHere)
    {
        if (point.x != m_previousPoint.x || point.y != m_previousPoint.y)
        {
            EActionToTake action = m_pressAction;
            if (action == kActionElementHandlesMouse)
                action = element->XMouseMoveWhileDown(state, point, m_previousPoint, m_bFirstMove);
            if (action != kActionElementHandlesMouse)
            {
                std::vector<GUIObject*> objects;
                for (GStdObject* child : GetChildPtrList())
                {
                    if (auto* object = dynamic_cast<GUIObject*>(child); object && (object->IsSelected() || object == element))
                        objects.push_back(object);
                }
                XMoveOrResizeInMouseEvent(action, point, m_previousPoint, objects, state.IsSelectAlternate(), m_bFirstMove);
            }
            m_previousPoint = point;
            m_bFirstMove = false;
        }
    }
    else if (IsPrimaryRelease(state) && pressedHere)
    {
        if (m_pressAction == kActionElementHandlesMouse)
            element->XMouseUp(state, point, m_previousPoint);
        else if (point.x != m_previousPoint.x || point.y != m_previousPoint.y)
        {
            std::vector<GUIObject*> objects;
            for (GStdObject* child : GetChildPtrList())
            {
                if (auto* object = dynamic_cast<GUIObject*>(child); object && (object->IsSelected() || object == element))
                    objects.push_back(object);
            }
            XMoveOrResizeInMouseEvent(m_pressAction, point, m_previousPoint, objects, state.IsSelectAlternate(),
                                      m_bFirstMove);
        }
        m_pressedID = 0;
        element->OS_XCaptureMouse(false);
    }
    if (host != nullptr)
        host->HandleHostedPageElementMouseEventAfter(state, element);
}

void GPage::XMoveOrResizeInMouseEvent(EActionToTake action, const SRealPoint& point, const SRealPoint& previous,
                                      const std::vector<GUIObject*>& objects, bool alternate, bool first)
{
    if (first)
        GDataApplicationServices::RecordComboUndo(QLBResourceStrings::StringValueForKey(L"IDSX_MOVEORRESIZE"));
    const SRealPoint delta(point.x - previous.x, point.y - previous.y);
    for (GUIObject* object : objects)
    {
        if (object == nullptr)
            continue;
        object->DeactivateLocalEdit(true);
        // A locked subordinate still follows a move.
        if (object->IsLocked() && !(object->GetSubordinateToPtr() != nullptr && action == kActionMove))
            continue;
        const bool keepAspect = object->ConstraintAspectByDefault() ? !alternate : alternate;
        object->XMoveOrResizeInMouseEvent(action, delta, keepAspect);
    }
}
