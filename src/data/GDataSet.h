#pragma once

#include <cstdint>
#include <vector>

#include "objects/GStdObject.h"
#include "text/cppstring.h"

// ==== Includes of the per-row metadata and persistence ====
#include <iosfwd>

#include "data/GMetadataObject.h"
#include "fileio/ETagTypeFwd.h"
class GFileIO;
// (end of includes of the per-row metadata and persistence)

// ==== Includes of the options, sorting and rows ====
#include <cstdint>

#include "data/SDataSetOptions.h"
#include "gx/ECursorType.h"
#include "text/SDevicePoint.h"
struct SCalcColumnMultiDlgOptions;
// (end of includes of the options, sorting and rows)

class GColumn;
class GQLBData;

// One run of columns and function models, owned by the data world; its children are the
// columns and function models in data-set order, new ones always appended.
class GDataSet : public GStdObject
{
public:
    // The caller (the data world's factory, a reader) appends the data set to its parent's
    // children. A new data set broadcasts from the start.
    explicit GDataSet(GStdObject* dataWorld);
    ~GDataSet() override;

    std::string GetClassnameString() const override { return "GDataSet"; }

    long Message(GMsg::EMessage message, void* data) override;
    // Only dragged data objects may be dropped on a data set.
    bool CanAcceptDataType(EDataType type, const SRealPoint& where) override;

    // ---- Name and texts ----
    cppstring GetName() const { return m_name; }
    const cppstring& GetNameReference() const { return m_name; }
    // Stores the name as given (the data world keeps data-set names unique) and broadcasts
    // GMsg::kNameChanged, also when it is the same name.
    void SetName(const cppstring& name);
    cppstring GetComments() const { return m_comments; }
    void SetComments(const cppstring& comments) { m_comments = comments; }
    // The device, file or tool the data came from.
    cppstring GetSourceName() const { return m_sourceName; }
    void SetSourceName(const cppstring& sourceName) { m_sourceName = sourceName; }

    // ---- Flags (the setters broadcast nothing) ----
    // Hidden data sets (the curve-fit data set, for one) are left out of the data browser.
    bool IsShowInDataBrowser() const { return m_bShowInDataBrowser; }
    void SetShowInDataBrowser(bool show) { m_bShowInDataBrowser = show; }
    bool IsHistogram() const { return m_bHistogram; }
    void SetHistogram(bool histogram) { m_bHistogram = histogram; }
    bool IsFFT() const { return m_bFFT; }
    void SetFFT(bool fft) { m_bFFT = fft; }
    // The data set the current or last collection fills; its new columns draw thick lines.
    bool IsLatest() const { return m_bLatest; }
    void SetLatest(bool latest) { m_bLatest = latest; }
    // Made automatically (a default data set).
    bool IsAutoCreated() const { return m_bAutoCreated; }
    void SetAutoCreated(bool autoCreated) { m_bAutoCreated = autoCreated; }
    bool IsStoredRun() const { return m_bStoredRun; }
    void SetStoredRun(bool storedRun) { m_bStoredRun = storedRun; }
    bool IsPrediction() const { return m_bPrediction; }
    void SetPrediction(bool prediction) { m_bPrediction = prediction; }
    bool IsVideoAnalysis() const { return m_bVideoAnalysis; }
    void SetVideoAnalysis(bool videoAnalysis) { m_bVideoAnalysis = videoAnalysis; }
    bool IsGraphMatch() const { return m_bGraphMatch; }
    void SetGraphMatch(bool graphMatch) { m_bGraphMatch = graphMatch; }
    // Unique per program run: every new data set takes the next number.
    std::int32_t GetPosition() const { return m_nPosition; }

    // ---- Finding data objects (exact, case-sensitive names; first match in child order) ----
    GQLBData* GetDataObject(const cppstring& name) const;
    // Among all objects below the data set; null when it is no data object.
    GQLBData* GetDataObject(StdIDT id) const;
    GColumn* GetColumn(StdIDT columnID) const;
    // Null also when the first object of that name is a function model.
    GColumn* GetColumn(const cppstring& name) const;
    // The first column whose name with units is exactly the text.
    GColumn* GetColumnWithUnits(const cppstring& nameWithUnits) const;
    // The IDs of the data set's columns in child order; calculated columns only when asked.
    StdIDVector GetColumnIDs(bool includeCalculated) const;

    // A name from the base (a default for an empty one, without the full-name separator) that no
    // data object of the data set has, other than the allowed name: the base, or the base with
    // 2, 3 ... added.
    cppstring GetUniqueDataObjectName(cppstring name, const cppstring& allowedName) const;

