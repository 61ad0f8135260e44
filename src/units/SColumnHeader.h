#pragma once

#include <utility>

#include "text/cppstring.h"

// A column's three texts as the collection settings, the time utilities and the column set-up
// pass them around: name, short name, units.
struct SColumnHeader
{
    SColumnHeader() = default;
    SColumnHeader(cppstring nameText, cppstring shortNameText, cppstring unitsText)
        : name(std::move(nameText)), shortName(std::move(shortNameText)), units(std::move(unitsText))
    {
    }

    cppstring name;
    cppstring shortName;
    cppstring units;
};
