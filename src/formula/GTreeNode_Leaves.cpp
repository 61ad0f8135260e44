#include <algorithm>
#include <cctype>

#include "core/GUtils.h"
#include "core/SStdIDPair.h"
#include "data/GColumn.h"
#include "data/GDataWorld.h"
#include "formula/GFormulaDocument.h"
#include "formula/GMathEngine.h"
#include "formula/GParser.h"
#include "formula/GTreeNode.h"
#include "objects/GStdObject.h"
#include "text/GTextUtils.h"

// What a tree's leaves name: coefficients, document constants and columns; the checks on them;
// the rows one output row depends on.

namespace
{
using GUTF8Text::Wide;

// The index of a constant reference's token, 0 when the rest is no integer.
long ConstantIndex(const std::string& token)
{
    return token.empty() ? 0 : GTextUtils::CPPStringToLong(Wide(token.substr(1)));
}

std::string ConstantToken(unsigned long index)
{
    return std::string(1, GParser::kConstantPrefix) + std::to_string(index);
}

bool IsAnalysis(const GTreeNode* node)
{
    return node->GetNodeType() == kNodeAnalysis || node->GetNodeType() == kNodeDataSets;
}
}  // namespace

void GTreeNode::GetCoefficientNames(const GTreeNode* node, std::vector<cppstring>* names)
{
    if (!GSTD_ASSERT(names != nullptr) || !node)
        return;
    if (IsCoefficient(node))
    {
        const cppstring name = Wide(node->m_sToken);
        if (std::find(names->begin(), names->end(), name) == names->end())
            names->push_back(name);
        return;
    }
    for (const GTreeNode* child : node->m_vpChildren)
        GetCoefficientNames(child, names);
}

void GTreeNode::ChangeCoeficientToConstant(GTreeNode* node, const SMathConstant& constant)
{
    ENodeType replaced = kUnsetNodeType;
    ReplaceCoeficientToConstant(node, constant, &replaced);
    if (replaced != kUnsetNodeType)
        AdjustCoeficientsNodes(node, replaced);
}

void GTreeNode::ReplaceCoeficientToConstant(GTreeNode* node, const SMathConstant& constant, ENodeType* replaced)
{
    if (!node || !replaced)
        return;
    if (IsCoefficient(node))
    {
        if (GMathEngine::TranslateEquationFromEnglish(Wide(node->m_sToken)) != constant.name)
            return;
        const long index = GFormulaDocument::MathConstantIndex(constant.name);
        if (index < 0)
            return;
        // One name has one type in a tree.
        GUtils::AssertPreamble(*replaced == kUnsetNodeType || *replaced == node->m_eNodeType, __FILE__,
                               "ReplaceCoeficientToConstant", __LINE__, cppstring());
        *replaced = node->m_eNodeType;
        node->m_sToken = ConstantToken(static_cast<unsigned long>(index));
        node->m_eNodeType = kNodeConstant;
        node->m_fValue = constant.value;
        return;
    }
    for (GTreeNode* child : node->m_vpChildren)
        ReplaceCoeficientToConstant(child, constant, replaced);
}

void GTreeNode::AdjustCoeficientsNodes(GTreeNode* node, ENodeType removed)
{
    if (!node)
        return;
    if (IsCoefficient(node) && node->m_eNodeType > removed)
        node->m_eNodeType = static_cast<ENodeType>(node->m_eNodeType - 1);
    for (GTreeNode* child : node->m_vpChildren)
        AdjustCoeficientsNodes(child, removed);
}

void GTreeNode::ChangeConstantIndex(GTreeNode* node, const std::map<unsigned long, unsigned long>* map)
{
    if (!GSTD_ASSERT(map != nullptr) || !node)
        return;
    if (node->m_eNodeType == kNodeConstant)
    {
        if (node->m_sToken.empty())
            return;
        const long index = ConstantIndex(node->m_sToken);
        const auto found = index < 0 ? map->end() : map->find(static_cast<unsigned long>(index));
        if (found == map->end())
        {
            GUtils::Trace(L"Bad Constant!", __FILE__, __func__, __LINE__);
            return;
        }
        node->m_sToken = ConstantToken(found->second);
        return;
    }
    for (GTreeNode* child : node->m_vpChildren)
        ChangeConstantIndex(child, map);
}

void GTreeNode::GetMathConstantNames(const GTreeNode* node, const std::vector<cppstring>& documentNames,
                                     std::vector<cppstring>* names)
{
    if (!GSTD_ASSERT(names != nullptr) || !node)
        return;
    if (node->m_eNodeType == kNodeConstant)
    {
        if (node->m_sToken.empty())
            return;
        const long index = ConstantIndex(node->m_sToken);
        if (index >= 0 && static_cast<unsigned long>(index) < documentNames.size())
        {
            const cppstring& name = documentNames[static_cast<std::size_t>(index)];
            if (std::find(names->begin(), names->end(), name) == names->end())
                names->push_back(name);
        }
        else
            names->push_back(cppstring());  // a reference out of range
        return;
    }
    for (const GTreeNode* child : node->m_vpChildren)
        GetMathConstantNames(child, documentNames, names);
}

void GTreeNode::IsTreeValid(const GTreeNode* node, bool* valid)
{
    if (!GSTD_ASSERT(valid != nullptr) || !node)
        return;
    if (node->m_eNodeType == kUnsetNodeType)
    {
        *valid = false;
        return;
    }
    for (const GTreeNode* child : node->m_vpChildren)
        IsTreeValid(child, valid);
}

