// The data set's per-row metadata: the operations forward to its table.

#include <set>
#include <utility>

#include "data/GDataSet.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"

std::uint64_t GDataSet::AddMetadataElement(GMetadataElement element)
{
    return m_Metadata.AddMetadataElement(element);
}

std::uint64_t GDataSet::AddMetadataElement(std::uint64_t rowIndex, StdIDVector columnIDs, bool collectionEvent)
{
    return m_Metadata.AddMetadataElement(rowIndex, std::move(columnIDs), collectionEvent);
}

bool GDataSet::FindMetadataElementByKey(std::uint64_t key, GMetadataElement* element, EMetadataType type) const
{
    return m_Metadata.FindMetadataElementByKey(key, element, type);
}

bool GDataSet::FindMetadataElementByRowIndex(std::uint64_t rowIndex, GMetadataElement* element,
                                             EMetadataType type) const
{
    return m_Metadata.FindMetadataElementByRowIndex(rowIndex, element, type);
}

void GDataSet::FindAllMetadataElementsForColumnID(StdIDT columnID, std::vector<std::uint64_t>* keys,
                                                  EMetadataType type) const
{
    m_Metadata.FindAllMetadataElementsForColumnID(columnID, keys, type);
}

bool GDataSet::ReplaceMetadataElementbyKey(std::uint64_t key, const GMetadataElement& element)
{
    return m_Metadata.ReplaceMetadataElementbyKey(key, element);
}

bool GDataSet::DeleteMetadataElement(std::uint64_t key)
{
    if (!m_Metadata.DeleteMetadataElement(key))
        return false;
    GMessenger::PostAsyncMessage(static_cast<std::uint64_t>(kDocumentType), GMsg::kValidateGraphs, __FILE__,
                                 __func__, __LINE__);
    return true;
}

void GDataSet::ClearMetadata()
{
    m_Metadata.ClearMetadata();
}

void GDataSet::UpdateMetadataWithNewColumnIDs(const std::vector<SStdIDPair>& pairs)
{
    m_Metadata.UpdateMetadataWithNewColumnIDs(pairs);
}

void GDataSet::ReplaceMetadataFromDataSet(const GDataSet* other)
{
    if (other)
        m_Metadata.ReplaceMetadata(other->m_Metadata);
}

void GDataSet::FollowRenumberedColumnsInMetadata()
{
    const StdIDVector columns = GetColumnIDs(true);
    const std::set<StdIDT> own(columns.begin(), columns.end());
    std::vector<SStdIDPair> pairs;
    for (const auto& [key, element] : m_Metadata.GetElements())
    {
        for (const GMetadataColumnInfo& info : element.GetColumnInfos())
        {
            const StdIDT stored = info.GetColumnID();
            StdIDT current = stored;
            if (own.count(stored) == 0)
            {
                // A column of this block whose stored ID was taken now answers to the fresh one.
                const StdIDT renumbered = GStdObject::ChangeOldIDToNew(stored);
                if (own.count(renumbered) != 0)
                    current = renumbered;
            }
            // Every ID gets its pair, so that IDs naming no column here are kept as they are.
            pairs.emplace_back(stored, current);
        }
    }
    if (!pairs.empty())
        m_Metadata.UpdateMetadataWithNewColumnIDs(pairs);
}
