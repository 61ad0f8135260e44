#pragma once

#include <vector>

#include "objects/GStdObject.h"

// What a page collects when its objects are copied: the objects outside the page that they
// need (calculation sources of the columns shown, for one), so the copy can carry them along.
struct SNonPageRefs
{
    bool flag = false;
    StdIDVector ids;
};
