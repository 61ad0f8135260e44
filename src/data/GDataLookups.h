#pragma once

#include "data/GColumn.h"
#include "data/GDataWorld.h"
#include "objects/GStdObject.h"

// Data objects found by their ID or type, for the many files that look them up. Written once: a
// file's own copy would clash with another's when the build compiles them together in one unity
// batch.
namespace GDataLookups
{
// The column with the ID, or none when the ID names no column.
inline GColumn* ColumnWithID(StdIDT id)
{
    GStdObject* object = id != 0 ? GStdObject::GetStdObjectPtr(id) : nullptr;
    return object && object->GetType() == kColumnType ? dynamic_cast<GColumn*>(object) : nullptr;
}

// The data world, when there is one (tests may stand in for it with a bare object).
inline GDataWorld* DataWorld() { return dynamic_cast<GDataWorld*>(GStdObject::GetStdObjectPtr(kDataWorldType)); }
}  // namespace GDataLookups
