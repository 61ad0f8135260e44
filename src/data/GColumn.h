#pragma once

#include "core/GUtils.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/EColumnTypes.h"
#include "data/GColumnCells.h"
#include "data/GGeoDataUtils.h"
#include "data/GQLBData.h"
#include "data/SOldSensorInfo.h"
#include "gx/EPointProtectorStyle.h"
#include "objects/QLBDictionary.h"
#include "objects/QLBPropertyProvider.h"
#include "units/ETimeUnit.h"

class GDataSet;
class QLBArray;
struct SCalcColumnMultiDlgOptions;
struct SColumnChangeUnits;
struct SColumnDataChange;
struct SColumnOptions;
struct SColumnUserDisplayFormat;
struct SDataSets;
struct SManualColumnMultiDlgOptions;
struct SRealPoint;
struct SSensorMatchInfo;

// A column of cells, owned by its data set (its parent): a named, typed list of values with units,
// display, point-marker and error settings, and links to the columns and the data source it reads.
// Other objects refer to a column only by its ID and listen to its broadcasts.
class GColumn : public GQLBData, public QLBPropertyProvider
{
public:
    // The most cells a column generated from a start, an end and an increment may have.
    static constexpr double kTooManyCells = GUtils::kTooManyCells;

    // Match tags: what a column holds, whatever the user calls it.
    static const cppstring k_sIdentifierTime;        // "Time"
    static const cppstring k_sIdentifierWavelength;  // "Wavelength"
    static const cppstring k_sIdentifierRowIndex;    // "RowIndex"
    static const cppstring k_sIdentifierEWE;         // "EWE"

    // The data set appends the column to its children. A new column takes over the options of the
    // column made before it, then starts empty, numeric and unprotected.
    explicit GColumn(GStdObject* dataSet);
    ~GColumn() override;

    std::string GetClassnameString() const override { return "GColumn"; }

    // ---- Object life and messages ----
    // The source must be a column.
    void Copy(GStdObject* source) override;
    long Message(GMsg::EMessage message, void* data) override;
    void DebugTrace() override;
    // Broadcasts GMsg::kVisibilityChanged when the visibility changes.
    void SetVisible(bool visible) override;
    bool IsDraggable() override { return true; }
    void DeleteData() override;
    // Also forgets that the precision is to follow the collection interval.
    bool SetPrecision(int precision) override;

    // ---- Type predicates ----
    bool IsCalculatedColumn() const;
    bool IsUserCalculatedColumn() const;
    bool IsFFT() const;
    bool IsHistogram() const;
    bool IsTimeColumn() const { return m_sMatchTag == k_sIdentifierTime; }
    bool IsWavelengthColumn() const { return m_sMatchTag == k_sIdentifierWavelength; }
    bool IsRowIndexColumn() const { return m_sMatchTag == k_sIdentifierRowIndex; }
    // The match tag holds "EWE" anywhere.
    bool IsEWEColumn() const;
    // The match tag is "EWE" followed by the entry column's number counted from 1.
    bool IsEWEColumn(int entryColumnIndex) const;
    bool IsSpectrometerSensorColumn() const;
    bool IsTreatAsText() const { return m_nDataType == kColumnDataTypeText; }
    bool IsTimeOfDayDataType() const;

    // ---- Precision and point markers ----
    // A negative precision means automatic decimal places, raised as the present values need.
    void SetPrecisionRelatedFlags(int precision);
    // The allowed point-marker interval nearest to the one wanted (ties: the later in the strings).
    static int GetValidDisplayInterval(int interval);
    static double GetPointProtectorLogicalSize(EPointProtectorSize size);
    // No marker, or a hollow one (the marker styles are the drawing toolkit's).
    static bool IsPPStyleEmpty(EPointProtectorStyle style);

    // ---- Names and units ----
    // The longest name analysis helpers show.
    static constexpr std::size_t kMaxDisplayNameCharacters = 30;
    // May be empty. A sensor input column first takes the units its sensor displays.
    cppstring GetUnits() const;
    // A change reaches every calculated column whose units were built from these.
    void SetUnits(const cppstring& units);
    // Rewrites the units of a calculated column that reads the column whose units changed: each
    // input's units in this column's units are replaced by that input's units now.
    void DependentColumnChangedUnits(StdIDT changedColumnID, const cppstring& oldUnits);
    // A sensor column switches to other units: announces the switch (GMsg::kUnitsSwitched, with
    // the record, so that what holds values in these units converts first), takes the new
    // precision and converts every valid value; other cells, struck-out ones too, stay as they
    // are. Then the rows are announced as changed (GMsg::kColumnDataChanged) unless the column
    // is empty. The units text is left to the sensor.
    void SwitchUnits(const SColumnChangeUnits& change);
    // The name with the units in the resource template; the name alone when the units are empty.
    static cppstring CombineNameAndUnits(const cppstring& name, const cppstring& units);
    cppstring GetFullNameWithUnits() const;
    // A time-of-day column shows its time-of-day format in place of units.
    cppstring GetNameWithUnits() const;
    // The short name, or the name's first character when the short name is empty, with the units.
    cppstring GetShortNameWithUnits() const;
    // The units (or the time-of-day format) in parentheses; empty when there are none.
    cppstring GetUnitsWithParen() const;
    // The name, or the short name when the name is too long, or the name cut.
    cppstring GetNameForHelperDisplay() const;
    // The equation of a user-calculated column; "read only" for a protected column; else "---".
    cppstring GetInfoString() override;

