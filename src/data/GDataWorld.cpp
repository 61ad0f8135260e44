#include "data/GDataWorld.h"

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"

GDataWorld::GDataWorld(GStdObject* parent) : GStdObject(kDataWorldType, parent) {}

long GDataWorld::Message(GMsg::EMessage message, void* data)
{
    long result = GStdObject::Message(message, data);
    if (result != 0)
        return result;
    return MessageToAllChildren(message, data, false);
}

std::vector<StdIDT> GDataWorld::GetObjectsInDataSet(StdIDT dataSetID) const
{
    std::vector<StdIDT> ids;
    for (const GStdObject* dataSet : GetChildPtrList())
    {
        if (!dataSet || dataSet->GetID() != dataSetID || dataSet->GetType() != kDataSetType)
            continue;
        for (const GStdObject* child : dataSet->GetChildPtrList())
        {
            if (child)
                ids.push_back(child->GetID());
        }
        break;
    }
    return ids;
}

// ---- Columns ----

GColumn* GDataWorld::GetColumn(StdIDT columnID) const
{
    for (const GStdObject* dataSet : GetChildPtrList())
    {
        if (!dataSet || dataSet->GetType() != kDataSetType)
            continue;
        for (GStdObject* child : dataSet->GetChildPtrList())
        {
            if (child && child->GetType() == kColumnType && child->GetID() == columnID)
                return dynamic_cast<GColumn*>(child);
        }
    }
    return nullptr;
}

GColumn* GDataWorld::GetColumn(const cppstring& fullName) const
{
    for (const GStdObject* dataSet : GetChildPtrList())
    {
        if (!dataSet || dataSet->GetType() != kDataSetType)
            continue;
        for (GStdObject* child : dataSet->GetChildPtrList())
        {
            auto* column = child && child->GetType() == kColumnType ? dynamic_cast<GColumn*>(child) : nullptr;
            if (column && column->GetFullName() == fullName)
                return column;
        }
    }
    return nullptr;
}

StdIDVector GDataWorld::GetColumnIDs() const
{
    StdIDVector ids;
    for (const GStdObject* dataSet : GetChildPtrList())
    {
        if (!GSTD_ASSERT(dataSet != nullptr && dataSet->GetType() == kDataSetType))
            continue;
        for (const GStdObject* child : dataSet->GetChildPtrList())
        {
            if (child && child->GetType() == kColumnType)
                ids.push_back(child->GetID());
        }
    }
    return ids;
}

StdIDVector GDataWorld::GetAllColumnIDs() const
{
    StdIDVector ids;
    for (const GStdObject* dataSet : GetChildPtrList())
    {
        if (!dataSet || dataSet->GetType() != kDataSetType)
            continue;
        for (const GStdObject* child : dataSet->GetChildPtrList())
        {
            if (child && child->GetType() == kColumnType)
                ids.push_back(child->GetID());
        }
    }
    return ids;
}

StdIDT GDataWorld::GetLatestDataSetID() const
{
    for (const GStdObject* child : GetChildPtrList())
    {
        const auto* dataSet = child && child->GetType() == kDataSetType ? dynamic_cast<const GDataSet*>(child) : nullptr;
        if (dataSet && dataSet->IsLatest())
            return dataSet->GetID();
    }
    return 0;
}
