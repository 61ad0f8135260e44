// Finding data sets, columns and function models by name and by ID.
//
// Lookups run constantly (graph traces, tables, meters and formulas keep names and IDs, never
// pointers), so names and IDs are indexed. The indexes follow the data objects: every creation,
// destruction, renaming and adding through a data set bumps one stamp, and the indexes are rebuilt
// on the next lookup after it. An entry found is checked against the tree once more (its data set
// must still hold as many children as when the index was built), so a child list edited by hand
// never yields an object that has left it.
#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/GDataWorldLookupIndex.h"
#include "data/GQLBData.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
std::uint64_t s_lookupStamp = 1;

GColumn* ColumnOrNone(GStdObject* object)
{
    return object && object->GetType() == kColumnType ? dynamic_cast<GColumn*>(object) : nullptr;
}

GQLBData* AsFunctionModel(GStdObject* object)
{
    return object && object->GetType() == kFunctionModelType ? dynamic_cast<GQLBData*>(object) : nullptr;
}

// Splits a full name at the first separator text; without one the data-set part is empty.
void SplitFullName(std::wstring_view name, std::wstring_view* dataSetName, std::wstring_view* objectName)
{
    const cppstring separator = QLBResourceStrings::StringValueForKey(L"IDSX_SEPARATOR");
    const std::size_t at = separator.empty() ? std::wstring_view::npos : name.find(separator);
    if (at == std::wstring_view::npos)
    {
        *dataSetName = {};
        *objectName = name;
        return;
    }
    *dataSetName = name.substr(0, at);
    *objectName = name.substr(at + separator.size());
}
}  // namespace

void GDataWorld::InvalidateLookups()
{
    ++s_lookupStamp;
}

GDataWorld::SLookupIndex& GDataWorld::LookupIndex() const
{
    if (m_pLookupIndex && m_pLookupIndex->stamp == s_lookupStamp && m_pLookupIndex->dataSetCount == GetNumChildren())
        return *m_pLookupIndex;
    auto index = std::make_unique<SLookupIndex>();
    index->stamp = s_lookupStamp;
    index->dataSetCount = GetNumChildren();
    std::uint64_t order = 0;
    for (GStdObject* child : GetChildPtrList())
    {
        auto* dataSet = dynamic_cast<GDataSet*>(child);
        if (!GSTD_ASSERT(dataSet != nullptr))
            continue;
        SLookupIndex::SDataSetRecord& record = index->records.emplace_back();
        record.dataSet = dataSet;
        record.order = order++;
        record.size = dataSet->GetNumChildren();
        index->objectCount += record.size;
        index->recordsBySet.emplace(dataSet, &record);
        bool added = false;
        SLookupIndex::SObjectEntry* named = index->dataSetsByName.Insert(dataSet->GetNameReference(), {}, &added);
        if (added)
            named->record = &record;
        for (GStdObject* grandChild : dataSet->GetChildPtrList())
        {
            if (auto* object = dynamic_cast<GQLBData*>(grandChild))
                index->Add(&record, object);
        }
    }
    m_pLookupIndex = std::move(index);
    return *m_pLookupIndex;
}

std::uint64_t GDataWorld::SLookupIndex::SNameTable::Hash(std::wstring_view first, std::wstring_view second)
{
    // FNV-1a over both parts with a character between them that no name holds.
    std::uint64_t hash = 14695981039346656037ULL;
    auto mix = [&hash](std::wstring_view text) {
        for (wchar_t c : text)
        {
            hash ^= static_cast<std::uint64_t>(c);
            hash *= 1099511628211ULL;
        }
    };
    mix(first);
    hash ^= 0x1F;
    hash *= 1099511628211ULL;
    mix(second);
    return hash;
}

