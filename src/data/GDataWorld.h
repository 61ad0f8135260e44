#pragma once

#include <vector>

#include "objects/GStdObject.h"
#include "text/cppstring.h"

class GColumn;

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

    // ---- Columns ----
    // The column with that ID in any data set, or null.
    GColumn* GetColumn(StdIDT columnID) const;
    // The column whose full name (data set, separator, name) is exactly the text, or null.
    GColumn* GetColumn(const cppstring& fullName) const;
    // Every column of every data set, calculated ones too, data set by data set. Every child must
    // be a data set (an assertion otherwise).
    StdIDVector GetColumnIDs() const;
    // The same walk without the assertion: the columns of the children that are data sets.
    StdIDVector GetAllColumnIDs() const;
    // The data set the latest collection fills; 0 when none is.
    StdIDT GetLatestDataSetID() const;

    // ==== Deleting data objects and clearing data ====
    // (end of deleting and clearing)

    // ==== Adding and moving columns and data sets ====
    // (end of adding and moving)

    // ==== Text, CSV and GIS export ====
    // (end of export)

    // ==== Data-object markup and clipboard ====
    // (end of markup and clipboard)

    // ==== New and edited columns ====
    // (end of new and edited columns)

private:
    // ==== Members of the data world and its lookups ====
    // (end of members of the data world and its lookups)

    // ==== Members of the adding and moving ====
    // (end of members of the adding and moving)

    // ==== Members of the export, markup and clipboard ====
    // (end of members of the export, markup and clipboard)

    // ==== Members of the new and edited columns ====
    // (end of members of the new and edited columns)
};
