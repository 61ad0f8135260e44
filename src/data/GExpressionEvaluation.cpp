#include "data/GExpressionEvaluation.h"

namespace
{
SExpressionEvaluation& Installed()
{
    static SExpressionEvaluation evaluation;
    return evaluation;
}
}  // namespace

SExpressionEvaluation GExpressionEvaluation::Install(const SExpressionEvaluation& evaluation)
{
    const SExpressionEvaluation previous = Installed();
    Installed() = evaluation;
    return previous;
}

SExpressionEvaluation GExpressionEvaluation::Get()
{
    return Installed();
}

bool GExpressionEvaluation::EvaluateTreeAtX(const GTreeNode* tree, double x, const std::vector<double>& parameters,
                                            double* result)
{
    if (!Installed().evaluateTreeAtX || !result)
        return false;
    Installed().evaluateTreeAtX(tree, x, parameters, result);
    return true;
}
