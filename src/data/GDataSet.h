#pragma once

#include <cstdint>
#include <vector>

#include "objects/GStdObject.h"
#include "text/cppstring.h"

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
    // (end of colours and point styles)

    // ==== Options, sorting and rows ====
    // (end of options, sorting and rows)

    // ==== Per-row metadata ====
    // (end of per-row metadata)

    // ==== Persistence ====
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
    // (end of members of the per-row metadata)

    // ==== Members of the persistence ====
    // (end of members of the persistence)
};
