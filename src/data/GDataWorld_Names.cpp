// The data world's name lists: the data sets and columns that menus, dialogs and other objects
// offer or walk. Every walk is read-only and keeps the data-set order, then each data set's
// child order.

#include <algorithm>
#include <string>
#include <unordered_set>

#include "data/GColumn.h"
#include "data/GDataCollectionQueries.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "objects/EStdObjectType.h"

namespace
{
bool IsExposed(const GDataSet& dataSet)
{
    return dataSet.IsShowInDataBrowser();
}

bool IsNormal(const GDataSet& dataSet)
{
    return IsExposed(dataSet) && !dataSet.IsFFT() && !dataSet.IsHistogram();
}

// Every child of the data world is a data set; anything else is passed over.
template <typename Visit>
void ForEachDataSet(const GStdObject& world, Visit visit)
{
    for (const GStdObject* child : world.GetChildPtrList())
    {
        if (const auto* dataSet = dynamic_cast<const GDataSet*>(child))
            visit(*dataSet);
    }
}

template <typename Keep>
std::vector<cppstring> DataSetNames(const GStdObject& world, Keep keep)
{
    std::vector<cppstring> names;
    ForEachDataSet(world, [&](const GDataSet& dataSet) {
        if (keep(dataSet))
            names.push_back(dataSet.GetName());
    });
    return names;
}

cppstring ColumnName(const GColumn& column, bool withUnits)
{
    return withUnits ? column.GetNameWithUnits() : column.GetName();
}

bool HasColumn(const GDataSet& dataSet)
{
    const auto& children = dataSet.GetChildPtrList();
    return std::any_of(children.begin(), children.end(),
                       [](const GStdObject* child) { return child && child->GetType() == kColumnType; });
}
}  // namespace

std::vector<cppstring> GDataWorld::GetExposedDataSetNames() const
{
    return DataSetNames(*this, IsExposed);
}

std::vector<cppstring> GDataWorld::GetShowableDataSetNames() const
{
    return DataSetNames(*this, [](const GDataSet& dataSet) { return IsExposed(dataSet) && !dataSet.IsVisible(); });
}

std::vector<cppstring> GDataWorld::GetHideableDataSetNames() const
{
    // The run being collected cannot be hidden while it fills.
    return DataSetNames(*this, [](const GDataSet& dataSet) {
        return IsExposed(dataSet) && dataSet.IsVisible() &&
               (!GDataCollectionQueries::IsUserCollecting() || !dataSet.IsLatest());
    });
}

std::vector<cppstring> GDataWorld::GetSortableDataSetNames() const
{
    const bool collecting = GDataCollectionQueries::IsUserCollecting();
    return DataSetNames(*this, [collecting](const GDataSet& dataSet) {
        return !dataSet.IsFFT() && !dataSet.IsHistogram() && IsExposed(dataSet) && HasColumn(dataSet) &&
               (!dataSet.IsLatest() || !collecting);
    });
}

std::vector<cppstring> GDataWorld::GetDataSetNamesWithTime() const
{
    return DataSetNames(*this, [](const GDataSet& dataSet) { return dataSet.GetTimeColumnID() != 0; });
}

StdIDVector GDataWorld::GetNormalDataSetIDs() const
{
    StdIDVector ids;
    ForEachDataSet(*this, [&](const GDataSet& dataSet) {
        if (IsNormal(dataSet))
            ids.push_back(dataSet.GetID());
    });
    return ids;
}

int GDataWorld::GetNumExposedDataSets() const
{
    int count = 0;
    ForEachDataSet(*this, [&](const GDataSet& dataSet) { count += IsExposed(dataSet) ? 1 : 0; });
    return count;
}