    // ---- Adding data objects (always at the end) ----
    // A new column named by the resource text for a column.
    GColumn* AddNewColumn();
    // A new column of that name (made unique), its short name the first character, with a colour
    // chosen; null when none could be made.
    GColumn* AddNewColumn(const cppstring& name);
    // Adopts the column under a unique name (a suffix added to the name also goes to the short
    // name); thick lines follow whether this is the latest data set.
    void AddNewColumn(GColumn* column, bool chooseColor);
    GColumn* AddNewColumn(const cppstring& name, const cppstring& shortName, const cppstring& units,
                          bool isProtected, bool userEditable);
    // Adopts the object under a unique name without choosing a colour.
    void AddGData(GQLBData* data);
    // One new, empty object like each listed data object of another data set (calculated columns
    // are passed over); when any is made, the vector becomes the new objects' IDs. -1 for a null
    // vector or without an application.
    long AddNewSimilarDataObjects(StdIDVector* ids, bool recordUndo);
    // The same objects as the other data set has, optionally with its cells (which then must all
    // be plain columns); false when not every object could be made.
    bool CopyColumnsFromDataSet(GDataSet* source, bool copyCells);

    // ---- Deleting ----
    // Deletes the first data object of that name, unless it is a column the user may not delete.
    void DeleteDataObject(const cppstring& name);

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
    // The data object of that name or ID when it is a function model; null otherwise.
    GQLBData* GetFunctionModel(const cppstring& name) const;
    GQLBData* GetFunctionModel(StdIDT id) const;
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
    // This very data set is the data world's curve-fit data set.
    bool IsCurveFitDataSet() const { return this == GetCurveFitDataSet(false); }
    // A prediction read from the other analysis application's files keeps its times in the first
    // column and its values in the second; null when the column is absent.
    GColumn* GetVM4PredictionTimeColumn() const { return GetColumnByIndex(0); }
    GColumn* GetVM4PredictionDataColumn() const { return GetColumnByIndex(1); }

    // Dropped data objects (data sets give all their children) that are not already here become
    // new, empty objects like them; the data browser is rebuilt and keeps its view.
    bool AcceptDragData(EDataType type, void* data, const SRealPoint& where) override;
    bool IsDraggable() override { return true; }
    virtual ECursorType OSGetCursorForDrop(SDevicePoint where, bool copy);
    // The object base's trace, then one line with the name and the data set's flags.
    void DebugTrace() override;
    // (end of options, sorting and rows)

    // ==== Per-row metadata ====
    // The data set's table of event markers and event tags; the operations below forward to it.
    GMetadataObject& GetMetadata() { return m_Metadata; }
    const GMetadataObject& GetMetadata() const { return m_Metadata; }
    std::uint64_t AddMetadataElement(GMetadataElement element);
    std::uint64_t AddMetadataElement(std::uint64_t rowIndex, StdIDVector columnIDs, bool collectionEvent);
    bool FindMetadataElementByKey(std::uint64_t key, GMetadataElement* element, EMetadataType type) const;
    bool FindMetadataElementByRowIndex(std::uint64_t rowIndex, GMetadataElement* element, EMetadataType type) const;
    void FindAllMetadataElementsForColumnID(StdIDT columnID, std::vector<std::uint64_t>* keys,
                                            EMetadataType type) const;
    bool ReplaceMetadataElementbyKey(std::uint64_t key, const GMetadataElement& element);
    // When an element went, the graphs are told asynchronously (GMsg::kValidateGraphs to the
    // document) so their helpers for it go too.
    bool DeleteMetadataElement(std::uint64_t key);
    void ClearMetadata();
    void UpdateMetadataWithNewColumnIDs(const std::vector<SStdIDPair>& pairs);
    // A copy of the other data set's table; nothing for a null data set.
    void ReplaceMetadataFromDataSet(const GDataSet* other);
    // (end of per-row metadata)

    // ==== Persistence ====
    // The DataSet block of the document file: the object base's tags, the texts, position and
    // flags, the metadata, then every column and function model writing its own block in child
    // order. Nothing when writing is off for the data set or there is no stream.
    void WriteToXMBLStream(std::wostream* stream) override;
    // One tag of the block. Columns read back in the order of their blocks; the name is made
    // unique among the data world's data sets. Tags it does not know are left to the object base
    // and, unhandled there, passed over by the reader. Nothing broadcasts while a tag is read.
    bool ProcessTag(GFileIO* io, ETagType tag) override;
    // (end of persistence)

private:
    cppstring m_name;
    cppstring m_comments;
    cppstring m_sourceName;
    bool m_bShowInDataBrowser = true;
    bool m_bHistogram = false;
    bool m_bFFT = false;
    bool m_bLatest = false;
    bool m_bAutoCreated = false;
    bool m_bStoredRun = false;
    bool m_bPrediction = false;
    bool m_bVideoAnalysis = false;
    bool m_bGraphMatch = false;
    std::int32_t m_nPosition = 0;

    // ==== Members of the colours and point styles ====
    // (end of members of the colours and point styles)

    // ==== Members of the options, sorting and rows ====
    // (end of members of the options, sorting and rows)

    // ==== Members of the per-row metadata ====
    GMetadataObject m_Metadata;
    // After a block was read: the columns that took fresh IDs because their stored ones were taken
    // keep their event markers and tags.
    void FollowRenumberedColumnsInMetadata();
    // (end of members of the per-row metadata)

    // ==== Members of the persistence ====
    // (end of members of the persistence)
};
