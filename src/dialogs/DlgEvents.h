#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "dialogs/ControlKey.h"

// What the user did to a control, as objects that listen beside the layout's handlers hear it.
enum class EDlgEvent : int
{
    kAction,     // the control's handler ran: a click, a text change, a move, a choice
    kEditBegan,  // a text control gained the focus
    kEditEnded,  // a text control lost the focus
};

class DlgEventHub;

// One listener's hold on a hub. Disconnects when destroyed, so an object that keeps its
// connections as members can never be called after it is gone; a hub that goes first leaves the
// connection inert. Move-only.
class DlgConnection
{
public:
    DlgConnection() = default;
    ~DlgConnection() { Disconnect(); }
    DlgConnection(DlgConnection&& other) noexcept;
    DlgConnection& operator=(DlgConnection&& other) noexcept;
    DlgConnection(const DlgConnection&) = delete;
    DlgConnection& operator=(const DlgConnection&) = delete;

    void Disconnect();
    bool IsConnected() const;

private:
    friend class DlgEventHub;
    struct State;
    DlgConnection(std::weak_ptr<State> hub, std::uint64_t id) : m_hub(std::move(hub)), m_id(id) {}

    std::weak_ptr<State> m_hub;
    std::uint64_t m_id = 0;
};

// The listeners of one dialog's controls, kept by its host. Listeners may connect and disconnect
// (and free themselves) while an event is being delivered: one disconnected meanwhile is not
// called.
class DlgEventHub
{
public:
    using Listener = std::function<void(EDlgEvent event)>;

    DlgEventHub();
    ~DlgEventHub();
    DlgEventHub(const DlgEventHub&) = delete;
    DlgEventHub& operator=(const DlgEventHub&) = delete;

    // A null key connects nothing.
    [[nodiscard]] DlgConnection Connect(ControlKey key, Listener listener);
    void Notify(ControlKey key, EDlgEvent event);
    std::size_t GetListenerCount() const;
    // Expires when the hub (and so its host) is destroyed: a guarded reference to the host.
    std::weak_ptr<const void> GetLifeToken() const;

private:
    std::shared_ptr<DlgConnection::State> m_state;
};
