#include "core/GUtils.h"

#include <list>
#include <vector>

#include "objects/GStdObject.h"

// The GUtils helpers that ask the object registry.

std::list<std::uint64_t> GUtils::GetPrunedIDList(std::list<std::uint64_t> ids)
{
    ids.remove_if([](std::uint64_t id) { return GStdObject::GetStdObjectPtr(id) == nullptr; });
    ids.sort();
    ids.unique();
    return ids;
}

std::vector<std::uint64_t> GUtils::GetPrunedIDVector(std::vector<std::uint64_t>* ids)
{
    if (!ids)
        return std::vector<std::uint64_t>();
    const std::list<std::uint64_t> pruned = GetPrunedIDList(ConvertIDVectorToList(ids));
    return ConvertIDListToVector(&pruned);
}
