#pragma once

#include <cstdint>

// Rows of one column that were filled: the data of GMsg::kColumnDataChanged. Receivers may
// update just these rows instead of rebuilding from the whole column.
struct SColumnDataChange
{
    std::uint64_t column = 0;    // the column's ID
    std::uint64_t firstRow = 0;
    std::uint64_t lastRow = 0;
    // Only rows at the end were added, so what was built from the earlier rows stays usable.
    bool appended = false;
};
