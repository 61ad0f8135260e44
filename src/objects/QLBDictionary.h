#pragma once

#include <list>
#include <map>
#include <memory>

#include "objects/QLBProperty.h"

// Nodes of the property tree under text keys, in ascending order of the keys' code units (so "B"
// comes before "a"). The dictionary owns every node it holds; a node belongs to one container only.
class QLBDictionary : public QLBProperty
{
public:
    QLBDictionary() = default;
    ~QLBDictionary() override = default;

    // Stores the node under the key and takes it over; the node held there before is deleted,
    // unless it is this very node (then nothing changes). A null node removes the key.
    void SetPropForKey(const cppstring& key, QLBProperty* node);
    // The node under the key, still owned by the dictionary; null when the key is absent.
    QLBProperty* GetPropForKey(const cppstring& key) const;

    EPropertyType GetType() const override { return kPropertyTypeDictionary; }

    // The keys in their order.
    std::list<cppstring> GetKeys() const;

private:
    std::map<cppstring, std::unique_ptr<QLBProperty>> m_map;
};
