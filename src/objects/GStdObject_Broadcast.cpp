#include "objects/GStdObject.h"

// Listener-list and child-count members of the broadcast bookkeeping.

void GStdObject::SetBroadcastingToList(const StdIDList& listeners)
{
    if (&listeners == &m_broadcastToList)
        return;
    m_broadcastToList = listeners;
}

std::uint64_t GStdObject::GetNumberOfChildrenByType(EStdObjectType type) const
{
    return GetListOfChildPtrsByType(type).size();
}
