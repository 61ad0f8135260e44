#include "data/GUtils_DataObjects.h"

#include <algorithm>
#include <vector>

#include "data/GColumn.h"
#include "data/GDataWorld.h"
#include "objects/GStdObject.h"

std::vector<std::uint64_t> GUtilsDataObjects::ResolveIDVector(std::vector<std::uint64_t>* ids)
{
    std::vector<std::uint64_t> resolved;
    if (!ids)
        return resolved;

    auto addDataObject = [&resolved](std::uint64_t id)
    {
        if (std::find(resolved.begin(), resolved.end(), id) == resolved.end())
            resolved.push_back(id);
    };

    for (std::uint64_t id : *ids)
    {
        switch (GStdObject::GetStdObjectType(id))
        {
        case kDataSetType:
        {
            // The data world is a singleton, registered under its kind.
            auto* world = dynamic_cast<GDataWorld*>(GStdObject::GetStdObjectPtr(kDataWorldType));
            if (!world)
                break;
            for (std::uint64_t childID : world->GetObjectsInDataSet(id))
            {
                const EStdObjectType childType = GStdObject::GetStdObjectType(childID);
                if (childType == kColumnType || childType == kFunctionModelType)
                    addDataObject(childID);
            }
            break;
        }
        case kColumnType:
        case kFunctionModelType:
            addDataObject(id);
            break;
        default:
            break;
        }
    }
    return resolved;
}

bool GUtilsDataObjects::IsOneColumnPerDataSet(const std::vector<std::uint64_t>* ids)
{
    if (!ids)
        return true;
    std::vector<const GColumn*> columns;
    for (std::uint64_t id : *ids)
        columns.push_back(dynamic_cast<const GColumn*>(GStdObject::GetStdObjectPtr(id)));

    bool oneEach = true;
    for (const GColumn* a : columns)
    {
        if (!a)
            continue;
        for (const GColumn* b : columns)
        {
            if (b && a->GetID() != b->GetID() && a->GetParentID() == b->GetParentID())
                oneEach = false;
        }
    }
    return oneEach;
}
