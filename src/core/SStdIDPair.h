#pragma once

#include <cstdint>

// Two object IDs: in graphs (base column ID, trace ID); in ID-change notices (old ID, new ID).
struct SStdIDPair
{
    std::uint64_t first = 0;
    std::uint64_t second = 0;

    SStdIDPair() = default;
    SStdIDPair(std::uint64_t inFirst, std::uint64_t inSecond) : first(inFirst), second(inSecond) {}

    bool operator==(const SStdIDPair& other) const = default;
};
