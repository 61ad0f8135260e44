#include <algorithm>

#include "gx/GDrawing.h"
#include "objects/GMsg.h"
#include "objects/GReplayMessages.h"
#include "page/GPage.h"
#include "page/GUIObject.h"

// The page's handling of messages and its answers to command enabling.

namespace
{
constexpr GMsg::EMessage kDeleteCommand = GMsg::kClear;  // 21: the Delete command

bool IsAlignCommand(GMsg::EMessage message)
{
    return message >= GMsg::kAlignTop && message <= GMsg::kAlignSameHeight;
}

std::vector<GUIObject*> SelectedObjects(const GStdObject& page)
{
    std::vector<GUIObject*> selected;
    for (GStdObject* child : page.GetChildPtrList())
    {
        if (auto* object = dynamic_cast<GUIObject*>(child); object && object->IsSelected())
            selected.push_back(object);
    }
    return selected;
}
}  // namespace

long GPage::Message(GMsg::EMessage message, void* data)
{
    if (message == GMsg::kCurrentPageChanged || message == GMsg::kSetAutoscaleFrom0 || GMsg::IsReplayMessage(message))
    {
        MessageToAllChildren(message, data, true);
        return 0;
    }
    if (long answer = 0; HandleCreatingMessage(message, data, &answer))
        return answer;
    switch (message)
    {
    case GMsg::kFocusTaken:
        // Every object but the one taking the focus drops its own.
    case GMsg::kEndLocalEdit:
        // Editing ends everywhere, kept.
        MessageToAllChildren(message, data, true);
        return 0;
    case GMsg::kWriteToStream:
        WriteToXMBLStream(static_cast<std::wostream*>(data));
        return 0;
    case GMsg::kSetTagged:
    case GMsg::kObjectIDsRemapped:
    case GMsg::kRemoveNullListeners:
    case GMsg::kValidateObjectIDs:
        // After a read or paste: the page objects re-attach their subordinates and repair their
        // references too.
        GStdObject::Message(message, data);
        MessageToAllChildren(message, data, true);
        return 0;
    case GMsg::kSelectAll:
    case GMsg::kDeselectAll:
    {
        // One selected object that can select within itself (a table's cells, a text's
        // characters) does so; otherwise the page selects or deselects its objects.
        const std::vector<GUIObject*> selected = SelectedObjects(*this);
        long answer = 0;
        if (selected.size() == 1 && selected.front()->IsEnabledForMessage(message))
            answer = MessageToAllSelectedObjects(message, data, false);
        if (answer != 1)
            SelectAll(message == GMsg::kSelectAll);
        return answer;
    }
    case GMsg::kPageTooltipTimer:
        OnTooltipTimer();
        return 0;
    case GMsg::kBringToFront:
    case GMsg::kBringForward:
    case GMsg::kSendBackward:
    case GMsg::kSendToBack:
        LayerObjects(message, true);
        return 0;
    case GMsg::kAutoArrange:
        AutoArrange();
        return 0;
    case GMsg::kDebugTrace:
        // The page's trace sends the message on to its objects itself.
        DebugTrace();
        return 0;
    case GMsg::kPageDeselectAll:
        SelectAll(false);
        return 0;
    case GMsg::kDrawPredictionOn:
        SetDrawPrediction(true);
        return 0;
    case GMsg::kDrawPredictionOff:
        SetDrawPrediction(false);
        return 0;
    case GMsg::kIsDrawPrediction:
        if (data != nullptr)
            *static_cast<bool*>(data) = IsDrawPrediction();
        return 0;
    case GMsg::kRefresh:
        MessageToAllChildren(GMsg::kRefresh, nullptr, false);
        Refresh();
        return 0;
    case GMsg::kShowWindow:
        Show();
        return 0;
    case GMsg::kHideWindow:
        Hide();
        return 0;
    case GMsg::kPageRefreshTimer:
        TimerRefreshPage();
        return 0;
    case GMsg::kPageBoundsToPrinter:
        ChangePageBounds(GDrawing::GetRealPrinterRect());
        return 0;
    case GMsg::kPageBoundsToMaxClient:
        ChangePageBounds(GDrawing::GetRealMaxClientRect());
        return 0;
    case GMsg::kSizeObjectsToNewScreen:
        if (data != nullptr)
            HandleSizeObjectsToNewScreen(*static_cast<const GRealRect*>(data));
        return 0;
    case GMsg::kCut:
        DoEditCut();
        return 0;
    case GMsg::kCopy:
    {
        SelectMissingSubordinates();
        StdObjectPtrList selected;
        for (const StdIDT id : GetSelectedObjectIDs())
            if (GStdObject* object = GetChildPtrByID(id))
                selected.push_back(object);
        DoEditCopy(selected);
        return 0;
    }
    case GMsg::kPaste:
        DoEditPaste();
        return 0;
    default:
    {
        if (HandleSelectionMessage(message))
            return 0;
        const long answer = GStdObject::Message(message, data);
        return answer != 0 ? answer : MessageToAllChildren(message, data, false);
    }
    }
}

