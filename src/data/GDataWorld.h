#pragma once

#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <memory>
#include <string_view>
#include <vector>

#include "core/SRealPoint.h"
#include "core/SStdIDPair.h"
#include "gx/GXDrawing.h"
#include "gx/SColor.h"
#include "objects/GMsgFwd.h"
#include "objects/GStdObject.h"
#include "text/cppstring.h"

class GColumn;
class GDataSet;
class GQLBData;

// The owner of every data set of the open document: its children are the data sets, in
// data-set order, and each data set owns its columns and function models. It lives as long as
// the application; a new or opened document empties it and fills it again.
//
// Lookups by name and by ID go through indexes that are rebuilt after any change of the data
// objects (creation, destruction, renaming, adding through the data sets). Code that rearranges
// the child lists of the data world or of a data set by hand calls InvalidateLookups afterwards.
class GDataWorld : public GStdObject
{
public:
    explicit GDataWorld(GStdObject* parent);
    ~GDataWorld() override;

    std::string GetClassnameString() const override { return "GDataWorld"; }

    // The data world's own commands first; what neither they nor the object base answer goes to
    // the data sets in order, and the first that answers ends the walk. Undo and redo never
    // reach the data sets.
    long Message(GMsg::EMessage message, void* data) override;

    // Deletes every data set, first child first; the data world stays.
    void DestroyDataWorld();
    // A new data set (72), column (75) or function model (74) with the given parent, not yet in
    // the parent's child list; null for any other type, or for a kind this build cannot make.
    static GStdObject* FactoryCreate(EStdObjectType type, GStdObject* parent);
    // Shows or hides the data set of that name with all its data objects; an unknown name does
    // nothing.
    void ShowOrHideDataSet(const cppstring& name, bool show, bool recordUndo);

    // Marks the lookup indexes stale; the data objects call it on every change of their names or
    // of the tree.
    static void InvalidateLookups();
    // The data set appended the object to its children: the indexes take it in (or go stale).
    static void DataObjectAppended(GDataSet* dataSet, GQLBData* object);
    // A data set or data object is renamed or destroyed: the indexes go stale when they hold it.
    static void IndexedObjectChanging(const GStdObject* object);

    // ---- Data sets ----
    // A name that no data set carries: the base (a default for an empty one, without the
    // separator text of full names), or the base with 2, 3 ... added.
    cppstring GetUniqueDataSetName(const cppstring& name) const;
    // Gives the data set a unique name and appends it; the document's reader uses it.
    GDataSet* AddNewDataSet(GDataSet* dataSet);
    // Every data set in data-set order, exact name; null when none.
    GDataSet* GetDataSet(const cppstring& name) const;
    // The data set with that ID in the tree, else a live one outside it; null when none.
    GDataSet* GetDataSet(StdIDT id) const;
    StdIDT GetDataSetID(const cppstring& name) const;
    StdIDVector GetDataSetIDs() const;
    // The data sets whose name without a trailing blank and number ("Run 3" -> "Run") is the text.
    StdIDVector GetDataSetIDsByBaseName(const cppstring& baseName) const;
    // The data set holding the data object (in the tree or still alive outside it); null when none.
    GDataSet* GetDataSetByDataObjectID(StdIDT id) const;
    // The position among the data world's children; all bits set when absent.
    unsigned long GetDataSetIndex(StdIDT dataSetID) const;
    // The latest run; 0 when no data set is.
    StdIDT GetLatestDataSetID() const;
    // Each data set shown in the data browser (FFT and histogram ones only when asked), followed by
    // everything below it, depth first.
    StdIDVector GetExposedDeepChildIDVector(bool includeFFT, bool includeHistogram) const;
    // The data sets a new column may go into: shown in the data browser, neither FFT nor histogram.
    StdIDVector GetAddColumnDataSetIDs() const;

