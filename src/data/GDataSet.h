#pragma once

#include <vector>

#include "objects/GStdObject.h"
#include "text/cppstring.h"

// ==== Includes of the options, sorting and rows ====
#include <cstdint>

#include "data/SDataSetOptions.h"
#include "gx/ECursorType.h"
#include "text/SDevicePoint.h"
struct SCalcColumnMultiDlgOptions;
// (end of includes of the options, sorting and rows)

class GColumn;

// One run of columns and function models, owned by the data world; its children are the
// columns and function models in data-set order.
class GDataSet : public GStdObject
{
public:
    // The data world appends the data set to its children.
    explicit GDataSet(GStdObject* dataWorld);
    ~GDataSet() override = default;

    std::string GetClassnameString() const override { return "GDataSet"; }

    cppstring GetName() const { return m_name; }
    const cppstring& GetNameReference() const { return m_name; }
    void SetName(const cppstring& name) { m_name = name; }

    // Hidden data sets (the curve-fit data set, for one) are left out of the data browser.
    bool IsShowInDataBrowser() const { return m_bShowInDataBrowser; }
    void SetShowInDataBrowser(bool show) { m_bShowInDataBrowser = show; }
    // The data set the current or last collection fills.
    bool IsLatest() const { return m_bLatest; }
    void SetLatest(bool latest) { m_bLatest = latest; }

    // The IDs of the data set's columns in child order; calculated columns only when asked.
    StdIDVector GetColumnIDs(bool includeCalculated) const;
    // The column of the data set with that ID, or null.
    GColumn* GetColumn(StdIDT columnID) const;
    // The column whose name is exactly the text, or null.
    GColumn* GetColumn(const cppstring& name) const;

    // A name from the base (a default for an empty one, without the full-name separator) that no
    // data object of the data set has, other than the allowed name: the base, or the base with
    // 2, 3 ... added.
    cppstring GetUniqueDataObjectName(cppstring name, const cppstring& allowedName) const;

    // ==== Colours and point styles ====
    // Gives a column that has just joined the data set (or is about to join it as its last child)
    // the colour and marker style it is drawn with: its sensor column's colour when it is derived
    // from one, else a palette colour and, in any case, a marker that the other columns of the
    // data world do not use where possible. Overwrites what the column had.
    void ChooseColumnColor(GColumn* column);
    // (end of colours and point styles)

    // ==== Options, sorting and rows ====
    // The name of the hidden data set that holds function models belonging to no data set.
    static const cppstring ksCurveFitDataSetName;

    // The record of the data-set options dialog, and applying it: a name another data set bears
    // is made unique, hiding hides the children too, and a new name makes every column announce
    // it.
    SDataSetOptions GetDataSetOptions();
    void SetDataSetOptions(const SDataSetOptions& options);
    // The name of the data object with that ID; empty when there is none.
    cppstring GetDataObjectName(StdIDT id) const;
    // One text per child column in child order: full name or name, with units or without.
    std::vector<cppstring> GetColumnNames(bool full, bool withUnits) const;
    // Stores the position and announces it (GMsg::kDataSetPositionChanged).
    void SetPosition(int position);

    // Columns by role; 0 or null when none matches. Match tags compare exactly.
    StdIDT GetColumnIDByMatchTag(const cppstring& tag) const;
    // The Time column, else the column named like the time column's default name.
    StdIDT GetTimeColumnID() const;
    // The RowIndex column, else the column named like the row-index column's default name.
    StdIDT GetRowIndexColumnID() const;
    StdIDT GetWavelengthColumnID() const;
    // The time column, else the first events-with-entry column, else the first column.
    StdIDT GetPrimaryColumnID() const;
    // The column at that index of GetColumnIDs(true); null past the end.
    GColumn* GetColumnByIndex(std::uint64_t index) const;
    StdIDVector GetNonUserCreatedColumns() const;
    // The data objects (columns and function models) the data source fills.
    int GetNumColumnsByDataSource(StdIDT sourceID) const;
    // The column with the most cells (the later one of equally long ones); user-editable columns
    // count only when asked. Null when no column counts.
    GColumn* GetLongestColumn(bool includeUserEditable) const;

    // True unless a function model or a cell with a display text is there.
    bool IsEmpty();
    // Every column loses its cells and its live value.
    void ClearAllColumnData();
    // Every column loses its cells; live values stay.
    void DeleteAllCells();
    // Puts the rows of the listed columns in the order of the key column's cells (GCell's order;
    // equal keys keep their rows' order). The key column is reordered only when listed. A listed
    // column shorter than the key column is filled with blank cells; a longer one keeps its extra
    // rows after the sorted ones. Each listed column then announces GMsg::kDataChanged.
    void Sort(StdIDT keyColumnID, const StdIDVector& columnIDs, bool ascending);
    // Empties the row in the listed columns; with deleteEmptiedRow, removes the row from every
    // column when no column of GetColumnIDs(includeCalculated) other than the time column has a
    // valid cell left in it.
    void DeleteRowDataAtIndexForColumns(std::uint64_t row, const StdIDVector& columnIDs, bool deleteEmptiedRow,
                                        bool includeCalculated);
    // Sets the time column's cell to NaN in every row where the column holds the value (NaN never
    // matches); answers the number of rows changed, 0 when either column is missing.
    int EraseTimeForColAndValue(StdIDT columnID, double value);

    // New calculated columns. The column takes the colour and marker the data set chooses unless
    // the record asks for its own, is protected, and is filled by a calculated-column source that
    // the calculations make and hand to the source server. Null, with nothing added, when no
    // calculated-column source can be made.
    GColumn* AddNewCalcColumn(const cppstring& name, const cppstring& shortName, const cppstring& units,
                              const cppstring& equation);
    GColumn* AddNewCalcColumn(const SCalcColumnMultiDlgOptions& options);
    // Makes the child with that ID the first child; nothing when no child has it.
    void MoveColumnToFront(StdIDT id);
    // Neither FFT nor histogram, listed in the data browser, not the latest data set, and every
    // column allows user deletion.
    bool IsDataSetDeletableByUser();
    // The data world's curve-fit data set, or null (an assertion failure when it must exist).
    static GDataSet* GetCurveFitDataSet(bool mustExist);
    // Makes the curve-fit data set, hidden from the data browser, when there is none yet.
    static GDataSet* GetOrCreateCurveFitDataSet();

    // Dropped data objects (data sets give all their children) that are not already here become
    // new, empty objects like them; the data browser is rebuilt and keeps its view.
    bool AcceptDragData(EDataType type, void* data, const SRealPoint& where) override;
    bool IsDraggable() override { return true; }
    virtual ECursorType OSGetCursorForDrop(SDevicePoint where, bool copy);
    // The object base's trace, then one line with the name and the data set's flags.
    void DebugTrace() override;
    // (end of options, sorting and rows)

    // ==== Per-row metadata ====
    // (end of per-row metadata)

    // ==== Persistence ====
    // (end of persistence)

private:
    cppstring m_name;
    bool m_bShowInDataBrowser = true;
    bool m_bLatest = false;

    // ==== Members of the colours and point styles ====
    // (end of members of the colours and point styles)

    // ==== Members of the options, sorting and rows ====
    // (end of members of the options, sorting and rows)

    // ==== Members of the per-row metadata ====
    // (end of members of the per-row metadata)

    // ==== Members of the persistence ====
    // (end of members of the persistence)
};
