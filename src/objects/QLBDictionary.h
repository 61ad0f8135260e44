#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>

#include "objects/QLBProperty.h"

class QLBJSONParser;

// Nodes of the property tree under text keys, in ascending order of the keys' code units (so "B"
// comes before "a"). The dictionary owns every node it holds; a node belongs to one container only.
class QLBDictionary : public QLBProperty
{
public:
    QLBDictionary() = default;
    QLBDictionary(const QLBDictionary& other);
    QLBDictionary& operator=(const QLBDictionary& other);
    // Reads the members of a JSON object whose opening brace the reader has passed, and stops at
    // the closing brace. Throws QLBJSONParseException on a key or value that does not read.
    explicit QLBDictionary(QLBJSONParser& parser);
    ~QLBDictionary() override = default;

    // Stores the node under the key and takes it over; the node held there before is deleted,
    // unless it is this very node (then nothing changes). A null node removes the key.
    void SetPropForKey(const cppstring& key, QLBProperty* node);
    // The node under the key, still owned by the dictionary; null when the key is absent.
    QLBProperty* GetPropForKey(const cppstring& key) const;
    // The keys in their order.
    std::list<cppstring> GetKeys() const;
    // Stores the event clock's time stamp (milliseconds, 32 bits, wrapping) under the key, as an
    // unsigned integer value.
    void SetTimestampForKey(const cppstring& key);
    // Deletes every node and removes every key.
    void Clear();
    // Becomes a deep copy of the other dictionary.
    void AssignFromDictionary(const QLBDictionary& other);

    QLBProperty* Copy() const override;
    // The same keys with equal nodes under them.
    bool Equals(const QLBProperty& other) const override;
    EPropertyType GetType() const override { return kPropertyTypeDictionary; }
    void StreamJSON(std::wostream& stream, std::uint64_t depth, bool formatted) const override;

private:
    std::map<cppstring, std::unique_ptr<QLBProperty>> m_map;
};
