#include "dataserver/GDSInterface.h"

#include <cwchar>
#include <memory>
#include <random>
#include <string>

namespace
{
std::unique_ptr<GDSInterface>& Shared()
{
    static std::unique_ptr<GDSInterface> shared;
    return shared;
}
}  // namespace

GDSInterface* GDSInterface::SharedInterface()
{
    if (!Shared())
        Shared().reset(new GDSInterface());
    return Shared().get();
}

void GDSInterface::DestroySharedInterface()
{
    Shared().reset();
}

GDSInterface::GDSInterface()
{
    std::random_device device;
    std::uniform_int_distribution<std::uint32_t> digits(0, 0xFFFFFFu);
    wchar_t prefix[8] = {};
    std::swprintf(prefix, 8, L"%06x", static_cast<unsigned>(digits(device)));
    m_sessionPrefix = prefix;
}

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
