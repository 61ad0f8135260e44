#include "objects/QLBDictionary.h"

void QLBDictionary::SetPropForKey(const cppstring& key, QLBProperty* node)
{
    auto it = m_map.find(key);
    if (it != m_map.end())
    {
        if (it->second.get() == node)
            return;
        m_map.erase(it);  // deletes the node held there
    }
    if (node)
        m_map.emplace(key, std::unique_ptr<QLBProperty>(node));
}

QLBProperty* QLBDictionary::GetPropForKey(const cppstring& key) const
{
    auto it = m_map.find(key);
    return it == m_map.end() ? nullptr : it->second.get();
}

std::list<cppstring> QLBDictionary::GetKeys() const
{
    std::list<cppstring> keys;
    for (const auto& entry : m_map)
        keys.push_back(entry.first);
    return keys;
}