    // ---- Value texts ----
    // Every text of a value goes through the column; every typed value through the parsers here.
    // Copy, export and in-place editing use the full-precision general form, display the column's
    // own style.
    SColumnUserDisplayFormat GetColumnUserDisplayFormat() const;
    // 4 when scientific is forced, else 1 for decimal places, else 2 (significant figures).
    EFloatStyle GetPreferredFloatStyle() const;
    // A text column takes the value as a row and shows that row's text (nothing for a row that
    // does not exist). A null format uses the column's own.
    void GenerateFormattedTextForValue(double value, cppstring* out, const SColumnUserDisplayFormat* format = nullptr);
    cppstring GenerateFormattedTextForValue(double value, const SColumnUserDisplayFormat* format = nullptr);
    static void SGenerateFormattedTextForValue(double value, cppstring* out, const SColumnUserDisplayFormat& format);
    static cppstring SGenerateFormattedTextForValue(double value, const SColumnUserDisplayFormat& format);
    // The size of the difference from a to b.
    static void SGenerateFormattedTextForDelta(double a, double b, cppstring* out, const SColumnUserDisplayFormat& format);
    static cppstring SGenerateFormattedTextForDelta(double a, double b, const SColumnUserDisplayFormat& format);
    // The value of a typed text. A coordinate that does not read gives the default and marks the
    // whole text as the error (start 0); otherwise the error start is -1. Both outputs may be null.
    static double SParseFormattedText(const cppstring& text, const SColumnUserDisplayFormat& format,
                                      double defaultValue, std::uint64_t* errorStart, std::uint64_t* errorLength);
    double ParseFormattedText(const cppstring& text, double defaultValue, std::uint64_t* errorStart,
                              std::uint64_t* errorLength) const;
    // A printf format for the column's numbers, for data-sharing clients.
    std::wstring GetCStyleFormatString() const;
    // A latitude or longitude column, or a time-of-day column counted from a real start time.
    bool IsSpecialDisplayFormatType() const;
    // One label per tick value of a time-of-day axis; the date only where the day changes for a
    // date-and-time column.
    std::vector<cppstring> ComputeTimeOfDayTickStrings(const std::vector<double>& ticks) const;
    // The value of a typed time-of-day text; the default for an empty text or another kind of column.
    double ConvertTextToTimeOfDay(double defaultValue, const cppstring& text) const;

    // ---- Cell texts ----
    // full asks for the full-precision general form of copy, export and in-place editing.
    // A number cell's value, or the stored text; empty for a missing row.
    cppstring GetCellDisplayText(std::uint64_t row, bool full);
    // A valid value's text; with full, any number cell's (struck out, empty and NaN too).
    cppstring GetValueAsText(std::uint64_t row, bool full);
    // The stored text of a valid text cell; out is left alone otherwise.
    bool GetValidCellText(std::uint64_t row, cppstring* out) const;
    // A valid text cell's text or a number cell's value, as copying selected cells wants it.
    bool GetValidCellAsText(std::uint64_t row, cppstring* out, bool full);
    // A cell's number in the column's format whatever its state, or the stored text.
    cppstring GetCellAsText(std::uint64_t row);
    // The stored text; the row must exist.
    cppstring GetCellText(std::uint64_t row) const;
    // A valid value in the general form with 9 digits, for CSV; empty otherwise.
    cppstring GetNumericTextForCSVExport(std::uint64_t row);
    cppstring GetCSVExportText(std::uint64_t row);
    // Sets a cell as the user typed it: an empty text empties the cell; a value (in the column's
    // time-of-day or coordinate form, or a plain number) sets a number; any other text a text.
    void SetCellFromText(std::uint64_t row, const cppstring& text);
    // Text columns stand on axes at 1, 2, 3 ...: the position a text names (the row word and a
    // number, a cell's text, or a number below the row count); -1 for none.
    std::uint64_t ConvertTextToRowNumber(const cppstring& text) const;
    // The text of the valid cell at a whole position; empty otherwise.
    cppstring ConvertRealRowNumberToText(double position) const;

    // ---- Time-of-day values (time unit and start time) ----
    // The unit of the column's time values; -1 when the column has none.
    ETimeUnit GetCollectionTimeUnit() const { return m_nCollectionTimeUnit; }
    void SetCollectionTimeUnit(ETimeUnit unit) { m_nCollectionTimeUnit = unit; }
    // Whole seconds since 1970-01-01 00:00:00 UTC that a time-of-day column's values count from.
    std::int64_t GetStartTime() const { return m_nStartTime; }
    void SetStartTime(std::int64_t seconds) { m_nStartTime = seconds; }
    cppstring GetTimeOfDayFormat() const { return m_sTimeOfDayFormat; }
    void SetTimeOfDayFormat(const cppstring& format) { m_sTimeOfDayFormat = format; }

