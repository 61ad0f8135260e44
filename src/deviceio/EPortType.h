#pragma once

#include <cstdint>

// The kind of port a device sits behind. Stored with sources and ports, so the values are fixed.
enum EPortType : std::int32_t
{
    kPortTypeNone = -1,  // offline: no port
    kPortTypeUSB = 2,
};
