#pragma once

#include <vector>

#include "objects/GStdObject.h"
#include "text/cppstring.h"

// A calculated column described as one of the handheld's fixed calculation definitions: the
// definition's identifier with its input columns and coefficients. Made empty by the caller,
// filled by the matcher and completed by the calculated column, used once.
struct SNBCalcColumnDefinition
{
    cppstring m_Function;                    // the identifier; empty when nothing matched
    StdIDVector m_InputColumnIDs;            // the definition's input columns
    std::vector<cppstring> m_ColumnNames;    // column names as captured, without their quotes
    std::vector<double> m_Coefficients;      // numeric arguments, in argument order
    std::vector<cppstring> m_UserParameters; // document constants named by the equation
};