    // ---- Protection and data type ----
    bool IsProtected() const { return m_bProtected; }
    bool SetProtected(bool isProtected) { return SetMember(isProtected, &m_bProtected); }
    bool IsUserEditable() const { return m_bUserEditable; }
    bool SetUserEditable(bool editable) { return SetMember(editable, &m_bUserEditable); }
    EColumnDataType GetDataType() const { return m_nDataType; }
    bool SetDataType(EColumnDataType type);

    // ---- Geographic columns ----
    EGeoDataCoordinateRole GetGeoPositionalRole() const { return m_nGeoRole; }
    // Stores the role only.
    void SetGeoPositionalRole(EGeoDataCoordinateRole role) { m_nGeoRole = role; }
    EGeoDataDisplayType GetGeoPositionalDisplayType() const { return m_nGeoDisplayType; }
    // A latitude or longitude column takes the units of the display; it is renamed for it only
    // while its name and short name are ones a display gave it, so the user's names stay.
    void SetGeoPositionalDisplayType(EGeoDataDisplayType type);
    // The name and short name bases and the units a latitude or longitude column has in a display
    // (what an export in decimal degrees writes, without touching the column); false for other roles.
    bool GetGeoPositionalDisplayNames(EGeoDataDisplayType type, cppstring* name, cppstring* shortName,
                                      cppstring* units) const;
    bool IsGeoPositionalType() const { return m_nGeoRole != kGeoRoleNone; }
    bool IsGeoPositionalLatLongType() const
    {
        return m_nGeoRole == kGeoRoleLatitude || m_nGeoRole == kGeoRoleLongitude;
    }
    void SetupColumnForGeoPositionalData(EGeoDataCoordinateRole role, EGeoDataDisplayType type);

    // ---- Point markers ----
    EPointProtectorStyle GetPointProtectorStyle() const { return m_nPointProtectorStyle; }
    bool SetPointProtectorStyle(EPointProtectorStyle style) { return SetMember(style, &m_nPointProtectorStyle); }
    EPointProtectorSize GetPointProtectorSize() const { return m_nPointProtectorSize; }
    bool SetPointProtectorSize(EPointProtectorSize size) { return SetMember(size, &m_nPointProtectorSize); }
    int GetDisplayPPInterval() const { return m_nDisplayPPInterval; }
    bool SetDisplayPPInterval(int interval) { return SetMember(interval, &m_nDisplayPPInterval); }
    bool IsDisplayPPIntervalAuto() const { return m_bDisplayPPIntervalAuto; }
    bool SetDisplayPPIntervalAuto(bool automatic) { return SetMember(automatic, &m_bDisplayPPIntervalAuto); }
    bool IsDisplayPPFromColumn() const { return m_bDisplayPPFromColumn; }
    bool SetDisplayPPFromColumn(bool fromColumn) { return SetMember(fromColumn, &m_bDisplayPPFromColumn); }
    // 0 when unset.
    StdIDT GetDisplayPPColumnID() const { return m_nDisplayPPColumnID; }
    // Also makes this column a listener of the marker column.
    bool SetDisplayPPColumnID(StdIDT id);

    // ---- Error bars ----
    bool IsUseErrorCalculations() const { return m_bUseErrorCalculations; }
    bool SetUseErrorCalculations(bool use) { return SetMember(use, &m_bUseErrorCalculations); }
    // False: the error is a percentage of the value.
    bool IsErrorFixed() const { return m_bErrorFixed; }
    bool SetErrorFixed(bool fixed) { return SetMember(fixed, &m_bErrorFixed); }
    // False: the error comes from the error column.
    bool IsErrorConstant() const { return m_bErrorConstant; }
    bool SetErrorConstant(bool constant) { return SetMember(constant, &m_bErrorConstant); }
    double GetErrorValue() const { return m_fErrorValue; }
    // Reports a change also when either value is NaN.
    bool SetErrorValue(double value);
    // 0 when unset.
    StdIDT GetErrorColumnID() const { return m_nErrorColumnID; }
    // Also makes this column a listener of the error column.
    bool SetErrorColumnID(StdIDT id);

