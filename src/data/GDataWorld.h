#pragma once

#include <vector>

#include "objects/GStdObject.h"

// The owner of every data set of the open document: its children are the data sets, in
// data-set order, and each data set owns its columns and function models.
class GDataWorld : public GStdObject
{
public:
    explicit GDataWorld(GStdObject* parent);
    ~GDataWorld() override = default;

    // The object base answers first; what it leaves unanswered goes to the data sets in order,
    // and the first that answers ends the walk.
    long Message(GMsg::EMessage message, void* data) override;

    // The IDs of the children (columns and function models) of the data set with that ID, in the
    // data set's order; empty when no data set has that ID.
    std::vector<StdIDT> GetObjectsInDataSet(StdIDT dataSetID) const;
};
