#include <iomanip>
#include <locale>
#include <sstream>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "formula/GFormulaDocument.h"
#include "formula/GParser.h"
#include "formula/GTreeNode.h"
#include "objects/GStdObject.h"
#include "text/GTextUtils.h"
#include "text/QLBLocalizableSensorStrings.h"
#include "text/QLBResourceStrings.h"

// Expression trees written back as equation text, node by node.

namespace
{
const wchar_t* const kOperatorSymbols[] = {L"+", L"-", L"*", L"/", L"^"};

using GUTF8Text::Wide;

// The offset as a wide stream writes it by default: 6 significant digits, "." as separator.
cppstring DefaultStreamText(double value)
{
    std::wostringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    return stream.str();
}

cppstring FunctionName(ENodeType type, bool english)
{
    // This function's stored name is the one it is shown under too.
    if (type == kNodeTTest)
        return QLBResourceStrings::StringValueForKey(GTreeNode::GetFunctionEnglishKey(type));
    const uint64_t first = QLBResourceStrings::GetStringIndexByKey(L"IDSX_sin");
    const uint64_t base = english ? QLBResourceStrings::GetStringIndexByKey(L"IDSX_sin_ENGLISH") : first;
    const uint64_t own = QLBResourceStrings::GetStringIndexByKey(GTreeNode::GetFunctionLocalizedKey(type));
    if (first == QLBResourceStrings::kNotFoundIndex || base == QLBResourceStrings::kNotFoundIndex ||
        own == QLBResourceStrings::kNotFoundIndex || own < first)
        return cppstring();
    return QLBResourceStrings::GetStringByIndex(base + (own - first));
}

cppstring ConstantText(const GTreeNode& node, bool english)
{
    const std::string token = node.GetToken();
    if (token.empty())
        return GTextUtils::RealToCPPString(node.GetValue(), 3, kFloatStyleGeneral, english);
    if (token.size() < 2 || token[0] != GParser::kConstantPrefix)
    {
        GUtils::Trace(L"Bad constant in GetNodeTypeAsString: " + Wide(token), __FILE__, __func__, __LINE__);
        return cppstring();
    }
    const long index = GTextUtils::CPPStringToLong(Wide(token.substr(1)));
    const std::vector<SMathConstant> constants = GFormulaDocument::MathConstants();
    if (index < 0 || static_cast<unsigned long>(index) >= constants.size())
        return cppstring();
    const cppstring& name = constants[static_cast<std::size_t>(index)].name;
    return english ? QLBLocalizableSensorStrings::GetEnglishSensorStringFromLocalized(name) : name;
}

cppstring ColumnText(const GTreeNode& node)
{
    const std::string token = node.GetToken();
    if (token.size() < 2)
        return cppstring();
    auto* column = dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(GParser::LexColumnID(token)));
    if (!column)
        return cppstring();
    return L"\"" + (token[0] == GParser::kFullColumnPrefix ? column->GetFullName() : column->GetName()) + L"\"";
}
}  // namespace

cppstring GTreeNode::GetNodeTypeAsString(bool english, bool offset, bool symbolicOffset, double offsetValue) const
{
    const ENodeType type = m_eNodeType;
    if (type >= kNodeAdd && type <= kNodePower)
        return kOperatorSymbols[type];
    if (IsFunction(this))
        return FunctionName(type, english);
    if (IsCoefficient(this))
        return Wide(m_sToken);
    switch (type)
    {
    case kNodeVariable:
    {
        const cppstring name = Wide(m_sToken);
        if (!offset)
            return name;
        if (symbolicOffset)
            return L"(" + name + L"-" + name + QLBResourceStrings::StringValueForKey(L"IDSX_TIME_OFFSET_T0") + L")";
        return L"(" + name + L"-" + DefaultStreamText(offsetValue) + L")";
    }
    case kNodeConstant:
        return ConstantText(*this, english);
    case kNodeColumn:
        return ColumnText(*this);
    default:
        GUtils::Trace(L"Bad Node in GetNodeTypeAsString", __FILE__, __func__, __LINE__);
        return cppstring();
    }
}

void GTreeNode::MakeExpressionString(const GTreeNode* node, cppstring* text, bool english, bool offset,
                                     bool symbolicOffset, double offsetValue)
{
    if (!node || !text)
        return;
    auto child = [&](std::size_t index) {
        cppstring part;
        MakeExpressionString(node->GetChild(index), &part, english, offset, symbolicOffset, offsetValue);
        return part;
    };
    cppstring own;
    if (IsOperator(node))
    {
        own = child(0) + node->GetNodeTypeAsString(english, offset, symbolicOffset, offsetValue) + child(1);
    }
    else if (IsFunction(node))
    {
        own = node->GetNodeTypeAsString(english, offset, symbolicOffset, offsetValue) + L"(";
        for (std::size_t i = 0; i < node->GetNumberOfChildren(); ++i)
        {
            if (i > 0)
                own += L", ";
            own += child(i);
        }
        own += L")";
    }
    else if (node->GetNodeType() == kNodeParentheses)
        own = L"(" + child(0) + L")";
    else if (node->GetNodeType() == kNodeUnaryMinus)
        own = L"-" + child(0);
    else
        own = node->GetNodeTypeAsString(english, offset, symbolicOffset, offsetValue);
    *text += own;
}
