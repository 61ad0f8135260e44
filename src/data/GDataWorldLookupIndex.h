#pragma once

// The data world's lookup indexes: only its own sources see them.

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "data/GDataWorld.h"

struct GDataWorld::SLookupIndex
{
    struct SDataSetRecord;
    // The kind is kept here so that a lookup need not touch the object itself.
    struct SObjectEntry
    {
        GQLBData* object = nullptr;
        SDataSetRecord* record = nullptr;
        bool column = false;
    };
    // What the index knows of one data set: where it stands and how many children it had.
    struct SDataSetRecord
    {
        GDataSet* dataSet = nullptr;
        std::uint64_t order = 0;
        std::uint64_t size = 0;
        // The first object of each name in child order.
        std::unordered_map<cppstring, SObjectEntry> objectsByName;
    };

    std::uint64_t stamp = 0;
    std::uint64_t dataSetCount = 0;
    // Children of all data sets when built or last appended to: a child list that grew by hand
    // shows here when a lookup misses.
    std::uint64_t objectCount = 0;
    std::deque<SDataSetRecord> records;  // stable addresses for the entries
    std::unordered_map<const GDataSet*, SDataSetRecord*> recordsBySet;
    std::unordered_map<StdIDT, SObjectEntry> objectsByID;
    // First match in data-set order.
    std::unordered_map<cppstring, SDataSetRecord*> dataSetsByName;
    std::unordered_map<cppstring, SObjectEntry> firstObjectByName;

    // Takes in an object appended to the data set of the record.
    void Add(SDataSetRecord* record, GQLBData* object);
    // Whether the entry still describes the tree (a data set's child list edited by hand shows in
    // its length).
    bool IsCurrent(const SObjectEntry& entry, const GStdObject* world) const;
};
