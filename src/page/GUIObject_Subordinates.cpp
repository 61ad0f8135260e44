// Subordinate page objects: the objects that belong to another page object of the same page (the
// helpers and legend of a graph, the annotation on a graph or picture, the arrowheads of an
// annotation). Ownership is the subordinate-to ID together with the owner's listener entry; both
// are read afresh on every query, nothing is cached.

#include <algorithm>

#include "core/GUtils.h"
#include "page/GPage.h"
#include "page/GUIObject.h"

StdObjectPtrVector GUIObject::GetSubordinateObjects(EStdObjectType type)
{
    StdObjectPtrVector subordinates;
    const GStdObject* parent = GetParent();
    if (parent == nullptr)
        return subordinates;
    for (const StdIDT id : parent->GetChildIDVector())
    {
        auto* object = dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(id));
        if (object == nullptr || object == this)
            continue;
        if (type != kNoObjectType && object->GetType() != type)
            continue;
        if (object->GetSubordinateToID() == GetID() && IsBroadcastingTo(id))
            subordinates.push_back(object);
    }
    return subordinates;
}

StdIDVector GUIObject::GetSubordinateObjectIDs(EStdObjectType type)
{
    StdIDVector ids;
    for (const GStdObject* object : GetSubordinateObjects(type))
        ids.push_back(object->GetID());
    return ids;
}

void GUIObject::GetDeepSubordinateObjects(StdObjectPtrVector* out)
{
    GSTD_ASSERT(out != nullptr);
    if (out == nullptr)
        return;
    const StdObjectPtrVector direct = GetSubordinateObjects(kNoObjectType);
    out->insert(out->begin(), direct.begin(), direct.end());
    for (GStdObject* object : direct)
    {
        if (auto* subordinate = dynamic_cast<GUIObject*>(object))
            subordinate->GetDeepSubordinateObjects(out);
    }
}

std::vector<GUIObject*> GUIObject::GetDeepSubordinateObjects()
{
    StdObjectPtrVector deep;
    GetDeepSubordinateObjects(&deep);
    std::vector<GUIObject*> objects;
    for (GStdObject* object : deep)
    {
        if (auto* subordinate = dynamic_cast<GUIObject*>(object))
            objects.push_back(subordinate);
    }
    return objects;
}

void GUIObject::GetDeepSubordinateIDs(StdIDVector* out)
{
    GSTD_ASSERT(out != nullptr);
    if (out == nullptr)
        return;
    out->clear();
    StdObjectPtrVector deep;
    GetDeepSubordinateObjects(&deep);
    for (const GStdObject* object : deep)
        out->push_back(object->GetID());
}

StdObjectPtrVector GUIObject::GetDetachedSubordinateObjects()
{
    StdObjectPtrVector detached;
    const GStdObject* parent = GetParent();
    if (parent == nullptr)
        return detached;
    for (const StdIDT id : parent->GetChildIDVector())
    {
        auto* object = dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(id));
        if (object != nullptr && object != this && object->GetSubordinateToID() == GetID() && !IsBroadcastingTo(id))
            detached.push_back(object);
    }
    return detached;
}

void GUIObject::AddSubordinateObject(GUIObject* sub)
{
    GStdObject* parent = GetParent();
    if (sub == nullptr || sub == this || parent == nullptr)
        return;
    const StdObjectPtrVector direct = GetSubordinateObjects(kNoObjectType);
    const StdIDT anchorID = direct.empty() ? GetID() : direct.back()->GetID();
    // An object another parent holds (one on another page) leaves that list first: held by two
    // parents it would be deleted twice.
    if (GStdObject* former = sub->GetParent(); former != nullptr && former != parent &&
                                                former->GetChildIndex(sub->GetID()) >= 0)
        former->RemoveChild(sub->GetID());
    // An object already on the page (a detached subordinate re-attached after a read) keeps its
    // place: InsertObject leaves it alone.
    parent->InsertObject(sub, anchorID, true);
    sub->SetSubordinateToID(GetID());
    RegisterListener(sub->GetID());
    sub->SetParent(parent);
    if (GPage* page = CurrentPage())
        page->OSFinishLayering();
    sub->Refresh();
}

void GUIObject::TagSubordinate(StdIDT id)
{
    RemoveListener(id);
    if (auto* object = dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(id)))
    {
        object->Refresh();
        object->SetTagged(true);
    }
}

void GUIObject::TagAllSubordinates()
{
    for (GStdObject* object : GetSubordinateObjects(kNoObjectType))
        object->SetTagged(true);
}

void GUIObject::SelectSubordinateObjects(bool select)
{
    for (GUIObject* object : GetDeepSubordinateObjects())
        object->SetSelected(select);
}

void GUIObject::BuildTempSubordinateList()
{
    m_tempSubordinateList.clear();
    GStdObject* parent = GetParent();
    if (parent == nullptr)
        return;
    for (GStdObject* object : GetSubordinateObjects(kNoObjectType))
    {
        auto* subordinate = dynamic_cast<GUIObject*>(object);
        if (subordinate == nullptr)
            continue;
        subordinate->BuildTempSubordinateList();
        const bool onPage = parent->GetChildIndex(subordinate->GetID()) >= 0;
        GSTD_ASSERT(onPage);
        if (!onPage)
            continue;
        parent->RemoveChild(subordinate->GetID());
        m_tempSubordinateList.push_back(subordinate);
    }
}

void GUIObject::CollapseTempSubordinateList(StdObjectPtrList* out)
{
    GSTD_ASSERT(out != nullptr);
    if (out == nullptr)
        return;
    for (GStdObject* object : m_tempSubordinateList)
    {
        out->push_back(object);
        if (auto* subordinate = dynamic_cast<GUIObject*>(object))
            subordinate->CollapseTempSubordinateList(out);
    }
    m_tempSubordinateList.clear();
}

void GUIObject::AddAllSubordinateObjects(StdIDVector* ids)
{
    GSTD_ASSERT(ids != nullptr);
    if (ids == nullptr)
        return;
    // The list grows while it is walked, so the subordinates of subordinates are visited too.
    for (std::size_t index = 0; index < ids->size(); ++index)
    {
        if (auto* object = dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr((*ids)[index])))
        {
            const StdIDVector direct = object->GetSubordinateObjectIDs(kNoObjectType);
            ids->insert(ids->end(), direct.begin(), direct.end());
        }
    }
}
