#include "objects/GStdObject.h"

#include <locale>
#include <map>
#include <mutex>
#include <sstream>

#include "core/GUtils.h"

namespace
{
std::recursive_mutex& RegistryMutex()
{
    static std::recursive_mutex m;
    return m;
}

std::map<StdIDT, GStdObject*>& Registry()
{
    static std::map<StdIDT, GStdObject*> r;
    return r;
}

// Fresh dynamic IDs start here; 18 to 99 are never handed out (they only come from files).
StdIDT s_idIncrementor = 100;
}  // namespace

GStdObject::GStdObject(EStdObjectType type, GStdObject* parent) : m_nType(type), m_pParent(parent)
{
    m_nID = NextID(type);
    Register();
}

GStdObject::~GStdObject()
{
    DestroyAllChildren();
    Unregister();
}

StdIDT GStdObject::NextID(EStdObjectType type)
{
    if (type < kFirstDynamicIDType)
        return static_cast<StdIDT>(type);
    std::lock_guard<std::recursive_mutex> lock(RegistryMutex());
    return s_idIncrementor++;
}

void GStdObject::Register()
{
    // A newer singleton of the same kind takes the entry over.
    std::lock_guard<std::recursive_mutex> lock(RegistryMutex());
    Registry()[m_nID] = this;
}

void GStdObject::Unregister()
{
    // The entry goes whichever object it names: two singletons of one kind share the ID.
    std::lock_guard<std::recursive_mutex> lock(RegistryMutex());
    Registry().erase(m_nID);
}

void GStdObject::DestroyAllChildren()
{
    while (!m_childList.empty())
    {
        GStdObject* child = m_childList.front();
        m_childList.pop_front();
        delete child;
    }
}

long GStdObject::MessageToAllChildren(GMsg::EMessage message, void* data, bool all)
{
    long result = 0;
    for (GStdObject* child : m_childList)
    {
        GSTD_ASSERT(child != nullptr);
        result = child->Message(message, data);
        if (!all && result != 0)
            return result;
    }
    return result;
}

long GStdObject::Message(GMsg::EMessage message, void*)
{
    if (message == GMsg::kDebugTrace)
        DebugTrace();
    return 0;
}

void GStdObject::DebugTrace()
{
    std::wostringstream text;
    text.imbue(std::locale::classic());
    text << L"Type " << static_cast<int>(m_nType) << L" ID: " << m_nID << L" Address: " << std::hex
         << static_cast<const void*>(this) << std::dec << L'\r';
    text << L"    Children: " << m_childList.size() << L'\r';
    if (m_pParent)
        text << L"    Parent (" << m_pParent->GetID() << L")" << L'\r';
    GUtils::Trace(text.str(), nullptr, nullptr, -1);
}

GStdObject* GStdObject::GetStdObjectPtr(StdIDT id)
{
    std::lock_guard<std::recursive_mutex> lock(RegistryMutex());
    auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : it->second;
}

EStdObjectType GStdObject::GetStdObjectType(StdIDT id)
{
    GStdObject* object = GetStdObjectPtr(id);
    return object ? object->GetType() : kNoObjectType;
}
