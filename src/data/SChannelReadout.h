#pragma once

#include <cstdint>

// One live (unrecorded) reading, the data of GMsg::kLiveReadoutChanged: a column's reading as the
// meters and the columns computed from it see it.
struct SChannelReadout
{
    double value = 0.0;
    std::uint64_t columnID = 0;
    // The channel the reading came from; -1 when none. Passed along unchanged by those that derive
    // a reading from another.
    std::int32_t channel = -1;
    std::int32_t sensorID = 0;
    std::int32_t readoutIndex = 0;
};
