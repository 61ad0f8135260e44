// After a handheld document is read: the equation's columns, bound by name, brought in line with
// the columns the handheld recorded for it.

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataWorld.h"
#include "formula/GCalcColumnSource.h"
#include "objects/EStdObjectType.h"

namespace
{
// The name of the column with the ID; false when there is none.
bool ColumnName(StdIDT id, cppstring* name)
{
    const auto* world = dynamic_cast<const GDataWorld*>(GStdObject::GetStdObjectPtr(kDataWorldType));
    const GColumn* column = world != nullptr ? world->GetColumn(id) : nullptr;
    if (column == nullptr)
        return false;
    *name = column->GetName();
    return true;
}
}  // namespace

void GCalcColumnSource::RectifyInputColumns()
{
    InitSource();
    const StdIDVector parsed = GetInputIDs();
    const StdIDVector recorded = GetInputColumnIDsFromNMBL();
    // Only two-column equations are put right; several columns of one name are what goes wrong.
    if (parsed.size() != 2 || recorded.size() != 2 || parsed == recorded)
        return;

    cppstring equation = GetEquation();
    for (std::size_t i = 0; i < 2; ++i)
    {
        if (recorded[i] == parsed[i])
            continue;
        cppstring newName;
        if (!ColumnName(recorded[i], &newName))
            GUtils::Trace(L"*** Warning: could not find nmbl input column. Column name will not be changed.", __FILE__,
                          __func__, __LINE__);
        cppstring parsedName;
        if (!ColumnName(parsed[i], &parsedName))
            continue;
        std::size_t position = parsedName.empty() ? cppstring::npos : equation.find(parsedName);
        if (position == cppstring::npos)
        {
            GUtils::Trace(L"*** Warning: could not find parsed name in the equation string. Column name will not be "
                          L"changed.",
                          __FILE__, __func__, __LINE__);
            continue;
        }
        // Two inputs of one name: the second stands at the name's second place in the text.
        if (i == 1)
        {
            const std::size_t later = equation.find(parsedName, position + 1);
            if (later != cppstring::npos)
                position = later;
        }
        if (!newName.empty())
        {
            equation.replace(position, parsedName.size(), newName);
            SetEquation(equation);
        }
        ClearInputColumnIDsFromNMBL();
    }
}
