#include "NSIndexSet+Vector.h"

#include <QAbstractItemModel>

#include <set>

std::vector<int> NSIndexSetVector::intVector(const QModelIndexList& indexes)
{
    std::set<int> rows;
    for (const QModelIndex& index : indexes)
        if (index.isValid())
            rows.insert(index.row());
    return std::vector<int>(rows.begin(), rows.end());
}

std::vector<int> NSIndexSetVector::intVector(const QItemSelection& selection)
{
    return intVector(selection.indexes());
}

QItemSelection NSIndexSetVector::indexSetWithVector(const std::vector<int>& rows, const QAbstractItemModel* model,
                                                    const QModelIndex& parent)
{
    QItemSelection selection;
    if (!model)
        return selection;
    const int rowCount = model->rowCount(parent);
    const int lastColumn = model->columnCount(parent) - 1;
    if (lastColumn < 0)
        return selection;
    for (const int row : std::set<int>(rows.begin(), rows.end()))
        if (row >= 0 && row < rowCount)
            selection.select(model->index(row, 0, parent), model->index(row, lastColumn, parent));
    return selection;
}
