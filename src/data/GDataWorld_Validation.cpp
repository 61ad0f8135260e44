// Keeping references to data objects valid, and renaming data sets and data objects.

#include <algorithm>
#include <iterator>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataApplicationServices.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/GQLBData.h"
#include "objects/EStdObjectType.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
using GResourceText::Text;

// Tells the user why the name cannot be given; false when it can.
bool RefuseName(const cppstring& name)
{
    // The separator joins data-set and column names in full names; a quote breaks formulas.
    if (GTextUtils::InvalidDataWorldName(name))
    {
        GUtils::MessageBox(Text(L"IDSX_ILLEGAL_CHARACTER_ERROR"));
        return true;
    }
    if (name.empty())
    {
        GUtils::MessageBox(Text(L"IDSX_EMPTY_NAME_ERROR"));
        return true;
    }
    return false;
}
}  // namespace

StdIDList GDataWorld::ValidateIDList(StdIDList ids) const
{
    ids.remove_if([this](StdIDT id) { return GetDataObject(id) == nullptr; });
    return ids;
}

StdIDVector GDataWorld::ValidateIDVector(StdIDVector ids) const
{
    StdIDVector valid;
    std::copy_if(ids.begin(), ids.end(), std::back_inserter(valid),
                 [this](StdIDT id) { return GetDataObject(id) != nullptr; });
    return valid;
}

std::vector<SStdIDPair> GDataWorld::ValidateIDPairVector(std::vector<SStdIDPair> pairs) const
{
    std::vector<SStdIDPair> valid;
    for (const SStdIDPair& pair : pairs)
    {
        const GQLBData* trace = GetDataObject(static_cast<StdIDT>(pair.second));
        if (!trace)
            continue;
        const GQLBData* base = GetDataObject(static_cast<StdIDT>(pair.first));
        // A function model draws over its own range and needs no base column.
        if ((base && base->GetType() == kColumnType) || trace->GetType() == kFunctionModelType)
            valid.push_back(pair);
    }
    return valid;
}

bool GDataWorld::ChangeObjectName(const cppstring& name, GStdObject* object)
{
    if (!object || RefuseName(name))
        return false;

    if (auto* dataSet = dynamic_cast<GDataSet*>(object))
    {
        if (name == dataSet->GetName())
            return false;
        if (GetDataSet(name))
        {
            GUtils::MessageBox(Text(L"IDSX_DUPLICATE_NAME_ERROR"));
            return false;
        }
        GDataApplicationServices::RecordComboUndo(Text(L"IDSX_EDITCURRENTDATASET"), true, false);
        dataSet->SetName(name);
        dataSet->Broadcast(GMsg::kNameChanged, dataSet);
        // Windows that offer data sets rebuild their menus.
        GMessenger::AppMessage(GMsg::kDataObjectsDeleted, nullptr);
        return true;
    }

    if (auto* dataObject = dynamic_cast<GQLBData*>(object))
    {
        if (name == dataObject->GetName())
            return false;
        auto* owner = dynamic_cast<GDataSet*>(dataObject->GetParent());
        if (!GSTD_ASSERT(owner != nullptr))
            return false;
        if (owner->GetDataObject(name))
        {
            GUtils::MessageBox(Text(L"IDSX_DUPLICATE_NAME_ERROR"));
            return false;
        }
        GSTD_ASSERT(GetStdObjectPtr(kApplicationBrainType) != nullptr);
        GDataApplicationServices::RecordComboUndo(Text(L"IDSX_EDITCURRENTCOLUMN"), true, false);
        dataObject->SetName(name, true);
        dataObject->Broadcast(GMsg::kNameChanged, dataObject);
        return true;
    }
    return false;
}
