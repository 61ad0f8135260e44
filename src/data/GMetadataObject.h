#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <vector>

#include "core/SStdIDPair.h"
#include "data/EMetadataType.h"
#include "data/GMetadataElement.h"
#include "fileio/GFileIOObject.h"
#include "objects/GStdObject.h"

// The per-row metadata table of one data set: its elements under unique keys, iterated in
// ascending key order. Keys are never reused within a table: clearing keeps the counter and
// reading raises it past every key read.
class GMetadataObject : public GFileIOObject
{
public:
    static constexpr std::uint64_t kNone = GMetadataElement::kNone;

    // Stores the element under a new key, unless an element already marks its row: then nothing
    // is stored and the answer is kNone.
    std::uint64_t AddMetadataElement(GMetadataElement element);
    // Adds an element at the row for the columns, or extends the one already there with the
    // columns it lacks (keeping its text and kind), then tells the current page
    // (GMsg::kEventMarkerAdded). kNone, and nothing sent, for an empty column list.
    std::uint64_t AddMetadataElement(std::uint64_t rowIndex, StdIDVector columnIDs, bool collectionEvent);

    bool DoesElementMarkerExist(std::uint64_t rowIndex) const;
    // Copy the element into *element; false (and *element untouched) when none or element is null.
    bool FindMetadataElementByKey(std::uint64_t key, GMetadataElement* element, EMetadataType type) const;
    bool FindMetadataElementByRowIndex(std::uint64_t rowIndex, GMetadataElement* element, EMetadataType type) const;
    // Fills *keys with the key of every element once per column info naming the column. Answers
    // false whatever it finds.
    bool FindAllMetadataElementsForColumnID(StdIDT columnID, std::vector<std::uint64_t>* keys,
                                            EMetadataType type) const;
    // Assigns the element, map key included, over the one stored under the key; false when the key
    // is not stored.
    bool ReplaceMetadataElementbyKey(std::uint64_t key, const GMetadataElement& element);
    bool DeleteMetadataElement(std::uint64_t key);
    std::uint64_t GetNumberOfMetadataElements() const { return m_Elements.size(); }
    // Answers the counter, then advances it.
    std::uint64_t GetNextUniqueKey() { return m_NextUniqueKey++; }
    // A copy of the other table, its counter included.
    void ReplaceMetadata(const GMetadataObject& other);
    // Removes every element; the counter keeps its value.
    void ClearMetadata() { m_Elements.clear(); }
    // Renumbers the columns of every element by the (old, new) pairs, the last pair for an old ID
    // winning; an ID that no pair names becomes 0.
    void UpdateMetadataWithNewColumnIDs(const std::vector<SStdIDPair>& pairs);

    const std::map<std::uint64_t, GMetadataElement>& GetElements() const { return m_Elements; }

    // The Metadata block: event markers in DataMark, then tags in DataTag, each group written
    // even when empty. Reading adds to the elements already there.
    void WriteToXMBLStream(std::wostream* stream) override;
    bool ProcessTag(GFileIO* io, ETagType tag) override;

private:
    // Stores an element read from a file under its own key (a fresh one when it has none).
    void StoreReadElement(GMetadataElement element);

    std::map<std::uint64_t, GMetadataElement> m_Elements;
    std::uint64_t m_NextUniqueKey = 0;
    // Reading a DataMark or DataTag group; groups do not nest.
    bool m_bReadingGroup = false;
};
