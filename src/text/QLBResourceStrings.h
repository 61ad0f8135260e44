#pragma once

#include <cstdint>
#include <string>

#include "text/cppstring.h"

// The process-wide tables of resource texts and numeric settings, read from the string files of
// the resources folder on first use. Static members only.
class QLBResourceStrings
{
public:
    QLBResourceStrings() = delete;

    static cppstring StringValueForKey(const wchar_t* key);
};
