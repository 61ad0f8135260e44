// Rows found by value, the order of the data set's sort, and the column's own reordering.

#include <cmath>

#include "data/GColumn.h"
#include "text/GRealNumbers.h"

GColumn::CellRow GColumn::GetFirstIndexByValue(double value, bool clampToEnd) const
{
    const auto numbers = m_cells.Numbers();
    if (numbers.empty())
        return kNoCellRow;
    for (CellRow row = 0; row < numbers.size(); ++row)
        if (numbers[row] >= value)
            return row;
    if (clampToEnd && value > numbers.back())
        return numbers.size() - 1;
    return kNoCellRow;
}

GColumn::CellRow GColumn::GetIndexOfClosestValue(double value, EClosestValue rule) const
{
    const CellRow count = m_cells.Size();
    if (!IsTextColumn())
    {
        CellRow best = kNoCellRow;
        double bestDistance = 0.0;
        for (CellRow row = 0; row < count; ++row)
        {
            if (!m_cells.IsValidValue(row))
                continue;
            const double v = m_cells.Number(row);
            const double distance = std::fabs(value - v);
            if (best != kNoCellRow && !(distance < bestDistance))
                continue;
            if (rule == kClosestValueEitherSide || (rule == kClosestValueBelow && v < value) ||
                (rule == kClosestValueAbove && v > value))
            {
                best = row;
                bestDistance = distance;
            }
        }
        return best;
    }

    // A text column's rows stand at the positions 1, 2, 3 ...
    if (count == 0 || std::isnan(value))
        return kNoCellRow;
    const double position = value - 1.0;
    const double lastRow = static_cast<double>(count - 1);
    const auto limited = [lastRow](double x) { return static_cast<CellRow>(x < 0.0 ? 0.0 : x > lastRow ? lastRow : x); };
    const CellRow low = limited(std::floor(position));
    const CellRow high = limited(std::ceil(position));
    CellRow candidate = kNoCellRow;
    for (CellRow row = low + 1; row-- > 0;)
        if (m_cells.State(row) == kCellValid)
        {
            candidate = row;
            break;
        }
    for (CellRow row = high; row < count; ++row)
    {
        if (m_cells.State(row) != kCellValid)
            continue;
        // Later valid rows lie farther away still.
        if (candidate == kNoCellRow ||
            std::fabs(position - static_cast<double>(row)) < std::fabs(position - static_cast<double>(candidate)))
            candidate = row;
        break;
    }
    return candidate;
}

GColumn::CellRow GColumn::GetIndexOfClosestValidNumberFromEndOfSortedColumn(double value) const
{
    if (m_cells.Empty() || IsTextColumn())
        return kNoCellRow;
    CellRow best = kNoCellRow;
    double bestDistance = 0.0;
    for (CellRow row = m_cells.Size(); row-- > 0;)
    {
        if (!m_cells.IsValidValue(row))
            continue;
        const double distance = std::fabs(value - m_cells.Number(row));
        if (best == kNoCellRow || distance < bestDistance)
        {
            best = row;
            bestDistance = distance;
        }
    }
    return best;
}

void GColumn::Sort(const std::vector<CellRow>& order)
{
    m_cells.Reorder(order);
}

bool GColumn::CompareCellIndexLessThan(const SCellAndIndex& a, const SCellAndIndex& b)
{
    if (a.cell < b.cell)
        return true;
    if (b.cell < a.cell)
        return false;
    return a.index < b.index;
}

bool GColumn::CompareCellIndexGreaterThan(const SCellAndIndex& a, const SCellAndIndex& b)
{
    if (a.cell > b.cell)
        return true;
    if (b.cell > a.cell)
        return false;
    return a.index < b.index;
}
