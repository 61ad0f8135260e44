#include "data/GDataSet.h"

#include "data/GColumn.h"
#include "text/QLBResourceStrings.h"

GDataSet::GDataSet(GStdObject* dataWorld)
    : GStdObject(kDataSetType, dataWorld), m_name(QLBResourceStrings::StringValueForKey(L"IDSX_BLANK"))
{
}

StdIDVector GDataSet::GetColumnIDs(bool includeCalculated) const
{
    StdIDVector ids;
    for (const GStdObject* child : GetChildPtrList())
    {
        if (!child || child->GetType() != kColumnType)
            continue;
        if (!includeCalculated && static_cast<const GColumn*>(child)->IsCalculated())
            continue;
        ids.push_back(child->GetID());
    }
    return ids;
}

GColumn* GDataSet::GetColumn(StdIDT columnID) const
{
    for (GStdObject* child : GetChildPtrList())
    {
        if (child && child->GetType() == kColumnType && child->GetID() == columnID)
            return static_cast<GColumn*>(child);
    }
    return nullptr;
}