bool GDataWorld::SLookupIndex::SNameTable::Matches(const SSlot& slot, std::wstring_view first,
                                                   std::wstring_view second) const
{
    if (slot.firstLength != first.size() || slot.secondLength != second.size())
        return false;
    const std::wstring_view key(m_keys.data() + slot.offset, slot.firstLength + slot.secondLength);
    return key.substr(0, slot.firstLength) == first && key.substr(slot.firstLength) == second;
}

GDataWorld::SLookupIndex::SObjectEntry* GDataWorld::SLookupIndex::SNameTable::Find(std::wstring_view first,
                                                                                   std::wstring_view second)
{
    if (m_slots.empty())
        return nullptr;
    const std::uint64_t hash = Hash(first, second);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask)
    {
        SSlot& slot = m_slots[i];
        if (!slot.used)
            return nullptr;
        if (slot.hash == hash && Matches(slot, first, second))
            return &slot.entry;
    }
}

GDataWorld::SLookupIndex::SObjectEntry* GDataWorld::SLookupIndex::SNameTable::Insert(std::wstring_view first,
                                                                                     std::wstring_view second,
                                                                                     bool* added)
{
    if (SObjectEntry* found = Find(first, second))
    {
        *added = false;
        return found;
    }
    if ((m_count + 1) * 2 > m_slots.size())
        Grow();
    const std::uint64_t hash = Hash(first, second);
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = hash & mask;
    while (m_slots[i].used)
        i = (i + 1) & mask;
    SSlot& slot = m_slots[i];
    slot.used = true;
    slot.hash = hash;
    slot.offset = static_cast<std::uint32_t>(m_keys.size());
    slot.firstLength = static_cast<std::uint32_t>(first.size());
    slot.secondLength = static_cast<std::uint32_t>(second.size());
    m_keys.append(first);
    m_keys.append(second);
    ++m_count;
    *added = true;
    return &slot.entry;
}

void GDataWorld::SLookupIndex::SNameTable::Grow()
{
    std::vector<SSlot> old = std::move(m_slots);
    m_slots.assign(old.empty() ? 64 : old.size() * 2, SSlot());
    const std::size_t mask = m_slots.size() - 1;
    for (const SSlot& slot : old)
    {
        if (!slot.used)
            continue;
        std::size_t i = slot.hash & mask;
        while (m_slots[i].used)
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }
}

const GDataWorld::SLookupIndex::SObjectEntry* GDataWorld::SLookupIndex::FindID(StdIDT id) const
{
    if (!dense)
    {
        const auto found = sparseIDs.find(id);
        return found == sparseIDs.end() ? nullptr : &found->second;
    }
    if (id < firstID || id - firstID >= denseIDs.size())
        return nullptr;
    const SObjectEntry& entry = denseIDs[id - firstID];
    return entry.object ? &entry : nullptr;
}

void GDataWorld::SLookupIndex::AddID(StdIDT id, const SObjectEntry& entry)
{
    if (dense && denseIDs.empty())
        firstID = id;
    // Dense while the table stays within a few times the objects it holds.
    const std::uint64_t limit = 8 * (objectCount + 64);
    if (dense && (id < firstID || id - firstID >= limit))
    {
        dense = false;
        for (std::size_t i = 0; i < denseIDs.size(); ++i)
            if (denseIDs[i].object)
                sparseIDs.emplace(firstID + i, denseIDs[i]);
        denseIDs.clear();
    }
    if (!dense)
    {
        sparseIDs.try_emplace(id, entry);
        return;
    }
    if (id - firstID >= denseIDs.size())
        denseIDs.resize(id - firstID + 1);
    if (!denseIDs[id - firstID].object)
        denseIDs[id - firstID] = entry;
}