    // ---- Data objects ----
    // Names are a data-set name, the separator text and an object name (split at the first
    // separator), or a plain object name, which means the first such object in data-set order.
    // A data-set name that names a data set never falls back to another data set.
    GQLBData* GetDataObject(const cppstring& dataSetName, const cppstring& objectName) const;
    GQLBData* GetDataObject(const cppstring& name) const;
    GQLBData* GetDataObject(StdIDT dataSetID, const cppstring& objectName) const;
    // Only an object in the tree.
    GQLBData* GetDataObject(StdIDT id) const;
    GColumn* GetColumn(const cppstring& dataSetName, const cppstring& objectName) const;
    GColumn* GetColumn(const cppstring& name) const;
    // Also a live column taken out of the tree.
    GColumn* GetColumn(StdIDT id) const;
    GQLBData* GetFunctionModel(const cppstring& dataSetName, const cppstring& objectName) const;
    GQLBData* GetFunctionModel(const cppstring& name) const;
    // Any live function model.
    GQLBData* GetFunctionModel(StdIDT id) const;
    GColumn* GetColumnWithUnits(const cppstring& dataSetName, const cppstring& nameWithUnits) const;
    GColumn* GetColumnWithUnits(const cppstring& nameWithUnits) const;
    // One column at most per data set, in data-set order.
    StdIDVector FindColumnsByName(const cppstring& name) const;
    // The data object of that name, else the data set of that name; 0 when neither exists.
    StdIDT GetChildID(const cppstring& name) const;
    // Empty texts, and black, when there is no such column.
    cppstring GetColumnName(StdIDT columnID) const;
    cppstring GetColumnShortName(StdIDT columnID) const;
    cppstring GetColumnUnits(StdIDT columnID) const;
    SColor GetColumnColorByID(StdIDT columnID) const;

    // ---- Lists of IDs (data-set order, then child order) ----
    // Type 0: every child of the data set; empty when there is no such data set.
    StdIDVector GetObjectsInDataSetByType(StdIDT dataSetID, EStdObjectType type) const;
    StdIDVector GetObjectsInDataSet(StdIDT dataSetID) const;
    StdIDVector GetColumnsInDataSet(StdIDT dataSetID) const;
    StdIDVector GetFunctionModelsInDataSet(StdIDT dataSetID) const;
    // Every column, calculated ones too. Every child must be a data set (an assertion otherwise).
    StdIDVector GetColumnIDs() const;
    // The columns whose name and units are exactly the texts.
    StdIDVector GetColumnIDs(const cppstring& name, const cppstring& units) const;
    StdIDVector GetAllColumnIDs() const;
    StdIDVector GetAllFunctionModelIDs() const;

    // ==== Deleting data objects and clearing data ====
    // The names of the data sets the user may delete, in data-set order. Unless allowLast, the
    // list is empty when it would hold the only data set beside no latest run.
    std::vector<cppstring> GetDeletableDataSetNames(bool allowLast) const;
    // Deletes the data sets and columns of the list that the user may delete, telling the user
    // about each of the others; the last deletable data set beside no latest run stays. One undo
    // step (when asked) before anything changes; nothing at all when everything is refused.
    void DeleteObjects(const StdIDVector* ids, bool recordUndo);
    // Deletes the first deletable data set of that name. The undo step, when asked, is recorded
    // even when no data set matches.
    void DeleteDataSet(const cppstring& name, bool recordUndo);
    // The data set's own deletion of a data object by name; nothing for an unknown data set.
    void DeleteDataObject(const cppstring& dataSetName, const cppstring& objectName);
    // A full name; a name without the separator deletes nothing.
    void DeleteDataObject(const cppstring& fullName);
    // The first automatically made, deletable data set without data goes; false when none did.
    bool DeleteEmptyAutoCreatedDataSets();
    // Clear All Data: deletes what may be deleted (keeping one data set when no latest run
    // exists), empties the rest, gives the latest run the last stored run's colours and fills
    // empty graphs.
    void HandleClearAllData();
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
    // Every form writes wide text with CR LF line ends; a file stream encodes it as UTF-8. A null
    // list means every data set (every column for WriteTextExport); IDs that name no data set or
    // column are passed over.

