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
    for (GStdObject* child : GetChildPtrList())
    {
        auto* dataSet = dynamic_cast<GDataSet*>(child);
        if (!GSTD_ASSERT(dataSet != nullptr))
            continue;
        auto named = index->dataSetsByName.try_emplace(dataSet->GetNameReference());
        if (named.second)
            named.first->second.dataSet = dataSet;
        const std::uint64_t size = dataSet->GetNumChildren();
        for (GStdObject* grandChild : dataSet->GetChildPtrList())
        {
            auto* object = dynamic_cast<GQLBData*>(grandChild);
            if (!object)
                continue;
            const SLookupIndex::SObjectEntry entry{object, dataSet, size};
            index->objectsByID.try_emplace(object->GetID(), entry);
            index->firstObjectByName.try_emplace(object->GetName(), entry);
            if (named.second)
                named.first->second.objectsByName.try_emplace(object->GetName(), entry);
        }
    }
    m_pLookupIndex = std::move(index);
    return *m_pLookupIndex;
}

bool GDataWorld::IsCurrent(const GQLBData* object, const GDataSet* dataSet, std::uint64_t dataSetSize) const
{
    return object->GetParent() == dataSet && dataSet->GetParent() == this && dataSet->GetNumChildren() == dataSetSize;
}

// ---- Data sets ----

GDataSet* GDataWorld::FindDataSet(const cppstring& name, bool retry) const
{
    const SLookupIndex& index = LookupIndex();
    const auto found = index.dataSetsByName.find(name);
    if (found == index.dataSetsByName.end())
        return nullptr;
    GDataSet* dataSet = found->second.dataSet;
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

GQLBData* GDataWorld::FindDataObject(const cppstring& dataSetName, const cppstring& objectName, bool retry) const
{
    const SLookupIndex& index = LookupIndex();
    const SLookupIndex::SObjectEntry* entry = nullptr;
    const auto dataSet = dataSetName.empty() ? index.dataSetsByName.end() : index.dataSetsByName.find(dataSetName);
    if (dataSet != index.dataSetsByName.end())
    {
        // A data set of that name answers alone, even without the object.
        const auto found = dataSet->second.objectsByName.find(objectName);
        if (found == dataSet->second.objectsByName.end())
            return nullptr;
        entry = &found->second;
    }
    else
    {
        const auto found = index.firstObjectByName.find(objectName);
        if (found == index.firstObjectByName.end())
            return nullptr;
        entry = &found->second;
    }
    if (IsCurrent(entry->object, entry->dataSet, entry->dataSetSize))
        return entry->object;
    if (!retry)
        return nullptr;
    InvalidateLookups();
    return FindDataObject(dataSetName, objectName, false);
}

GQLBData* GDataWorld::GetDataObject(const cppstring& dataSetName, const cppstring& objectName) const
{
    return FindDataObject(dataSetName, objectName, true);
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

GQLBData* GDataWorld::GetDataObject(StdIDT id) const
{
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        const SLookupIndex& index = LookupIndex();
        const auto found = index.objectsByID.find(id);
        if (found == index.objectsByID.end())
            return nullptr;
        const SLookupIndex::SObjectEntry& entry = found->second;
        if (IsCurrent(entry.object, entry.dataSet, entry.dataSetSize))
            return entry.object;
        InvalidateLookups();
    }
    return nullptr;
}

GColumn* GDataWorld::GetColumn(const cppstring& dataSetName, const cppstring& objectName) const
{
    return AsColumn(GetDataObject(dataSetName, objectName));
}

GColumn* GDataWorld::GetColumn(const cppstring& name) const
{
    return AsColumn(GetDataObject(name));
}

GColumn* GDataWorld::GetColumn(StdIDT id) const
{
    // The tree's object of an ID is the registry's object of that ID; the registry also knows a
    // column taken out of the tree.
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
