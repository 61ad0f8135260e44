#pragma once

// Helpers of the formula tests: trees written as nested calls, parses owned by the test,
// columns of values and their comparison.

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "NumberLists.h"
#include "formula/GParser.h"
#include "formula/GTreeNode.h"
#include "formula/GTreeValue.h"
#include "text/GTextUtils.h"

namespace FormulaTest
{
inline GTreeNode::TreeOwner Parse(const std::string& equation)
{
    return GTreeNode::TreeOwner(GParser::ParseString(GTextUtils::ConvertUTF8StringToUTF16WideString(equation)));
}

using GUTF8Text::Narrow;

// A column of values as a function argument, with the ID of the column it stands for.
inline GTreeValue Col(const std::vector<double>& values, std::uint64_t id = 0)
{
    GTreeValue value;
    value.SetValue(values);
    value.m_nID = id;
    return value;
}

// Equal value for value, NaN matching NaN.
inline constexpr auto& Same = GraphoniTest::SameNumbers;

// The values in full precision, for a failure message.
inline std::string Show(const std::vector<double>& values)
{
    std::ostringstream text;
    text.precision(17);
    for (double v : values)
        text << v << " ";
    return text.str();
}

// The tree as nested calls: operators and wrappers by name, functions as f<type>, numbers in
// the shortest form, names as their tokens with their type, columns as col<ID>.
inline std::string Shape(const GTreeNode* node)
{
    if (!node)
        return "null";
    const ENodeType type = node->GetNodeType();
    std::string head;
    switch (type)
    {
    case kNodeAdd: head = "Add"; break;
    case kNodeSubtract: head = "Sub"; break;
    case kNodeMultiply: head = "Mul"; break;
    case kNodeDivide: head = "Div"; break;
    case kNodePower: head = "Pow"; break;
    case kNodeParentheses: head = "Par"; break;
    case kNodeUnaryMinus: head = "Neg"; break;
    case kNodeConstant:
    {
        std::ostringstream text;
        text << node->GetValue();
        return node->GetToken().empty() ? text.str() : node->GetToken() + "=" + text.str();
    }
    case kNodeColumn:
    {
        std::ostringstream text;
        text << "col" << static_cast<unsigned long>(node->GetValue());
        return text.str();
    }
    case kNodeVariable: return node->GetToken() + ":var";
    default:
        if (GTreeNode::IsCoefficient(node) || type == GTreeNode::kUnsetNodeType)
            return node->GetToken() + ":" + std::to_string(static_cast<int>(type));
        head = "f" + std::to_string(static_cast<int>(type));
        break;
    }
    std::string text = head + "(";
    for (std::size_t i = 0; i < node->GetNumberOfChildren(); ++i)
        text += (i ? "," : "") + Shape(node->GetChild(i));
    return text + ")";
}

inline std::string ParsedShape(const std::string& equation) { return Shape(Parse(equation).get()); }

inline std::string English(const GTreeNode* node)
{
    cppstring text;
    GTreeNode::MakeExpressionString(node, &text, true, false, true, 0.0);
    return Narrow(text);
}

inline std::string Localized(const GTreeNode* node)
{
    cppstring text;
    GTreeNode::MakeExpressionString(node, &text, false, false, true, 0.0);
    return Narrow(text);
}
}  // namespace FormulaTest
