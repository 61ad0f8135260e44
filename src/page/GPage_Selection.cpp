// What the page answers about its objects (by state, kind, point), and the commands that change
// which of them are selected. Every query walks the page's list afresh: nothing is cached, so a
// deleted object is simply not found.

#include <algorithm>
#include <vector>

#include "core/GUtils.h"
#include "objects/GMsg.h"
#include "page/GAccessibility.h"
#include "page/GPage.h"
#include "page/GUIObject.h"

namespace
{
// The page objects of the page's list that pass the test, as IDs in page order. Children that are
// not page objects (kinds read from a file that this program does not draw) never qualify.
template <class Test>
StdIDVector IDsOfPageObjects(const GStdObject& page, Test test)
{
    StdIDVector ids;
    for (GStdObject* child : page.GetChildPtrList())
    {
        if (auto* object = dynamic_cast<GUIObject*>(child); object != nullptr && test(*object))
            ids.push_back(object->GetID());
    }
    return ids;
}

bool IsListed(const std::vector<EStdObjectType>& types, EStdObjectType type)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool IsAudioFeedbackOn()
{
    // The application's accessibility object is registered under its own kind as its ID.
    auto* accessibility = dynamic_cast<GAccessibility*>(GStdObject::GetStdObjectPtr(kAccessibilityType));
    return accessibility != nullptr && accessibility->IsAudioFeedback();
}
}  // namespace

StdIDVector GPage::GetSelectedUnlockedObjectIDs() const
{
    return IDsOfPageObjects(*this, [](GUIObject& object) { return object.IsSelected() && !object.IsLocked(); });
}

StdIDVector GPage::GetSelectedLockedObjectIDs() const
{
    return IDsOfPageObjects(*this, [](GUIObject& object) { return object.IsSelected() && object.IsLocked(); });
}

StdIDVector GPage::GetUnlockedObjectIDs() const
{
    return IDsOfPageObjects(*this, [](GUIObject& object) { return !object.IsLocked(); });
}

StdIDVector GPage::GetLockedObjectIDs() const
{
    return IDsOfPageObjects(*this, [](GUIObject& object) { return object.IsLocked(); });
}

StdIDVector GPage::GetEditActiveObjectIDs() const
{
    return IDsOfPageObjects(*this, [](GUIObject& object) { return object.IsEditActive(); });
}

StdIDVector GPage::GetObjectIDsByTypeVector(const std::vector<EStdObjectType>& types) const
{
    return IDsOfPageObjects(*this, [&types](GUIObject& object) { return IsListed(types, object.GetType()); });
}

StdIDVector GPage::GetSelectedIDsOfType(EStdObjectType type) const
{
    return IDsOfPageObjects(*this, [type](GUIObject& object) {
        return object.IsSelected() && (type == kNoObjectType || object.GetType() == type);
    });
}

StdIDVector GPage::GetSelectedIDsByTypeVector(const std::vector<EStdObjectType>& types, bool fallBack) const
{
    StdIDVector ids = IDsOfPageObjects(
        *this, [&types](GUIObject& object) { return object.IsSelected() && IsListed(types, object.GetType()); });
    if (ids.empty() && fallBack)
        ids = GetObjectIDsByTypeVector(types);
    return ids;
}

StdIDVector GPage::GetObjectIDsUnderPoint(const SRealPoint& point) const
{
    return IDsOfPageObjects(*this, [&point](GUIObject& object) { return object.GetXBounds().IsInside(point); });
}

GUIObject* GPage::GetNextObject() const
{
    const std::vector<GUIObject*> objects = GetGUIObjectPtrVector();
    if (objects.empty())
        return nullptr;
    // From the first selected object; with none, the search ends on the first object.
    auto found = std::find_if(objects.begin(), objects.end(), [](GUIObject* object) { return object->IsSelected(); });
    if (found == objects.end())
        found = objects.begin();
    ++found;
    return found == objects.end() ? objects.front() : *found;
}

GUIObject* GPage::GetPreviousObject() const
{
    const std::vector<GUIObject*> objects = GetGUIObjectPtrVector();
    if (objects.empty())
        return nullptr;
    // From the last selected object; with none, the previous object is the frontmost.
    auto found =
        std::find_if(objects.rbegin(), objects.rend(), [](GUIObject* object) { return object->IsSelected(); });
    if (found == objects.rend())
        return objects.back();
    ++found;
    return found == objects.rend() ? objects.back() : *found;
}

GUIObject* GPage::GetFirstSelectedTable() const
{
    for (GUIObject* object : GetGUIObjectPtrVector())
    {
        if (object->GetType() == kPageTableType && object->IsSelected())
            return object;
    }
    return nullptr;
}

GRealRect GPage::GetObjectsUnionRect() const
{
    const std::vector<GUIObject*> objects = GetGUIObjectPtrVector();
    if (objects.empty())
        return GRealRect(0.0, 0.0, 0.0, 0.0);
    GRealRect united = objects.front()->GetXBounds();
    for (std::size_t index = 1; index < objects.size(); ++index)
        united = united.Union(objects[index]->GetXBounds());
    return united;
}

StdIDT GPage::GetCurrentTargetID()
{
    const StdIDVector selected = GetSelectedObjectIDs();
    if (selected.empty())
        return GetID();
    const GStdObject* target = GetDeepChildPtrByID(selected.front());
    return target != nullptr ? target->GetID() : 0;
}

void GPage::GetJAWSStrings(std::vector<cppstring>* texts, std::vector<bool>* selected) const
{
    GSTD_ASSERT(texts != nullptr);
    if (texts == nullptr)
        return;
    for (GUIObject* object : GetGUIObjectPtrVector())
    {
        texts->push_back(object->GetJAWSText());
        if (selected != nullptr)
            selected->push_back(object->IsSelected());
    }
}

void GPage::SelectNextOrPreviousObject(bool next)
{
    GUIObject* chosen = next ? GetNextObject() : GetPreviousObject();
    if (chosen == nullptr)
        return;
    const StdIDT chosenID = chosen->GetID();
    for (GUIObject* object : GetGUIObjectPtrVector())
    {
        // Deselecting ends the object's edit; the chosen one is selected again below.
        if (object->IsSelected())
            object->SetSelected(false);
    }
    if (auto* object = dynamic_cast<GUIObject*>(GetChildPtrByID(chosenID)))
        object->SetSelected(true);
    // A screen-reader user keeps the page's order, which the spoken descriptions follow.
    if (!IsAudioFeedbackOn())
        LayerObjects(GMsg::kBringToFront, false);
    Refresh();
}

void GPage::SelectInRect(const GRealRect& rect)
{
    bool changed = false;
    for (GUIObject* object : GetGUIObjectPtrVector())
    {
        if (object->GetXBounds().IsInside(rect) && !object->IsSelected())
        {
            object->Message(GMsg::kSelectObject, nullptr);
            changed = true;
        }
    }
    if (changed)
        Refresh();
}

void GPage::DeselectAllButOneObject(StdIDT keepID)
{
    for (const StdIDT id : GetSelectedObjectIDs())
    {
        // Looked up at each step: ending an edit may change the page.
        auto* object = dynamic_cast<GUIObject*>(GetDeepChildPtrByID(id));
        if (object == nullptr || id == keepID || !object->IsSelected())
            continue;
        object->Deactivate(true);
        object->SetSelected(false);
    }
    OS_XInvalidate();
}
