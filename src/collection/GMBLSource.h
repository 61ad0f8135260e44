#pragma once

#include <cstdint>
#include <string>

#include "objects/GStdObject.h"
#include "text/cppstring.h"
#include "units/SColumnHeader.h"

// A data-collection source: one interface that sensors plug into, a child of the source server
// with its sensors as its children. So far its kind and whether a port is behind it: a source
// without one (port type -1) is offline, kept for the sensors a document names.
class GMBLSource : public GStdObject
{
public:
    static constexpr std::int32_t kOfflinePortType = -1;

    // The caller puts the source into the source server's child list.
    GMBLSource(EStdObjectType type, GStdObject* parent, std::int32_t portType = kOfflinePortType)
        : GStdObject(type, parent), m_portType(portType)
    {
    }
    ~GMBLSource() override = default;

    std::string GetClassnameString() const override { return "GMBLSource"; }

    std::int32_t GetPortType() const { return m_portType; }
    bool IsOffline() const { return m_portType == kOfflinePortType; }
    // The identifier name of the sensor built into the interface; empty when it has none.
    virtual cppstring GetFixedSensorID() const { return cppstring(); }

private:
    std::int32_t m_portType;
};
