// The rows of a data set: emptiness, clearing, sorting, deleting and erasing rows, the longest
// column.
#include "data/GDataSet.h"

#include <limits>
#include <vector>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "objects/GMsg.h"

bool GDataSet::IsEmpty()
{
    for (GStdObject* child : GetChildPtrList())
    {
        if (!child)
            continue;
        if (child->GetType() == kFunctionModelType)
            return false;
        auto* column = child->GetType() == kColumnType ? dynamic_cast<GColumn*>(child) : nullptr;
        if (!column)
            continue;
        for (GColumn::CellRow row = 0; row < column->GetNumberOfCells(); ++row)
        {
            if (!column->GetCellAsText(row).empty())
                return false;
        }
    }
    return true;
}

void GDataSet::ClearAllColumnData()
{
    for (StdIDT id : GetColumnIDs(true))
    {
        if (GColumn* column = GetColumn(id))
        {
            column->DeleteAllCells(true);
            column->ClearLiveDataValue();
        }
    }
}

void GDataSet::DeleteAllCells()
{
    for (StdIDT id : GetColumnIDs(true))
    {
        if (GColumn* column = GetColumn(id))
            column->DeleteAllCells(true);
    }
}

void GDataSet::Sort(StdIDT keyColumnID, const StdIDVector& columnIDs, bool ascending)
{
    const GColumn* key = GetColumn(keyColumnID);
    if (!GSTD_ASSERT(key != nullptr))
        return;
    // Row numbers stay 64-bit all the way, as the column counts its rows.
    const std::vector<GColumn::CellRow> order = key->GetSortedOrder(ascending);

    std::vector<GColumn*> sorted;
    for (StdIDT id : columnIDs)
    {
        GColumn* column = GetColumn(id);
        if (!GSTD_ASSERT(column != nullptr))
            continue;
        column->Sort(order);
        sorted.push_back(column);
    }
    // Announced only once every listed column is in its new order, so a listener that reads
    // several of them never sees a half-sorted data set.
    for (GColumn* column : sorted)
        column->Broadcast(GMsg::kDataChanged, column);
}

void GDataSet::DeleteRowDataAtIndexForColumns(std::uint64_t row, const StdIDVector& columnIDs,
                                              bool deleteEmptiedRow, bool includeCalculated)
{
    for (StdIDT id : columnIDs)
    {
        if (GColumn* column = GetColumn(id))
            column->ClearCells(row, row);
    }
    if (!deleteEmptiedRow)
        return;

    const StdIDT timeID = GetTimeColumnID();
    for (StdIDT id : GetColumnIDs(includeCalculated))
    {
        const GColumn* column = id == timeID ? nullptr : GetColumn(id);
        if (column && column->IsCellValid(row))
            return;
    }
    for (StdIDT id : GetColumnIDs(true))
    {
        if (GColumn* column = GetColumn(id))
            column->DeleteCells(row, row);
    }
}

int GDataSet::EraseTimeForColAndValue(StdIDT columnID, double value)
{
    const GColumn* column = GetColumn(columnID);
    GColumn* time = GetColumn(GetTimeColumnID());
    if (!column || !time)
        return 0;
    int changed = 0;
    for (GColumn::CellRow row = 0; row < time->GetNumberOfCells(); ++row)
    {
        if (column->GetCellValue(row) == value)
        {
            time->SetCellValue(row, std::numeric_limits<double>::quiet_NaN());
            ++changed;
        }
    }
    return changed;
}

GColumn* GDataSet::GetLongestColumn(bool includeUserEditable) const
{
    GColumn* longest = nullptr;
    for (StdIDT id : GetColumnIDs(true))
    {
        GColumn* column = GetColumn(id);
        if (!column || (column->IsUserEditable() && !includeUserEditable))
            continue;
        if (!longest || column->GetNumberOfCells() >= longest->GetNumberOfCells())
            longest = column;
    }
    return longest;
}
