// Keeping a calculated column's equation text in step with the world it names: renamed columns
// and data sets, edited and removed math constants.

#include <algorithm>
#include <map>

#include "data/GDataSet.h"
#include "data/GQLBData.h"
#include "formula/GCalcColumnSource.h"
#include "formula/GFormulaDocument.h"
#include "text/GDiagnostics.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
const cppstring kQuote(L"\"");

std::vector<cppstring> NamesOf(const std::vector<SMathConstant>& constants)
{
    std::vector<cppstring> names;
    names.reserve(constants.size());
    for (const SMathConstant& constant : constants)
        names.push_back(constant.name);
    return names;
}

// The position of the name in the list; the list's size when it is not there.
std::size_t PositionOf(const std::vector<cppstring>& names, const cppstring& name)
{
    return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}
}  // namespace

void GCalcColumnSource::DataAttributesChanged(StdIDT id)
{
    GStdObject* object = GStdObject::GetStdObjectPtr(id);
    const auto* changedData = dynamic_cast<const GQLBData*>(object);
    const auto* changedDataSet = dynamic_cast<const GDataSet*>(object);
    cppstring working = m_Equation;
    const StdIDVector inputs = GetInputIDs();
    if (inputs.empty())
        return;
    // Inputs are columns; a data set is reached through the columns of it that the equation
    // reads (the source listens to both).
    bool isInput = false;
    for (StdIDT inputID : inputs)
    {
        const GStdObject* input = GStdObject::GetStdObjectPtr(inputID);
        isInput = isInput || inputID == id || (input != nullptr && input->GetParentID() == id);
    }
    if (isInput)
    {
        const cppstring blank = QLBResourceStrings::StringValueForKey(L"IDSX_BLANK");
        const cppstring separator = QLBResourceStrings::StringValueForKey(L"IDSX_SEPARATOR");
        // What is still quoted after the current names are blanked out is a name gone stale.
        for (StdIDT inputID : inputs)
        {
            const auto* input = dynamic_cast<const GQLBData*>(GStdObject::GetStdObjectPtr(inputID));
            if (input == nullptr)
                continue;
            working = GTextUtils::StringReplace(working, kQuote + input->GetFullName() + kQuote, blank);
            working = GTextUtils::StringReplace(working, kQuote + input->GetName() + kQuote, blank);
        }
        std::size_t open = working.find(L'"');
        while (open != cppstring::npos)
        {
            const std::size_t close = working.find(L'"', open + 1);
            if (close == cppstring::npos)
                break;
            const cppstring quoted = working.substr(open, close - open + 1);
            cppstring replacement;
            if (!separator.empty() && quoted.find(separator) != cppstring::npos)
            {
                if (changedData != nullptr)
                    replacement = kQuote + changedData->GetFullName() + kQuote;
                else if (changedDataSet != nullptr)
                {
                    // The data set's part takes the new name; the column's part stays as written.
                    const std::size_t columnPart = working.find(separator, open + 1);
                    replacement = kQuote + changedDataSet->GetName() + working.substr(columnPart, close - columnPart + 1);
                }
            }
            else if (changedData != nullptr)
                replacement = kQuote + changedData->GetName() + kQuote;
            // With nothing to put in its place the name stays: removing it would break the equation.
            if (!replacement.empty())
                SetEquation(GTextUtils::StringReplace(m_Equation, quoted, replacement));
            open = working.find(L'"', close + 1);
        }
    }
    InitSource();
    bool hasAnalysis = false;
    GTreeNode::IsContainsAnalysisNodes(m_pTreeRoot.get(), &hasAnalysis);
    if (hasAnalysis)
        FilterData(nullptr);
}

bool GCalcColumnSource::IsUsingConstant(const cppstring& name)
{
    InitSource();
    std::vector<cppstring> used;
    GTreeNode::GetMathConstantNames(m_pTreeRoot.get(), NamesOf(GFormulaDocument::MathConstants()), &used);
    return std::find(used.begin(), used.end(), name) != used.end();
}

