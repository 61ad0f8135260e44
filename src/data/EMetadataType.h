#pragma once

#include <cstdint>

// The kind of metadata a lookup asks for. Every caller asks for event markers and tags alike, and
// no lookup filters by it yet.
enum EMetadataType : std::int32_t
{
    kMetadataTypeEventMarker = 2,
};
