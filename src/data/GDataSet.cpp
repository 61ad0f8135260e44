#include "data/GDataSet.h"

#include "data/GColumn.h"
#include "data/GQLBData.h"
#include "text/GTextUtils.h"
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

GColumn* GDataSet::GetColumn(const cppstring& name) const
{
    for (GStdObject* child : GetChildPtrList())
    {
        auto* column = child && child->GetType() == kColumnType ? dynamic_cast<GColumn*>(child) : nullptr;
        if (column && column->GetName() == name)
            return column;
    }
    return nullptr;
}

cppstring GDataSet::GetUniqueDataObjectName(cppstring name, const cppstring& allowedName) const
{
    if (name.empty())
        name = QLBResourceStrings::StringValueForKey(L"IDSX_DATA_OBJECT");
    name = GTextUtils::StringReplace(name, QLBResourceStrings::StringValueForKey(L"IDSX_SEPARATOR"),
                                     QLBResourceStrings::StringValueForKey(L"IDSX_BLANK"));
    auto taken = [this, &allowedName](const cppstring& candidate) {
        if (candidate == allowedName)
            return false;
        for (const GStdObject* child : GetChildPtrList())
        {
            const auto* data = dynamic_cast<const GQLBData*>(child);
            if (data && data->GetName() == candidate)
                return true;
        }
        return false;
    };
    const cppstring space = QLBResourceStrings::StringValueForKey(L"IDSX_SPACE");
    cppstring candidate = name;
    for (unsigned long counter = 2; taken(candidate); ++counter)
        candidate = name + space + std::to_wstring(counter);
    return candidate;
}
