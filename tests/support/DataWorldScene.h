#pragma once

// A data world of real data sets and columns for the tests of the data area and above: data sets
// are appended as the document's reader does (AddNewDataSet), columns as the data set makes them.

#include <initializer_list>
#include <vector>

#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "text/QLBResourceStrings.h"

namespace GraphoniTest
{
inline GDataSet* AddDataSet(GDataWorld* world, const cppstring& name, std::initializer_list<cppstring> columns = {})
{
    auto* dataSet = new GDataSet(world);
    dataSet->SetName(name);
    world->AddNewDataSet(dataSet);
    for (const cppstring& column : columns)
        dataSet->AddNewColumn(column);
    return dataSet;
}

// The data set's name, the separator text and the object's name.
inline cppstring FullName(const cppstring& dataSet, const cppstring& object)
{
    return dataSet + QLBResourceStrings::StringValueForKey(L"IDSX_SEPARATOR") + object;
}
}  // namespace GraphoniTest
