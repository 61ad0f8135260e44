#include "objects/GStdObject.h"

#include <map>
#include <mutex>

namespace
{
std::mutex& RegistryMutex()
{
    static std::mutex m;
    return m;
}
std::map<StdIDT, GStdObject*>& Registry()
{
    static std::map<StdIDT, GStdObject*> r;
    return r;
}
}  // namespace

GStdObject::GStdObject(EStdObjectType type, StdIDT id) : m_nType(type), m_nID(id)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    Registry()[m_nID] = this;
}

GStdObject::~GStdObject()
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    auto it = Registry().find(m_nID);
    if (it != Registry().end() && it->second == this)
        Registry().erase(it);
}

int GStdObject::Message(GMsg::EMessage, void*) { return 0; }

GStdObject* GStdObject::GetStdObjectPtr(StdIDT id)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : it->second;
}

EStdObjectType GStdObject::GetStdObjectType(StdIDT id)
{
    GStdObject* object = GetStdObjectPtr(id);
    return object ? object->GetType() : kNoObjectType;
}
