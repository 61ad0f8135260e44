#pragma once

#include <vector>

#include "objects/GStdObject.h"
#include "text/cppstring.h"

// ==== Includes of the adding and moving ====
#include "gx/GXDrawing.h"
#include "gx/SColor.h"
class GDataSet;
class GQLBData;
// (end of includes of the adding and moving)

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
    // A new data set at the end of the data-set order, named by what GetUniqueDataSetName makes of
    // the proposal (the default name for none); null when none could be made.
    GDataSet* AddNewDataSet(const cppstring& name);
    GDataSet* AddNewDataSet();
    // A new, empty data set with the default name, marked auto-created; the data browser is
    // rebuilt. Answers its ID.
    StdIDT NewDefaultDataSet();
    // The same without the mark and without telling the data browser.
    StdIDT NewEmptyDataSet();
    // The New Data Set command: a copy of the first listed data set's columns, empty and with
    // fresh colours and markers, or an empty default data set when the preference asks for one
    // or no data set can serve as the model. One undo step; the new data set shows expanded in
    // the data browser.
    GDataSet* OnNewDataSet();
    // The least used marker style of 1 to 16 among all columns, the lowest on ties.
    EPointProtectorStyle GetDefaultNewPPStyle() const;
    // The colour and marker a new column of the data set takes; nothing changes when the ID names
    // no data set.
    void SetColumnColorAndPPStyle(SColor* color, EPointProtectorStyle* style, StdIDT dataSetID) const;
    // A new column of that name (made unique) at the end of the named data set; null when there
    // is no such data set.
    GQLBData* AddNewColumn(const cppstring& dataSetName, const cppstring& columnName);
    // Moves the column into the other data set, renaming it (with a message) when the target
    // already has a column of that name; it takes a colour and marker chosen there.
    void MoveColumn(const cppstring& columnName, const cppstring& sourceDataSetName,
                    const cppstring& targetDataSetName);
    // The other data sets of the same kind (histogram, FFT, listed in the data browser) whose
    // column names include all of the given one's, in data-set order.
    StdIDVector GetSimilarDataSets(const StdIDT& dataSetID) const;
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