void GDataWorld::SLookupIndex::Add(SDataSetRecord* record, GQLBData* object)
{
    const SObjectEntry entry{object, record, ColumnOrNone(object) != nullptr};
    AddID(object->GetID(), entry);
    const cppstring& name = object->GetNameReference();
    bool added = false;
    // Full names name the first data set of a name only.
    const SObjectEntry* dataSet = dataSetsByName.Find(record->dataSet->GetNameReference());
    if (dataSet && dataSet->record == record)
    {
        SObjectEntry* full = objectsByFullName.Insert(record->dataSet->GetNameReference(), name, &added);
        if (added)
            *full = entry;
    }
    // An object appended to an earlier data set comes before a later data set's object of that name.
    SObjectEntry* first = firstObjectByName.Insert(name, {}, &added);
    if (added || first->record->order > record->order)
        *first = entry;
}

bool GDataWorld::SLookupIndex::IsCurrent(const SObjectEntry& entry, const GStdObject* world) const
{
    // An object that left its data set by hand changed that data set's length; the object itself
    // is not touched, which keeps lookups in large documents fast.
    const SDataSetRecord* record = entry.record;
    return record->dataSet->GetParent() == world && record->dataSet->GetNumChildren() == record->size;
}

void GDataWorld::DataObjectAppended(GDataSet* dataSet, GQLBData* object)
{
    auto* world = dataSet ? dynamic_cast<GDataWorld*>(dataSet->GetParent()) : nullptr;
    SLookupIndex* index = world ? world->m_pLookupIndex.get() : nullptr;
    if (!index || index->stamp != s_lookupStamp || index->dataSetCount != world->GetNumChildren())
    {
        InvalidateLookups();
        return;
    }
    const auto found = index->recordsBySet.find(dataSet);
    // Only an append onto what the index knew keeps it whole.
    if (found == index->recordsBySet.end() || found->second->size + 1 != dataSet->GetNumChildren() ||
        dataSet->GetChildPtrList().back() != object)
    {
        InvalidateLookups();
        return;
    }
    ++found->second->size;
    ++index->objectCount;
    index->Add(found->second, object);
}

void GDataWorld::IndexedObjectChanging(const GStdObject* object)
{
    const auto* world = dynamic_cast<const GDataWorld*>(GetStdObjectPtr(kDataWorldType));
    const SLookupIndex* index = world ? world->m_pLookupIndex.get() : nullptr;
    // A stale index is rebuilt anyway, and one that never held the object cannot point at it.
    if (!index || index->stamp != s_lookupStamp)
        return;
    const bool held = object->GetType() == kDataSetType
                          ? index->recordsBySet.count(static_cast<const GDataSet*>(object)) != 0
                          : index->FindID(object->GetID()) != nullptr;
    if (held)
        InvalidateLookups();
}

bool GDataWorld::IsMissTrusted() const
{
    // A miss is an answer unless some data set's child list grew by hand since the index was made.
    std::uint64_t count = 0;
    for (const GStdObject* child : GetChildPtrList())
        count += child->GetNumChildren();
    if (count == m_pLookupIndex->objectCount)
        return true;
    InvalidateLookups();
    return false;
}

// ---- Data sets ----

GDataSet* GDataWorld::FindDataSet(std::wstring_view name, bool retry) const
{
    SLookupIndex& index = LookupIndex();
    const SLookupIndex::SObjectEntry* found = index.dataSetsByName.Find(name);
    if (!found)
        return nullptr;
    GDataSet* dataSet = found->record->dataSet;
    if (dataSet->GetParent() == this)
        return dataSet;
    if (!retry)
        return nullptr;
    InvalidateLookups();
    return FindDataSet(name, false);
}

GDataSet* GDataWorld::GetDataSet(const cppstring& name) const
{
    return FindDataSet(name, true);
}

GDataSet* GDataWorld::GetDataSet(StdIDT id) const
{
    // A data set in the tree is the live object of that ID, so the registry answers both cases.
    GStdObject* object = GetStdObjectPtr(id);
    return object && object->GetType() == kDataSetType ? dynamic_cast<GDataSet*>(object) : nullptr;
}

