// Whether the calculated-column dialog offers a live readout for an equation, and an equation
// brought into the program's own text form for a data set.

#include <algorithm>

#include "data/GColumn.h"
#include "data/GDataCollectionQueries.h"
#include "data/GDataSet.h"
#include "formula/GCalcColumnSource.h"
#include "formula/GParser.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
cppstring WithoutSpaces(cppstring text)
{
    text.erase(std::remove(text.begin(), text.end(), L' '), text.end());
    return text;
}
}  // namespace

bool GCalcColumnSource::IsShowShowLiveReadoutControl(cppstring equation)
{
    const GDataSet* latest = GDataCollectionQueries::GetLatestDataSet();
    if (latest == nullptr)
        return false;
    const StdIDVector sensorColumns = GDataCollectionQueries::GetSensorColumnIDs();
    // The columns of the latest run that a live reading reaches: the sensors' own and those
    // computed from them.
    std::vector<const GColumn*> candidates;
    for (StdIDT id : latest->GetColumnIDs(true))
    {
        const GColumn* column = latest->GetColumn(id);
        if (column == nullptr)
            continue;
        const bool reached = std::any_of(sensorColumns.begin(), sensorColumns.end(),
                                         [column](StdIDT sensorColumn) { return column->IsDependentOn(sensorColumn); });
        if (reached)
            candidates.push_back(column);
    }
    // Only the text counts, spaces aside: the user may be half-way through typing it.
    equation = WithoutSpaces(equation);
    const cppstring quote = QLBResourceStrings::StringValueForKey(L"IDSX_QUOTE");
    for (const GColumn* column : candidates)
    {
        const cppstring byName = WithoutSpaces(quote + column->GetName() + quote);
        const cppstring byFullName = WithoutSpaces(quote + column->GetFullName() + quote);
        if (equation.find(byName) != cppstring::npos || equation.find(byFullName) != cppstring::npos)
            return true;
    }
    return false;
}

cppstring GCalcColumnSource::ProcessEquationString(const cppstring& equation, unsigned long dataSetID)
{
    const GTreeNode::TreeOwner tree(GParser::ParseString(PreprocessEquation(equation, dataSetID)));
    cppstring text;
    GTreeNode::MakeExpressionString(tree.get(), &text, false, false, true, 0.0);
    return text;
}
