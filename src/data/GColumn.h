#pragma once

// A column of cells in a data set.
class GColumn
{
public:
    // The most cells a column generated from a start, an end and an increment may have.
    static constexpr double kTooManyCells = 1.0e6;
};
