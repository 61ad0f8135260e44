#pragma once

#include <vector>

#include "data/GColumnCells.h"

// The cells of an undo snapshot, one entry per column in the data world's column order at the
// moment of the snapshot. Cells stay values and never pass through the snapshot's text. Each
// entry is a copy of the column's own storage rather than a vector of GCell: a step copies whole
// columns several times (record, undo, redo), and the storage copies as three flat arrays.
struct cellMatrix
{
    std::vector<GColumnCells> columns;
};