StdIDT GDataWorld::GetDataSetID(const cppstring& name) const
{
    const GDataSet* dataSet = GetDataSet(name);
    return dataSet ? dataSet->GetID() : 0;
}

StdIDVector GDataWorld::GetDataSetIDs() const
{
    StdIDVector ids;
    for (const GStdObject* child : GetChildPtrList())
    {
        if (GSTD_ASSERT(dynamic_cast<const GDataSet*>(child) != nullptr))
            ids.push_back(child->GetID());
    }
    return ids;
}

StdIDVector GDataWorld::GetDataSetIDsByBaseName(const cppstring& baseName) const
{
    StdIDVector ids;
    for (const GStdObject* child : GetChildPtrList())
    {
        const auto* dataSet = dynamic_cast<const GDataSet*>(child);
        if (dataSet && GTextUtils::ExtractBaseName(dataSet->GetNameReference(), nullptr) == baseName)
            ids.push_back(dataSet->GetID());
    }
    return ids;
}

GDataSet* GDataWorld::GetDataSetByDataObjectID(StdIDT id) const
{
    // The tree's object of an ID is the registry's object of that ID.
    GStdObject* object = GetStdObjectPtr(id);
    if (!dynamic_cast<GQLBData*>(object))
        return nullptr;
    return dynamic_cast<GDataSet*>(object->GetParent());
}

unsigned long GDataWorld::GetDataSetIndex(StdIDT dataSetID) const
{
    const long index = GetChildIndex(dataSetID);
    return index < 0 ? ~0UL : static_cast<unsigned long>(index);
}

StdIDT GDataWorld::GetLatestDataSetID() const
{
    for (const GStdObject* child : GetChildPtrList())
    {
        const auto* dataSet = dynamic_cast<const GDataSet*>(child);
        if (dataSet && dataSet->IsLatest())
            return dataSet->GetID();
    }
    return 0;
}

StdIDVector GDataWorld::GetExposedDeepChildIDVector(bool includeFFT, bool includeHistogram) const
{
    StdIDVector ids;
    for (const GStdObject* child : GetChildPtrList())
    {
        const auto* dataSet = dynamic_cast<const GDataSet*>(child);
        if (!GSTD_ASSERT(dataSet != nullptr) || !dataSet->IsShowInDataBrowser())
            continue;
        if ((dataSet->IsFFT() && !includeFFT) || (dataSet->IsHistogram() && !includeHistogram))
            continue;
        ids.push_back(dataSet->GetID());
        const StdIDVector below = dataSet->GetDeepChildIDVector();
        ids.insert(ids.end(), below.begin(), below.end());
    }
    return ids;
}

StdIDVector GDataWorld::GetAddColumnDataSetIDs() const
{
    StdIDVector ids;
    for (const GStdObject* child : GetChildPtrList())
    {
        const auto* dataSet = dynamic_cast<const GDataSet*>(child);
        if (dataSet && dataSet->IsShowInDataBrowser() && !dataSet->IsFFT() && !dataSet->IsHistogram())
            ids.push_back(dataSet->GetID());
    }
    return ids;
}

// ---- Data objects ----

GQLBData* GDataWorld::FindDataObject(std::wstring_view dataSetName, std::wstring_view objectName, bool retry,
                                     bool* isColumn) const
{
    SLookupIndex& index = LookupIndex();
    const SLookupIndex::SObjectEntry* dataSet = dataSetName.empty() ? nullptr : index.dataSetsByName.Find(dataSetName);
    const SLookupIndex::SObjectEntry* entry = nullptr;
    if (dataSet)
    {
        // A data set of that name answers alone, even without the object.
        entry = index.objectsByFullName.Find(dataSetName, objectName);
        const SLookupIndex::SDataSetRecord* record = dataSet->record;
        if (!entry && (!retry || (record->dataSet->GetParent() == this && record->dataSet->GetNumChildren() == record->size)))
            return nullptr;
    }
    else
    {
        entry = index.firstObjectByName.Find(objectName);
        if (!entry && (!retry || IsMissTrusted()))
            return nullptr;
    }
    if (entry && index.IsCurrent(*entry, this))
    {
        *isColumn = entry->column;
        return entry->object;
    }
    if (!retry)
        return nullptr;
    InvalidateLookups();
    return FindDataObject(dataSetName, objectName, false, isColumn);
}

