#include "data/GMetadataObject.h"

#include <ostream>
#include <unordered_map>

#include "data/GDataApplicationServices.h"
#include "data/GEventMarkerMessageData.h"
#include "fileio/GFileIO.h"
#include "gx/GStWaitCursor.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"

namespace
{
// Far beyond any key a table hands out, and far enough below "none" that counting on never wraps.
constexpr std::uint64_t kMaxReadKey = std::uint64_t(1) << 62;
}  // namespace

std::uint64_t GMetadataObject::AddMetadataElement(GMetadataElement element)
{
    if (DoesElementMarkerExist(element.GetElementRowIndex()))
        return kNone;
    const std::uint64_t key = GetNextUniqueKey();
    element.SetMapKey(key);
    m_Elements[key] = element;
    return key;
}

std::uint64_t GMetadataObject::AddMetadataElement(std::uint64_t rowIndex, StdIDVector columnIDs, bool collectionEvent)
{
    if (columnIDs.empty())
        return kNone;

    std::uint64_t key = kNone;
    GMetadataElement stored;
    if (FindMetadataElementByRowIndex(rowIndex, &stored, kMetadataTypeEventMarker))
    {
        // Extend the element of that row: its text and kind stay.
        key = stored.GetMapKey();
        MetadataColumnInfoList added;
        for (StdIDT id : columnIDs)
            if (!stored.ContainsColumnID(id))
                added.emplace_back(id);
        stored.GetColumnInfos().insert(stored.GetColumnInfos().end(), added.begin(), added.end());
        ReplaceMetadataElementbyKey(key, stored);
    }
    else
    {
        MetadataColumnInfoList infos;
        for (StdIDT id : columnIDs)
            infos.emplace_back(id);
        key = AddMetadataElement(GMetadataElement(rowIndex, cppstring(), infos, collectionEvent));
    }

    // The graphs of the page shown add their helpers for the columns they plot.
    GEventMarkerMessageData data;
    data.m_ElementKey = key;
    const GStdObject* column = GStdObject::GetStdObjectPtr(columnIDs.front());
    const GStdObject* dataSet = column ? column->GetParent() : nullptr;
    if (dataSet && dataSet->GetType() == kDataSetType)
        data.m_DataSetID = dataSet->GetID();
    const StdIDT pageID = GDataApplicationServices::GetCurrentPageID();
    if (pageID != 0)
        GMessenger::DispatchMessage(pageID, GMsg::kEventMarkerAdded, &data);
    return key;
}

bool GMetadataObject::DoesElementMarkerExist(std::uint64_t rowIndex) const
{
    for (const auto& [key, element] : m_Elements)
        if (element.GetElementRowIndex() == rowIndex)
            return true;
    return false;
}

bool GMetadataObject::FindMetadataElementByKey(std::uint64_t key, GMetadataElement* element, EMetadataType) const
{
    if (!element)
        return false;
    const auto found = m_Elements.find(key);
    if (found == m_Elements.end())
        return false;
    *element = found->second;
    return true;
}

bool GMetadataObject::FindMetadataElementByRowIndex(std::uint64_t rowIndex, GMetadataElement* element,
                                                    EMetadataType) const
{
    if (!element)
        return false;
    for (const auto& [key, stored] : m_Elements)
    {
        if (stored.GetElementRowIndex() == rowIndex)
        {
            *element = stored;
            return true;
        }
    }
    return false;
}

bool GMetadataObject::FindAllMetadataElementsForColumnID(StdIDT columnID, std::vector<std::uint64_t>* keys,
                                                         EMetadataType) const
{
    if (!keys)
        return false;
    keys->clear();
    for (const auto& [key, element] : m_Elements)
        for (const GMetadataColumnInfo& info : element.GetColumnInfos())
            if (info.GetColumnID() == columnID)
                keys->push_back(key);
    return false;
}

bool GMetadataObject::ReplaceMetadataElementbyKey(std::uint64_t key, const GMetadataElement& element)
{
    const auto found = m_Elements.find(key);
    if (found == m_Elements.end())
        return false;
    found->second = element;
    return true;
}

bool GMetadataObject::DeleteMetadataElement(std::uint64_t key)
{
    return m_Elements.erase(key) != 0;
}

void GMetadataObject::ReplaceMetadata(const GMetadataObject& other)
{
    if (&other == this)
        return;
    m_Elements = other.m_Elements;
    m_NextUniqueKey = other.m_NextUniqueKey;
}

void GMetadataObject::UpdateMetadataWithNewColumnIDs(const std::vector<SStdIDPair>& pairs)
{
    std::unordered_map<StdIDT, StdIDT> newIDs;
    for (const SStdIDPair& pair : pairs)
        newIDs[pair.first] = pair.second;
    for (auto& [key, element] : m_Elements)
    {
        for (GMetadataColumnInfo& info : element.GetColumnInfos())
        {
            const auto found = newIDs.find(info.GetColumnID());
            info.SetColumnID(found != newIDs.end() ? found->second : 0);
        }
    }
}

void GMetadataObject::WriteToXMBLStream(std::wostream* stream)
{
    if (!stream || !IsWriteOn())
        return;
    GFileIO::WriteStartTag(stream, kTagMetadata, true);
    for (const bool collectionEvent : {true, false})
    {
        const ETagType group = collectionEvent ? kTagDataMark : kTagDataTag;
        GFileIO::WriteStartTag(stream, group, true);
        for (auto& [key, element] : m_Elements)
            if (element.GetCollectionEvent() == collectionEvent)
                element.WriteToXMBLStream(stream);
        GFileIO::WriteEndTag(stream, group, true);
    }
    GFileIO::WriteEndTag(stream, kTagMetadata, true);
}

bool GMetadataObject::ProcessTag(GFileIO* io, ETagType tag)
{
    GStWaitCursor waitCursor;
    switch (tag)
    {
    case kTagDataMark:
    case kTagDataTag:
        // The group's elements come back to this routine; a group inside a group is damage and
        // passed over, so nesting cannot run the reader's stack down.
        if (m_bReadingGroup)
            return false;
        m_bReadingGroup = true;
        ReadFromFile(io);
        m_bReadingGroup = false;
        return true;
    case kTagDataMarkElement:
    case kTagDataTagElement:
    {
        GMetadataElement element;
        element.ReadFromFile(io);
        // The kind follows the element's tag, not the group it stands in.
        element.SetCollectionEvent(tag == kTagDataMarkElement);
        StoreReadElement(element);
        return true;
    }
    default:
        return GFileIOObject::ProcessTag(io, tag);
    }
}

void GMetadataObject::StoreReadElement(GMetadataElement element)
{
    std::uint64_t key = element.GetMapKey();
    if (key > kMaxReadKey)
    {
        // An element without a key, or with one no table reaches (damage), gets a fresh key: the
        // counter must never reach the "none" key and wrap to keys already in use.
        key = GetNextUniqueKey();
        element.SetMapKey(key);
    }
    else if (key >= m_NextUniqueKey)
    {
        m_NextUniqueKey = key + 1;
    }
    m_Elements[key] = element;
}