StdIDVector GDataWorld::GetUniqueColumnNameIDs(bool includeUnexposed, bool withUnits, bool userDeletableOnly) const
{
    StdIDVector ids;
    std::unordered_set<std::wstring> seen;
    ForEachDataSet(*this, [&](const GDataSet& dataSet) {
        if (!includeUnexposed && !IsExposed(dataSet))
            return;
        for (StdIDT columnID : dataSet.GetColumnIDs(true))
        {
            const GColumn* column = dataSet.GetColumn(columnID);
            if (!column || (userDeletableOnly && !column->IsAllowUserDelete()))
                continue;
            if (seen.insert(ColumnName(*column, withUnits)).second)
                ids.push_back(columnID);
        }
    });
    return ids;
}

std::vector<cppstring> GDataWorld::GetUniqueColumnNames(bool includeUnexposed, bool withUnits,
                                                        bool userDeletableOnly) const
{
    std::vector<cppstring> names;
    for (StdIDT id : GetUniqueColumnNameIDs(includeUnexposed, withUnits, userDeletableOnly))
    {
        if (const GColumn* column = GetColumn(id))
            names.push_back(ColumnName(*column, withUnits));
    }
    return names;
}

std::vector<cppstring> GDataWorld::GetUniqueNonFFTHistogramColumnNames(bool withUnits) const
{
    std::vector<cppstring> names;
    std::unordered_set<std::wstring> seen;
    ForEachDataSet(*this, [&](const GDataSet& dataSet) {
        if (!IsNormal(dataSet))
            return;
        for (const GStdObject* child : dataSet.GetChildPtrList())
        {
            const auto* column = dynamic_cast<const GColumn*>(child);
            if (!column)
                continue;
            cppstring name = ColumnName(*column, withUnits);
            if (seen.insert(name).second)
                names.push_back(std::move(name));
        }
    });
    return names;
}

std::vector<cppstring> GDataWorld::GetSelectableColumnNames() const
{
    const StdIDVector normal = GetNormalDataSetIDs();
    // Short names are enough while one data set is offered.
    const bool fullNames = normal.size() > 1;
    std::vector<cppstring> names;
    for (StdIDT id : normal)
    {
        const GDataSet* dataSet = GetDataSet(id);
        if (!dataSet)
            continue;
        const std::vector<cppstring> columnNames = dataSet->GetColumnNames(fullNames, false);
        names.insert(names.end(), columnNames.begin(), columnNames.end());
    }
    return names;
}

bool GDataWorld::IsNameInMultipleDataSets(const cppstring& nameWithUnits) const
{
    int count = 0;
    for (const GStdObject* child : GetChildPtrList())
    {
        const auto* dataSet = dynamic_cast<const GDataSet*>(child);
        if (dataSet && dataSet->GetColumnWithUnits(nameWithUnits) && ++count >= 2)
            return true;
    }
    return false;
}

StdIDVector GDataWorld::GetDataSetsWithNamedChild(const cppstring& nameWithUnits) const
{
    StdIDVector ids;
    ForEachDataSet(*this, [&](const GDataSet& dataSet) {
        if (dataSet.GetColumnWithUnits(nameWithUnits))
            ids.push_back(dataSet.GetID());
    });
    return ids;
}

StdIDVector GDataWorld::GetSetsAndObjectsWithNamedChild(const cppstring& nameWithUnits) const
{
    StdIDVector ids;
    for (StdIDT id : GetDataSetsWithNamedChild(nameWithUnits))
    {
        ids.push_back(id);
        if (const GDataSet* dataSet = GetDataSet(id))
        {
            const StdIDVector children = dataSet->GetChildIDVector();
            ids.insert(ids.end(), children.begin(), children.end());
        }
    }
    return ids;
}

bool GDataWorld::ColumnWithNameExists(const cppstring& name) const
{
    return !FindColumnsByName(name).empty();
}

bool GDataWorld::ColumnsDataSetIncludesNamedColumn(StdIDT dataObjectID, const cppstring& columnName) const
{
    const GDataSet* dataSet = GetDataSetByDataObjectID(dataObjectID);
    return dataSet && dataSet->GetColumn(columnName) != nullptr;
}
