#pragma once

// The data world's lookup indexes: only its own sources see them.
//
// Lookups must cost about the same in a document of ten thousand columns as in one of a hundred,
// so every lookup touches as little memory as it can: IDs index a dense table, names an
// open-addressed table whose keys lie side by side in one text, and no lookup reads the objects
// themselves.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    };

    // Texts of up to two parts (a data set's and an object's name) to an entry; the first entry
    // of a key stays unless the caller replaces it.
    class SNameTable
    {
    public:
        // Null when no entry has the key.
        SObjectEntry* Find(std::wstring_view first, std::wstring_view second = {});
        // The entry of the key, made empty when new; *added tells which.
        SObjectEntry* Insert(std::wstring_view first, std::wstring_view second, bool* added);

    private:
        struct SSlot
        {
            std::uint64_t hash = 0;
            std::uint32_t offset = 0;
            std::uint32_t firstLength = 0;
            std::uint32_t secondLength = 0;
            bool used = false;
            SObjectEntry entry;
        };
        static std::uint64_t Hash(std::wstring_view first, std::wstring_view second);
        bool Matches(const SSlot& slot, std::wstring_view first, std::wstring_view second) const;
        void Grow();

        std::vector<SSlot> m_slots;
        std::wstring m_keys;
        std::size_t m_count = 0;
    };

    std::uint64_t stamp = 0;
    std::uint64_t dataSetCount = 0;
    // Children of all data sets when built or last appended to: a child list that grew by hand
    // shows here when a lookup misses.
    std::uint64_t objectCount = 0;
    std::deque<SDataSetRecord> records;  // stable addresses for the entries
    std::unordered_map<const GDataSet*, SDataSetRecord*> recordsBySet;
    // IDs from firstID on, densely while they stay close together (they are handed out in
    // order); the map takes them when they do not.
    StdIDT firstID = 0;
    std::vector<SObjectEntry> denseIDs;
    std::unordered_map<StdIDT, SObjectEntry> sparseIDs;
    bool dense = true;
    // First match in data-set order: data sets by name (the entry holds no object), objects by
    // data-set name and name, and objects by name alone.
    SNameTable dataSetsByName;
    SNameTable objectsByFullName;
    SNameTable firstObjectByName;

    const SObjectEntry* FindID(StdIDT id) const;
    void AddID(StdIDT id, const SObjectEntry& entry);
    // Takes in an object appended to the data set of the record.
    void Add(SDataSetRecord* record, GQLBData* object);
    // Whether the entry still describes the tree (a data set's child list edited by hand shows in
    // its length).
    bool IsCurrent(const SObjectEntry& entry, const GStdObject* world) const;
};