    // The program's own text export, read back by the text importer: per data set with columns,
    // the format line, the file name with the date and the decimal point, the data-set name and
    // its column block. A file stream gets a byte-order mark first.
    void TextExportDataSets(std::wostream& out, const StdIDVector* dataSetIDs);
    // Names, short names and units lines, an empty line and one TAB-separated line per row (a
    // blank for a missing or empty text).
    void WriteTextExport(std::wostream& out, const StdIDVector* columnIDs);
    // All columns of the visible, non-empty data sets of the browser side by side: a quoted header
    // line and one line per row. The separator is "," with a decimal point "." and ";" otherwise;
    // a field holding the separator, a quote or a line break is quoted with its quotes doubled.
    void CSVExportDataSets(std::wostream& out, const StdIDVector* dataSetIDs);
    // CSV lines for embedding: each line wrapped in the prefix and suffix (the last row in the
    // last-line suffix), with the cells' export texts (struck-out values and NaN included).
    void CSVExportDataSetsWithExtraFormatting(std::wostringstream& out, cppstring prefix, cppstring suffix,
                                              cppstring lastSuffix, const StdIDVector* dataSetIDs);
    // Per data set: the names line and TAB-separated rows in decimal degrees, "-999" for no value.
    void GISExportDataSets(std::wostream& out, const StdIDVector* dataSetIDs);
    // The text export of the listed data sets, and of a temporary data set holding copies of the
    // listed columns whose data sets are not listed, added to the clipboard as plain text beside
    // what it holds. 0, or -1 when the clipboard refused the text.
    long DataObjectsToTextExport(const StdIDVector* objectIDs);
    // (end of export)

    // ==== Data-object markup and clipboard ====
    // The clipboard type of the markup flavour.
    static constexpr const wchar_t* kPasteboardType_DataObjectsMarkup = L"QLB_pboardType_DataObjectsMarkup";

    // Copy: the markup of the objects on the clipboard under its own type, with the text export
    // beside it as plain text. 0 done (nothing happens for an empty list); -1 for no list or
    // when the clipboard refused the markup or the text.
    long DataObjectsToClipboard(const StdIDVector* objectIDs);
    // The markup of the objects: the document's ID string, the DataSet blocks of the listed data
    // sets whole and of the listed columns' data sets holding just those columns and the columns
    // their equations read, the Stop tag, then the blocks of the sources that compute them.
    long DataObjectsToTextMarkup(const StdIDVector* objectIDs, cppstring* markup);
    // Paste: one undo step under the name; every DataSet block of the markup becomes a new data
    // set at the end (the document reads them), the sources after it go to the source server,
    // clashing IDs are renumbered, and the data browser shows the new objects selected. 0.
    long DataObjectsFromTextMarkup(const cppstring& markup, const cppstring& undoName);
    // Links every data filter source of the source server with the objects it fills and reads,
    // and deletes each histogram or FFT data set that no graph of its kind shows.
    void CleanupAfterPaste();

    // Platform half (general clipboard). The markup under its own type, emptying the clipboard
    // first when asked; false when the clipboard did not take it.
    static bool OSDataObjectsMarkupToClipboard(const cppstring& markup, bool clearFirst);
    // The markup on the clipboard into the text; false (text unchanged) when there is none.
    static bool OSDataObjectsMarkupFromClipboard(cppstring* markup);
    static bool OSDataObjectsAvailableInClipboard();
    // Adds plain text beside the flavours the clipboard already holds.
    static bool OSAddPlainTextToClipboard(const cppstring& text);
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

