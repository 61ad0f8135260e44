// The page's drawing order: its child list, backmost first. Layering moves the selected objects
// through it; each owner's subordinates travel with it as one block right behind it.

#include <algorithm>
#include <iterator>
#include <vector>

#include "data/GDataApplicationServices.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GPage_ZOrder.h"
#include "page/GPage_ZOrder.h"
#include "page/GUIObject.h"
#include "text/QLBResourceStrings.h"

namespace
{
// Children that are not page objects (kinds this program reads but does not draw) stay where
// they are and never count as selected.
GUIObject* PageObjectOrNone(GStdObject* object) { return dynamic_cast<GUIObject*>(object); }

bool IsSelected(GStdObject* object)
{
    GUIObject* pageObject = PageObjectOrNone(object);
    return pageObject != nullptr && pageObject->IsSelected();
}

// The object's lifted block, flattened depth first; its temporary lists end up empty.
StdObjectPtrList FlattenedGroup(GStdObject* object)
{
    StdObjectPtrList group;
    if (GUIObject* pageObject = PageObjectOrNone(object))
        pageObject->CollapseTempSubordinateList(&group);
    return group;
}

// The second walk of a one-step move: each lifted block goes back right after its head, a
// selected head's block as it was, an unselected head's block moved within itself.
void PutBlocksBack(StdObjectPtrList* list, void (*moveWithin)(StdObjectPtrList*))
{
    for (auto it = list->begin(); it != list->end();)
    {
        GUIObject* object = PageObjectOrNone(*it);
        ++it;
        if (object == nullptr || object->GetTempSubordinateListPtr()->empty())
            continue;
        StdObjectPtrList block;
        if (object->IsSelected())
        {
            block = FlattenedGroup(object);
        }
        else
        {
            block.swap(*object->GetTempSubordinateListPtr());
            moveWithin(&block);
        }
        list->splice(it, block);
    }
}
}  // namespace

void GPage::LayerObjects(GMsg::EMessage message, bool recordUndo)
{
    void (*move)(StdObjectPtrList*) = nullptr;
    switch (message)
    {
    case GMsg::kBringToFront:
        move = &PageZOrder::MoveSelectedToFront;
        break;
    case GMsg::kBringForward:
        move = &PageZOrder::MoveSelectedForward;
        break;
    case GMsg::kSendBackward:
        move = &PageZOrder::MoveSelectedBackward;
        break;
    case GMsg::kSendToBack:
        move = &PageZOrder::MoveSelectedToBack;
        break;
    default:
        return;
    }
    if (recordUndo)
        GDataApplicationServices::RecordComboUndo(QLBResourceStrings::StringValueForKey(L"IDSX_LAYEROBJECTS"), false,
                                                  false);
    BuildDisplayListForLayering();
    move(&GetChildPtrList());
    XFinishLayering();
    Refresh();
}

void GPage::BuildDisplayListForLayering()
{
    // A subordinate lifted with its owner is no child any more and is passed over.
    const std::vector<GStdObject*> before(GetChildPtrList().begin(), GetChildPtrList().end());
    for (GStdObject* child : before)
    {
        GUIObject* object = PageObjectOrNone(child);
        if (object != nullptr && GetChildIndex(object->GetID()) >= 0)
            object->BuildTempSubordinateList();
    }
}

void PageZOrder::MoveSelectedToFront(StdObjectPtrList* list)
{
    StdObjectPtrList holding;
    for (auto it = list->begin(); it != list->end();)
    {
        if (IsSelected(*it))
        {
            holding.push_back(*it);
            it = list->erase(it);
            continue;
        }
        GUIObject* object = PageObjectOrNone(*it);
        ++it;
        if (object == nullptr || object->GetTempSubordinateListPtr()->empty())
            continue;
        StdObjectPtrList block;
        block.swap(*object->GetTempSubordinateListPtr());
        MoveSelectedToFront(&block);
        list->splice(it, block);
    }
    for (GStdObject* held : holding)
    {
        list->push_back(held);
        StdObjectPtrList group = FlattenedGroup(held);
        list->splice(list->end(), group);
    }
}

