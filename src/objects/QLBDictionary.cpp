#include "objects/QLBDictionary.h"

#include <ostream>

#include "objects/QLBJSONParser.h"
#include "objects/QLBValue.h"
#include "units/GTimeUtils.h"

QLBDictionary::QLBDictionary(const QLBDictionary& other) : QLBProperty() { AssignFromDictionary(other); }

QLBDictionary& QLBDictionary::operator=(const QLBDictionary& other)
{
    AssignFromDictionary(other);
    return *this;
}

QLBDictionary::QLBDictionary(QLBJSONParser& parser)
{
    // Should a member fail, the exception leaves the constructor and the nodes read so far go
    // with the half-built dictionary.
    while (!parser.AtDictionaryEnd())
    {
        bool complete = false;
        const cppstring key = parser.ExtractString(complete);
        if (!complete)
            throw QLBJSONParseException(L"Dictionary: could not parse key.");
        parser.SkipAssociativeSeparator();
        QLBProperty* value = parser.ExtractProperty();
        if (!value)
            throw QLBJSONParseException(L"Dictionary: could not parse value property.");
        SetPropForKey(key, value);  // a repeated key: the later value wins
        parser.SkipElementSeparator();
    }
}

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

void QLBDictionary::SetTimestampForKey(const cppstring& key)
{
    SetPropForKey(key, new QLBValue(GTimeUtils::OSGetTimeStamp()));
}

void QLBDictionary::Clear() { m_map.clear(); }

void QLBDictionary::AssignFromDictionary(const QLBDictionary& other)
{
    if (&other == this)
        return;
    Clear();
    for (const auto& entry : other.m_map)
        m_map.emplace(entry.first, std::unique_ptr<QLBProperty>(entry.second->Copy()));
}

QLBProperty* QLBDictionary::Copy() const { return new QLBDictionary(*this); }

bool QLBDictionary::Equals(const QLBProperty& other) const
{
    if (other.GetType() != kPropertyTypeDictionary)
        return false;
    const auto* dictionary = dynamic_cast<const QLBDictionary*>(&other);
    if (!dictionary || dictionary->m_map.size() != m_map.size())
        return false;
    for (const auto& entry : m_map)
    {
        const auto it = dictionary->m_map.find(entry.first);
        if (it == dictionary->m_map.end() || *entry.second != *it->second)
            return false;
    }
    return true;
}

void QLBDictionary::StreamJSON(std::wostream& stream, std::uint64_t depth, bool formatted) const
{
    StreamJSONLineStart(stream, depth, formatted);
    stream << L'{';
    bool first = true;
    for (const auto& entry : m_map)
    {
        StreamJSONLineStart(stream, depth + 1, formatted, !first);
        first = false;
        StreamJSONString(stream, entry.first);
        stream << L": ";
        entry.second->StreamJSON(stream, depth + 1, formatted);
    }
    StreamJSONLineStart(stream, depth, formatted);
    stream << L'}';
}
