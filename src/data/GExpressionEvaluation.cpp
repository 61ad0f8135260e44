#include "data/GExpressionEvaluation.h"

namespace
{
SExpressionEvaluation& InstalledExpressionEvaluation()
{
    static SExpressionEvaluation evaluation;
    return evaluation;
}
}  // namespace

SExpressionEvaluation GExpressionEvaluation::Install(const SExpressionEvaluation& evaluation)
{
    const SExpressionEvaluation previous = InstalledExpressionEvaluation();
    InstalledExpressionEvaluation() = evaluation;
    return previous;
}

SExpressionEvaluation GExpressionEvaluation::Get()
{
    return InstalledExpressionEvaluation();
}

bool GExpressionEvaluation::EvaluateTreeAtX(const GTreeNode* tree, double x, const std::vector<double>& parameters,
                                            double* result)
{
    if (!InstalledExpressionEvaluation().evaluateTreeAtX || !result)
        return false;
    InstalledExpressionEvaluation().evaluateTreeAtX(tree, x, parameters, result);
    return true;
}
