#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "core/GUtils.h"
#include "data/GCell.h"
#include "data/GColumn.h"
#include "data/GDataLookups.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "formula/GMathEngine.h"
#include "formula/GTreeNode.h"
#include "formula/GTreeValue.h"
#include "objects/EStdObjectType.h"
#include "text/GDiagnostics.h"
#include "text/GRealNumbers.h"

// Functions that reach beyond the rows of the column being computed: the same-named columns of
// every data set, the data sets' names, and the curve fits the user made on graphs.

namespace
{
using GRealNumbers::kNaN;

GColumn* ColumnOf(std::uint64_t id) { return dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(id)); }

using GDataLookups::DataWorld;

void AppendNaNs(std::vector<double>* values, std::uint64_t first, std::uint64_t last)
{
    if (first <= last)
        values->insert(values->end(), last - first + 1, kNaN);
}

// One column's share of analysis: the rows first to last (indices), or first to its end.
void AppendRows(const GColumn& column, std::uint64_t first, std::uint64_t last, bool toEnd, std::vector<double>* values)
{
    const GColumn::CellRow count = column.GetNumberOfCells();
    if (count == 0 || (first >= count && (toEnd || last > first)))
    {
        // Nothing to read: a requested range still reads as empty rows.
        if (!toEnd)
            AppendNaNs(values, first, last);
        return;
    }
    GColumn::CellRow from = first;
    GColumn::CellRow to = toEnd ? GColumn::kNoCellRow : last;
    column.ValidateCellRange(&from, &to);
    if (from <= to && to < count)
    {
        // Read as a bulk reader does: a number only where the cell is valid and holds one.
        const std::span<const double> numbers = column.GetCellNumbers();
        const std::span<const std::uint8_t> states = column.GetCellStates();
        const std::span<const std::uint8_t> types = column.GetCellTypes();
        const std::size_t at = values->size();
        values->resize(at + (to - from + 1));
        double* out = values->data() + at;
        for (GColumn::CellRow row = from; row <= to; ++row)
        {
            const double number = numbers[row];
            const bool valid = states[row] == kCellValid && types[row] == kCellNumber && std::isfinite(number);
            *out++ = valid ? number : kNaN;
        }
    }
    if (!toEnd && to < last)
        AppendNaNs(values, to + 1, last);
}

bool HoldsElectrophoresis(const GTreeNode* node)
{
    if (!node)
        return false;
    if (node->GetNodeType() == kNodeElectrophoresisInterpolate)
        return true;
    for (std::size_t i = 0; i < node->GetNumberOfChildren(); ++i)
        if (HoldsElectrophoresis(node->GetChild(i)))
            return true;
    return false;
}
}  // namespace

GTreeValue GMathEngine::tv_analysis(std::uint64_t columnID, const GTreeValue& firstRow, const GTreeValue& lastRow)
{
    GTreeValue result;
    const GColumn* column = ColumnOf(columnID);
    if (!column)
    {
        ReportArgumentError(L"IDSX_BAD_COLUMN_NAME", L"IDSX_FIRST", L"IDSX_analysis");
        return result;
    }
    if (!firstRow.IsReal())
    {
        ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_POSITIVE_INTEGER", L"IDSX_SECOND_NUM", L"IDSX_analysis");
        return result;
    }
    if (!lastRow.IsReal())
    {
        ReportArgumentError(L"IDSX_ARGUMENT_CANNOT_BE_NEGATIVE", L"IDSX_THIRD", L"IDSX_analysis");
        return result;
    }
    // Every requested row past a column's end becomes an empty entry, so a mistyped last row
    // would fill memory: beyond what any column may hold it is refused.
    const double last = lastRow.m_fReal;
    if (last > static_cast<double>(kMostAnalysisRows))
    {
        ReportArgumentError(L"IDSX_ARGUMENT_OUT_OF_RANGE", L"IDSX_THIRD", L"IDSX_analysis");
        return result;
    }
    result.m_bIsReal = false;
    // Rows are 1-based; a first row below 1 (or no number) is row 1. A last row that is no
    // number is row 1 as well, not "to the end".
    const std::uint64_t firstIndex = GUtils::ConvertRealToSizeT(firstRow.m_fReal - 1.0);
    const bool toEnd = last <= 0.0;
    const std::uint64_t lastIndex = toEnd ? 0 : GUtils::ConvertRealToSizeT(last - 1.0);
    GDataWorld* world = DataWorld();
    if (!GSTD_ASSERT(world != nullptr))
        return result;
    std::vector<const GColumn*> sameNamed;
    std::size_t cells = 0;
    for (std::uint64_t id : world->GetColumnIDs(column->GetName()))
    {
        const GColumn* found = ColumnOf(id);
        if (!GSTD_ASSERT(found != nullptr))
            continue;
        sameNamed.push_back(found);
        cells += found->GetNumberOfCells();
    }
    // Room for every cell at once: whole columns are the usual request.
    result.m_vfVector.reserve(cells);
    for (const GColumn* found : sameNamed)
        AppendRows(*found, firstIndex, lastIndex, toEnd, &result.m_vfVector);
    return result;
}

GTreeValue GMathEngine::tv_dataSets(std::uint64_t columnID)
{
    GTreeValue result;
    const GColumn* column = ColumnOf(columnID);
    if (!column)
    {
        ReportArgumentError(L"IDSX_BAD_COLUMN_NAME", L"IDSX_FIRST", L"IDSX_dataSets");
        return result;
    }
    result.m_bIsReal = false;
    result.m_bIsStringVector = true;
    GDataWorld* world = DataWorld();
    if (!GSTD_ASSERT(world != nullptr))
        return result;
    const cppstring name = column->GetName();
    for (StdIDT id : world->GetChildIDVector())
    {
        const GDataSet* dataSet = world->GetDataSet(id);
        if (!GSTD_ASSERT(dataSet != nullptr))
            continue;
        if (dataSet->GetColumn(name))
            result.m_vsStringVector.push_back(dataSet->GetName());
    }
    return result;
}

GTreeValue GMathEngine::tv_ElectrophoresisInterpolate(std::uint64_t baseColumnID, std::uint64_t traceColumnID,
                                                      const GTreeValue& values)
{
    GTreeValue result;
    if (values.IsReal())
    {
        ReportArgumentError(L"IDSX_ARGUMENT_SHOULD_BE_COLUMN", L"IDSX_THIRD", L"IDSX_ElectrophoresisInterpolate");
        return result;
    }
    result.m_bIsReal = false;
    // Posted messages that may change the curve fit were delivered before the evaluation began
    // (TreeNeedsPostedMessagesFirst): a handler run from here could change or delete the very
    // tree being evaluated.
    std::vector<double> fitted;
    const StandardCurveQuery standardCurve = GHook<GMathEngine::SStandardCurveQuery>::Get().query;
    if (standardCurve && standardCurve(baseColumnID, traceColumnID, values.m_vfVector, &fitted))
        result.m_vfVector = std::move(fitted);
    return result;
}

bool GMathEngine::TreeNeedsPostedMessagesFirst(const GTreeNode* root) { return HoldsElectrophoresis(root); }
