#include "dialogs/DlgEvents.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

struct DlgConnection::State
{
    struct Entry
    {
        std::string key;
        DlgEventHub::Listener listener;
    };
    std::map<std::uint64_t, Entry> listeners;
    std::uint64_t nextID = 1;
};

DlgConnection::DlgConnection(DlgConnection&& other) noexcept
    : m_hub(std::move(other.m_hub)), m_id(std::exchange(other.m_id, 0))
{
}

DlgConnection& DlgConnection::operator=(DlgConnection&& other) noexcept
{
    if (this != &other)
    {
        Disconnect();
        m_hub = std::move(other.m_hub);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void DlgConnection::Disconnect()
{
    if (std::shared_ptr<State> hub = m_hub.lock())
        hub->listeners.erase(m_id);
    m_hub.reset();
    m_id = 0;
}

bool DlgConnection::IsConnected() const
{
    std::shared_ptr<State> hub = m_hub.lock();
    return hub && hub->listeners.count(m_id) != 0;
}

DlgEventHub::DlgEventHub() : m_state(std::make_shared<DlgConnection::State>()) {}

DlgEventHub::~DlgEventHub() = default;

DlgConnection DlgEventHub::Connect(ControlKey key, Listener listener)
{
    if (key.IsNull() || !listener)
        return DlgConnection();
    const std::uint64_t id = m_state->nextID++;
    m_state->listeners[id] = DlgConnection::State::Entry{key.GetName(), std::move(listener)};
    return DlgConnection(m_state, id);
}

void DlgEventHub::Notify(ControlKey key, EDlgEvent event)
{
    if (key.IsNull())
        return;
    // Held for the delivery, so a listener that frees the host's last other reference cannot
    // pull the table from under the loop.
    const std::shared_ptr<DlgConnection::State> state = m_state;
    std::vector<std::uint64_t> ids;
    for (const auto& [id, entry] : state->listeners)
        if (entry.key == key.GetName())
            ids.push_back(id);
    for (std::uint64_t id : ids)
    {
        auto found = state->listeners.find(id);
        if (found == state->listeners.end())
            continue;  // disconnected by an earlier listener
        const Listener listener = found->second.listener;  // a copy: the entry may go meanwhile
        listener(event);
    }
}

std::size_t DlgEventHub::GetListenerCount() const { return m_state->listeners.size(); }

std::weak_ptr<const void> DlgEventHub::GetLifeToken() const { return m_state; }
