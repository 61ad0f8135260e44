#pragma once

#include <vector>

#include "objects/GMsgFwd.h"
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
    // The commands that make columns, edit columns and data sets and sort data sets. Each fills a
    // dialog's record, runs the dialog and, on OK, records one undo step before it changes
    // anything; on Cancel nothing changes.

    // The column commands of the data world's messages (new manual and calculated columns, edit
    // one or several columns, sort and edit a data set): carries one out and answers true, or
    // answers false for any other message.
    bool HandleColumnCommand(GMsg::EMessage message, void* data);

    // A new calculated column in the data sets that can take one (and in every data set like the
    // destination when the user asks). Refused, changing nothing, when no data set can take one.
    void NewCalculatedColumn();
    // A new manual column in each listed data set; null offers the data sets that can take one,
    // and a new data set is made when none is listed or the user asks for one.
    void NewManualColumn(const StdIDVector* dataSetIDs);
    // Opens the editor that suits the column: calculated, FFT or histogram, or manual. Every ID
    // must name a column (asserted); null does nothing.
    void EditColumn(const StdIDT* columnID);
    // Splits the columns into manual, calculated and FFT or histogram ones (keeping their order)
    // and runs the three editors in that order, each on its list.
    void EditColumns(const StdIDVector* columnIDs);
    // One dialog for all the listed columns: values on which they differ show as mixed and are
    // applied only when the user gives them. Null or empty does nothing.
    void EditManualColumns(const StdIDVector* columnIDs);
    void EditCalculatedColumns(const StdIDVector* columnIDs);
    void EditFFTHistColumns(const StdIDVector* columnIDs);
    // The data-set options dialog; an ID that names no data set does nothing.
    void EditDataSet(const StdIDT* dataSetID);
    // The sort dialog over the data set's columns that are not calculated.
    void SortDataSet(const StdIDT* dataSetID);
    // Tells the application that a data set was shown, hidden or edited: its FFT and histogram
    // outputs follow, graphs refresh their helpers, views redraw and the data browser rebuilds.
    void UpdateDataSetVisibility(StdIDT dataSetID);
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
