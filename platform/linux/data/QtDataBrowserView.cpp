#include "data/QtDataBrowserView.h"

#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>

#include "gx/GXBitmap.h"
#include "gx/GXQtHandles.h"
#include "gx/MCDrawingUtils.h"

#include "dialogs/QtDlgDataBrowser.h"
#include "text/QLBResourceStrings.h"
#include "text/QLBStringConversion.h"

// ---- QtDataBrowserModel ----

QtDataBrowserModel::QtDataBrowserModel(MCDataBrowserSource* source, QObject* parent)
    : QAbstractItemModel(parent), m_source(source)
{
}

MCDataBrowserItem* QtDataBrowserModel::itemForIndex(const QModelIndex& index)
{
    return index.isValid() ? static_cast<MCDataBrowserItem*>(index.internalPointer()) : nullptr;
}

QModelIndex QtDataBrowserModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column < 0 || column >= columnTotal() || (parent.isValid() && parent.column() != kNameColumn))
        return QModelIndex();
    MCDataBrowserItem* child = m_source->childOfItem(row, itemForIndex(parent));
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex QtDataBrowserModel::parent(const QModelIndex& child) const
{
    return indexForItem(m_source->parentOfItem(itemForIndex(child)));
}

QModelIndex QtDataBrowserModel::indexForItem(const MCDataBrowserItem* item) const
{
    if (!item)
        return QModelIndex();
    if (const MCDataBrowserItem* dataSet = m_source->parentOfItem(item))
    {
        const QModelIndex parentIndex = indexForItem(dataSet);
        return parentIndex.isValid() ? index(dataSet->indexOfChild(item), kNameColumn, parentIndex) : QModelIndex();
    }
    for (int row = 0; row < m_source->numberOfChildrenOfItem(nullptr); ++row)
        if (m_source->childOfItem(row, nullptr) == item)
            return createIndex(row, kNameColumn, const_cast<MCDataBrowserItem*>(item));
    return QModelIndex();
}

int QtDataBrowserModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != kNameColumn)
        return 0;
    return m_source->numberOfChildrenOfItem(itemForIndex(parent));
}

int QtDataBrowserModel::columnCount(const QModelIndex& /*parent*/) const { return columnTotal(); }

void QtDataBrowserModel::setShowsWindowColumns(bool shows)
{
    if (shows == m_windowColumns)
        return;
    beginResetModel();
    m_windowColumns = shows;
    endResetModel();
}

const char* QtDataBrowserModel::columnIdentifier(int column)
{
    switch (column)
    {
    case kNameColumn: return kTableColumnID_Name;
    case kUnitsColumn: return kTableColumnID_Units;
    case kInfoColumn: return kTableColumnID_Info;
    default: return "";
    }
}

QImage QtDataBrowserModel::imageForItem(const MCDataBrowserItem* item)
{
    if (!item)
        return QImage();
    const SDataBrowserImage picture = item->image();
    switch (picture.kind)
    {
    case SDataBrowserImage::kNamed:
    {
        const GXPlatformImage image = GXBitmap::OSLoadAndCacheImage(picture.name.c_str(), nullptr);
        return image ? *GXQt::Image(image) : QImage();
    }
    case SDataBrowserImage::kPointProtector:
        return MCDrawingUtils::imageForPointProtector(picture.style, 16, 16, picture.color);
    default:
        return QImage();
    }
}

QVariant QtDataBrowserModel::data(const QModelIndex& index, int role) const
{
    const MCDataBrowserItem* item = itemForIndex(index);
    if (!item)
        return QVariant();
    if (role == Qt::DisplayRole)
    {
        switch (index.column())
        {
        case kNameColumn: return QStringFromCppString(item->name());
        case kUnitsColumn: return QStringFromCppString(item->units());
        case kInfoColumn: return QStringFromCppString(item->info());
        default: return QVariant();
        }
    }
    if (role == Qt::DecorationRole && index.column() == kNameColumn && m_windowColumns)
    {
        const QImage image = imageForItem(item);
        return image.isNull() ? QVariant() : QVariant(image);
    }
    if (role == Qt::CheckStateRole && index.column() == kNameColumn && m_source->showsCheckBoxes())
    {
        switch (m_source->checkStateOfItem(item))
        {
        case 1: return Qt::Checked;
        case 0: return Qt::Unchecked;
        default: return Qt::PartiallyChecked;
        }
    }
    return QVariant();
}

bool QtDataBrowserModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only the check boxes can be edited: names are not changed in a browser.
    MCDataBrowserItem* item = itemForIndex(index);
    if (!item || role != Qt::CheckStateRole || index.column() != kNameColumn)
        return false;
    const bool on = value.toInt() != Qt::Unchecked;
    if (!m_source->setCheckedValueForItem(item, on))
        return false;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    if (m_checkAction)
        m_checkAction();
    return true;
}

Qt::ItemFlags QtDataBrowserModel::flags(const QModelIndex& index) const
{
    const MCDataBrowserItem* item = itemForIndex(index);
    if (!item)
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == kNameColumn && m_source->isCheckBoxEnabledForItem(item))
        result |= Qt::ItemIsUserCheckable;
    return result;
}