GQLBData* GDataWorld::GetDataObject(const cppstring& dataSetName, const cppstring& objectName) const
{
    bool isColumn = false;
    return FindDataObject(dataSetName, objectName, true, &isColumn);
}

GQLBData* GDataWorld::GetDataObject(const cppstring& name) const
{
    std::wstring_view dataSetName;
    std::wstring_view objectName;
    SplitFullName(name, &dataSetName, &objectName);
    bool isColumn = false;
    return FindDataObject(dataSetName, objectName, true, &isColumn);
}

GQLBData* GDataWorld::GetDataObject(StdIDT dataSetID, const cppstring& objectName) const
{
    const GDataSet* dataSet = GetDataSet(dataSetID);
    return dataSet ? dataSet->GetDataObject(objectName) : nullptr;
}

GQLBData* GDataWorld::FindDataObject(StdIDT id, bool* isColumn) const
{
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        const SLookupIndex& index = LookupIndex();
        const SLookupIndex::SObjectEntry* found = index.FindID(id);
        if (!found)
        {
            if (IsMissTrusted())
                return nullptr;
            continue;
        }
        if (index.IsCurrent(*found, this))
        {
            *isColumn = found->column;
            return found->object;
        }
        InvalidateLookups();
    }
    return nullptr;
}

GQLBData* GDataWorld::GetDataObject(StdIDT id) const
{
    bool isColumn = false;
    return FindDataObject(id, &isColumn);
}

GColumn* GDataWorld::GetColumn(const cppstring& dataSetName, const cppstring& objectName) const
{
    bool isColumn = false;
    GQLBData* object = FindDataObject(dataSetName, objectName, true, &isColumn);
    return isColumn ? static_cast<GColumn*>(object) : nullptr;
}

GColumn* GDataWorld::GetColumn(const cppstring& name) const
{
    std::wstring_view dataSetName;
    std::wstring_view objectName;
    SplitFullName(name, &dataSetName, &objectName);
    bool isColumn = false;
    GQLBData* object = FindDataObject(dataSetName, objectName, true, &isColumn);
    return isColumn ? static_cast<GColumn*>(object) : nullptr;
}

GColumn* GDataWorld::GetColumn(StdIDT id) const
{
    // The tree's object of an ID is the registry's object of that ID; the registry also knows a
    // column taken out of the tree.
    bool isColumn = false;
    if (GQLBData* object = FindDataObject(id, &isColumn))
        return isColumn ? static_cast<GColumn*>(object) : nullptr;
    return ColumnOrNone(GetStdObjectPtr(id));
}

GQLBData* GDataWorld::GetFunctionModel(const cppstring& dataSetName, const cppstring& objectName) const
{
    return AsFunctionModel(GetDataObject(dataSetName, objectName));
}

GQLBData* GDataWorld::GetFunctionModel(const cppstring& name) const
{
    return AsFunctionModel(GetDataObject(name));
}

GQLBData* GDataWorld::GetFunctionModel(StdIDT id) const
{
    return AsFunctionModel(GetStdObjectPtr(id));
}

GColumn* GDataWorld::GetColumnWithUnits(const cppstring& dataSetName, const cppstring& nameWithUnits) const
{
    const GDataSet* dataSet = GetDataSet(dataSetName);
    return dataSet ? dataSet->GetColumnWithUnits(nameWithUnits) : nullptr;
}

