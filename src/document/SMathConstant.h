#pragma once

#include "text/cppstring.h"

// One named constant of the document, as the constant pop-ups and the trigger panel show it.
struct SMathConstant
{
    cppstring name;
    double value = 0.0;
    int displayPlaces = 3;  // decimal places shown
    double increment = 1.0;
    bool editable = true;
    bool visible = true;
    cppstring units;  // may be empty
};
