#pragma once

// Building object trees in tests. Constructors do not put an object into its parent's child list
// (the owner appends it, as creators do); these helpers do both steps.

#include "objects/GStdObject.h"

namespace GraphoniTest
{
// Makes a child of the given kind and hands it to its parent.
inline GStdObject* AddChild(GStdObject* parent, EStdObjectType type)
{
    auto* child = new GStdObject(type, parent);
    parent->GetChildPtrList().push_back(child);
    return child;
}

// Takes the child out of its parent's list and deletes it.
inline void RemoveChild(GStdObject* parent, GStdObject* child)
{
    parent->GetChildPtrList().remove(child);
    delete child;
}
}  // namespace GraphoniTest
