// Which columns a calculated column reads: the inputs it listens to, the columns an equation
// names in a data set, the columns it depends on within its own data set, and how many
// neighbouring input rows one computed row needs.

#include <algorithm>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataLookups.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/GQLBData.h"
#include "formula/GCalcColumnSource.h"
#include "formula/GParser.h"
#include "objects/GMessenger.h"
#include "text/GTextUtils.h"

namespace
{
using GDataLookups::DataWorld;

bool Contains(const StdIDVector& ids, StdIDT id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The equation parsed for the data set, owned by the caller; null when it does not parse (the
// parser keeps its error for the caller).
GTreeNode::TreeOwner ParseForDataSet(const cppstring& equation, unsigned long dataSetID)
{
    return GTreeNode::TreeOwner(GParser::ParseString(GCalcColumnSource::PreprocessEquation(equation, dataSetID)));
}

const GCalcColumnSource* CalcSourceOf(const GQLBData* data)
{
    return data != nullptr ? dynamic_cast<const GCalcColumnSource*>(data->GetDataSourcePtr()) : nullptr;
}
}  // namespace

StdIDVector GCalcColumnSource::GetIDsFromEquation(const cppstring& equation, unsigned long dataSetID)
{
    StdIDVector ids;
    const GTreeNode::TreeOwner tree = ParseForDataSet(equation, dataSetID);
    GTreeNode::GetColumnIDs(tree.get(), &ids);
    return ids;
}

StdIDVector GCalcColumnSource::GetAnalysisInputIDs(const cppstring& equation, unsigned long dataSetID)
{
    StdIDVector ids;
    const GTreeNode::TreeOwner tree = ParseForDataSet(equation, dataSetID);
    if (!tree)
        return ids;
    // Every analysis() call first, then every dataSets() call.
    std::vector<GTreeNode*> calls;
    GTreeNode::GetMultiNodesOfType(kNodeAnalysis, tree.get(), &calls);
    GTreeNode::GetMultiNodesOfType(kNodeDataSets, tree.get(), &calls);
    for (const GTreeNode* call : calls)
        GTreeNode::GetColumnIDs(call, &ids);
    return ids;
}

StdIDVector GCalcColumnSource::GetInputIDs() const
{
    StdIDVector ids;
    GTreeNode* root = m_pTreeRoot.get();
    GTreeNode::GetColumnIDs(root, &ids);
    std::vector<GTreeNode*> analysisNodes;
    GTreeNode::GetAnalysisNodes(root, &analysisNodes);
    if (analysisNodes.empty())
        return ids;
    const GDataWorld* world = DataWorld();
    if (world == nullptr)
        return ids;
    // analysis() and dataSets() read a column of that name in every data set: any of them
    // changing changes the result.
    for (GTreeNode* call : analysisNodes)
    {
        std::vector<GTreeNode*> references;
        GTreeNode::GetMultiNodesOfType(kNodeColumn, call, &references);
        for (const GTreeNode* reference : references)
        {
            const GColumn* column = world->GetColumn(static_cast<StdIDT>(GParser::LexColumnID(reference->GetToken())));
            if (column == nullptr)
                continue;
            const StdIDVector named = world->GetColumnIDs(column->GetName());
            ids.insert(ids.end(), named.begin(), named.end());
        }
    }
    return ids;
}

void GCalcColumnSource::GetRelativeDependentIDs(StdIDVector* ids) const
{
    const GDataWorld* world = DataWorld();
    GUtils::AssertPreamble(ids != nullptr && GMessenger::GetApplicationObject() != nullptr && world != nullptr,
                           __FILE__, __func__, __LINE__, cppstring());
    if (ids == nullptr || world == nullptr)
        return;
    const auto* dataSet = dynamic_cast<const GDataSet*>(GStdObject::GetStdObjectPtr(GetOutputDataSetID()));
    if (dataSet == nullptr)
        return;
    const cppstring equation = GetEquation();
    for (const GColumn* named : world->GetAllColumnPtrs())
    {
        const cppstring name = named->GetName();
        if (equation.find(L"\"" + name + L"\"") == cppstring::npos &&
            equation.find(L"\"" + named->GetFullName() + L"\"") == cppstring::npos)
            continue;
        // Names resolve in this column's own data set, whichever data set the equation names.
        const GColumn* column = dataSet->GetColumn(name);
        if (column == nullptr || Contains(*ids, column->GetID()))
            continue;
        ids->push_back(column->GetID());
        if (const GCalcColumnSource* source = CalcSourceOf(column))
            source->GetRelativeDependentIDs(ids);
    }
}

unsigned GCalcColumnSource::GetNumDependentPoints() const
{
    StdIDVector visited;
    return NumDependentPoints(&visited);
}

unsigned GCalcColumnSource::NumDependentPoints(StdIDVector* visited) const
{
    visited->push_back(GetID());
    unsigned points = 1;
    GTreeNode::GetNumTreeDependentPoints(m_pTreeRoot.get(), &points);
    if (points == 0)
        return 0;
    StdIDVector direct;
    GetDependentIDs(&direct, false);
    for (StdIDT id : direct)
    {
        const GCalcColumnSource* source = CalcSourceOf(dynamic_cast<const GQLBData*>(GStdObject::GetStdObjectPtr(id)));
        // A source met before is on a loop a document brought along; it was counted already.
        if (source == nullptr || Contains(*visited, source->GetID()))
            continue;
        const unsigned inputPoints = source->NumDependentPoints(visited);
        if (inputPoints == 0)
            return 0;
        points = std::max(points, inputPoints);
    }
    return points;
}

void GCalcColumnSource::ReportInputsTo(GColumn* output) const
{
    StdIDVector direct;
    GetDependentIDs(&direct, false);
    output->SetCalculationInputs(direct, static_cast<long>(GetNumDependentPoints()));
}
