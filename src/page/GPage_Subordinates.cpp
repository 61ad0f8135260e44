// What the page does for subordinate and linked page objects: layering that moves each owner
// together with its subordinates, and linking and unlinking axes.

#include <algorithm>
#include <utility>
#include <vector>

#include "core/GUtils.h"
#include "data/GDataApplicationServices.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "text/QLBResourceStrings.h"

namespace
{
// The order a layering command gives a list; selected entries move, the others keep their order.
template <typename T, typename Selected>
void Layer(std::vector<T>& items, GMsg::EMessage message, Selected selected)
{
    switch (message)
    {
    case GMsg::kBringToFront:
        std::stable_partition(items.begin(), items.end(), [&](const T& item) { return !selected(item); });
        break;
    case GMsg::kSendToBack:
        std::stable_partition(items.begin(), items.end(), selected);
        break;
    case GMsg::kBringForward:
        // From the front down, so that a selected run moves up by one as a whole.
        for (std::size_t index = items.size(); index-- > 1;)
        {
            if (selected(items[index - 1]) && !selected(items[index]))
                std::swap(items[index - 1], items[index]);
        }
        break;
    case GMsg::kSendBackward:
        for (std::size_t index = 1; index < items.size(); ++index)
        {
            if (selected(items[index]) && !selected(items[index - 1]))
                std::swap(items[index - 1], items[index]);
        }
        break;
    default:
        break;
    }
}

bool IsSelectedObject(GStdObject* object)
{
    auto* uiObject = dynamic_cast<GUIObject*>(object);
    return uiObject != nullptr && uiObject->IsSelected();
}

// Orders the owner's lifted subordinates (and theirs) like the page, so that selected
// subordinates move within their owner's block.
void LayerTempLists(GUIObject* owner, GMsg::EMessage message)
{
    StdObjectPtrList* lifted = owner->GetTempSubordinateListPtr();
    std::vector<GStdObject*> items(lifted->begin(), lifted->end());
    Layer(items, message, IsSelectedObject);
    lifted->assign(items.begin(), items.end());
    for (GStdObject* item : items)
    {
        if (auto* subordinate = dynamic_cast<GUIObject*>(item))
            LayerTempLists(subordinate, message);
    }
}
}  // namespace

void GPage::LayerObjects(GMsg::EMessage message)
{
    if (message != GMsg::kBringToFront && message != GMsg::kBringForward && message != GMsg::kSendBackward &&
        message != GMsg::kSendToBack)
        return;

    // Lift every owner's subordinates out; an object already lifted is no child any more.
    const std::vector<GStdObject*> before(GetChildPtrList().begin(), GetChildPtrList().end());
    for (GStdObject* child : before)
    {
        auto* object = dynamic_cast<GUIObject*>(child);
        if (object != nullptr && GetChildIndex(object->GetID()) >= 0)
            object->BuildTempSubordinateList();
    }

    std::vector<GStdObject*> blocks(GetChildPtrList().begin(), GetChildPtrList().end());
    Layer(blocks, message, IsSelectedObject);

    StdObjectPtrList layered;
    for (GStdObject* child : blocks)
    {
        layered.push_back(child);
        auto* object = dynamic_cast<GUIObject*>(child);
        if (object == nullptr)
            continue;
        if (!object->IsSelected())
            LayerTempLists(object, message);
        object->CollapseTempSubordinateList(&layered);
    }
    // Every object was a child before and is one again: only the order changes.
    GetChildPtrList() = layered;
    OSFinishLayering();
    Refresh();
}

// ---- Annotating and linking the page's objects ----

namespace
{
void RecordUndo(const wchar_t* titleKey)
{
    GDataApplicationServices::RecordComboUndo(QLBResourceStrings::StringValueForKey(titleKey));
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

namespace
{
GPage::BaseAxisLinker& Linker()
{
    static GPage::BaseAxisLinker linker;
    return linker;
}
}  // namespace

GPage::BaseAxisLinker GPage::SetBaseAxisLinker(BaseAxisLinker linker)
{
    return std::exchange(Linker(), std::move(linker));
}

void GPage::LinkObjects(const StdIDVector& ids)
{
    if (const BaseAxisLinker& linker = Linker())
        linker(this, ids);
}

void GPage::YLinkObjects(const StdIDVector& ids)
{
    std::vector<GUIObject*> objects;
    for (const StdIDT id : ids)
    {
        if (auto* object = dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(id)))
            objects.push_back(object);
    }
    if (objects.empty())
        return;
    RecordUndo(L"IDSX_UNDO_YLINK");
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

void GPage::RemoveDanglingSubordinates(StdObjectPtrList* objects)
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