GColumn* GDataWorld::GetColumnWithUnits(const cppstring& nameWithUnits) const
{
    for (const GStdObject* child : GetChildPtrList())
    {
        const auto* dataSet = dynamic_cast<const GDataSet*>(child);
        if (!GSTD_ASSERT(dataSet != nullptr))
            continue;
        if (GColumn* column = dataSet->GetColumnWithUnits(nameWithUnits))
            return column;
    }
    return nullptr;
}

StdIDVector GDataWorld::FindColumnsByName(const cppstring& name) const
{
    StdIDVector ids;
    for (const GStdObject* child : GetChildPtrList())
    {
        const auto* dataSet = dynamic_cast<const GDataSet*>(child);
        if (!GSTD_ASSERT(dataSet != nullptr))
            continue;
        if (const GColumn* column = dataSet->GetColumn(name))
            ids.push_back(column->GetID());
    }
    return ids;
}

StdIDT GDataWorld::GetChildID(const cppstring& name) const
{
    if (const GQLBData* object = GetDataObject(name))
        return object->GetID();
    return GetDataSetID(name);
}

cppstring GDataWorld::GetColumnName(StdIDT columnID) const
{
    const GColumn* column = GetColumn(columnID);
    return column ? column->GetName() : cppstring();
}

cppstring GDataWorld::GetColumnShortName(StdIDT columnID) const
{
    const GColumn* column = GetColumn(columnID);
    return column ? column->GetShortName() : cppstring();
}

cppstring GDataWorld::GetColumnUnits(StdIDT columnID) const
{
    const GColumn* column = GetColumn(columnID);
    return column ? column->GetUnits() : cppstring();
}

SColor GDataWorld::GetColumnColorByID(StdIDT columnID) const
{
    const GColumn* column = GetColumn(columnID);
    return column ? column->GetColor() : SColor();
}

// ---- Lists of IDs ----

StdIDVector GDataWorld::GetObjectsInDataSetByType(StdIDT dataSetID, EStdObjectType type) const
{
    // By kind, not class: whatever object of the data-set kind has that ID lists its children.
    const GStdObject* dataSet = GetStdObjectPtr(dataSetID);
    if (!dataSet || dataSet->GetType() != kDataSetType)
        return StdIDVector();
    return dataSet->GetChildIDVectorByType(type);
}

StdIDVector GDataWorld::GetObjectsInDataSet(StdIDT dataSetID) const
{
    return GetObjectsInDataSetByType(dataSetID, kNoObjectType);
}

StdIDVector GDataWorld::GetColumnsInDataSet(StdIDT dataSetID) const
{
    return GetObjectsInDataSetByType(dataSetID, kColumnType);
}

StdIDVector GDataWorld::GetFunctionModelsInDataSet(StdIDT dataSetID) const
{
    return GetObjectsInDataSetByType(dataSetID, kFunctionModelType);
}

StdIDVector GDataWorld::GetColumnIDs() const
{
    StdIDVector ids;
    for (const GStdObject* child : GetChildPtrList())
    {
        if (!GSTD_ASSERT(child != nullptr && child->GetType() == kDataSetType))
            continue;
        const StdIDVector columns = child->GetChildIDVectorByType(kColumnType);
        ids.insert(ids.end(), columns.begin(), columns.end());
    }
    return ids;
}

StdIDVector GDataWorld::GetColumnIDs(const cppstring& name, const cppstring& units) const
{
    StdIDVector ids;
    for (StdIDT id : GetColumnIDs())
    {
        const GColumn* column = ColumnOrNone(GetStdObjectPtr(id));
        if (column && column->GetName() == name && column->GetUnits() == units)
            ids.push_back(id);
    }
    return ids;
}

StdIDVector GDataWorld::GetAllColumnIDs() const
{
    return GetDeepChildIDVectorByType(kColumnType);
}

StdIDVector GDataWorld::GetAllFunctionModelIDs() const
{
    return GetDeepChildIDVectorByType(kFunctionModelType);
}
