#pragma once

#include <vector>

#include "data/GCell.h"

// The cells of an undo snapshot, one vector per column in the data world's column order at the
// moment of the snapshot. Cells stay values: they never pass through the snapshot's text.
struct cellMatrix
{
    std::vector<std::vector<GCell>> columns;
};