    // ---- Origin and identity ----
    bool IsUserCreated() const { return m_bUserCreated; }
    void SetUserCreated(bool userCreated) { m_bUserCreated = userCreated; }
    bool IsSensorColumn() const { return m_bSensorColumn; }
    void SetSensorColumn(bool sensorColumn) { m_bSensorColumn = sensorColumn; }
    bool IsSensorInputColumn() const { return m_bSensorInputColumn; }
    void SetSensorInputColumn(bool sensorInputColumn) { m_bSensorInputColumn = sensorInputColumn; }
    bool IsAllowUserDelete() const { return m_bAllowUserDelete; }
    void SetAllowUserDelete(bool allow) { m_bAllowUserDelete = allow; }
    cppstring GetMatchTag() const { return m_sMatchTag; }
    void SetMatchTag(const cppstring& tag) { m_sMatchTag = tag; }
    std::int64_t GetStartCollectTime() const { return m_nStartCollectTime; }
    void SetStartCollectTime(std::int64_t time) { m_nStartCollectTime = time; }
    bool IsOldSensorColumn() const { return m_bOldSensorColumn; }
    void SetOldSensorColumn(bool old) { m_bOldSensorColumn = old; }
    SOldSensorInfo GetOldSensorInfo() const { return m_oldSensorInfo; }
    void SetOldSensorInfo(const SOldSensorInfo& info) { m_oldSensorInfo = info; }
    std::uint64_t GetGroupID() const { return m_nGroupID; }
    void SetGroupID(std::uint64_t id) { m_nGroupID = id; }
    // Keeps the low 32 bits.
    std::uint32_t GetLastDataCollectedMode() const { return m_nLastDataCollectedMode; }
    void SetLastDataCollectedMode(std::uint64_t mode) { m_nLastDataCollectedMode = static_cast<std::uint32_t>(mode); }
    cppstring GetMetrovaleCalcEquation() const { return m_sMetrovaleCalcEquation; }
    void SetMetrovaleCalcEquation(const cppstring& equation) { m_sMetrovaleCalcEquation = equation; }

    // ---- Generated values ----
    bool IsGenerateValues() const { return m_bGenerateValues; }
    void SetGenerateValues(bool generate) { m_bGenerateValues = generate; }
    EGenerateType GetGenerateType() const { return m_nGenerateType; }
    void SetGenerateType(EGenerateType type) { m_nGenerateType = type; }
    double GetStart() const { return m_fStart; }
    void SetStart(double start) { m_fStart = start; }
    double GetEnd() const { return m_fEnd; }
    void SetEnd(double end) { m_fEnd = end; }
    double GetIncrement() const { return m_fIncrement; }
    void SetIncrement(double increment) { m_fIncrement = increment; }
    std::uint64_t GetNameStart() const { return m_nNameStart; }
    void SetNameStart(std::uint64_t nameStart) { m_nNameStart = nameStart; }
    std::uint64_t GetNumber() const { return m_nNumber; }
    void SetNumber(std::uint64_t number) { m_nNumber = number; }
    // A count above this asks whether to go ahead.
    static constexpr std::uint64_t kALotOfCells = 35000;
    // Records the request and replaces every cell by the generated values (a sequence is cut at
    // kTooManyCells). A count of repeated values or names above kTooManyCells is refused and one
    // above kALotOfCells asked about; false then, and when memory runs out (after the message),
    // with the old cells kept.
    bool GenerateData(EGenerateType type, double start, double end, double increment, std::uint64_t nameStart,
                      std::uint64_t number);
    // Shows the too-many-cells message or asks the a-lot-of-cells question; true to go ahead.
    static bool ConfirmGeneratedCellCount(double count);

    // ---- Display ----
    bool IsForceScientific() const { return m_bForceScientific; }
    bool SetForceScientific(bool scientific) { return SetMember(scientific, &m_bForceScientific); }
    bool GetAddToTableByDefault() const { return m_bAddToTableByDefault; }
    void SetAddToTableByDefault(bool add) { m_bAddToTableByDefault = add; }
    bool IsNeedToResetPrecisionBasedOnCollectionDelta() const { return m_bResetPrecisionFromCollectionDelta; }
    void SetNeedToResetPrecisionBasedOnCollectionDelta(bool reset) { m_bResetPrecisionFromCollectionDelta = reset; }
    bool IsHiddenFromDataSharingViewHints() const { return m_bHiddenFromDataSharingViewHints; }
    void SetHiddenFromDataSharingViewHints(bool hidden) { m_bHiddenFromDataSharingViewHints = hidden; }

    // ---- Live readout ----
    // The reading a connected sensor keeps delivering between collections, shown but not
    // recorded. Motion-detector columns share one preference for whether they show it, so asking
    // a motion-detector column first takes the preference over.
    bool IsShowLiveReadout() const;
    // On a motion-detector column also changes (and writes) the shared preference.
    void SetShowLiveReadout(bool show);
    // The live value in the column's format (a photogate's blocked state in words); widens the
    // reserved readout width as needed.
    cppstring GetLiveReadoutStringValue();
    // The same text, leaving the width alone.
    cppstring ConvertLiveReadoutToString();
    // The width only grows, with one character to spare, so the line does not jitter.
    void SetLiveReadoutLen(std::uint64_t length);
    std::uint64_t GetLiveReadoutLen() const { return m_nReadoutWidth; }
    // Rebuild the cached long (name) and short (short name) lines.
    void SetLiveReadoutString();
    void SetShortLiveReadoutString();
    // Either getter rebuilds both lines when the name, units or live value changed since.
    cppstring GetLiveReadoutString();
    cppstring GetShortLiveReadoutString();

    // ---- Data sharing ----
    // What the data-sharing server publishes of the column. Each call makes a new tree that the
    // caller owns. The brief one: identity, name, units, live reading, size and position; the
    // detailed one: every row's value under "values".
    QLBDictionary* BriefDescription() const override;
    QLBDictionary* DetailedDescription() const override;
    // The numbers of count rows from first (count 0: to the end), NaN for a text cell; an empty
    // array when first lies past the end. Never null.
    QLBArray* GetCellsAsPropertyTreeEntity(std::uint64_t first, std::uint64_t count) const;

