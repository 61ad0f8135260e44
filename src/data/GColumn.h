#pragma once

#include "objects/GStdObject.h"

// A column of cells, owned by its data set (its parent).
class GColumn : public GStdObject
{
public:
    // The most cells a column generated from a start, an end and an increment may have.
    static constexpr double kTooManyCells = 1.0e6;

    // The data set appends the column to its children.
    explicit GColumn(GStdObject* dataSet);
    ~GColumn() override = default;

    // A column also serves the pasted copies of its listeners, except histogram and FFT graphs,
    // which make their own columns.
    bool BroadcastToDuplicateObjects(StdIDT oldID) override;

    std::string GetClassnameString() const override { return "GColumn"; }
};
