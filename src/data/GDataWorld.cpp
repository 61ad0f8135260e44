#include "data/GDataWorld.h"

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