    // ==== Names and name lists ====
    // Read-only walks in data-set order, then child order; names compare exactly. "Exposed" is a
    // data set shown in the data browser; a normal data set is exposed and neither FFT nor
    // histogram.
    std::vector<cppstring> GetExposedDataSetNames() const;
    // Exposed and hidden.
    std::vector<cppstring> GetShowableDataSetNames() const;
    // Exposed and visible; the latest run only while no collection runs.
    std::vector<cppstring> GetHideableDataSetNames() const;
    // Normal data sets with a column; the latest run only while no collection runs.
    std::vector<cppstring> GetSortableDataSetNames() const;
    // Every data set with a time column, whatever its flags.
    std::vector<cppstring> GetDataSetNamesWithTime() const;
    StdIDVector GetNormalDataSetIDs() const;
    int GetNumExposedDataSets() const;
    // One column per distinct name (short name, or with units), the first that bears it;
    // unexposed data sets and columns the user may not delete are passed over unless asked.
    StdIDVector GetUniqueColumnNameIDs(bool includeUnexposed, bool withUnits, bool userDeletableOnly) const;
    std::vector<cppstring> GetUniqueColumnNames(bool includeUnexposed, bool withUnits, bool userDeletableOnly) const;
    // The same over the normal data sets, every column.
    std::vector<cppstring> GetUniqueNonFFTHistogramColumnNames(bool withUnits) const;
    // Every column of the normal data sets; full names when there is more than one of them.
    std::vector<cppstring> GetSelectableColumnNames() const;
    // Lookups by a column's name with units: it counts data sets, not columns.
    bool IsNameInMultipleDataSets(const cppstring& nameWithUnits) const;
    StdIDVector GetDataSetsWithNamedChild(const cppstring& nameWithUnits) const;
    // Each such data set's ID followed by its children's.
    StdIDVector GetSetsAndObjectsWithNamedChild(const cppstring& nameWithUnits) const;
    // Some data set has a column of that short name.
    bool ColumnWithNameExists(const cppstring& name) const;
    // The data set owning the data object has a column of that name; false for no such owner.
    bool ColumnsDataSetIncludesNamedColumn(StdIDT dataObjectID, const cppstring& columnName) const;
    // (end of names and name lists)

    // ==== Validation and renaming ====
    // The IDs that still name a data object (column or function model), in order.
    StdIDList ValidateIDList(StdIDList ids) const;
    StdIDVector ValidateIDVector(StdIDVector ids) const;
    // The (base column, trace) pairs that still make a trace: the trace names a data object and
    // the base is a column, or the trace is a function model, which needs none.
    std::vector<SStdIDPair> ValidateIDPairVector(std::vector<SStdIDPair> pairs) const;
    // Renames a data set or data object after telling the user why a name is refused (illegal
    // character, empty, taken in the same data set or among data sets); one undo step. False
    // when refused, unchanged or for any other object.
    bool ChangeObjectName(const cppstring& name, GStdObject* object);
    // (end of validation and renaming)
    // ==== Point and range queries ====
    // What graphs and their analysis tools ask of a trace: a base column giving x and a trace
    // column giving y, named by ID. A row is an index into both columns; only rows below the
    // smaller cell count are read. A text column's coordinate is the 1-based row number, a value
    // column's the cell's number. A usable cell is a valid finite number, or in a text column also
    // a valid text; a row counts when both its cells are usable. A time-of-day base column's x is
    // aligned to a reference start time above zero: its own start time minus the reference, plus
    // the number. A graph ID that names a 2-D graph drops zero and negative values on its
    // logarithmic axes and aligns x to the graph's stored time; any other ID applies neither.
    // Ranges are inclusive at both ends, bounds in either order; a bound that is not a finite
    // number admits every point.
    static constexpr unsigned long kNoRow = ~0UL;
    using RowVector = std::vector<unsigned long>;
    using PointVector = std::vector<SRealPoint>;

