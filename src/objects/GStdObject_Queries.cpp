#include <algorithm>

#include "core/GUtils.h"
#include "objects/GStdObject.h"

namespace
{
bool Matches(const GStdObject* object, EStdObjectType type)
{
    return type == kNoObjectType || object->GetType() == type;
}
}  // namespace

StdObjectPtrList GStdObject::GetListOfChildPtrsByType(EStdObjectType type) const
{
    StdObjectPtrList result;
    for (GStdObject* child : m_childList)
    {
        if (child && Matches(child, type))
            result.push_back(child);
    }
    return result;
}

StdObjectPtrList GStdObject::GetListOfChildPtrsByTypeVector(const std::vector<EStdObjectType>& types) const
{
    StdObjectPtrList result;
    for (EStdObjectType type : types)
        result.splice(result.end(), GetListOfChildPtrsByType(type));
    return result;
}

StdObjectPtrList GStdObject::GetDeepListOfChildPtrsByType(EStdObjectType type) const
{
    StdObjectPtrList result;
    for (GStdObject* child : m_childList)
    {
        if (!child)
            continue;
        if (Matches(child, type))
            result.push_back(child);
        result.splice(result.end(), child->GetDeepListOfChildPtrsByType(type));
    }
    return result;
}

StdObjectPtrList GStdObject::GetDeepListOfChildPtrsByTypeVector(const std::vector<EStdObjectType>& types) const
{
    StdObjectPtrList result;
    for (EStdObjectType type : types)
        result.splice(result.end(), GetDeepListOfChildPtrsByType(type));
    return result;
}

StdObjectPtrVector GStdObject::GetVectorOfChildPtrsByType(EStdObjectType type) const
{
    StdObjectPtrVector result;
    for (GStdObject* child : m_childList)
    {
        if (child && Matches(child, type))
            result.push_back(child);
    }
    return result;
}

StdObjectPtrVector GStdObject::GetVectorOfChildPtrsByTypeVector(const std::vector<EStdObjectType>& types) const
{
    StdObjectPtrVector result;
    for (GStdObject* child : m_childList)
    {
        if (!child)
            continue;
        for (EStdObjectType type : types)
        {
            if (Matches(child, type))
                result.push_back(child);
        }
    }
    return result;
}

StdObjectPtrVector GStdObject::GetDeepVectorOfChildPtrsByType(EStdObjectType type) const
{
    StdObjectPtrVector result;
    for (GStdObject* child : m_childList)
    {
        if (!child)
            continue;
        if (Matches(child, type))
            result.push_back(child);
        const StdObjectPtrVector grandchildren = child->GetVectorOfChildPtrsByType(type);
        result.insert(result.end(), grandchildren.begin(), grandchildren.end());
    }
    return result;
}

StdObjectPtrVector GStdObject::GetDeepVectorOfChildPtrsByTypeVector(const std::vector<EStdObjectType>& types) const
{
    StdObjectPtrVector result;
    for (GStdObject* child : m_childList)
    {
        if (!child)
            continue;
        for (EStdObjectType type : types)
        {
            if (Matches(child, type))
                result.push_back(child);
            const StdObjectPtrVector grandchildren = child->GetVectorOfChildPtrsByType(type);
            result.insert(result.end(), grandchildren.begin(), grandchildren.end());
        }
    }
    return result;
}

StdIDVector GStdObject::GetChildIDVectorByType(EStdObjectType type) const
{
    StdIDVector result;
    for (GStdObject* child : m_childList)
    {
        if (child && Matches(child, type))
            result.push_back(child->GetID());
    }
    return result;
}

StdIDVector GStdObject::GetDeepChildIDVectorByType(EStdObjectType type) const
{
    StdIDVector result;
    for (GStdObject* child : m_childList)
    {
        if (!child)
            continue;
        if (Matches(child, type))
            result.push_back(child->GetID());
        const StdIDVector below = child->GetDeepChildIDVectorByType(type);
        result.insert(result.end(), below.begin(), below.end());
    }
    return result;
}

StdIDVector GStdObject::GetChildIDVector() const
{
    StdIDVector result;
    for (GStdObject* child : m_childList)
    {
        if (GSTD_ASSERT(child != nullptr))
            result.push_back(child->GetID());
    }
    return result;
}

StdIDVector GStdObject::GetDeepChildIDVector() const { return GetDeepChildIDVectorByType(kNoObjectType); }