void GTreeNode::GetColumnIDs(const GTreeNode* node, std::vector<std::uint64_t>* ids)
{
    if (!ids || !node)
        return;
    if (node->m_eNodeType == kNodeColumn)
    {
        ids->push_back(static_cast<std::uint64_t>(node->m_fValue));
        return;
    }
    if (IsAnalysis(node))
    {
        // Every column of that name, in every data set.
        const GTreeNode* first = node->GetChild(0);
        GColumn* column = nullptr;
        if (first && first->m_eNodeType == kNodeColumn)
            column = dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(static_cast<std::uint64_t>(first->m_fValue)));
        auto* world = dynamic_cast<GDataWorld*>(GStdObject::GetStdObjectPtr(kDataWorldType));
        if (column && world)
        {
            for (std::uint64_t id : world->GetColumnIDs(column->GetName()))
                ids->push_back(id);
        }
        else
            ids->push_back(0);
    }
    for (const GTreeNode* child : node->m_vpChildren)
        GetColumnIDs(child, ids);
}

void GTreeNode::ChangeOldIDToNewID(GTreeNode* node, const SStdIDPair& pair)
{
    if (!node)
        return;
    if (node->m_eNodeType == kNodeColumn && static_cast<std::uint64_t>(node->m_fValue) == pair.first)
    {
        node->m_fValue = static_cast<double>(pair.second);
        // The token names the column too (evaluation of analysis calls and the equation text read
        // its digits): its digits change, its prefix and what follows them stay.
        std::string& token = node->m_sToken;
        if (token.size() >= 2)
        {
            std::size_t end = 1;
            while (end < token.size() && std::isdigit(static_cast<unsigned char>(token[end])))
                ++end;
            if (end > 1)
                token = token.substr(0, 1) + std::to_string(pair.second) + token.substr(end);
        }
    }
    for (GTreeNode* child : node->m_vpChildren)
        ChangeOldIDToNewID(child, pair);
}

void GTreeNode::CheckForNonDifferentialFunction(const GTreeNode* node, cppstring* name)
{
    if (!node || !name)
        return;
    if (IsNonDifferentiableFunction(node))
    {
        *name = node->GetNodeTypeAsString(false, false, false, 0.0);
        return;
    }
    for (const GTreeNode* child : node->m_vpChildren)
        CheckForNonDifferentialFunction(child, name);
}

void GTreeNode::CheckForVariableExistance(const GTreeNode* node, bool* exists)
{
    if (!node || !exists)
        return;
    if (node->m_eNodeType == kNodeVariable)
        *exists = true;
    for (const GTreeNode* child : node->m_vpChildren)
        CheckForVariableExistance(child, exists);
}

void GTreeNode::CheckForCoeffientExistanceByName(const GTreeNode* node, const std::string& name, bool* exists)
{
    if (!node || !exists)
        return;
    if (IsCoefficient(node) && node->m_sToken.size() == name.size() &&
        std::equal(name.begin(), name.end(), node->m_sToken.begin(), [](char a, char b) {
            return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
        }))
        *exists = true;
    for (const GTreeNode* child : node->m_vpChildren)
        CheckForCoeffientExistanceByName(child, name, exists);
}

void GTreeNode::IsContainsAnalysisNodes(const GTreeNode* node, bool* contains)
{
    if (!node || !contains)
        return;
    if (IsAnalysis(node))
        *contains = true;
    for (const GTreeNode* child : node->m_vpChildren)
        IsContainsAnalysisNodes(child, contains);
}

unsigned GTreeNode::GetNumDependentPoints() const
{
    switch (m_eNodeType)
    {
    case kNodeSum:
    case kNodeMean:
    case kNodeMedian:
    case kNodeStddev:
    case kNodeMin:
    case kNodeMax:
    case kNodeDataSets:
    case kNodeAnalysis:
    case kNodeIntegral:
    case kNodeDelta:
    case kNodeNumRows:
    case kNodeStep:
    case kNodeStepColumnBased:
    case kNodeRandInt:
    case kNodeRandReal:
    case kNodeSubset:
    case kNodeConstantFunction:
    case kNodeElectrophoresisInterpolate:
        return 0;
    case kNodeSmoothAve:
    case kNodeSmoothSG:
        return GFormulaDocument::NumSmoothingPoints();
    case kNodeDerivative:
    case kNodeDerivativeSG:
    case kNodeSecondDerivative:
    case kNodeSecondDerivativeSG:
        return GFormulaDocument::NumDerivativePoints();
    case kNodeDerivativeTimeShift:
    case kNodeSecondDerivativeTimeShift:
        return 3;
    default:
        return 1;
    }
}

void GTreeNode::GetNumTreeDependentPoints(const GTreeNode* node, unsigned* width)
{
    if (!width)
        return;
    *width = 1;
    if (!node)
        return;
    const unsigned own = node->GetNumDependentPoints();
    unsigned widest = 1;
    bool everyRow = false;
    for (const GTreeNode* child : node->m_vpChildren)
    {
        unsigned childWidth = 1;
        GetNumTreeDependentPoints(child, &childWidth);
        if (childWidth == 0)
        {
            everyRow = true;
            break;
        }
        widest = std::max(widest, childWidth);
    }
    if (everyRow || own == 0)
    {
        *width = 0;
        return;
    }
    const unsigned sum = own + widest;
    *width = sum % 2 == 0 ? sum - 1 : sum;
}
