// A calculated column described as one of the handheld's fixed calculation definitions.

#include <cwchar>

#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "formula/GCalcColumnNBFunctionDefinitions.h"
#include "formula/GCalcColumnSource.h"
#include "formula/GFormulaDocument.h"
#include "formula/SNBCalcColumnDefinition.h"

namespace
{
// The current value of the document constant; false when the document has none of that name.
bool ConstantValue(const cppstring& name, double* value)
{
    SMathConstant constant;
    if (!GFormulaDocument::MathConstant(name, &constant))
        return false;
    *value = constant.value;
    return true;
}

cppstring WithoutQuotes(cppstring name)
{
    std::erase(name, L'"');
    return name;
}
}  // namespace

bool GCalcColumnSource::GetNBDefinition(SNBCalcColumnDefinition* definition)
{
    if (definition == nullptr || !GCalcColumnNBFunctionDefinitions::MatchNBDefinition(m_Equation, definition))
        return false;
    return ProcessNBDefinition(definition);
}

bool GCalcColumnSource::ProcessNBDefinition(SNBCalcColumnDefinition* definition)
{
    if (definition == nullptr)
        return false;
    InitSource();
    definition->m_InputColumnIDs.clear();
    GetDependentIDs(&definition->m_InputColumnIDs, false);

    const cppstring& function = definition->m_Function;
    if (function == kNBCalcColumnFunction_stepColumnBased)
    {
        // The constant stands second among the arguments: its value goes between the first number
        // and the other two. Without exactly one known constant there is no complete definition.
        double value = 0.0;
        if (definition->m_UserParameters.size() != 1 || definition->m_Coefficients.empty() ||
            !ConstantValue(definition->m_UserParameters.front(), &value))
            return false;
        definition->m_Coefficients.insert(definition->m_Coefficients.begin() + 1, value);
        return true;
    }
    if (function == kNBCalcColumnFunction_AdivX)
    {
        if (definition->m_UserParameters.size() == 1 && definition->m_Coefficients.empty())
        {
            double value = 0.0;
            if (!ConstantValue(definition->m_UserParameters.front(), &value))
                return false;
            definition->m_Coefficients.push_back(value);
        }
        return true;
    }
    if (function == kNBCalcColumnFunction_ScalarAccel)
    {
        const std::vector<cppstring>& names = definition->m_ColumnNames;
        if (names.size() != 6 || names[0] != names[1] || names[2] != names[3] || names[4] != names[5] ||
            definition->m_InputColumnIDs.empty())
            return false;
        const auto* first = dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(definition->m_InputColumnIDs.front()));
        const auto* dataSet = first != nullptr ? dynamic_cast<GDataSet*>(first->GetParent()) : nullptr;
        if (dataSet == nullptr)
            return false;
        // The handheld takes the three columns in the order the equation writes them.
        StdIDVector ids;
        for (std::size_t i : {0, 2, 4})
        {
            const GQLBData* object = dataSet->GetDataObject(WithoutQuotes(names[i]));
            if (object == nullptr)
                return false;
            ids.push_back(object->GetID());
        }
        definition->m_InputColumnIDs = ids;
        return true;
    }
    return true;
}
