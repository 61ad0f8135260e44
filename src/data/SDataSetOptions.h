#pragma once

#include "text/cppstring.h"

class GDataSet;

// What the data-set options dialog shows and edits. GDataSet::GetDataSetOptions fills it and
// GDataSet::SetDataSetOptions applies it; the creation time is shown only and never applied.
struct SDataSetOptions
{
    cppstring name;
    cppstring comments;
    // The start time of the data set's primary column as a time of day, or a blank text.
    cppstring creationTime;
    cppstring sourceName;
    // The data set is not visible.
    bool hidden = false;
    // The data set described; not read when the record is applied.
    GDataSet* dataSet = nullptr;
};