    // ---- Old sensor columns ----
    // A sensor taken off its channel leaves its columns behind as old sensor columns. When one
    // is connected, the controller asks whether an old column of the data set (the latest) can
    // be taken over: the same sensor with the same units, then through a unit conversion, then
    // the same sub-family, then the same family, each with the same units before a conversion;
    // for a calculated column (columnIndex above 0) last the same equation. Passes through a
    // conversion run only when unitIndex is given; it receives -1 at once and, for such a match,
    // the conversion's index (the last fitting one). The first column in the data set's order
    // wins within a pass. Null when nothing fits; nothing is changed.
    static GColumn* MatchOldSensorColumn(const SSensorMatchInfo& sensor, const GDataSet* dataSet,
                                         std::int64_t* unitIndex, std::uint64_t columnIndex,
                                         const cppstring& equation);
    // A GPS sensor's column becomes a geographic column of that quantity, in its current display
    // type; any other name (compared exactly) changes nothing.
    void InitWithSensorName(const cppstring& sensorIDName);

    // ---- Collection and writing ----
    // The first row the current collection fills.
    std::uint64_t GetStartCollectIndex() const { return m_nStartCollectIndex; }
    void SetStartCollectIndex(std::uint64_t row) { m_nStartCollectIndex = row; }
    bool IsCalculationEnabled() const { return m_bCalculationEnabled; }
    void SetCalculationEnabled(bool enabled) { m_bCalculationEnabled = enabled; }
    // Whether the next document write includes the cells.
    bool IsWriteCells() const { return m_bWriteCells; }
    void SetWriteCells(bool write) { m_bWriteCells = write; }

    // ---- Calculation and links to other columns ----
    // What a calculation that fills the column reads: the columns its values come from, in the
    // calculation's order, and how many points one value needs (a derivative needs several, a
    // plain formula one). The calculation source reports them.
    void SetCalculationInputs(const StdIDVector& inputColumnIDs, long numDependentPoints);
    bool IsCalculated() const { return !m_calculationInputs.empty(); }
    // True for the column's own ID and for every column its values are calculated from,
    // directly or through other calculated columns.
    bool IsDependentOn(StdIDT id) const;
    // 1 for a column that no calculation fills; 0 when one value reads whole columns.
    long GetNumDependentPoints() const { return m_nNumDependentPoints; }
    // The columns the calculation reads, each once, in its order; with timeFirst the first time
    // column among them comes first.
    StdIDVector GetDependentColumnIDs(bool timeFirst) const;
    // The first sensor column (or, when accepted, sensor input column) the calculation reads
    // directly; null when there is none.
    GColumn* GetDependentSensorColumn(bool acceptSensorInput) const;
    // Relays a change notice of a column this one listens to (its error or marker column), with
    // this column as the changed object; a column never relays its own notices.
    void DependentObjectChanged(GMsg::EMessage message, GStdObject* object);
    // The same for rows another column reports filled (GMsg::kColumnDataChanged).
    void DependentRowsChanged(const SColumnDataChange& change);
    // Drops the error and marker links that name the deleted object.
    void DependentObjectDeleted(StdIDT id);

    // ---- Document file ----
    // A column is one DataColumn block of the document file: its settings as one-line tags, then
    // its cells in ColumnCells, one line per cell. A valid number is a bare number; any other cell
    // is a marked line: kSpecialCellChar, the state, a blank, the type, kStartTextCellChar, the
    // content ('&', CR, LF and '<' of texts as numeric escapes; kNANChar for a number that is none).
    static constexpr wchar_t kSpecialCellChar = L'Z';
    static constexpr wchar_t kStartTextCellChar = L':';
    static constexpr wchar_t kNANChar = L'#';
    // Nothing when the write-on flag is off. The autosave writes no cells, and a calculated
    // column's cells only go to the handheld.
    void WriteToXMBLStream(std::wostream* stream) override;
    // Older tag names ("AutoID") are read as today's; other tags go to the data object.
    bool ProcessTag(GFileIO* io, ETagType tag) override;
    // After a document was read or created: old files' delete permission, geographic roles from
    // column names, the document's geographic display form.
    void PostFileRead();
    // The cell lines of a ColumnCells element, and reading them back onto the end of the column.
    // Empty cells between others come back blank; empty cells at the end are dropped; a state
    // other than 1-3 reads as empty.
    void WriteCells(std::wostream* stream);
    void ReadCells(const cppstring& content);
    // Only '&', CR, LF and '<' become escapes, so other texts are written as they are.
    static cppstring EscapeCellText(const cppstring& text);
    static cppstring UnescapeCellText(const cppstring& text);

    // ---- Cells ----
    // Rows are 0-based; -1 (the largest value) means no row, or the end where a range says so.
    // A valid value is a valid number cell holding a finite number; a blank cell (appended to
    // fill a gap) is a valid number cell holding NaN; an empty cell is one in state 2. Main thread
    // only. Deleting, clearing, striking and restoring broadcast GMsg::kDataChanged; filling
    // announces nothing (the filler broadcasts GMsg::kColumnDataChanged).
    using CellRow = std::uint64_t;
    static constexpr CellRow kNoCellRow = SColumnCellCaches::kNoRow;

