#include <algorithm>

#include <utility>

#include "data/GDataApplicationServices.h"
#include "gx/GDrawing.h"
#include "objects/EStdObjectType.h"
#include "objects/GMsg.h"
#include "objects/GReplayMessages.h"
#include "page/GPage.h"
#include "page/GPage_Subordinates.h"
#include "page/GUIObject.h"
#include "page/SPageHooks.h"
#include "text/GHook.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

// The page's handling of messages and its answers to command enabling.

namespace
{
// Cut, Copy, Paste, Clear, Delete, deleting one object, and the edit commands only page objects
// act on: the page's focused object has the first say.
bool IsEditCommand(GMsg::EMessage message)
{
    switch (message)
    {
    case GMsg::kCut:
    case GMsg::kCopy:
    case GMsg::kPaste:
    case GMsg::kClear:
    case GMsg::kDelete:
    case GMsg::kDeletePageObject:
        return true;
    default:
        return message >= GMsg::kFirstObjectEditCommand && message <= GMsg::kLastObjectEditCommand;
    }
}

// The options of the analysis helpers: message, kind, and the first flag their opener gets.
struct SHelperOptions
{
    GMsg::EMessage message;
    EStdObjectType type;
    bool flag;
};
constexpr SHelperOptions kHelperOptions[] = {
    {GMsg::kEditHelperExamineOptions, kPageHelperPointsTangentType, false},
    {GMsg::kEditHelperLegendOptions, kPageHelperLegendType, false},
    {GMsg::kEditHelperPhotoDistanceOptions, kPageHelperPhotoDistanceType, false},
    {GMsg::kEditHelperLinearFitOptions, kPageHelperDataCurveFitType, true},  // the linear fit's options
    {GMsg::kEditHelperCurveFitOptions, kPageHelperDataCurveFitType, false},
    {GMsg::kEditHelperEventMarkerOptions, kPageHelperDataEventMarkerType, false},
    {GMsg::kEditHelperStatisticsOptions, kPageHelperDataStatisticsType, false},
    {GMsg::kEditHelperIntegralOptions, kPageHelperDataIntegralType, false},
    {GMsg::kEditHelperPeakSummaryOptions, kPageHelperGCPeakIntegralSummaryType, false},
    {GMsg::kEditHelperInterpCalcOptions, kPageHelperDataInterpCalcType, true},
};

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
    if (GMsg::IsReplayMessage(message))
    {
        MessageToAllChildren(message, data, true);
        return 0;
    }
    if (IsEditCommand(message))
        return RouteEditCommand(message, data);
    switch (message)
    {
    case GMsg::kStrikeThrough:
    case GMsg::kRestoreStruckThrough:
        // The cells go into the undo step: striking out changes no value but the data's state.
        GDataApplicationServices::RecordComboUndo(
            QLBResourceStrings::StringValueForKey(message == GMsg::kStrikeThrough ? L"IDSX_EDITSTRIKETHROUGH"
                                                                                  : L"IDSX_EDITRESTORE"),
            true, false);
        MessageToAllSelectedObjects(message, data, false);
        return 0;
    case GMsg::kGraphSelectionChanged:
    case GMsg::kExamineMoved:
    case GMsg::kExamineChanged:
        return MessageToAllChildren(message, data, false);
    case GMsg::kEventMarkerAdded:
        MessageToAllChildren(message, data, false);
        return 0;
    case GMsg::kAddEventTag:
        GDataApplicationServices::RecordComboUndo(QLBResourceStrings::StringValueForKey(L"IDSX_EXPADDEVENTTAG"), true,
                                                  false);
        MessageToAllChildren(message, data, false);
        return 0;
    case GMsg::kSetAutoscaleFrom0:
        return HandleGraphMessages(message, data);
    case GMsg::kStartGraphMatchSetUp:
        if (const auto& run = GHook<SGraphMatchRunner>::Get().run)
            run();
        return 0;
    case GMsg::kRecordReplayPosition:
        // Only the page on show was showing the replay window where it stands now.
        if (GDataApplicationServices::GetCurrentPageID() == GetID())
        {
            if (GDeviceRect position; GetReplayWindowPosition(&position))
                SetReplayPosition(position);
        }
        return 0;
    case GMsg::kCurrentPageChanged:
        UpdateObjectsForPageChange(static_cast<const GPage*>(data));
        return MessageToAllChildren(message, data, false);
    case GMsg::kPageOptions:
        EditPageOptions();
        return 0;
    case GMsg::kKeyboardEvent:
        return HandleKeyboardEvent(message, data, GTimeUtils::OSGetTimeStamp());
    default:
        break;
    }
    for (const SHelperOptions& helper : kHelperOptions)
    {
        if (message != helper.message)
            continue;
        // A curve fit's dialog opens on the automatic fit unless the first selected one is not.
        bool automatic = false;
        if (helper.type == kPageHelperDataCurveFitType)
        {
            const StdObjectPtrList fits = GetListOfSelected(kPageHelperDataCurveFitType);
            const auto* first = fits.empty() ? nullptr : dynamic_cast<const GUIObject*>(fits.front());
            automatic = first == nullptr || first->IsAutomatic();
        }
        EditSelectedObjectsOfType(helper.type, helper.flag, automatic);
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
        PageSubordinates::RemoveDanglingSubordinates(&unlocked);
        return !unlocked.empty();
    }
    case GMsg::kPaste:
        return OSPageObjectsAvailableInClipboard();
    case GMsg::kDelete:
        return GetNumSelectedUnlockedObjects() > 0;
    case GMsg::kSelectAll:
        return GetNumSelectedObjects() < GetNumObjects();
    case GMsg::kSetAutoscaleFrom0:  // 247: Autoscale
        return !GetAllGraphs().empty();
    case GMsg::kAutoscaleFromZeroCommand:
        // Zero has no place on a logarithmic axis.
        for (const StdIDT id : GetAllSelectedGraphs(true))
        {
            const auto* graph = dynamic_cast<const GUIObject*>(GetDeepChildPtrByID(id));
            if (graph != nullptr && (graph->IsXLog() || graph->IsYLog() || graph->IsRightYLog()))
                return false;
        }
        return true;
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

void GPage::UpdateObjectsForPageChange(const GPage* shown)
{
    if (shown != this)
        return;
    const SReplayWindowControl& replay = GHook<SReplayWindowControl>::Get();
    // The first movie that plays along with a data set has the replay window play it.
    for (const StdIDT id : GetObjectIDsOfType(kPageMovieType))
    {
        const auto* movie = dynamic_cast<const GUIObject*>(GetChildPtrByID(id));
        if (movie == nullptr || movie->GetDataSetID() == 0)
            continue;
        if (replay.playDataSet)
            replay.playDataSet(movie->GetDataSetID());
        break;
    }
    if (GetReplayPosition().bottom_ == 0)
    {
        // Never stored: the page takes the place where the window stands.
        if (GDeviceRect position; GetReplayWindowPosition(&position))
            SetReplayPosition(position);
    }
    MakeReplayDialogPositionFitPage();
    const GDeviceRect position = GetReplayPosition();
    if (IsReplayShowing())
    {
        if (replay.setPosition)
            replay.setPosition(position);
        if (replay.setShown)
            replay.setShown(true);
    }
    else
    {
        // Hidden first, so that it is not seen jumping.
        if (replay.setShown)
            replay.setShown(false);
        if (replay.setPosition)
            replay.setPosition(position);
    }
}