    // The points of every counted row, in row order; the rows (when given) are emptied and receive
    // each point's row. Nothing, rows untouched, when a column is missing.
    PointVector GetValidPoints(StdIDT baseID, StdIDT traceID, RowVector* rows, StdIDT graphID) const;
    // Appends the points from the first row on (the list is not emptied); the rows are emptied
    // and filled. Both lists stay untouched when the first row is past the end.
    void TraceGetValidPoints(StdIDT baseID, StdIDT traceID, unsigned long firstRow, PointVector* points,
                             RowVector* rows, StdIDT graphID) const;
    // Whether the row counts and its x lies in the range; no axis exclusions.
    static bool IsCellPairInRange(const GColumn* base, const GColumn* trace, unsigned long row, double boundA,
                                  double boundB, long referenceStartTime);
    // The first and last row of the first run of counted rows whose x lies in the range: the first
    // counted row outside the range after the run has begun ends it. kNoRow for both when none.
    void GetValidIndexRange(StdIDT baseID, StdIDT traceID, double boundA, double boundB, unsigned long* firstRow,
                            unsigned long* lastRow, long referenceStartTime) const;
    // The same over a base and two trace columns, all three usable, without time alignment.
    void GetValidIndexRange2Traces(StdIDT baseID, StdIDT trace1ID, StdIDT trace2ID, double boundA, double boundB,
                                   unsigned long* firstRow, unsigned long* lastRow) const;
    // Appends every counted row's point whose x lies in the range, and its row; neither list is
    // emptied. Rows outside the range do not end the walk.
    void GetValidPointsInRange(PointVector* points, StdIDT baseID, StdIDT traceID, double boundA, double boundB,
                               long referenceStartTime, RowVector* rows) const;
    // Appends the rows of the run GetValidIndexRange2Traces finds at which all three cells are usable.
    void GetValidPointsInRange2Traces(StdIDT baseID, StdIDT trace1ID, StdIDT trace2ID, double boundA,
                                      double boundB, RowVector* rows) const;
    // Replaces the list with the points from the lower to the upper bound and an end point at each
    // bound, on the line through the points either side of it (a copy of the nearest point inside
    // when the data begin or end inside). Rising data read lower end first, falling data upper end
    // first; data that both rise and fall, or neither, get no end points. Only a Cartesian graph
    // aligns x. With a bound that is not a finite number: every point, no end points.
    void GetValidPointsInRangeWithEndPoints(PointVector* points, StdIDT baseID, StdIDT traceID, double lowerBound,
                                            double upperBound, StdIDT graphID) const;
    // The extent of the traces' points (x the minimum, y the maximum), widened by the error bars
    // asked for; stacked, each point's y adds the sum held for its exact x so far. A logarithmic
    // axis's maximum starts at ten times the first minimum. False, ranges at (1e99, -1e99), when
    // no point was found.
    bool GetValidColumnMinMax(const std::vector<SStdIDPair>& traces, SRealPoint* baseRange, SRealPoint* traceRange,
                              bool withBaseErrors, bool withTraceErrors, bool stacked, StdIDT graphID) const;
    // The row whose x lies closest to the target, measured along x alone, among the rows whose cells
    // are valid numbers or non-empty texts; ties keep the row tested first. A sorted base column is
    // bisected. Only columns in the data world's tree are found. The point is (aligned x, y) when
    // shift is set. False, row kNoRow and point (0, 0), when no row was tested.
    bool GetClosestDataPoint(const SStdIDPair* trace, double targetX, SRealPoint* point, unsigned long* row,
                             long referenceStartTime, bool shift) const;
    // This row's signed distance from the target; when it is strictly closer than *bestDistance,
    // that, the point and the row (each when given) take this row's.
    static double TestIndexForClosestDataPoint(unsigned long row, double x, double y, double targetX,
                                               double* bestDistance, long referenceStartTime, bool shift,
                                               const GColumn* base, SRealPoint* point, unsigned long* foundRow);
    // (end of point and range queries)

