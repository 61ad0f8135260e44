#include "dataserver/GDSInterface.h"

#include <cwchar>
#include <random>
#include <string>

#include "objects/GMessenger.h"

namespace
{
// Not deleted at exit on its own: as an object it leaves the object registry, which may be gone
// by then. The application deletes it while it tears down.
GDSInterface*& Shared()
{
    static GDSInterface* shared = nullptr;
    return shared;
}
}  // namespace

GDSInterface* GDSInterface::SharedInterface()
{
    if (!Shared())
        Shared() = new GDSInterface();
    return Shared();
}

void GDSInterface::DestroySharedInterface()
{
    delete Shared();
    Shared() = nullptr;
}

GDSInterface::GDSInterface() : GStdObject(kDSInterfaceType, GMessenger::GetApplicationObject())
{
    std::random_device device;
    std::uniform_int_distribution<std::uint32_t> digits(0, 0xFFFFFFu);
    wchar_t prefix[8] = {};
    std::swprintf(prefix, 8, L"%06x", static_cast<unsigned>(digits(device)));
    m_sessionPrefix = prefix;
}

long GDSInterface::Message(GMsg::EMessage /*message*/, void* /*data*/) { return 0; }

cppstring GDSInterface::ObjectIDToClientID(std::uint64_t objectID)
{
    auto found = m_clientIDs.find(objectID);
    if (found == m_clientIDs.end())
        found = m_clientIDs.emplace(objectID, m_sessionPrefix + L"-" + std::to_wstring(m_nextClientNumber++)).first;
    return found->second;
}

void GDSInterface::ObjectWasDeleted(std::uint64_t objectID)
{
    m_clientIDs.erase(objectID);
}

void GDSInterface::ObjectWillChangeID(std::uint64_t oldID, std::uint64_t newID)
{
    if (oldID == newID)
        return;
    auto found = m_clientIDs.find(oldID);
    if (found == m_clientIDs.end())
        return;
    cppstring clientID = found->second;
    m_clientIDs.erase(found);
    m_clientIDs[newID] = clientID;
}
