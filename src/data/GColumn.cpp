#include "data/GColumn.h"

GColumn::GColumn(GStdObject* dataSet) : GStdObject(kColumnType, dataSet) {}

bool GColumn::BroadcastToDuplicateObjects(StdIDT oldID)
{
    const EStdObjectType listenerType = GetStdObjectType(oldID);
    return listenerType != kPageGraphHistogramType && listenerType != kPageGraphFFTType;
}
