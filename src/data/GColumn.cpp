#include "data/GColumn.h"

#include "text/QLBResourceStrings.h"

GColumn::GColumn(GStdObject* dataSet) : GQLBData(kColumnType, dataSet) {}

bool GColumn::BroadcastToDuplicateObjects(StdIDT oldID)
{
    const EStdObjectType listenerType = GetStdObjectType(oldID);
    return listenerType != kPageGraphHistogramType && listenerType != kPageGraphFFTType;
}

cppstring GColumn::CombineNameAndUnits(const cppstring& name, const cppstring& units)
{
    if (units.empty())
        return name;
    const cppstring pattern = QLBResourceStrings::StringValueForKey(L"IDSX_COLUMNNAME_WITH_UNITS");
    const cppstring nameMarker = QLBResourceStrings::StringValueForKey(L"IDSX_COLUMNNAME_WITH_UNITS_NAME_SUB");
    const cppstring unitsMarker = QLBResourceStrings::StringValueForKey(L"IDSX_COLUMNNAME_WITH_UNITS_UNITS_SUB");
    // One left-to-right pass, so a name that happens to hold the units marker stays as it is.
    cppstring result;
    std::size_t pos = 0;
    while (pos < pattern.size())
    {
        if (!nameMarker.empty() && pattern.compare(pos, nameMarker.size(), nameMarker) == 0)
        {
            result += name;
            pos += nameMarker.size();
        }
        else if (!unitsMarker.empty() && pattern.compare(pos, unitsMarker.size(), unitsMarker) == 0)
        {
            result += units;
            pos += unitsMarker.size();
        }
        else
            result += pattern[pos++];
    }
    return result;
}

cppstring GColumn::GetNameWithUnits() const
{
    return CombineNameAndUnits(GetName(), m_units);
}

cppstring GColumn::GetShortNameWithUnits() const
{
    cppstring shortName = GetShortName();
    if (shortName.empty())
        shortName = GetName().substr(0, 1);
    return CombineNameAndUnits(shortName, m_units);
}

void GColumn::SetCalculationInputs(const StdIDVector& inputColumnIDs, long numDependentPoints)
{
    m_calculationInputs = inputColumnIDs;
    m_nNumDependentPoints = inputColumnIDs.empty() || numDependentPoints < 1 ? 1 : numDependentPoints;
}

bool GColumn::IsDependentOn(StdIDT id) const
{
    return IsDependentOn(id, 0);
}

bool GColumn::IsDependentOn(StdIDT id, int depth) const
{
    // A document can hold a cycle of formulas; the depth bound keeps the walk finite.
    constexpr int kMaxCalculationDepth = 64;
    if (id == GetID())
        return true;
    if (depth >= kMaxCalculationDepth)
        return false;
    for (StdIDT inputID : m_calculationInputs)
    {
        const GStdObject* input = GetStdObjectPtr(inputID);
        if (input && input->GetType() == kColumnType && static_cast<const GColumn*>(input)->IsDependentOn(id, depth + 1))
            return true;
    }
    return false;
}
