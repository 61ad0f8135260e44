#pragma once

#include <functional>
#include <vector>

#include "text/GHook.h"

// The expression trees of the formula area, which stands above the data objects.
class GTreeNode;

// What the data objects ask of the formula area: the value of a unit conversion's equation at a
// reading. The application installs the answer, as GHook<SExpressionEvaluation>; without it no
// equation has a value.
struct SExpressionEvaluation
{
    // Evaluates the tree at x with the parameters into *result (never null), leaving the result
    // as it was when the evaluation gives nothing.
    std::function<void(const GTreeNode* tree, double x, const std::vector<double>& parameters, double* result)>
        evaluateTreeAtX;
};

class GExpressionEvaluation
{
public:
    GExpressionEvaluation() = delete;

    // False, with the result untouched, when nothing is installed or no result place is given.
    static bool EvaluateTreeAtX(const GTreeNode* tree, double x, const std::vector<double>& parameters,
                                double* result);
};