GStdObject* GStdObject::GetChildPtrByID(StdIDT id) const
{
    for (GStdObject* child : m_childList)
    {
        if (child && child->GetID() == id)
            return child;
    }
    return nullptr;
}

GStdObject* GStdObject::GetDeepChildPtrByID(StdIDT id) const
{
    for (GStdObject* child : m_childList)
    {
        if (!child)
            continue;
        if (child->GetID() == id)
            return child;
        if (GStdObject* found = child->GetDeepChildPtrByID(id))
            return found;
    }
    return nullptr;
}

bool GStdObject::IsDeepChild(StdIDT id) const
{
    const StdIDVector ids = GetDeepChildIDVector();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

long GStdObject::GetChildIndex(StdIDT id) const
{
    long index = 0;
    for (GStdObject* child : m_childList)
    {
        if (child && child->GetID() == id)
            return index;
        ++index;
    }
    return -1;
}

GStdObject* GStdObject::GetChildPtrByIndex(std::uint64_t index) const
{
    if (index >= m_childList.size())
        return nullptr;
    return *std::next(m_childList.begin(), static_cast<long>(index));
}

void GStdObject::RemoveChild(StdIDT id)
{
    auto it = std::find_if(m_childList.begin(), m_childList.end(),
                           [id](const GStdObject* child) { return child && child->GetID() == id; });
    if (it != m_childList.end())
        m_childList.erase(it);
}

void GStdObject::ReorderChildList(const StdIDVector& ids)
{
    // A failed check ends the program; should it return (another report is running), the list
    // stays as it was rather than lose or repeat children.
    StdObjectPtrList reordered;
    for (StdIDT id : ids)
    {
        GStdObject* child = GetChildPtrByID(id);
        if (!GSTD_ASSERT(child != nullptr))
            return;
        reordered.push_back(child);
    }
    if (!GSTD_ASSERT(reordered.size() == m_childList.size()))
        return;
    m_childList = reordered;
}

StdObjectPtrList GStdObject::GetStdObjectList(const StdIDVector& ids)
{
    StdObjectPtrList result;
    for (StdIDT id : ids)
        result.push_back(GetStdObjectPtr(id));
    return result;
}

StdIDT GStdObject::GetFirstBroadcastIDOfType(EStdObjectType type) const
{
    const StdIDList listeners = m_broadcastToList;
    for (StdIDT id : listeners)
    {
        const GStdObject* listener = GetStdObjectPtr(id);
        if (listener && listener->GetType() == type)
            return id;
    }
    return 0;
}

StdIDList GStdObject::GetBroadcastIDListOfType(EStdObjectType type) const
{
    return GetBroadcastIDListOfTypes(std::vector<EStdObjectType>{type});
}

StdIDList GStdObject::GetBroadcastIDListOfTypes(const std::vector<EStdObjectType>& types) const
{
    StdIDList result;
    const StdIDList listeners = m_broadcastToList;
    for (StdIDT id : listeners)
    {
        const GStdObject* listener = GetStdObjectPtr(id);
        if (!listener)
            continue;
        for (EStdObjectType type : types)
        {
            if (listener->GetType() == type)
                result.push_back(id);
        }
    }
    return result;
}

StdIDVector GStdObject::GetBroadcastIDVectorOfType(EStdObjectType type) const
{
    const StdIDList ids = GetBroadcastIDListOfType(type);
    return StdIDVector(ids.begin(), ids.end());
}

StdIDVector GStdObject::GetBroadcastIDVectorOfTypes(const std::vector<EStdObjectType>& types) const
{
    const StdIDList ids = GetBroadcastIDListOfTypes(types);
    return StdIDVector(ids.begin(), ids.end());
}

StdIDVector GStdObject::GetBroadcastingToVector() const
{
    return StdIDVector(m_broadcastToList.begin(), m_broadcastToList.end());
}

StdIDT GStdObject::GetMostRecentIDByType(StdIDT ignoreID, EStdObjectType type) const
{
    StdIDT result = 0;
    if (GetType() == type && GetID() != ignoreID)
        result = GetID();
    for (GStdObject* child : m_childList)
    {
        if (!child)
            continue;
        const StdIDT candidate = child->GetMostRecentIDByType(ignoreID, type);
        if (candidate > result && candidate != ignoreID)
            result = candidate;
    }
    return result;
}
