// The checks of the calculated-column dialog's record before it is applied: name, short name and
// equation, in that order, for every data set the column will stand in. The first failure tells
// the user once and names the field at fault; nothing is changed.

#include <vector>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataLookups.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/SColumnOptions.h"
#include "formula/GCalcColumnSource.h"
#include "formula/GMathEngine.h"
#include "formula/GParser.h"
#include "formula/GTreeValue.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
using GResourceText::Text;

cppstring TextWith(const wchar_t* key, const wchar_t* marker, const cppstring& value)
{
    return GTextUtils::StringReplace(Text(key), Text(marker), value);
}

using GDataLookups::ColumnWithID;

const GDataSet* DataSetWithID(StdIDT id) { return dynamic_cast<const GDataSet*>(GStdObject::GetStdObjectPtr(id)); }

const GDataSet* DataSetOf(const GColumn* column)
{
    return column != nullptr ? dynamic_cast<const GDataSet*>(column->GetParent()) : nullptr;
}

using ECheck = GCalcColumnSource::ECalcOptionsCheck;

// Every failure ends the checks with one message.
ECheck Fail(const cppstring& message, ECheck code)
{
    GUtils::MessageBox(message);
    return code;
}

// The data sets the column will stand in: those of the edited columns, or the destination's
// similar data sets followed by the destination itself.
std::vector<StdIDT> WorkingDataSets(const SCalcColumnMultiDlgOptions& options)
{
    const SCalcDefinition& definition = options.definition;
    std::vector<StdIDT> dataSets;
    if (options.existingColumns)
    {
        for (StdIDT id : definition.columnIDs)
        {
            if (const GDataSet* dataSet = DataSetOf(ColumnWithID(id)))
                dataSets.push_back(dataSet->GetID());
        }
        return dataSets;
    }
    if (const auto* world = dynamic_cast<const GDataWorld*>(GStdObject::GetStdObjectPtr(kDataWorldType));
        world != nullptr && DataSetWithID(definition.destinationDataSet) != nullptr)
        dataSets = world->GetSimilarDataSets(definition.destinationDataSet);
    dataSets.push_back(definition.destinationDataSet);
    return dataSets;
}

bool NameIsTaken(const SCalcColumnMultiDlgOptions& options, const std::vector<StdIDT>& dataSets)
{
    const cppstring& name = options.definition.name;
    if (options.existingColumns)
    {
        for (StdIDT id : options.definition.columnIDs)
        {
            const GColumn* column = ColumnWithID(id);
            const GDataSet* dataSet = DataSetOf(column);
            const GColumn* named = dataSet != nullptr ? dataSet->GetColumn(name) : nullptr;
            if (named != nullptr && named != column)
                return true;
        }
        return false;
    }
    for (StdIDT id : dataSets)
    {
        const GDataSet* dataSet = DataSetWithID(id);
        if (dataSet != nullptr && dataSet->GetColumn(name) != nullptr)
            return true;
    }
    return false;
}

ECheck CheckNames(const SCalcColumnMultiDlgOptions& options, const std::vector<StdIDT>& dataSets)
{
    const SCalcDefinition& definition = options.definition;
    if (!definition.setName)
        return GCalcColumnSource::kCalcOptionsAccepted;
    if (definition.name.empty())
        return Fail(Text(L"IDSX_EMPTY_NAME_ERROR"), GCalcColumnSource::kCalcOptionsBadName);
    if (GTextUtils::InvalidDataWorldName(definition.name))
        return Fail(Text(L"IDSX_ILLEGAL_CHARACTER_ERROR"), GCalcColumnSource::kCalcOptionsBadName);
    if (NameIsTaken(options, dataSets))
        return Fail(TextWith(L"IDSX_NAMES_MUST_BE_UNIQUE_ERROR", L"IDSX_NAMES_MUST_BE_UNIQUE_ERROR_SUB", definition.name),
                    GCalcColumnSource::kCalcOptionsBadName);
    // A short name longer than the name is allowed when the user wants it.
    if (definition.setShortName && definition.shortName.size() > definition.name.size() &&
        !GUtils::YesNo(Text(L"IDSX_SHORT_NAME_TOO_LONG")))
        return GCalcColumnSource::kCalcOptionsShortNameRefused;
    return GCalcColumnSource::kCalcOptionsAccepted;
}

ECheck CheckCircles(const SCalcColumnMultiDlgOptions& options)
{
    for (StdIDT id : options.definition.columnIDs)
    {
        const GColumn* column = ColumnWithID(id);
        const GDataSet* dataSet = DataSetOf(column);
        if (column == nullptr || dataSet == nullptr)
            continue;
        const StdIDVector inputs = GCalcColumnSource::GetIDsFromEquation(options.definition.equation, dataSet->GetID());
        if (GParser::IsError())
            return Fail(GParser::GetErrorString(), GCalcColumnSource::kCalcOptionsBadEquation);
        if (GCalcColumnSource::IsCircular(id, inputs) != 0)
        {
            cppstring message = TextWith(L"IDSX_CIRCULAR_COLUMNS_IN_EXPRESSION", L"IDSX_CIRCULAR_COLUMNS_IN_EXPRESSION_SUB1",
                                         column->GetName());
            message = GTextUtils::StringReplace(message, Text(L"IDSX_CIRCULAR_COLUMNS_IN_EXPRESSION_SUB2"), dataSet->GetName());
            return Fail(message, GCalcColumnSource::kCalcOptionsBadEquation);
        }
    }
    return GCalcColumnSource::kCalcOptionsAccepted;
}

