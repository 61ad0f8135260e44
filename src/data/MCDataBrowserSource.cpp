#include "data/MCDataBrowserSource.h"

#include <algorithm>

#include "data/GDataSet.h"

const char* const kTableColumnID_Name = "name";
const char* const kTableColumnID_Info = "info";
const char* const kTableColumnID_Units = "units";
const char* const kTableColumnID_Checked = "checked";
const char* const kTableColumnID_ColumnImage = "image";

namespace
{
bool Contains(const StdIDVector& ids, StdIDT id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

void MCDataBrowserSource::updateContentsWithIDs(StdIDVector ids, StdIDVector checked, StdIDVector expanded)
{
    if (m_outline)
        m_outline->contentsWillChange();
    m_dataSetItems.clear();
    for (StdIDT id : ids)
    {
        const auto* dataSet = dynamic_cast<const GDataSet*>(GStdObject::GetStdObjectPtr(id));
        if (!dataSet || dataSet->GetType() != kDataSetType || !dataSet->IsShowInDataBrowser())
            continue;
        auto item = std::make_unique<MCDataBrowserItem>(id);
        if (m_dataBrowserType == kDataBrowserType_CheckDataSets)
            item->setChecked(Contains(checked, id));
        for (int i = 0; i < item->numberOfChildren(); ++i)
        {
            MCDataBrowserItem* child = item->columnItemForIndex(i);
            child->setChecked(Contains(checked, child->dataWorldID()));
        }
        m_dataSetItems.push_back(std::move(item));
    }
    if (!m_outline)
        return;
    m_outline->reloadData();
    const StdIDVector& open = expanded.empty() ? ids : expanded;
    for (const auto& item : m_dataSetItems)
        if (Contains(open, item->dataWorldID()))
            m_outline->expandItem(item.get());
    m_outline->reloadData();
}

void MCDataBrowserSource::clearContents()
{
    if (m_outline)
        m_outline->contentsWillChange();
    m_dataSetItems.clear();
    if (m_outline)
        m_outline->reloadData();
}

StdIDVector MCDataBrowserSource::checkedItemIDs() const
{
    StdIDVector ids;
    if (m_dataBrowserType == kDataBrowserType_Plain)
        return ids;
    for (const auto& item : m_dataSetItems)
    {
        if (m_dataBrowserType == kDataBrowserType_CheckDataSets)
        {
            if (item->checked())
                ids.push_back(item->dataWorldID());
            continue;
        }
        for (int i = 0; i < item->numberOfChildren(); ++i)
            if (const MCDataBrowserItem* child = item->columnItemForIndex(i); child->checked())
                ids.push_back(child->dataWorldID());
    }
    return ids;
}

void MCDataBrowserSource::setCheckedItemIDs(const StdIDVector* ids)
{
    const StdIDVector none;
    if (!ids)
        ids = &none;
    for (const auto& item : m_dataSetItems)
        for (int i = 0; i < item->numberOfChildren(); ++i)
        {
            MCDataBrowserItem* child = item->columnItemForIndex(i);
            child->setChecked(Contains(*ids, child->dataWorldID()));
        }
    // A data-set box that shows its children's state changes with them.
    if (m_outline)
        m_outline->reloadData();
}

int MCDataBrowserSource::numberOfChildrenOfItem(const MCDataBrowserItem* item) const
{
    return item ? item->numberOfChildren() : static_cast<int>(m_dataSetItems.size());
}

MCDataBrowserItem* MCDataBrowserSource::childOfItem(int index, const MCDataBrowserItem* item) const
{
    if (item)
        return item->columnItemForIndex(index);
    if (index < 0 || index >= static_cast<int>(m_dataSetItems.size()))
        return nullptr;
    return m_dataSetItems[static_cast<std::size_t>(index)].get();
}

bool MCDataBrowserSource::isItemExpandable(const MCDataBrowserItem* item) const
{
    return !item || item->numberOfChildren() > 0;
}

MCDataBrowserItem* MCDataBrowserSource::parentOfItem(const MCDataBrowserItem* item) const
{
    if (!item)
        return nullptr;
    for (const auto& dataSet : m_dataSetItems)
        if (dataSet->indexOfChild(item) >= 0)
            return dataSet.get();
    return nullptr;
}

MCDataBrowserItem* MCDataBrowserSource::itemForDataSetID(StdIDT id) const
{
    for (const auto& item : m_dataSetItems)
        if (item->dataWorldID() == id)
            return item.get();
    return nullptr;
}

MCDataBrowserItem* MCDataBrowserSource::itemForDataColumnID(StdIDT id) const
{
    for (const auto& item : m_dataSetItems)
        if (MCDataBrowserItem* child = item->columnItemForID(id))
            return child;
    return nullptr;
}

bool MCDataBrowserSource::isCheckBoxEnabledForItem(const MCDataBrowserItem* item) const
{
    if (!item || !showsCheckBoxes())
        return false;
    return m_dataBrowserType != kDataBrowserType_CheckDataSets || item->isDataSetItem();
}

int MCDataBrowserSource::checkStateOfItem(const MCDataBrowserItem* item) const
{
    if (!item)
        return 0;
    if (m_dataBrowserType == kDataBrowserType_CheckColumnsByDataSet && item->isDataSetItem())
        return item->checkedStateOfChildren();
    return item->checked() ? 1 : 0;
}

bool MCDataBrowserSource::setCheckedValueForItem(MCDataBrowserItem* item, bool on)
{
    if (!isCheckBoxEnabledForItem(item))
        return false;
    if (m_dataBrowserType != kDataBrowserType_CheckColumnsByDataSet)
    {
        item->setChecked(on);
        return true;
    }
    // The box of a data set stands for all its rows: a click fills it, or empties a full one.
    if (item->isDataSetItem())
        item->setChildrenChecked(item->checkedStateOfChildren() != 1);
    else
        item->setChecked(on);
    if (m_outline)
        m_outline->reloadData();
    return true;
}
