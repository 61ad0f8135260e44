#pragma once

#include <QItemSelection>
#include <QModelIndexList>

#include <vector>

class QAbstractItemModel;

// Multi-selections of list views as vectors of row numbers, and back.
class NSIndexSetVector
{
public:
    NSIndexSetVector() = delete;

    // The rows of the indexes, ascending, each once.
    static std::vector<int> intVector(const QModelIndexList& indexes);
    static std::vector<int> intVector(const QItemSelection& selection);
    // A selection of the given rows of the model (whole rows); rows the model does not have
    // are left out, repeats collapse.
    static QItemSelection indexSetWithVector(const std::vector<int>& rows, const QAbstractItemModel* model,
                                             const QModelIndex& parent = QModelIndex());
};
