#include "objects/GUtils_ObjectIDs.h"

#include <list>
#include <vector>

#include "core/GUtils.h"
#include "objects/GStdObject.h"

std::list<std::uint64_t> GUtilsObjectIDs::GetPrunedIDList(std::list<std::uint64_t> ids)
{
    ids.remove_if([](std::uint64_t id) { return GStdObject::GetStdObjectPtr(id) == nullptr; });
    ids.sort();
    ids.unique();
    return ids;
}

std::vector<std::uint64_t> GUtilsObjectIDs::GetPrunedIDVector(std::vector<std::uint64_t>* ids)
{
    if (!ids)
        return std::vector<std::uint64_t>();
    const std::list<std::uint64_t> pruned = GetPrunedIDList(GUtils::ConvertIDVectorToList(ids));
    return GUtils::ConvertIDListToVector(&pruned);
}
