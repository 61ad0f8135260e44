#pragma once

#include <vector>

#include "text/cppstring.h"

// What the sort dialog offers and answers: the data set's columns by name and the one chosen to
// sort by, and the order the data set's sort is given.
struct SSortDataSet
{
    bool ascending = false;
    std::vector<cppstring> columnNames;
    cppstring columnName;
    cppstring dataSetName;
};
