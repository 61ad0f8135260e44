#pragma once

#include <cstddef>
#include <cstdint>
#include <locale>
#include <string>
#include <vector>

#include "text/cppstring.h"

// Static text functions of the whole program; never instantiated. The functions are grouped by
// concern, and each group lives in its own GTextUtils_*.cpp.
class GTextUtils
{
public:
    GTextUtils() = delete;

    // ---- Encoding conversions and wide C-library counterparts ----

    // ---- Character escapes ----

    // ---- String replacement, integer texts and path parts ----

    // ---- Number display formats ----

    // ---- Number parsing ----

    // ---- Text operations ----

    // ---- File names and paths ----

    // ---- Text import layout ----

    // ---- Platform text services ----

    // ---- Colours ----
};
