#include <algorithm>

#include "data/GColumn.h"
#include "data/GDataLookups.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "formula/GCalcColumnSource.h"
#include "formula/GMathEngine.h"
#include "objects/EStdObjectType.h"
#include "text/GDiagnostics.h"
#include "text/QLBResourceStrings.h"

// The column names the calculated-column dialog offers for an equation: none that names nothing,
// none that would make the column depend on itself, each once.

namespace
{
using GDataLookups::DataWorld;

// The data set that holds the data object, or null.
const GDataSet* ParentDataSet(StdIDT objectID)
{
    const auto* object = dynamic_cast<const GQLBData*>(GStdObject::GetStdObjectPtr(objectID));
    return object ? dynamic_cast<const GDataSet*>(object->GetParent()) : nullptr;
}
}  // namespace

std::vector<cppstring> GMathEngine::GetColumnNames(const std::vector<std::uint64_t>& columnIDs,
                                                   const std::vector<std::uint64_t>& dataSetIDs, bool fullNames)
{
    std::vector<StdIDT> dataSets;
    if (columnIDs.empty())
        dataSets = dataSetIDs;
    for (StdIDT id : columnIDs)
    {
        const auto* object = dynamic_cast<const GQLBData*>(GStdObject::GetStdObjectPtr(id));
        if (object && object->GetParent())
            dataSets.push_back(object->GetParent()->GetID());
    }
    if (dataSets.empty())
        return {};

    const GDataWorld* world = DataWorld();
    std::vector<cppstring> candidates;
    if (fullNames)
    {
        if (world)
        {
            for (StdIDT id : world->GetColumnIDs())
            {
                if (const auto* column = dynamic_cast<const GColumn*>(GStdObject::GetStdObjectPtr(id)))
                    candidates.push_back(column->GetFullName());
            }
        }
    }
    else if (GSTD_ASSERT(world != nullptr))
    {
        for (const cppstring& name : world->GetUniqueColumnNames(true, false, false))
        {
            const bool everywhere = std::all_of(dataSets.begin(), dataSets.end(), [&name](StdIDT id) {
                const auto* dataSet = dynamic_cast<const GDataSet*>(GStdObject::GetStdObjectPtr(id));
                return !dataSet || dataSet->GetColumn(name) != nullptr;
            });
            if (everywhere)
                candidates.push_back(name);
        }
    }
    return FilterColumnNames(columnIDs, candidates);
}

std::vector<cppstring> GMathEngine::FilterColumnNames(const std::vector<std::uint64_t>& columnIDs,
                                                      const std::vector<cppstring>& names)
{
    if (columnIDs.empty())
        return names;
    const cppstring separator = QLBResourceStrings::StringValueForKey(L"IDSX_SEPARATOR");
    const GDataWorld* world = DataWorld();
    std::vector<cppstring> accepted;
    for (StdIDT columnID : columnIDs)
    {
        const GDataSet* dataSet = ParentDataSet(columnID);
        if (!dataSet)
            continue;
        for (const cppstring& name : names)
        {
            // A full name anywhere, a short one in the column's own data set.
            const GQLBData* found = nullptr;
            if (name.find(separator) != cppstring::npos)
                found = world ? world->GetDataObject(name) : nullptr;
            else
                found = dataSet->GetDataObject(name);
            if (!found)
                continue;
            if (GCalcColumnSource::IsCircular(columnID, {found->GetID()}) != 0)
                continue;
            if (std::find(accepted.begin(), accepted.end(), name) == accepted.end())
                accepted.push_back(name);
        }
    }
    return accepted;
}
