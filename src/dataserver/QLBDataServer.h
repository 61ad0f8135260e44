#pragma once

#include <cstdint>

#include "text/cppstring.h"

// The data-sharing server. So far its stored settings: each setter only stores the value, which
// takes effect when the server next starts.
class QLBDataServer
{
public:
    // The one server, made on first use.
    static QLBDataServer* GetSharedServer();
    // Stops the shared server and deletes it; the next request makes a new one.
    static void DestroySharedServer();
    // Whether the shared server exists now.
    static bool SharedServerExists();
    // Whether the data-sharing web package is present: its web root folder ("DataShare" in the
    // resources folder) holds the page browsers load.
    static bool IsDataServerSupported();
    // The DNS service-discovery type the server advertises.
    const cppstring& GetServiceType() const { return m_serviceType; }
    void SetServiceType(const cppstring& serviceType) { m_serviceType = serviceType; }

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
    cppstring m_serviceType;
};
