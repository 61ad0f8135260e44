#pragma once

#include <cstdint>

// The data-sharing server. So far its stored settings: each setter only stores the value, which
// takes effect when the server next starts.
class QLBDataServer
{
public:
    // The one server, made on first use.
    static QLBDataServer* GetSharedServer();

    bool GetStartAtLaunch() const { return m_bStartAtLaunch; }
    void SetStartAtLaunch(bool startAtLaunch) { m_bStartAtLaunch = startAtLaunch; }
    bool UsesDynamicPort() const { return m_bUsesDynamicPort; }
    void SetUsesDynamicPort(bool usesDynamicPort) { m_bUsesDynamicPort = usesDynamicPort; }
    std::uint32_t GetManualPortNumber() const { return m_manualPortNumber; }
    void SetManualPortNumber(std::uint32_t port) { m_manualPortNumber = port; }
    bool AllowsRemoteControl() const { return m_bAllowsRemoteControl; }
    void SetAllowsRemoteControl(bool allows) { m_bAllowsRemoteControl = allows; }

private:
    QLBDataServer() = default;

    bool m_bStartAtLaunch = false;
    bool m_bUsesDynamicPort = false;
    std::uint32_t m_manualPortNumber = 8080;
    bool m_bAllowsRemoteControl = true;
};
