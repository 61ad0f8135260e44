#pragma once

#include <cstdint>
#include <list>
#include <vector>

// Helpers on lists of IDs that ask the object registry.
namespace GUtilsObjectIDs
{
// Drops IDs of no registered object, then sorts and removes repeats.
std::list<std::uint64_t> GetPrunedIDList(std::list<std::uint64_t> ids);
std::vector<std::uint64_t> GetPrunedIDVector(std::vector<std::uint64_t>* ids);
}  // namespace GUtilsObjectIDs
