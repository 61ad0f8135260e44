// Keys pressed on a page: the collection's keys first, then the graphs or the focused object.

#include <cstdint>

#include "data/GDataCollectionQueries.h"
#include "objects/EStdObjectType.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GAccessibility.h"
#include "page/GPage.h"

namespace
{
// The key codes of the event (EKeyboardEvent) that the page itself looks at.
constexpr std::int32_t kKeyEscape = kKeyboardEscape;
constexpr std::int32_t kKeyReturn = kKeyboardReturn;
constexpr std::int32_t kKeyTab = kKeyboardTab;
constexpr std::int32_t kKeySpaceBar = 13;
constexpr std::int32_t kKeyLowerD = 17;
constexpr std::int32_t kKeyUpperD = 18;

// A question to the data-collection controller whose answer it writes into a bool; false
// without a controller.
bool AskController(GMsg::EMessage message)
{
    bool answer = false;
    GMessenger::DispatchMessage(kMBLBrainType, message, &answer);
    return answer;
}
}  // namespace

long GPage::HandleKeyboardEvent(GMsg::EMessage message, void* data, std::uint32_t timeStamp)
{
    const std::int32_t key = data != nullptr ? *static_cast<const std::int32_t*>(data) : 0;
    long result = 0;
    if (GDataCollectionQueries::IsWaitingForTrigger() && (key == kKeySpaceBar || key == kKeyReturn || key == kKeyTab))
        result = GMessenger::AppMessage(GMsg::kKeyboardTrigger, nullptr);
    if (result != 1)
    {
        if (key == kKeyLowerD || key == kKeyUpperD)
        {
            // During a collection the d key marks the moment it was pressed; otherwise it tags
            // the data when the controller allows it.
            if (AskController(GMsg::kIsCollecting))
            {
                GDataCollectionQueries::AddEventMarkerToCurrentTime(timeStamp);
                result = 1;
            }
            else if (AskController(GMsg::kCanAddEventTag))
            {
                Message(GMsg::kAddEventTag, nullptr);
                result = 1;
            }
        }
        else if (key == kKeyEscape)
        {
            if (auto* accessibility = dynamic_cast<GAccessibility*>(GStdObject::GetStdObjectPtr(kAccessibilityType)))
                accessibility->StopThread();
        }
    }
    if (result == 1)
        return result;

    if (IsPageTarget())
        result = HandleGraphMessages(message, data);
    else if (GStdObject* target = GetCurrentTargetPtr(); target != nullptr && target != this)
        result = target->Message(message, data);
    if (result != 1 && key == kKeySpaceBar)
    {
        // Nobody took the space bar: it starts or stops collection.
        GMessenger::AppMessage(GMsg::kCollect, nullptr);
        result = 1;
    }
    return result;
}
