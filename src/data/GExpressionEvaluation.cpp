#include "data/GExpressionEvaluation.h"

namespace
{
const SExpressionEvaluation& InstalledExpressionEvaluation()
{
    return GHook<SExpressionEvaluation>::Get();
}
}  // namespace

bool GExpressionEvaluation::EvaluateTreeAtX(const GTreeNode* tree, double x, const std::vector<double>& parameters,
                                            double* result)
{
    if (!InstalledExpressionEvaluation().evaluateTreeAtX || !result)
        return false;
    InstalledExpressionEvaluation().evaluateTreeAtX(tree, x, parameters, result);
    return true;
}
