// The base of the sources that derive columns from columns: message dispatch and the walks along
// the chain of such sources.

#include "formula/GDataFilterSource.h"

#include <algorithm>
#include <utility>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/SColumnDataChange.h"
#include "objects/GMsg.h"
#include "text/GCharacters.h"

GDataFilterSource::GDataFilterSource(EStdObjectType type, GStdObject* parent) : GDataSource(type, parent) {}

GDataFilterSource::~GDataFilterSource() = default;

long GDataFilterSource::Message(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kDependentObjectChanged:
    case GMsg::kLatestRunStored:
    case GMsg::kDataChanged:
    case GMsg::kFileSettingsChanged:
    case GMsg::kGenerateData:  // recomputes here; GDataSource's generate is not for derived data
    case GMsg::kColumnCellsRead:
        FilterData(nullptr);
        return 0;
    case GMsg::kColumnDataChanged:
        if (data != nullptr)
            FilterRangeOfData(static_cast<const SColumnDataChange*>(data));
        return 0;
    case GMsg::kGetInputIDs:
        if (data == nullptr)
            return -1;
        *static_cast<StdIDVector*>(data) = GetInputIDs();
        return 0;
    case GMsg::kGetOutputIDs:
        if (data == nullptr)
            return -1;
        *static_cast<StdIDVector*>(data) = GetOutputIDs();
        return 0;
    case GMsg::kObjectDeleted:
        if (data != nullptr)
            DependentObjectDeleted(*static_cast<const StdIDT*>(data));
        return 0;
    default:
        return GDataSource::Message(message, data);
    }
}

void GDataFilterSource::FilterRangeOfData(const SColumnDataChange* /*change*/) { FilterData(nullptr); }

StdIDVector GDataFilterSource::GetInputAndOutputIDs() const
{
    StdIDVector ids = GetInputIDs();
    const StdIDVector outputs = GetOutputIDs();
    ids.insert(ids.end(), outputs.begin(), outputs.end());
    return ids;
}

GDataFilterSource* GDataFilterSource::GetFilterSourceOfColumn(StdIDT columnID)
{
    const auto* column = dynamic_cast<const GColumn*>(GStdObject::GetStdObjectPtr(columnID));
    if (column == nullptr)
        return nullptr;
    return dynamic_cast<GDataFilterSource*>(GStdObject::GetStdObjectPtr(column->GetDataSourceID()));
}

bool GDataFilterSource::TestForCircularRef(StdIDVector path) const
{
    const StdIDVector inputs = GetInputIDs();
    for (StdIDT id : inputs)
    {
        if (std::find(path.begin(), path.end(), id) != path.end())
            return false;
    }
    const StdIDVector outputs = GetOutputIDs();
    path.insert(path.end(), outputs.begin(), outputs.end());
    for (StdIDT id : inputs)
    {
        const GDataFilterSource* source = GetFilterSourceOfColumn(id);
        if (source == nullptr)
            continue;
        // The column goes on the branch's path too: a column whose source does not list it among
        // its outputs would otherwise let a cycle recurse without end.
        StdIDVector branch = path;
        branch.push_back(id);
        if (!source->TestForCircularRef(std::move(branch)))
            return false;
    }
    return true;
}

void GDataFilterSource::GetDependentIDs(StdIDVector* ids, bool oneLevelFurther) const
{
    if (ids == nullptr)
        return;
    for (StdIDT id : GetInputIDs())
    {
        if (dynamic_cast<const GColumn*>(GStdObject::GetStdObjectPtr(id)) == nullptr)
            continue;
        if (std::find(ids->begin(), ids->end(), id) == ids->end())
            ids->push_back(id);
        if (!oneLevelFurther)
            continue;
        const GDataFilterSource* source = GetFilterSourceOfColumn(id);
        if (source != nullptr && source != this)
            source->GetDependentIDs(ids, false);
    }
}

void GDataFilterSource::DebugTrace()
{
    GStdObject::DebugTrace();
    const cppstring text = L"    InputIDs: " + GUtils::ConvertIDVectorToString(GetInputIDs(), true, false) +
                           kOSNewlineChar + L"    OutputIDs: " +
                           GUtils::ConvertIDVectorToString(GetOutputIDs(), true, false) + kOSNewlineChar;
    GUtils::Trace(text, nullptr, nullptr, -1);
}