    // Reading.
    CellRow GetNumberOfCells() const { return m_cells.Size(); }
    bool IsEmpty() const { return m_cells.Empty(); }
    // The row must exist: std::out_of_range otherwise.
    GCell GetCell(CellRow row) const;
    std::vector<GCell> GetCells() const { return m_cells.Cells(); }
    // Replaces every cell; nothing else changes.
    void SetCells(const std::vector<GCell>& cells);
    // The same for every cell at once, in the column's own storage: copies of whole columns
    // (undo snapshots) move three arrays instead of building a GCell per row.
    const GColumnCells& GetCellStore() const { return m_cells; }
    void SetCellStore(GColumnCells cells) { m_cells = std::move(cells); }
    // The stored number whatever the state and type; NaN past the end.
    double GetCellValue(CellRow row) const { return row < m_cells.Size() ? m_cells.Number(row) : kNaNValue; }
    // Valid past the end.
    ECellState GetCellState(CellRow row) const { return row < m_cells.Size() ? m_cells.State(row) : kCellValid; }
    bool IsCellValid(CellRow row) const { return row < m_cells.Size() && m_cells.State(row) == kCellValid; }
    bool IsCellValidValue(CellRow row) const { return row < m_cells.Size() && m_cells.IsValidValue(row); }
    bool IsCellValidText(CellRow row) const;
    // A valid value, or a valid text that is not empty.
    bool IsCellMeaningfulValueOrText(CellRow row) const;
    // A valid value's number; without onlyValid any number cell's (NaN too). value is written only
    // on true.
    bool GetValidCellValue(CellRow row, double* value, bool onlyValid = true) const;
    // A valid value's number, or row + 1 for a valid text that is not empty.
    bool GetMeaningfulValueOrTextCellValue(CellRow row, double* value) const;
    bool GetLastValidValue(double* value) const;
    // The row of the k-th valid cell (either type), counted from 0; -1 when there are fewer.
    CellRow ValidIndexToCellIndex(CellRow k) const;
    bool GetCellValueByValidIndex(CellRow k, double* value) const;
    // Data type text, or every valid cell a text and one of them not empty.
    bool IsTextColumn() const;
    bool HasValidValueCells() const;
    // |second - first| of the first two valid values; 0 when there are fewer.
    double GetDelta() const;
    // For bulk readers (drawing, calculations, the data server): one entry per row, valid until
    // the cells change.
    std::span<const double> GetCellNumbers() const { return m_cells.Numbers(); }
    std::span<const std::uint8_t> GetCellStates() const { return m_cells.States(); }
    std::span<const std::uint8_t> GetCellTypes() const { return m_cells.Types(); }
    // Room for that many rows, so that a collection appends without moving the cells.
    void ReserveCells(CellRow rows) { m_cells.Reserve(rows); }

    // Counts.
    CellRow GetNumValidCells() const;
    CellRow GetNumValidValueCells() const;
    // Valid number cells (NaN too) and valid texts that are not empty.
    CellRow GetNumNonEmptyCells() const;
    CellRow GetNumberOfCellsExcludingTrailingEmpties() const;
    CellRow GetNumberOfCellsExcludingTrailingEmptiesOrNANs() const;

    // Value vectors.
    std::vector<double> GetValidCellVector() const;
    // Rows first to last inclusive; rows past the end are passed over (-1 is no end marker here).
    std::vector<double> GetSelectedCellVector(CellRow first, CellRow last) const;
    // A valid value's number for every row from first on, NaN for the others.
    std::vector<double> GetValueCellVectorWithNANs(CellRow first = 0) const;

    // Writing. Setting a row past the end first fills the gap with blank cells.
    void SetCellValue(CellRow row, double value);
    void SetCellText(CellRow row, const cppstring& text);
    void SetCellRangeValues(CellRow first, const std::vector<double>& values);
    void SetCell(CellRow row, const GCell& cell);
    // The row must exist.
    void SetCellState(CellRow row, ECellState state);
    void AddValueCell(double value);
    // The same cells, precision, extremes and live value as AddValueCell on each value in turn.
    void AddValueCells(std::span<const double> values);
    void AddTextCell(const cppstring& text);
    void AddEmptyCell() { m_cells.AppendBlanks(1); }
    void AddEmptyCells(CellRow count) { m_cells.AppendBlanks(count); }
    void AddCell(const GCell& cell) { m_cells.AppendCell(cell); }
    // Replaces every cell by values[first] to values[last]; a last of 0xFFFF means the vector's
    // end. An empty vector changes nothing.
    void AddValueCellVector(const std::vector<double>& values, CellRow first, CellRow last);
    void InsertValueCell(CellRow row, double value);
    void InsertTextCell(CellRow row, const cppstring& text);
    void InsertCell(CellRow row, const GCell& cell);
    void DeleteCells(CellRow first, CellRow last);
    void DeleteAllCells(bool throughDelete);
    // Leaves the rows empty.
    void ClearCells(CellRow first, CellRow last);
    void StrikeThroughOrRestoreCells(CellRow first, CellRow last, bool strike, bool broadcast);
    // Makes a range usable in place (a last of -1 is the end); false when it is not.
    bool ValidateCellRange(CellRow* first, CellRow* last) const;
    void ClearCellCache() { m_cells.ClearTextCache(); }
    void InvalidateCachedValues() { m_cellCaches = SColumnCellCaches(); }

