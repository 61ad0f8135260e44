#pragma once

#include "objects/GStdObject.h"

// Keeping a subordinate only where its owner goes too: what a copy or a delete takes.
namespace PageSubordinates
{
// Drops from a list of objects to copy every subordinate whose owner is not in it (and so on
// down: an arrowhead goes with its dropped annotation).
void RemoveDanglingSubordinates(StdObjectPtrList* objects);
// Keeps in the list only the objects whose owners (at every depth) are in it too.
void RemoveDanglingSubordinates(StdIDVector* ids);
}  // namespace PageSubordinates
