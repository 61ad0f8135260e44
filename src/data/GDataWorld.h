#pragma once

#include <iosfwd>
#include <sstream>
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
    // (end of new and edited columns)

private:
    // ==== Members of the data world and its lookups ====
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
