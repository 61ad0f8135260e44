#pragma once

#include <QAbstractItemModel>
#include <QImage>
#include <QTreeView>

#include <functional>
#include <memory>

#include "data/MCDataBrowserSource.h"
#include "dialogs/QtDlgDataBrowser.h"
#include "text/GHook.h"

// The Qt model over a data browser source: the name (with the check box and, in the data browser
// window, the row's picture), the units and, in the window, the information text. Rows are the
// source's items; every text and picture is asked of the live object when shown.
class QtDataBrowserModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    QtDataBrowserModel(MCDataBrowserSource* source, QObject* parent);

    enum EColumn
    {
        kNameColumn = 0,
        kUnitsColumn = 1,
        kInfoColumn = 2,
    };

    // The data browser window shows pictures and the information column; the dialogs' choosers
    // show names and units only.
    void setShowsWindowColumns(bool shows);
    bool showsWindowColumns() const { return m_windowColumns; }
    // The identifier of the table column (kTableColumnID_...) shown in the view's column.
    static const char* columnIdentifier(int column);
    // The picture of a row, drawn from its description; a null image when it has none.
    static QImage imageForItem(const MCDataBrowserItem* item);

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
    int columnTotal() const { return m_windowColumns ? 3 : 2; }

    MCDataBrowserSource* m_source;
    std::function<void()> m_checkAction;
    bool m_windowColumns = false;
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

    // Makes the dialogs' data-browser controls views of this kind while the token lives. Called at
    // start-up.
    static GHook<QtDlgDataBrowser::SHooks>::Token RegisterWithDialogs();

    // MCDataBrowserOutline
    void contentsWillChange() override;
    void reloadData() override;
    void expandItem(const MCDataBrowserItem* item) override;
    void collapseItem(const MCDataBrowserItem* item) override;
    bool isItemExpanded(const MCDataBrowserItem* item) const override;
    std::vector<const MCDataBrowserItem*> selectedItems() const override;
    void selectItems(const std::vector<const MCDataBrowserItem*>& items) override;

    // The window's view: several rows may be selected; pictures and the information column show.
    void setWindowStyle();

private:
    std::unique_ptr<MCDataBrowserSource> m_source;
    QtDataBrowserModel* m_model = nullptr;
    bool m_rebuilding = false;
};
