#include "page/GDragInfo.h"

#include <algorithm>

const cppstring* GDragInfo::GetText() const
{
    const auto found = m_payloads.find(kDataTypeText);
    return found == m_payloads.end() ? nullptr : std::get_if<cppstring>(&found->second);
}

const GDragInfo::IDList* GDragInfo::GetDataObjectIDs() const
{
    const auto found = m_payloads.find(kDataTypeDataObjects);
    return found == m_payloads.end() ? nullptr : std::get_if<IDList>(&found->second);
}

std::vector<EDataType> GDragInfo::GetDataTypes() const
{
    std::vector<EDataType> types;
    for (const auto& [type, payload] : m_payloads)
        types.push_back(type);
    return types;
}

bool GDragInfo::IsOperationAllowed(EDragSourceOperation operation) const
{
    return std::find(m_allowedOperations.begin(), m_allowedOperations.end(), operation) != m_allowedOperations.end();
}
