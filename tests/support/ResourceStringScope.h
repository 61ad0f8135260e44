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
        : m_key(key), m_saved(Loaded() ? QLBResourceStrings::StringValueForKeyOrDefault(key, cppstring()) : cppstring())
    {
        Set(value);
    }
    ~ResourceStringScope() { Set(m_saved); }
    ResourceStringScope(const ResourceStringScope&) = delete;
    ResourceStringScope& operator=(const ResourceStringScope&) = delete;

private:
    // The files load before the value is set, or they would override it when they load.
    static bool Loaded()
    {
        QLBResourceStrings::LoadResourceStrings();
        return true;
    }
    void Set(const cppstring& value)
    {
        std::wistringstream in(m_key + L" \"" + value + L"\"\n");
        QLBResourceStrings::ReadStringsFromStream(in, L"test");
        // The program keeps a number once read; the scope's value must be read anew.
        QLBResourceStrings::ForgetCachedRealForTest(m_key);
    }

    cppstring m_key;
    cppstring m_saved;
};
}  // namespace GraphoniTest
