#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "data/GMetadataColumnInfo.h"
#include "fileio/GFileIOObject.h"
#include "text/cppstring.h"

using MetadataColumnInfoList = std::vector<GMetadataColumnInfo>;

// One per-row annotation of a data set: the row it marks, the columns it refers to and its text.
// An event marker is recorded during collection (collection event set); an event tag is added by
// the user on a graph (clear).
class GMetadataElement : public GFileIOObject
{
public:
    static constexpr std::uint64_t kNone = ~std::uint64_t(0);

    GMetadataElement() = default;
    // The map key stays none until the element is stored.
    GMetadataElement(std::uint64_t rowIndex, const cppstring& text, const MetadataColumnInfoList& columnInfos,
                     bool collectionEvent);

    std::uint64_t GetMapKey() const { return m_MapKey; }
    void SetMapKey(std::uint64_t key) { m_MapKey = key; }
    std::uint64_t GetElementRowIndex() const { return m_RowIndex; }
    void SetElementRowIndex(std::uint64_t rowIndex) { m_RowIndex = rowIndex; }
    cppstring GetElementText() const { return m_Text; }
    void SetElementText(const cppstring& text) { m_Text = text; }
    bool GetCollectionEvent() const { return m_bCollectionEvent; }
    void SetCollectionEvent(bool collectionEvent) { m_bCollectionEvent = collectionEvent; }

    const MetadataColumnInfoList& GetColumnInfos() const { return m_ColumnInfos; }
    MetadataColumnInfoList& GetColumnInfos() { return m_ColumnInfos; }
    bool ContainsColumnID(StdIDT columnID) const;

    // A DataMarkElement block for an event marker, a DataTagElement block for a tag.
    void WriteToXMBLStream(std::wostream* stream) override;
    bool ProcessTag(GFileIO* io, ETagType tag) override;

private:
    std::uint64_t m_RowIndex = kNone;
    cppstring m_Text;
    std::uint64_t m_MapKey = kNone;
    bool m_bCollectionEvent = true;
    MetadataColumnInfoList m_ColumnInfos;
};
