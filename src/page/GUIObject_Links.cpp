// Axis links between page objects. Linked objects listen to each other; a change of a linked
// setting is broadcast with the sender's ID, and each receiver applies it when it lists the sender
// (the graphs and meters do that). Here: the two lists, linking, unlinking and the closures that
// let groups merge.

#include <algorithm>
#include <limits>

#include "core/GUtils.h"
#include "objects/GUtils_ObjectIDs.h"
#include "page/GUIObject.h"

namespace
{
GUIObject* PageObject(StdIDT id) { return dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(id)); }

bool Holds(const StdIDVector& ids, StdIDT id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

StdIDVector Without(const StdIDVector& ids, const StdIDVector& dropped)
{
    StdIDVector kept;
    for (const StdIDT id : ids)
    {
        if (!Holds(dropped, id))
            kept.push_back(id);
    }
    return kept;
}
}  // namespace

void GUIObject::GetAllLinks(StdIDVector* out, bool y)
{
    GSTD_ASSERT(out != nullptr);
    if (out == nullptr || Holds(*out, GetID()))
        return;
    out->push_back(GetID());
    const StdIDVector links = y ? GetYLinkIDs() : m_xLinkIDs;
    for (const StdIDT id : links)
    {
        if (Holds(*out, id))
            continue;
        if (GUIObject* linked = PageObject(id))
            linked->GetAllLinks(out, y);
    }
}

void GUIObject::GetAllXLinks(StdIDVector* out) { GetAllLinks(out, false); }
void GUIObject::GetAllYLinks(StdIDVector* out) { GetAllLinks(out, true); }

void GUIObject::AddLinkIDs(const StdIDVector& ids, bool y)
{
    StdIDVector& list = y ? m_yLinkIDs : m_xLinkIDs;
    for (const StdIDT id : ids)
    {
        GUIObject* other = id == GetID() ? nullptr : PageObject(id);
        if (other == nullptr)
            continue;
        // The other object's whole group comes along, so that groups merge.
        StdIDVector group;
        other->GetAllLinks(&group, y);
        for (const StdIDT member : GUtilsObjectIDs::GetPrunedIDVector(&group))
        {
            if (member != GetID())
                list.push_back(member);
        }
    }
    RegisterListener(list);
}

void GUIObject::AddXLinkIDs(const StdIDVector& ids) { AddLinkIDs(ids, false); }
void GUIObject::AddXLinkIDs(const StdIDT& id) { AddXLinkIDs(StdIDVector{id}); }
void GUIObject::AddYLinkIDs(const StdIDVector& ids) { AddLinkIDs(ids, true); }
void GUIObject::AddYLinkIDs(const StdIDT& id) { AddYLinkIDs(StdIDVector{id}); }

void GUIObject::RemoveXLinkIDs(const StdIDVector& ids)
{
    m_xLinkIDs = Without(m_xLinkIDs, ids);
    RemoveListener(ids);
}

void GUIObject::RemoveXLinkIDs(const StdIDT& id) { RemoveXLinkIDs(StdIDVector{id}); }

void GUIObject::RemoveYLinkIDs(const StdIDVector& ids)
{
    m_yLinkIDs = Without(m_yLinkIDs, ids);
    RemoveListener(ids);
}

void GUIObject::RemoveYLinkIDs(const StdIDT& id) { RemoveYLinkIDs(StdIDVector{id}); }

void GUIObject::UnlinkX()
{
    for (const StdIDT id : StdIDVector(m_xLinkIDs))
    {
        if (GUIObject* linked = PageObject(id))
            linked->RemoveXLinkIDs(GetID());
    }
    m_xLinkIDs.clear();
}

void GUIObject::UnlinkY()
{
    for (const StdIDT id : GetYLinkIDs())
    {
        if (GUIObject* linked = PageObject(id))
            linked->RemoveYLinkIDs(GetID());
    }
    m_yLinkIDs.clear();
}

bool GUIObject::IsXLinked(StdIDT id) const { return Holds(m_xLinkIDs, id); }

bool GUIObject::IsColumnInYLinks(StdIDT column)
{
    for (const StdIDT id : StdIDVector(m_yLinkIDs))
    {
        GUIObject* linked = PageObject(id);
        if (linked != nullptr && linked->IsColumnUsedInYLinkedAxis(column))
            return true;
    }
    return false;
}

double GUIObject::GetYLinkMin() { return std::numeric_limits<double>::quiet_NaN(); }
double GUIObject::GetYLinkMax() { return std::numeric_limits<double>::quiet_NaN(); }