long GPage::DispatchMessage(StdIDT id, GMsg::EMessage message, void* data)
{
    if (id == GetID())
        return Message(message, data);
    GStdObject* target = GetDeepChildPtrByID(id);
    return target != nullptr ? target->Message(message, data) : 0;
}

long GPage::MessageToAllSelectedObjects(GMsg::EMessage message, void* data, bool toAll)
{
    long answer = 0;
    for (const StdIDT id : GetSelectedObjectIDs())
    {
        // Looked up at each step: an earlier object's answer may have deleted this one.
        GStdObject* object = GetDeepChildPtrByID(id);
        if (object == nullptr)
            continue;
        answer = object->Message(message, data);
        if (!toAll && answer != 0)
            break;
    }
    return answer;
}

GStdObject* GPage::GetCurrentTargetPtr()
{
    const StdIDVector selected = GetSelectedObjectIDs();
    if (!selected.empty())
    {
        if (GStdObject* target = GetDeepChildPtrByID(selected.front()))
            return target;
    }
    return this;
}

void GPage::SelectAll(bool select)
{
    for (GStdObject* child : GetChildPtrList())
    {
        if (auto* object = dynamic_cast<GUIObject*>(child))
            object->SetSelected(select);
    }
}

bool GPage::IsEnabledForMessage(GMsg::EMessage message)
{
    if (bool enabled = false; IsSelectionCommandEnabled(message, &enabled))
        return enabled;
    const std::vector<GUIObject*> selected = SelectedObjects(*this);
    switch (message)
    {
    case GMsg::kShowHelpers:
        // Some graph has a helper, legend or annotation that is hidden.
        for (const StdIDT id : GetAllGraphs())
        {
            auto* graph = dynamic_cast<GUIObject*>(GetChildPtrByID(id));
            if (graph == nullptr)
                continue;
            for (GStdObject* subordinate : graph->GetSubordinateObjects())
            {
                if (subordinate != nullptr && !subordinate->IsVisible())
                    return true;
            }
        }
        return false;
    case GMsg::kCopy:
        return GetNumSelectedObjects() > 0;
    case GMsg::kCut:
    {
        // Only what would go: unlocked objects whose owners go with them.
        StdObjectPtrList unlocked;
        for (GUIObject* object : selected)
            if (!object->IsLocked())
                unlocked.push_back(object);
        RemoveDanglingSubordinates(&unlocked);
        return !unlocked.empty();
    }
    case GMsg::kPaste:
        return OSPageObjectsAvailableInClipboard();
    case kDeleteCommand:
        return GetNumSelectedUnlockedObjects() > 0;
    case GMsg::kSelectAll:
        return GetNumSelectedObjects() < GetNumObjects();
    case GMsg::kSetAutoscaleFrom0:  // 247: Autoscale
        return !GetAllGraphs().empty();
    case GMsg::kUnlink:
        return std::any_of(selected.begin(), selected.end(),
                           [](const GUIObject* object) { return object->IsXLinked() || object->IsYLinked(); });
    default:
        break;
    }
    if (IsAlignCommand(message))
    {
        // Subordinates align among themselves only when fewer than two of their owners are
        // selected with them.
        const auto subordinates = static_cast<std::size_t>(
            std::count_if(selected.begin(), selected.end(), [](GUIObject* object) { return object->IsSubordinate(); }));
        const std::size_t others = selected.size() - subordinates;
        const std::size_t count = others < 2 ? subordinates : others;
        const bool someUnlocked =
            std::any_of(selected.begin(), selected.end(), [](GUIObject* object) { return !object->IsLocked(); });
        return count > 1 && someUnlocked;
    }
    return false;
}
