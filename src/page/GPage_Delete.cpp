// Deleting page objects: an owner goes with its subordinates, which go first; Delete and Cut
// record one undo step and take the data that only the deleted objects owned; automatically
// made objects go when the program no longer needs them.

#include <algorithm>
#include <vector>

#include "core/GUtils.h"
#include "data/GDataApplicationServices.h"
#include "data/SNonPageRefs.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GPage_Subordinates.h"
#include "page/GUIObject.h"
#include "text/QLBResourceStrings.h"

void GPage::DeleteGUIObjects(const StdIDVector& ids)
{
    const StdIDVector unique = GUtils::GetUniqueIDs(ids);
    if (unique.empty())
        return;
    // The subordinates of the last given object come first, those of the first one last, and the
    // given objects after all of them. An ID may stand twice; the second finds nothing.
    StdIDVector doomed = unique;
    for (const StdIDT id : unique)
    {
        if (auto* object = dynamic_cast<GUIObject*>(GetDeepChildPtrByID(id)))
        {
            StdIDVector subordinates;
            object->GetDeepSubordinateIDs(&subordinates);
            doomed.insert(doomed.begin(), subordinates.begin(), subordinates.end());
        }
    }
    for (StdIDT id : doomed)
    {
        // Looked up again: an earlier deletion may have taken this one with it.
        GStdObject* found = GetDeepChildPtrByID(id);
        if (found == nullptr)
            continue;
        auto* object = dynamic_cast<GUIObject*>(found);
        // Kinds this program does not draw are the page's children too, but no page objects.
        if (object == nullptr && found->GetParent() != this)
            continue;
        if (object != nullptr && object->IsSubordinate())
            GMessenger::AppMessage(GMsg::kHelperObjectClosed, &id);
        GStdObject::DeleteObject(this, id);
    }
    // The data browser rebuilds its list once the deletions are over.
    GMessenger::PostAsyncMessage(kApplicationBrainType, GMsg::kSyncDataBrowser, __FILE__, __func__, __LINE__);
    Refresh();
}

void GPage::DeleteSelectedUnlockedObjects() { DeleteGUIObjects(GetSelectedUnlockedObjectIDs()); }

void GPage::DoEditDelete(bool)
{
    GSTD_ASSERT(GMessenger::GetApplicationObject() != nullptr);
    if (GMessenger::GetApplicationObject() == nullptr || GetNumSelectedUnlockedObjects() == 0)
        return;
    // Only the objects that really go give up their data: a selected but locked histogram stays,
    // and keeps the source and data set it draws.
    StdObjectPtrList going;
    for (const StdIDT id : GetSelectedUnlockedObjectIDs())
    {
        auto* object = dynamic_cast<GUIObject*>(GetDeepChildPtrByID(id));
        if (object == nullptr)
            continue;
        going.push_back(object);
        for (GUIObject* subordinate : object->GetDeepSubordinateObjects())
            going.push_back(subordinate);
    }
    const StdIDVector owned = GetAllNonPageRefIDs(going, true);
    GDataApplicationServices::RecordComboUndo(QLBResourceStrings::StringValueForKey(L"IDSX_EDITDELETE"),
                                              !owned.empty(), false);
    DeleteSelectedUnlockedObjects();
    for (const StdIDT id : owned)
    {
        GStdObject* object = GStdObject::GetStdObjectPtr(id);
        if (object != nullptr && object->GetParent() != nullptr)
            GStdObject::DeleteObject(object->GetParent(), id);
    }
}

bool GPage::DeleteEmptyAutoCreatedObjects()
{
    StdIDVector doomed;
    for (GStdObject* child : GetChildPtrList())
    {
        // Kinds without a class of their own keep their stored block and are never empty.
        auto* object = dynamic_cast<GUIObject*>(child);
        if (object != nullptr && object->IsAutoCreated() && object->IsEmpty())
            doomed.push_back(object->GetID());
    }
    DeleteGUIObjects(doomed);
    return !doomed.empty();
}

bool GPage::DeleteAutoCreatedText()
{
    StdIDVector doomed;
    for (const StdIDT id : GetObjectIDsOfType(kPageTextType))
    {
        auto* object = dynamic_cast<GUIObject*>(GetChildPtrByID(id));
        if (object != nullptr && object->IsAutoCreated())
            doomed.push_back(id);
    }
    DeleteGUIObjects(doomed);
    return !doomed.empty();
}

void PageSubordinates::RemoveDanglingSubordinates(StdIDVector* ids)
{
    GSTD_ASSERT(ids != nullptr);
    if (ids == nullptr)
        return;
    StdObjectPtrList objects;
    for (const StdIDT id : *ids)
    {
        GStdObject* object = GStdObject::GetStdObjectPtr(id);
        GSTD_ASSERT(object != nullptr);
        if (object != nullptr)
            objects.push_back(object);
    }
    RemoveDanglingSubordinates(&objects);
    ids->clear();
    for (const GStdObject* object : objects)
        ids->push_back(object->GetID());
}

StdObjectPtrList GPage::GetListOfSelected(EStdObjectType type) const
{
    StdObjectPtrList selected;
    for (GStdObject* child : GetChildPtrList())
    {
        auto* object = dynamic_cast<GUIObject*>(child);
        if (object != nullptr && object->IsSelected() && (type == 0 || object->GetType() == type))
            selected.push_back(object);
    }
    return selected;
}