    // Cached extremes and sortedness of the valid values.
    bool IsSorted();
    // row may be null.
    bool GetValidMin(double* value, CellRow* row, bool positiveOnly);
    bool GetValidMax(double* value, CellRow* row, bool positiveOnly);
    void SetCachedValidMin(bool positiveOnly);
    void SetCachedValidMax(bool positiveOnly);
    // x the minimum, y the maximum; with errors, widened by each value's calculated error.
    bool GetValidMinMax(SRealPoint* point, bool withErrors);
    void CheckMinMaxAgainstNewValue(double value, CellRow row);
    // Raises the decimal places (precision in decimal places, automatic, below 9) to what the
    // value needs.
    void CheckAutomaticDecimal(double value);
    // The error bar of a row; errorColumn may be null (it is then looked up).
    double GetCalculatedErrorValue(CellRow row, const GColumn* errorColumn) const;

    // Searches.
    // The first row whose stored number is at least value; with clampToEnd, the last row when
    // value lies above the last number.
    CellRow GetFirstIndexByValue(double value, bool clampToEnd) const;
    CellRow GetIndexOfClosestValue(double value, EClosestValue rule) const;
    CellRow GetIndexOfClosestValidNumberFromEndOfSortedColumn(double value) const;

    // Sorting. Row i becomes old row order[i] (a blank cell for a row that does not exist); rows
    // past the list keep theirs. Neither broadcasts nor touches the caches.
    void Sort(const std::vector<CellRow>& order);
    // GCell's < and >, equal cells by row: strict total orders, so any sort gives the one stable
    // result.
    static bool CompareCellIndexLessThan(const SCellAndIndex& a, const SCellAndIndex& b);
    static bool CompareCellIndexGreaterThan(const SCellAndIndex& a, const SCellAndIndex& b);
    // The order those comparisons give, worked out on the stored arrays: what Sort takes.
    std::vector<CellRow> GetSortedOrder(bool ascending) const { return m_cells.SortedOrder(ascending); }

    // The autosave's binary dump of the cells (see GColumnCells). Reading refuses a damaged dump
    // and then leaves the column without cells.
    bool SaveAsBinaryData(std::FILE* file) const { return m_cells.Save(file); }
    bool ReadAsBinaryData(std::FILE* file) { return m_cells.Read(file); }

    // A column also serves the pasted copies of its listeners, except histogram and FFT graphs,
    // which make their own columns.
    bool BroadcastToDuplicateObjects(StdIDT oldID) override;
    // Adds the calculation source (and what it needs) to an SNonPageRefs record; answers 0.
    long GetNonPageRefIDs(void* record) override;

