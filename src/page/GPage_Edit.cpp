// Edit commands on a page: which of the page and its focused object acts on them.

#include "data/GDataApplicationServices.h"
#include "objects/GMsg.h"
#include "page/GPage.h"

bool GPage::IsPageTarget()
{
    // The application's target is the target of the page on show; IDs are unique, so only that
    // page can be it, and only while nothing on it is selected.
    return GDataApplicationServices::GetCurrentPageID() == GetID() && GetCurrentTargetID() == GetID();
}

long GPage::RouteEditCommand(GMsg::EMessage message, void* data)
{
    GStdObject* target = GetCurrentTargetPtr();
    if (IsPageTarget() || target == nullptr || target == this)
    {
        HandleEditCommand(message, data);
        return 0;
    }
    // An object that does not take the command (a graph asked to paste) leaves it to the page.
    const long answer = target->Message(message, data);
    if (answer != 1)
        HandleEditCommand(message, data);
    return answer;
}

long GPage::HandleEditCommand(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kCut:
        DoEditCut();
        return 0;
    case GMsg::kCopy:
        // Subordinates travel with their owners.
        SelectMissingSubordinates();
        DoEditCopy(GetListOfSelected(kNoObjectType));
        return 0;
    case GMsg::kPaste:
        DoEditPaste();
        return 0;
    case GMsg::kDelete:
        DoEditDelete(false);
        return 0;
    case GMsg::kDeletePageObject:
        if (data != nullptr)
            GStdObject::DeleteObject(this, *static_cast<const StdIDT*>(data));
        return 0;
    case GMsg::kKeyboardEvent:
        return HandleGraphMessages(message, data);
    default:
        // Clear and the object-only edit commands: nothing on the page itself.
        return 0;
    }
}
