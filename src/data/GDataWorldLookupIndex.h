#pragma once

// The data world's lookup indexes: only its own sources see them.

#include <cstdint>
#include <unordered_map>

#include "data/GDataWorld.h"

struct GDataWorld::SLookupIndex
{
    struct SObjectEntry
    {
        GQLBData* object = nullptr;
        GDataSet* dataSet = nullptr;
        std::uint64_t dataSetSize = 0;
    };
    struct SDataSetEntry
    {
        GDataSet* dataSet = nullptr;
        // The first object of each name in child order.
        std::unordered_map<cppstring, SObjectEntry> objectsByName;
    };

    std::uint64_t stamp = 0;
    std::uint64_t dataSetCount = 0;
    std::unordered_map<StdIDT, SObjectEntry> objectsByID;
    // First match in data-set order.
    std::unordered_map<cppstring, SDataSetEntry> dataSetsByName;
    std::unordered_map<cppstring, SObjectEntry> firstObjectByName;
};