    // ---- Option records ----
    // The column options dialogs exchange these records with columns (see SColumnOptions.h).
    SColumnOptions GetDisplayOptions() const;
    // Applies what the set flags ask for; whether anything changed. Broadcasts
    // GMsg::kErrorCalculationsChanged and GMsg::kErrorSettingsChanged when those changed.
    bool SetDisplayOptions(SColumnOptions options);
    SManualColumnMultiDlgOptions GetManualColumnMultiDlgOptions() const;
    // One batch of settings (one GMsg::kOptionsChanged), then GMsg::kDataChanged when cells
    // changed and GMsg::kAttributesChanged when names, units or display options did.
    void SetManualColumnMultiDlgOptions(const SManualColumnMultiDlgOptions& options);
    // What every new column starts from.
    static SManualColumnMultiDlgOptions GetDefaultManualColumnMultiDlgOptions();
    // What the New Manual Column command starts from: the options a new column would get, with a
    // colour and a marker style that no shown column uses yet.
    static SManualColumnMultiDlgOptions GetNewDefaultManualColumnOptions();
    SCalcColumnMultiDlgOptions GetCalcColumnMultiDlgOptions() const;
    // A changed equation recomputes the column and broadcasts GMsg::kDataChanged.
    void SetCalcColumnMultiDlgOptions(SCalcColumnMultiDlgOptions options);
    static SCalcColumnMultiDlgOptions GetDefaultCalcColumnMultiDlgOptions();
    // Several columns edited at once: the records of the columns found, merged, with the column
    // IDs in both definitions' lists and the name locked when two of them share a data set.
    static SManualColumnMultiDlgOptions GetManualColumnMultiDlgOptions(const StdIDVector& columnIDs);
    static SCalcColumnMultiDlgOptions GetCalcColumnMultiDlgOptions(const StdIDVector& columnIDs);
    // The validators the dialogs run before they close with OK. Each shows its message itself and
    // answers 0 to accept, or which control to focus (see the codes below); records are not changed.
    static std::int32_t ValidateColumnOptions(SColumnOptions* options);
    enum EManualOptionsFault : std::int32_t
    {
        kOptionsAccepted = 0,
        kFaultName = 1,            // the long name
        kFaultShortName = 2,       // the short name
        kFaultIncrement = 3,       // the third value field
        kFaultStart = 4,           // the first value field
        kFaultEnd = 5,             // the second value field
        kFaultCellCount = 6,       // the first value field
        kFaultFillOrNumber = 7,    // the second value field
        kFaultWipeOutRefused = 8,  // the generate check box, which the dialog clears
    };
    static std::int32_t ValidateManualColumnMultiDlgOptions(SManualColumnMultiDlgOptions* options);
    enum EDataSetsFault : std::int32_t
    {
        kDataSetsAccepted = 0,
        kFaultNewDataSetName = 1,  // the new data set's name
        kFaultNoDataSet = 2,       // the list of data sets
    };
    static std::int32_t ValidateColumnOptionDataSets(SDataSets* dataSets);

private:
    // What a new column takes before its own start values: the default record, then the record
    // of the column made before it (without generation or sensor units).
    void ApplyNewColumnOptions();
    // Fills both lists of column names and the rows of the marker and error columns.
    void FillColumnNameLists(SColumnOptions* options) const;
    // ---- end of option records ----

private:
    // Walks each column once: columns may share inputs, and a document can hold a loop of formulas.
    bool IsDependentOn(StdIDT id, StdIDVector* visited) const;
    // Whether the data source is of the kind.
    bool IsDataSourceOfType(EStdObjectType type) const;
    // Whether the text is empty or a name a display gives this column's role (a base, perhaps with
    // a number the data set added to make it unique).
    bool IsGeneratedGeoName(const cppstring& text, bool shortName) const;
    // The kinds of source that derive their data from other columns.
    static bool IsDataFilterSourceType(EStdObjectType type);
    // The column's calculation source when the column is calculated and among the replayed ones.
    GStdObject* ReplayedFilterSource(const void* replayedColumns) const;

    cppstring m_units;
    ETimeUnit m_nCollectionTimeUnit = static_cast<ETimeUnit>(-1);
    std::int64_t m_nStartTime = 0;
    cppstring m_sTimeOfDayFormat;
    bool m_bProtected = false;
    bool m_bUserEditable = true;
    EColumnDataType m_nDataType = kColumnDataTypeNumber;
    EGeoDataCoordinateRole m_nGeoRole = kGeoRoleNone;
    EGeoDataDisplayType m_nGeoDisplayType = kGeoDisplayDecimalDegrees;
    EPointProtectorStyle m_nPointProtectorStyle = kPointProtectorNone;
    EPointProtectorSize m_nPointProtectorSize = kPPSize2;
    int m_nDisplayPPInterval = 1;
    bool m_bDisplayPPIntervalAuto = true;
    bool m_bDisplayPPFromColumn = false;
    StdIDT m_nDisplayPPColumnID = 0;
    bool m_bUseErrorCalculations = false;
    bool m_bErrorFixed = false;
    bool m_bErrorConstant = false;
    double m_fErrorValue = 0.0;
    StdIDT m_nErrorColumnID = 0;
    // ---- Cells ----
    static constexpr double kNaNValue = std::numeric_limits<double>::quiet_NaN();
    void FillCellsTo(CellRow row);
    GColumnCells m_cells;
    SColumnCellCaches m_cellCaches;
    bool m_bUserCreated = true;
    bool m_bSensorColumn = false;
    bool m_bSensorInputColumn = false;
    bool m_bAllowUserDelete = true;
    cppstring m_sMatchTag;
    std::int64_t m_nStartCollectTime = 0;
    bool m_bGenerateValues = false;
    EGenerateType m_nGenerateType = kGenerateSequence;
    double m_fStart = 1.0;
    double m_fEnd = 100.0;
    double m_fIncrement = 1.0;
    std::uint64_t m_nNameStart = 0;
    std::uint64_t m_nNumber = 10;
    bool m_bForceScientific = false;
    std::uint32_t m_nLastDataCollectedMode = 0;
    cppstring m_sMetrovaleCalcEquation;
    std::uint64_t m_nGroupID = 0;
    // Mutable: asking a motion-detector column takes the shared preference over.
    mutable bool m_bShowLiveReadout = false;
    bool m_bAddToTableByDefault = true;
    std::uint64_t m_nStartCollectIndex = 0;
    bool m_bCalculationEnabled = true;
    bool m_bWriteCells = true;
    bool m_bOldSensorColumn = false;
    SOldSensorInfo m_oldSensorInfo;
    cppstring m_sLongReadoutLine;
    cppstring m_sShortReadoutLine;
    std::uint64_t m_nReadoutWidth = 0;
    bool m_bResetPrecisionFromCollectionDelta = false;
    bool m_bHiddenFromDataSharingViewHints = false;

    StdIDVector m_calculationInputs;
    long m_nNumDependentPoints = 1;
    // A relay of filled rows is under way from this column.
    bool m_bRelayingRows = false;
};
