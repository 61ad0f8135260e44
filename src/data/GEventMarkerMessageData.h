#pragma once

#include <cstdint>

#include "objects/GStdObject.h"

// The data of the event-marker messages (GMsg::kEventMarkerAdded, GMsg::kDeleteEventMarker): which
// data set's metadata table and which element of it.
struct GEventMarkerMessageData
{
    StdIDT m_DataSetID = 0;
    std::uint64_t m_ElementKey = ~std::uint64_t(0);
};
