#pragma once

#include <QAbstractItemModel>
#include <QTreeView>

#include <functional>
#include <memory>

#include "data/MCDataBrowserSource.h"

// The Qt model over a data browser source: two columns (name and units), the check box beside
// the name. Rows are the source's items; every text is asked of the live object when shown.
class QtDataBrowserModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    QtDataBrowserModel(MCDataBrowserSource* source, QObject* parent);

    enum EColumn
    {
        kNameColumn = 0,
        kUnitsColumn = 1,
        kColumnCount = 2,
    };

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The index of the row in the name column; invalid for null or a row the source lacks.
    QModelIndex indexForItem(const MCDataBrowserItem* item) const;
    static MCDataBrowserItem* itemForIndex(const QModelIndex& index);

    // The source replaces its rows between these two.
    void beginRebuild() { beginResetModel(); }
    void endRebuild() { endResetModel(); }
    // Marks changed: every row shows itself anew (open rows stay open).
    void refreshAll();

    // Runs after the user changed a box.
    void setCheckAction(std::function<void()> action) { m_checkAction = std::move(action); }

private:
    MCDataBrowserSource* m_source;
    std::function<void()> m_checkAction;
};

// The outline view of a data browser, with its own data source: a tree of data sets and their
// columns with check boxes as the source's browser type says. Dialogs reach the source through
// the control access layer; the user checks rows with the mouse or the space bar.
class QtDataBrowserView : public QTreeView, public MCDataBrowserOutline
{
    Q_OBJECT

public:
    explicit QtDataBrowserView(QWidget* parent);
    ~QtDataBrowserView() override;

    MCDataBrowserSource* dataSource() const { return m_source.get(); }
    QtDataBrowserModel* browserModel() const { return m_model; }
    // Runs after the user changed a box.
    void setCheckAction(std::function<void()> action);

    // Makes the dialogs' data-browser controls views of this kind. Called at start-up.
    static void RegisterWithDialogs();

    // MCDataBrowserOutline
    void contentsWillChange() override;
    void reloadData() override;
    void expandItem(const MCDataBrowserItem* item) override;
    bool isItemExpanded(const MCDataBrowserItem* item) const override;

private:
    std::unique_ptr<MCDataBrowserSource> m_source;
    QtDataBrowserModel* m_model = nullptr;
    bool m_rebuilding = false;
};
