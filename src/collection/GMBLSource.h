#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "data/GDataSource.h"
#include "deviceio/GPortRef.h"
#include "text/cppstring.h"
#include "units/SColumnHeader.h"

// A data-collection source: one interface that sensors plug into, a child of the source server
// with its sensors as its children. So far its kind and the port behind it: a source without one
// (port type -1) is offline, kept for the sensors a document names.
class GMBLSource : public GDataSource
{
public:
    static constexpr std::int32_t kOfflinePortType = -1;

    // The source server takes the source in (GSourceServer::AddNewSource).
    GMBLSource(EStdObjectType type, GStdObject* parent, std::int32_t portType = kOfflinePortType)
        : GDataSource(type, parent)
    {
        m_portRef.SetPortType(static_cast<EPortType>(portType));
    }
    ~GMBLSource() override = default;

    std::string GetClassnameString() const override { return "GMBLSource"; }

    std::int32_t GetPortType() const { return m_portRef.GetPortType(); }
    bool IsOffline() const { return GetPortType() == kOfflinePortType; }
    // The port the device is reached through.
    GPortRef GetPortRef() const { return m_portRef; }
    GPortRef* GetPortRefPtr() { return &m_portRef; }
    void SetPortRef(const GPortRef& port) { m_portRef = port; }
    // Whether the device is taking new firmware now: the sources that can update it say so.
    virtual bool IsUpdatingFirmware() const { return false; }
    // The identifier name of the sensor built into the interface; empty when it has none.
    virtual cppstring GetFixedSensorID() const { return cppstring(); }
    // Releases the device: worker threads stopped, port offline. A source without a port holds
    // nothing to release.
    virtual void Disconnect() {}
    // A source has no element of its own in the file, and the server's reader passes device
    // sources over. The object base's bare common tags would land in the server's block and be taken
    // there as the server's own (its listeners, its visibility), so the source writes nothing.
    void WriteToXMBLStream(std::wostream* /*stream*/) override {}

private:
    GPortRef m_portRef;
};