ECheck CheckAnalysisInputs(const SCalcDefinition& definition, const std::vector<StdIDT>& dataSets)
{
    for (StdIDT dataSetID : dataSets)
    {
        const StdIDVector inputs = GCalcColumnSource::GetAnalysisInputIDs(definition.equation, dataSetID);
        if (GParser::IsError())
            return Fail(GParser::GetErrorString(), GCalcColumnSource::kCalcOptionsBadEquation);
        for (StdIDT id : inputs)
        {
            const GColumn* column = ColumnWithID(id);
            if (column == nullptr)
                return Fail(Text(L"IDSX_ANALYSIS_BAD_COLUMN_NAME"), GCalcColumnSource::kCalcOptionsBadEquation);
            // analysis() would read the column being defined.
            if (column->GetName() == definition.name)
                return Fail(TextWith(L"IDSX_ANALYSIS_CIRCULAR_REF", L"IDSX_ANALYSIS_CIRCULAR_REF_SUB", definition.name),
                            GCalcColumnSource::kCalcOptionsBadEquation);
        }
    }
    return GCalcColumnSource::kCalcOptionsAccepted;
}

// Parses the equation for the data set and evaluates it once with every column holding 1.
ECheck TrialEvaluation(const SCalcDefinition& definition, StdIDT dataSetID)
{
    const GTreeNode::TreeOwner tree(
        GParser::ParseString(GCalcColumnSource::PreprocessEquation(definition.equation, static_cast<unsigned long>(dataSetID))));
    if (GParser::IsError())
        return Fail(GParser::GetErrorString(), GCalcColumnSource::kCalcOptionsBadEquation);
    if (!tree)
        return Fail(Text(L"IDSX_NOTHING_TO_PARSE"), GCalcColumnSource::kCalcOptionsBadEquation);
    // Coefficients and the independent variable belong to fit equations, not to columns.
    std::vector<cppstring> coefficients;
    GTreeNode::GetCoefficientNames(tree.get(), &coefficients);
    if (!coefficients.empty())
        return Fail(TextWith(L"IDSX_ERROR_IN_EXPRESSION_STRING", L"IDSX_ERROR_IN_EXPRESSION_STRING_SUB1", coefficients.front()),
                    GCalcColumnSource::kCalcOptionsBadEquation);
    std::vector<GTreeNode*> variables;
    GTreeNode::GetMultiNodesOfType(kNodeVariable, tree.get(), &variables);
    if (!variables.empty())
        return Fail(TextWith(L"IDSX_ERROR_IN_EXPRESSION_STRING", L"IDSX_ERROR_IN_EXPRESSION_STRING_SUB1",
                             GTextUtils::ConvertUTF8StringToUTF16WideString(variables.front()->GetToken())),
                    GCalcColumnSource::kCalcOptionsBadEquation);

    StdIDVector ids;
    GTreeNode::GetColumnIDs(tree.get(), &ids);
    std::vector<ColumnIDValue> inputs;
    inputs.reserve(ids.size());
    for (StdIDT id : ids)
    {
        ColumnIDValue input;
        input.m_nID = id;
        input.m_vfValues = {1.0};
        inputs.push_back(std::move(input));
    }
    GTreeNode::ClearError();
    GTreeValue scratch;
    try
    {
        GTreeNode::EvaluateTree(tree.get(), inputs, &scratch);
    }
    catch (...)
    {
        GUtils::OSFloatingPointExceptionReset();
        GTreeNode::SetError(Text(L"IDSX_EVALUATION_ERROR"));
    }
    const cppstring error = GTreeNode::GetError();
    if (!error.empty())
        return Fail(error, GCalcColumnSource::kCalcOptionsBadEquation);
    return GCalcColumnSource::kCalcOptionsAccepted;
}

ECheck CheckEquation(const SCalcColumnMultiDlgOptions& options, const std::vector<StdIDT>& dataSets)
{
    const SCalcDefinition& definition = options.definition;
    if (!definition.setEquation)
        return GCalcColumnSource::kCalcOptionsAccepted;
    const cppstring problem = GMathEngine::ParseCalcColumnEquationForErrors(definition.equation);
    if (!problem.empty())
        return Fail(problem, GCalcColumnSource::kCalcOptionsBadEquation);
    // Only an existing column can be read by what it feeds.
    if (options.existingColumns)
    {
        if (const ECheck code = CheckCircles(options); code != GCalcColumnSource::kCalcOptionsAccepted)
            return code;
    }
    if (const ECheck code = CheckAnalysisInputs(definition, dataSets); code != GCalcColumnSource::kCalcOptionsAccepted)
        return code;
    for (StdIDT dataSetID : dataSets)
    {
        if (const ECheck code = TrialEvaluation(definition, dataSetID); code != GCalcColumnSource::kCalcOptionsAccepted)
            return code;
    }
    return GCalcColumnSource::kCalcOptionsAccepted;
}
}  // namespace

int GCalcColumnSource::ValidateCalcColumnMultiDlgOptions(SCalcColumnMultiDlgOptions* options)
{
    if (options == nullptr)
        return kCalcOptionsAccepted;
    const std::vector<StdIDT> dataSets = WorkingDataSets(*options);
    ECheck code = CheckNames(*options, dataSets);
    if (code == kCalcOptionsAccepted)
        code = CheckEquation(*options, dataSets);
    return code;
}
