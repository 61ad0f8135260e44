#pragma once

#include "objects/GStdObject.h"
#include "text/cppstring.h"

// A name to look up and the ID found for it (GMsg::kGetIDByName); the ID is left as it was when
// nothing bears the name.
struct SStdIDName
{
    StdIDT id = 0;
    cppstring name;
};
