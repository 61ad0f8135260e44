#pragma once

#include <cstdint>

// How a data collection gathers its points. Stored in documents by number: keep the values.
enum EUserCollectMode : std::int32_t
{
    kUserCollectModeTimeBased = 0,
    // With each kept reading the user types a value for each entry column.
    kUserCollectModeEventsWithEntry = 1,
    // The user keeps readings; the event column is a row index or the event's time.
    kUserCollectModeSelectedEvents = 2,
    kUserCollectModeDigitalEvents = 3,
    kUserCollectModeFullSpectrum = 4,
    kUserCollectModeChromette = 5,
};
