// The expression language (GParser): equation texts typed by the user or stored in documents.
// Any text parses or fails without a fault; a tree that parses is written back as text that
// parses to the same text again, evaluates, and differentiates.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "formula/GDerivative.h"
#include "formula/GParser.h"
#include "formula/GTreeNode.h"
#include "formula/GTreeValue.h"

namespace
{
bool HasColumns(GTreeNode* tree)
{
    GTreeNode* column = nullptr;
    GTreeNode::GetNodeOfType(kNodeColumn, tree, &column);
    return column != nullptr;
}

cppstring English(const GTreeNode* tree)
{
    cppstring text;
    GTreeNode::MakeExpressionString(tree, &text, true, false, true, 0.0);
    return text;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::MakeBrain();
    GParser::SetScannerMemoryLimit(std::size_t{1} << 20);
    const cppstring equation = FuzzSupport::Wide(data, size);

    GTreeNode::TreeOwner tree(GParser::ParseString(equation));
    GParser::GetErrorString();
    if (tree)
    {
        const cppstring text = English(tree.get());
        // Column names in quotes do not parse back; everything else reads as it was written.
        if (!HasColumns(tree.get()))
        {
            const GTreeNode::TreeOwner again(GParser::ParseString(text));
            if (!again || English(again.get()) != text)
                __builtin_trap();
        }
        GTreeValue value;
        GTreeNode::EvaluateTree(tree.get(), {{1, {1.0, 2.0, 3.0}}}, &value);
        double at = 0.5;
        GTreeNode::EvaluateTreeAtX(tree.get(), 0.5, std::vector<double>(33, 1.5), &at);

        std::vector<GTreeNode*> coefficients;
        GTreeNode::GetCoefficientVector(tree.get(), &coefficients);
        std::vector<GTreeNode*> derivatives;
        GDerivative::BuildDerivativeList(tree.get(), coefficients, &derivatives);
        for (GTreeNode* derivative : derivatives)
        {
            English(derivative);
            GTreeNode::DeleteTree(derivative);
        }
        unsigned width = 1;
        GTreeNode::GetNumTreeDependentPoints(tree.get(), &width);
    }
    const GTreeNode::TreeOwner fit(GParser::ParseStringWithVariableSub(equation, L"t"));
    return 0;
}
