#pragma once

#include "objects/GStdObject.h"

// Reordering a list of page objects (the page's, or an owner's lifted block of subordinates) by
// its selected entries. Each owner's subordinates lie right after it; the blocks lifted out
// (GPage::BuildDisplayListForLayering) are put back and move with their owners.
namespace PageZOrder
{
void MoveSelectedToFront(StdObjectPtrList* list);
void MoveSelectedForward(StdObjectPtrList* list);
void MoveSelectedBackward(StdObjectPtrList* list);
void MoveSelectedToBack(StdObjectPtrList* list);
}  // namespace PageZOrder