    // ==== Column queries and binary column dump ====
    // Document order: the data sets in child order, each one's columns (calculated ones too) in
    // child order; function models are never listed. Names compare exactly, letter case included.
    std::vector<GColumn*> GetAllColumnPtrs() const;
    // The columns that hold at least one valid number (never a column of the text data type).
    StdIDVector GetValidValueColumnIDs() const;
    // Every column whose name is the text.
    StdIDVector GetColumnIDs(const cppstring& name) const;
    StdIDVector GetColumnIDsFromNameWithUnits(const cppstring& nameWithUnits) const;
    // The IDs of the list, in its order, that name a column with cells once trailing empty and
    // non-finite cells are set aside.
    StdIDVector GetNonEmptyColumnIDs(const StdIDVector& ids) const;
    // The list followed by every calculated column computed row by row from it, directly or
    // through others, in the order they join.
    StdIDVector GetAllDependentColumnIDs(const StdIDVector& ids) const;
    // Every data set of the data browser that is neither FFT nor histogram is empty (true when
    // there is none).
    bool IsEmpty() const;
    // The cells of all columns together.
    unsigned long GetTotalColumnPoints() const;
    // The table cell in edit when the page's current target is a table: whether one is selected.
    // Row kNoRow and column 0 otherwise.
    bool GetIndexAndColumnOfEditedCell(unsigned long* row, StdIDT* columnID) const;

    // The autosave's companion file: per column with cells that is not calculated, in document
    // order, its full name as UTF-32 units and a zero unit, then the column's own cell dump; no
    // header. False when nothing was written or a write failed (the caller then deletes the file).
    // A progress panel shows above a threshold of cells.
    bool SaveColumnsAsBinaryData(std::FILE* file);
    // Gives each named column the cells of its record. Stops with false at a name that names no
    // column or a record that cannot be read; columns read before keep their new cells. False for
    // an empty file and for a read error after the last record.
    bool ReadColumnsAsBinaryData(std::FILE* file);
    // (end of column queries and binary column dump)

private:
    // ==== Members of the data world and its lookups ====
    struct SLookupIndex;
    // The indexes, rebuilt when stale.
    SLookupIndex& LookupIndex() const;
    // Whether a lookup that found nothing in the index may answer so (false, with the index made
    // stale, when a child list grew by hand).
    bool IsMissTrusted() const;
    GQLBData* FindDataObject(std::wstring_view dataSetName, std::wstring_view objectName, bool retry,
                             bool* isColumn) const;
    // Only an object in the tree.
    GQLBData* FindDataObject(StdIDT id, bool* isColumn) const;
    GDataSet* FindDataSet(std::wstring_view name, bool retry) const;
    mutable std::unique_ptr<SLookupIndex> m_pLookupIndex;
    // (end of members of the data world and its lookups)

    // ==== Members of the adding and moving ====
    // (end of members of the adding and moving)

    // ==== Members of the export, markup and clipboard ====
    // The data sets of the list (all children without one) that a CSV or GIS export writes.
    StdIDVector GetCSVExportDataSetIDs(const StdIDVector* dataSetIDs, bool forGIS) const;
    // The columns of those data sets side by side, in data-set and child order.
    std::vector<GColumn*> GetCSVExportColumns(const StdIDVector& dataSetIDs) const;
    // The names, short names and units lines, the empty line and the rows of the columns.
    static void WriteColumnBlock(std::wostream& out, const std::vector<GColumn*>& columns);
    // Writes the CSV header and rows; decorated with the texts when they are given.
    void WriteCSV(std::wostream& out, const StdIDVector* dataSetIDs, const cppstring* prefix, const cppstring* suffix,
                  const cppstring* lastSuffix);
    // Sets the write-on flag of every data set of the world and of everything below them.
    void SetWriteOnForAllDataSets(bool writeOn);
    // (end of members of the export, markup and clipboard)

    // ==== Members of the new and edited columns ====
    // (end of members of the new and edited columns)
};
