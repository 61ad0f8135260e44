// What the page does for subordinate and linked page objects: deleting an owner with its
// subordinates, the new-annotation command, and linking and unlinking axes.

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

void GPage::DeleteGUIObjects(const StdIDVector& ids)
{
    StdIDVector unique;
    for (const StdIDT id : ids)
    {
        if (std::find(unique.begin(), unique.end(), id) == unique.end())
            unique.push_back(id);
    }
    for (const StdIDT id : unique)
    {
        // Only the page's own objects: an earlier entry may have taken this one with it.
        GStdObject* child = GetChildPtrByID(id);
        if (child == nullptr)
            continue;
        StdIDVector doomed;
        if (auto* object = dynamic_cast<GUIObject*>(child))
            object->GetDeepSubordinateIDs(&doomed);
        doomed.push_back(id);
        for (StdIDT doomedID : doomed)
        {
            // Kinds this program does not draw yet are children too, but no page objects.
            GStdObject* object = GetChildPtrByID(doomedID);
            if (object == nullptr)
                continue;
            if (auto* uiObject = dynamic_cast<GUIObject*>(object); uiObject != nullptr && uiObject->IsSubordinate())
                GMessenger::AppMessage(GMsg::kHelperObjectClosed, &doomedID);
            GStdObject::DeleteObject(this, doomedID);
        }
    }
}

// ---- Annotating and linking the page's objects ----

namespace
{
// Linking changes no cell: its undo steps need no cell values.
void RecordUndo(const wchar_t* titleKey, bool includeData = true)
{
    GDataApplicationServices::RecordComboUndo(QLBResourceStrings::StringValueForKey(titleKey), includeData, false);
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

void GPage::HandleNewTextAnnotation()
{
    const auto annotatable = [](const GUIObject* object) {
        const EStdObjectType type = object->GetType();
        return type == kPageGraphCartesianType || type == kPageGraphHistogramType || type == kPageGraphFFTType ||
               type == kPagePictureType;
    };
    std::vector<GUIObject*> targets;
    for (GUIObject* object : PageObjects(*this))
    {
        if (annotatable(object) && object->IsSelected())
            targets.push_back(object);
    }
    if (targets.empty())
    {
        for (GUIObject* object : PageObjects(*this))
        {
            if (annotatable(object))
                targets.push_back(object);
        }
    }
    if (targets.empty())
        return;
    RecordUndo(L"IDSX_INSERT_TEXTANNOTATION");
    // Annotations join the page as they are made: the targets were taken first, by ID.
    StdIDVector targetIDs;
    for (const GUIObject* target : targets)
        targetIDs.push_back(target->GetID());
    for (const StdIDT id : targetIDs)
    {
        auto* target = dynamic_cast<GUIObject*>(GetChildPtrByID(id));
        if (target == nullptr)
            continue;
        for (GUIObject* object : PageObjects(*this))
            object->SetSelected(false);
        target->AddTextAnnotationWithOffset();
    }
    Refresh();
}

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
    RecordUndo(L"IDSX_UNDO_YLINK", false);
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
    RecordUndo(L"IDSX_UNDO_UNLINK", false);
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
