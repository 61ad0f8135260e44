#include "data/SColumnChangeUnits.h"

#include <limits>

#include "data/GExpressionEvaluation.h"

double SColumnChangeUnits::Change(double value) const
{
    double result = std::numeric_limits<double>::quiet_NaN();
    GExpressionEvaluation::EvaluateTreeAtX(conversion.tree.get(), value, parameters, &result);
    return result;
}