void PageZOrder::MoveSelectedToBack(StdObjectPtrList* list)
{
    StdObjectPtrList holding;
    for (auto it = list->begin(); it != list->end();)
    {
        if (IsSelected(*it))
        {
            // Its edit ends kept before it goes under the others.
            PageObjectOrNone(*it)->Deactivate(true);
            holding.push_back(*it);
            it = list->erase(it);
            continue;
        }
        GUIObject* object = PageObjectOrNone(*it);
        ++it;
        if (object == nullptr || object->GetTempSubordinateListPtr()->empty())
            continue;
        StdObjectPtrList block;
        block.swap(*object->GetTempSubordinateListPtr());
        MoveSelectedToBack(&block);
        list->splice(it, block);
    }
    for (auto held = holding.rbegin(); held != holding.rend(); ++held)
    {
        StdObjectPtrList group = FlattenedGroup(*held);
        group.push_front(*held);
        list->splice(list->begin(), group);
    }
}

void PageZOrder::MoveSelectedForward(StdObjectPtrList* list)
{
    // From the front back: once an unselected object was met, each selected one changes places
    // with the entry in front of it, so a selected run passes one unselected block as a whole
    // and a run already at the front stays.
    std::vector<GStdObject*> entries(list->begin(), list->end());
    bool unselectedSeen = false;
    for (std::size_t index = entries.size(); index-- > 0;)
    {
        if (!IsSelected(entries[index]))
            unselectedSeen = true;
        else if (unselectedSeen && index + 1 < entries.size())
            std::swap(entries[index], entries[index + 1]);
    }
    list->assign(entries.begin(), entries.end());
    PutBlocksBack(list, &PageZOrder::MoveSelectedForward);
}

void PageZOrder::MoveSelectedBackward(StdObjectPtrList* list)
{
    std::vector<GStdObject*> entries(list->begin(), list->end());
    bool unselectedSeen = false;
    for (std::size_t index = 0; index < entries.size(); ++index)
    {
        if (!IsSelected(entries[index]))
        {
            unselectedSeen = true;
        }
        else if (unselectedSeen && index > 0)
        {
            PageObjectOrNone(entries[index])->Deactivate(true);
            std::swap(entries[index], entries[index - 1]);
        }
    }
    list->assign(entries.begin(), entries.end());
    PutBlocksBack(list, &PageZOrder::MoveSelectedBackward);
}

void GPage::XFinishLayering() { OSFinishLayering(); }

namespace
{
// Moves exactly the named objects (no blocks are lifted) with the move, keeping the selection.
void MoveNamedObjects(GPage& page, const StdIDVector& ids, void (*move)(StdObjectPtrList*))
{
    const StdIDVector selected = page.GetSelectedObjectIDs();
    page.SelectAll(false);
    page.SelectObjectsByID(ids);
    move(&page.GetChildPtrList());
    page.SelectAll(false);
    page.SelectObjectsByID(selected);
    page.XFinishLayering();
}
}  // namespace

void GPage::MoveObjectsToFront(const StdIDVector& ids) { MoveNamedObjects(*this, ids, &PageZOrder::MoveSelectedToFront); }

void GPage::MoveObjectsToBack(const StdIDVector& ids) { MoveNamedObjects(*this, ids, &PageZOrder::MoveSelectedToBack); }

void GPage::SelectObjectsByID(const StdIDVector& ids)
{
    for (const StdIDT id : ids)
    {
        if (GUIObject* object = PageObjectOrNone(GetDeepChildPtrByID(id)))
            object->SetSelected(true);
    }
}

std::vector<GUIObject*> GPage::GetGUIObjectPtrVector() const
{
    std::vector<GUIObject*> objects;
    for (GStdObject* child : GetChildPtrList())
    {
        if (GUIObject* object = PageObjectOrNone(child))
            objects.push_back(object);
    }
    return objects;
}

GUIObject* GPage::GetFrontmostObject() const
{
    return GetChildPtrList().empty() ? nullptr : PageObjectOrNone(GetChildPtrList().back());
}

std::vector<GUIObject*> GPage::GetObjectsInFrontOf(const GUIObject* object) const
{
    const std::vector<GUIObject*> objects = GetGUIObjectPtrVector();
    auto found = std::find(objects.begin(), objects.end(), object);
    if (found == objects.end())
        return {};
    return std::vector<GUIObject*>(std::next(found), objects.end());
}

GRealRect GPage::GetBoundsOfGUIObjects(const std::vector<GUIObject*>& objects)
{
    GRealRect united(0.0, 0.0, 0.0, 0.0);
    bool first = true;
    for (GUIObject* object : objects)
    {
        if (object == nullptr || !object->IsCountForUnionBounds() || !object->IsVisible())
            continue;
        united = first ? object->GetXBounds() : united.Union(object->GetXBounds());
        first = false;
    }
    return united;
}
