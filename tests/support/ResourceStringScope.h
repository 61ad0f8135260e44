#pragma once

// A resource string (or numeric setting) with another value for a scope: the value it had comes
// back at the end, also when a failed ASSERT_... returns early.

#include <sstream>

#include "text/QLBResourceStrings.h"

namespace GraphoniTest
{
class ResourceStringScope
{
public:
    ResourceStringScope(const wchar_t* key, const cppstring& value)
        : m_key(key), m_saved(QLBResourceStrings::StringValueForKeyOrDefault(key, cppstring()))
    {
        Set(value);
    }
    ~ResourceStringScope() { Set(m_saved); }
    ResourceStringScope(const ResourceStringScope&) = delete;
    ResourceStringScope& operator=(const ResourceStringScope&) = delete;

private:
    void Set(const cppstring& value)
    {
        std::wistringstream in(m_key + L" \"" + value + L"\"\n");
        QLBResourceStrings::ReadStringsFromStream(in, L"test");
    }

    cppstring m_key;
    cppstring m_saved;
};
}  // namespace GraphoniTest