cppstring GCalcColumnSource::TreeAsDisplayText() const
{
    cppstring text;
    GTreeNode::MakeExpressionString(m_pTreeRoot.get(), &text, false, false, true, 0.0);
    return text;
}

void GCalcColumnSource::HandleMathConstantsChange(const std::vector<SMathConstant>* oldConstants)
{
    if (!GSTD_ASSERT(oldConstants != nullptr))
        return;
    const std::vector<cppstring> oldNames = NamesOf(*oldConstants);
    // The tree still holds the old positions; it is not built here: without one no constant is used.
    std::vector<cppstring> used;
    GTreeNode::GetMathConstantNames(m_pTreeRoot.get(), oldNames, &used);
    const std::vector<cppstring> newNames = NamesOf(GFormulaDocument::MathConstants());

    std::map<unsigned long, unsigned long> oldToNew;
    bool changed = false;
    bool deleteColumn = false;
    for (const cppstring& name : used)
    {
        // A reference beyond the old list has no name to offer a replacement for.
        if (name.empty() || PositionOf(newNames, name) < newNames.size())
            continue;
        if (newNames.empty())
        {
            deleteColumn = true;
            break;
        }
        const cppstring instructions =
            GTextUtils::StringReplace(QLBResourceStrings::StringValueForKey(L"IDSX_REPLACE_CALC_PARAMETER_INSTRUCTIONS"),
                                      QLBResourceStrings::StringValueForKey(L"IDSX_REPLACE_CALC_PARAMETER_INSTRUCTIONS_SUB"),
                                      name);
        std::size_t chosen = 0;
        if (!GFormulaDocument::ChooseOneName(m_Equation, instructions, newNames, &chosen))
        {
            deleteColumn = true;
            break;
        }
        const std::size_t oldPosition = PositionOf(oldNames, name);
        if (!GSTD_ASSERT(oldPosition < oldNames.size()))
            continue;
        oldToNew[static_cast<unsigned long>(oldPosition)] = static_cast<unsigned long>(chosen);
        changed = true;
    }
    if (deleteColumn)
    {
        DeleteCalculatedColumn();
        return;
    }
    if (changed)
    {
        // The constants that stay take their new positions too, or the text written back would
        // name whatever now stands at their old ones.
        for (const cppstring& name : used)
        {
            const std::size_t oldPosition = PositionOf(oldNames, name);
            const std::size_t newPosition = PositionOf(newNames, name);
            if (name.empty() || oldPosition >= oldNames.size() || newPosition >= newNames.size())
                continue;
            oldToNew.emplace(static_cast<unsigned long>(oldPosition), static_cast<unsigned long>(newPosition));
        }
        GTreeNode::ChangeConstantIndex(m_pTreeRoot.get(), &oldToNew);
        const cppstring text = TreeAsDisplayText();
        if (!text.empty())
            SetEquation(text);
    }
    RebuildTree();
    FilterData(nullptr);
}

void GCalcColumnSource::HandleConstantsRenumbered(const std::vector<int>* oldPositions)
{
    if (!GSTD_ASSERT(oldPositions != nullptr))
        return;
    // Without a tree the text names its constants by name, which removing others does not
    // change: it stays as stored, and the next evaluation finds each at its new position.
    if (!m_pTreeRoot)
        return;
    std::map<unsigned long, unsigned long> oldToNew;
    for (std::size_t k = 0; k < oldPositions->size(); ++k)
    {
        if ((*oldPositions)[k] >= 0)
            oldToNew[static_cast<unsigned long>((*oldPositions)[k])] = static_cast<unsigned long>(k);
    }
    GTreeNode::ChangeConstantIndex(m_pTreeRoot.get(), &oldToNew);
    const cppstring text = TreeAsDisplayText();
    if (!text.empty())
        SetEquation(text);
    else
        m_pTreeRoot.reset();
}