QVariant QtDataBrowserModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    const wchar_t* key = section == kNameColumn    ? L"IDSX_DATA_BROWSER_NAME_COLUMN"
                         : section == kUnitsColumn ? L"IDSX_DATA_BROWSER_UNITS_COLUMN"
                                                   : L"IDSX_DATA_BROWSER_INFO_COLUMN";
    return QStringFromCppString(QLBResourceStrings::StringValueForKey(key));
}

void QtDataBrowserModel::refreshAll()
{
    const int dataSets = rowCount();
    if (dataSets == 0)
        return;
    emit dataChanged(index(0, 0), index(dataSets - 1, columnTotal() - 1));
    for (int row = 0; row < dataSets; ++row)
    {
        const QModelIndex dataSet = index(row, kNameColumn);
        const int children = rowCount(dataSet);
        if (children > 0)
            emit dataChanged(index(0, 0, dataSet), index(children - 1, columnTotal() - 1, dataSet));
    }
}

// ---- QtDataBrowserView ----

QtDataBrowserView::QtDataBrowserView(QWidget* parent)
    : QTreeView(parent), m_source(std::make_unique<MCDataBrowserSource>())
{
    m_model = new QtDataBrowserModel(m_source.get(), this);
    setModel(m_model);
    m_source->setOutlineView(this);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Names take the room; units are short.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QtDataBrowserModel::kNameColumn, QHeaderView::Stretch);
    header()->setSectionResizeMode(QtDataBrowserModel::kUnitsColumn, QHeaderView::ResizeToContents);
}

QtDataBrowserView::~QtDataBrowserView()
{
    // The model goes with the view's children; it must not call into a source that has gone.
    m_source->setOutlineView(nullptr);
    setModel(nullptr);
}

void QtDataBrowserView::setCheckAction(std::function<void()> action) { m_model->setCheckAction(std::move(action)); }

GHook<QtDlgDataBrowser::SHooks>::Token QtDataBrowserView::RegisterWithDialogs()
{
    QtDlgDataBrowser::SHooks hooks;
    hooks.make = [](QWidget* parent, EDataBrowserType type) -> QWidget* {
        auto* browser = new QtDataBrowserView(parent);
        browser->dataSource()->setDataBrowserType(type);
        return browser;
    };
    hooks.source = [](QWidget* widget) -> MCDataBrowserSource* {
        auto* browser = qobject_cast<QtDataBrowserView*>(widget);
        return browser ? browser->dataSource() : nullptr;
    };
    hooks.setCheckAction = [](QWidget* widget, std::function<void()> action) {
        auto* browser = qobject_cast<QtDataBrowserView*>(widget);
        if (browser)
            browser->setCheckAction(std::move(action));
        return browser != nullptr;
    };
    return GHook<QtDlgDataBrowser::SHooks>::Install(hooks);
}

void QtDataBrowserView::contentsWillChange()
{
    if (m_rebuilding)
        return;
    m_rebuilding = true;
    m_model->beginRebuild();
}

void QtDataBrowserView::reloadData()
{
    if (m_rebuilding)
    {
        m_rebuilding = false;
        m_model->endRebuild();
    }
    else
        m_model->refreshAll();
}

void QtDataBrowserView::expandItem(const MCDataBrowserItem* item)
{
    const QModelIndex index = m_model->indexForItem(item);
    if (index.isValid())
        expand(index);
}

void QtDataBrowserView::collapseItem(const MCDataBrowserItem* item)
{
    const QModelIndex index = m_model->indexForItem(item);
    if (index.isValid())
        collapse(index);
}

bool QtDataBrowserView::isItemExpanded(const MCDataBrowserItem* item) const
{
    const QModelIndex index = m_model->indexForItem(item);
    return index.isValid() && isExpanded(index);
}

std::vector<const MCDataBrowserItem*> QtDataBrowserView::selectedItems() const
{
    std::vector<const MCDataBrowserItem*> items;
    if (!selectionModel())
        return items;
    for (const QModelIndex& index : selectionModel()->selectedRows(QtDataBrowserModel::kNameColumn))
        if (const MCDataBrowserItem* item = QtDataBrowserModel::itemForIndex(index))
            items.push_back(item);
    return items;
}

void QtDataBrowserView::selectItems(const std::vector<const MCDataBrowserItem*>& items)
{
    if (!selectionModel())
        return;
    QItemSelection selection;
    for (const MCDataBrowserItem* item : items)
    {
        const QModelIndex index = m_model->indexForItem(item);
        if (index.isValid())
            selection.select(index, index);
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void QtDataBrowserView::setWindowStyle()
{
    m_model->setShowsWindowColumns(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setIconSize(QSize(16, 16));
    header()->setSectionResizeMode(QtDataBrowserModel::kNameColumn, QHeaderView::Stretch);
    header()->setSectionResizeMode(QtDataBrowserModel::kUnitsColumn, QHeaderView::ResizeToContents);
    header()->setSectionResizeMode(QtDataBrowserModel::kInfoColumn, QHeaderView::Stretch);
}
