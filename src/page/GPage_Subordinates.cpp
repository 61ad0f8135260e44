// What the page does for subordinate and linked page objects: selecting the subordinates that
// go with their owners, and linking and unlinking axes.

#include <algorithm>
#include <utility>
#include <vector>

#include "core/GUtils.h"
#include "data/GDataApplicationServices.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GPage_Subordinates.h"
#include "page/GUIObject.h"
#include "page/SPageHooks.h"
#include "text/GHook.h"
#include "text/QLBResourceStrings.h"

// ---- Linking the page's objects ----

namespace
{
// Linking changes no cell: its undo steps need no cell values.
void RecordUndo(const wchar_t* titleKey)
{
    GDataApplicationServices::RecordComboUndo(QLBResourceStrings::StringValueForKey(titleKey), false, false);
}

std::vector<GUIObject*> PageObjects(const GStdObject& parent)
{
    std::vector<GUIObject*> objects;
    for (GStdObject* child : parent.GetChildPtrList())
    {
        if (auto* object = dynamic_cast<GUIObject*>(child))
            objects.push_back(object);
    }
    return objects;
}
}  // namespace

void GPage::LinkObjects(const StdIDVector& ids)
{
    if (const auto& link = GHook<SBaseAxisLinker>::Get().link)
        link(this, ids);
}

void GPage::YLinkObjects(const StdIDVector& ids)
{
    // The step comes first, as for every link, also when nothing turns out to be linkable.
    RecordUndo(L"IDSX_UNDO_YLINK");
    std::vector<GUIObject*> objects;
    for (const StdIDT id : ids)
    {
        if (auto* object = dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(id)))
            objects.push_back(object);
    }
    if (objects.empty())
    {
        Refresh();
        return;
    }
    for (GUIObject* object : objects)
        object->AddYLinkIDs(ids);
    const double minimum = objects.front()->GetYLinkMin();
    const double maximum = objects.front()->GetYLinkMax();
    const bool log = objects.front()->IsYLinkLog();
    for (std::size_t index = 1; index < objects.size(); ++index)
    {
        objects[index]->SetYLinkMin(minimum);
        objects[index]->SetYLinkMax(maximum);
        objects[index]->SetYLinkLog(log);
    }
    for (GUIObject* object : objects)
        object->AddYLinkIDs(ids);
    Refresh();
}

void GPage::UnlinkObjects(const StdIDVector& ids)
{
    RecordUndo(L"IDSX_UNDO_UNLINK");
    for (const StdIDT id : ids)
    {
        if (auto* object = dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(id)))
        {
            object->SetXLinkIDs(StdIDVector());
            object->SetYLinkIDs(StdIDVector());
        }
    }
    // Objects on every page of the document may name them.
    std::vector<const GStdObject*> pages{this};
    if (const GStdObject* document = GetParent())
    {
        pages.clear();
        for (const GStdObject* child : document->GetChildPtrList())
        {
            if (child != nullptr && child->GetType() == kPageType)
                pages.push_back(child);
        }
        if (pages.empty())
            pages.push_back(this);
    }
    for (const GStdObject* page : pages)
    {
        for (GUIObject* object : PageObjects(*page))
        {
            object->RemoveXLinkIDs(ids);
            object->RemoveYLinkIDs(ids);
        }
    }
    Refresh();
}

// ---- Cut and copy ----

void GPage::SelectMissingSubordinates()
{
    for (GUIObject* object : PageObjects(*this))
    {
        if (object->IsSelected())
            object->SelectSubordinateObjects(true);
    }
}

void PageSubordinates::RemoveDanglingSubordinates(StdObjectPtrList* objects)
{
    GSTD_ASSERT(objects != nullptr);
    if (objects == nullptr)
        return;
    // Until nothing changes: dropping an owner leaves its own subordinates dangling.
    for (bool dropped = true; dropped;)
    {
        dropped = false;
        StdIDVector listed;
        for (const GStdObject* object : *objects)
        {
            if (object != nullptr)
                listed.push_back(object->GetID());
        }
        objects->remove_if([&listed, &dropped](GStdObject* object) {
            auto* uiObject = dynamic_cast<GUIObject*>(object);
            if (uiObject == nullptr || !uiObject->IsSubordinate())
                return false;
            const bool dangling =
                std::find(listed.begin(), listed.end(), uiObject->GetSubordinateToID()) == listed.end();
            dropped = dropped || dangling;
            return dangling;
        });
    }
}
