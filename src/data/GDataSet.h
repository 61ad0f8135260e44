#pragma once

#include <vector>

#include "objects/GStdObject.h"
#include "text/cppstring.h"

// ==== Includes of the per-row metadata and persistence ====
#include <iosfwd>

#include "data/GMetadataObject.h"
#include "fileio/ETagTypeFwd.h"
class GFileIO;
// (end of includes of the per-row metadata and persistence)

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
    // (end of colours and point styles)

    // ==== Options, sorting and rows ====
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
    GMetadataObject m_Metadata;
    // (end of members of the per-row metadata)

    // ==== Members of the persistence ====
    // (end of members of the persistence)
};
