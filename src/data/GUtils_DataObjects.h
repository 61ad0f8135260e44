#pragma once

#include <cstdint>
#include <vector>

// Helpers on lists of IDs that ask the data world.
namespace GUtilsDataObjects
{
// The column and function-model IDs that dragged IDs stand for (a data set stands for its
// children), in order of first appearance, each once.
std::vector<std::uint64_t> ResolveIDVector(std::vector<std::uint64_t>* ids);
// True when no two of the listed columns belong to the same data set; IDs of no column are
// passed over.
bool IsOneColumnPerDataSet(const std::vector<std::uint64_t>* ids);
}  // namespace GUtilsDataObjects
