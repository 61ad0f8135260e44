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

GColumn* AsColumn(GStdObject* object)
{
    return object && object->GetType() == kColumnType ? dynamic_cast<GColumn*>(object) : nullptr;
}

GQLBData* AsFunctionModel(GStdObject* object)
{
    return object && object->GetType() == kFunctionModelType ? dynamic_cast<GQLBData*>(object) : nullptr;
}

// Splits a full name at the first separator text; without one the data-set part is empty.
void SplitFullName(const cppstring& name, cppstring* dataSetName, cppstring* objectName)
{
    const cppstring separator = QLBResourceStrings::StringValueForKey(L"IDSX_SEPARATOR");
    const std::size_t at = separator.empty() ? cppstring::npos : name.find(separator);
    if (at == cppstring::npos)
    {
        dataSetName->clear();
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

const GDataWorld::SLookupIndex& GDataWorld::LookupIndex() const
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
        index->dataSetsByName.try_emplace(dataSet->GetNameReference(), &record);
        for (GStdObject* grandChild : dataSet->GetChildPtrList())
        {
            if (auto* object = dynamic_cast<GQLBData*>(grandChild))
                index->Add(&record, object);
        }
    }
    m_pLookupIndex = std::move(index);
    return *m_pLookupIndex;
}

void GDataWorld::SLookupIndex::Add(SDataSetRecord* record, GQLBData* object)
{
    const SObjectEntry entry{object, record, AsColumn(object) != nullptr};
    objectsByID.try_emplace(object->GetID(), entry);
    record->objectsByName.try_emplace(object->GetName(), entry);
    // An object appended to an earlier data set comes before a later data set's object of that name.
    auto first = firstObjectByName.try_emplace(object->GetName(), entry);
    if (!first.second && first.first->second.record->order > record->order)
        first.first->second = entry;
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
                          : index->objectsByID.count(object->GetID()) != 0;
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

GDataSet* GDataWorld::FindDataSet(const cppstring& name, bool retry) const
{
    const SLookupIndex& index = LookupIndex();
    const auto found = index.dataSetsByName.find(name);
    if (found == index.dataSetsByName.end())
        return nullptr;
    GDataSet* dataSet = found->second->dataSet;
    if (dataSet->GetParent() == this && dataSet->GetNameReference() == name)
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

GQLBData* GDataWorld::FindDataObject(const cppstring& dataSetName, const cppstring& objectName, bool retry,
                                     bool* isColumn) const
{
    const SLookupIndex& index = LookupIndex();
    const auto dataSet = dataSetName.empty() ? index.dataSetsByName.end() : index.dataSetsByName.find(dataSetName);
    SLookupIndex::SObjectEntry entry;
    if (dataSet != index.dataSetsByName.end())
    {
        // A data set of that name answers alone, even without the object.
        SLookupIndex::SDataSetRecord* record = dataSet->second;
        const auto found = record->objectsByName.find(objectName);
        if (found != record->objectsByName.end())
            entry = found->second;
        else if (record->dataSet->GetNumChildren() == record->size || !retry)
            return nullptr;
    }
    else
    {
        const auto found = index.firstObjectByName.find(objectName);
        if (found != index.firstObjectByName.end())
            entry = found->second;
        else if (!retry || IsMissTrusted())
            return nullptr;
    }
    if (entry.object && index.IsCurrent(entry, this))
    {
        *isColumn = entry.column;
        return entry.object;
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
    cppstring dataSetName;
    cppstring objectName;
    SplitFullName(name, &dataSetName, &objectName);
    return GetDataObject(dataSetName, objectName);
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
        const auto found = index.objectsByID.find(id);
        if (found == index.objectsByID.end())
        {
            if (IsMissTrusted())
                return nullptr;
            continue;
        }
        if (index.IsCurrent(found->second, this))
        {
            *isColumn = found->second.column;
            return found->second.object;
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
    cppstring dataSetName;
    cppstring objectName;
    SplitFullName(name, &dataSetName, &objectName);
    return GetColumn(dataSetName, objectName);
}

GColumn* GDataWorld::GetColumn(StdIDT id) const
{
    // The tree's object of an ID is the registry's object of that ID; the registry also knows a
    // column taken out of the tree.
    bool isColumn = false;
    if (GQLBData* object = FindDataObject(id, &isColumn))
        return isColumn ? static_cast<GColumn*>(object) : nullptr;
    return AsColumn(GetStdObjectPtr(id));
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
        const GColumn* column = AsColumn(GetStdObjectPtr(id));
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
