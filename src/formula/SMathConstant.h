#pragma once

#include "text/cppstring.h"

// One named constant of the document, as formulas, fits, constant page objects, triggers and
// outputs refer to it by name.
struct SMathConstant
{
    cppstring name;  // unique within the document; localized form
    double value = 0.0;
    int numPlaces = 3;  // decimal places shown
    double increment = 1.0;  // the step of the constant's up and down buttons
    bool bEditable = true;
    cppstring units;  // may be empty
};

// Asked of every object (GMsg::kIsConstantUsed): a user of the constant sets bUsed.
struct SIsConstantUsed
{
    cppstring name;
    bool bUsed = false;
};

// Told to every object (GMsg::kConstantRenamed) when a constant changes its name.
struct SChangeConstantName
{
    cppstring oldName;
    cppstring newName;
};
