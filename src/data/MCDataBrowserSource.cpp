#include "data/MCDataBrowserSource.h"

#include <algorithm>

#include "core/GUtils.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"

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

void MCDataBrowserSource::updateContents()
{
    if (m_outline)
        m_outline->contentsWillChange();
    m_dataSetItems.clear();
    const auto* dataWorld = dynamic_cast<const GDataWorld*>(GStdObject::GetStdObjectPtr(kDataWorldType));
    if (dataWorld)
    {
        // The list holds every object below each shown data set; the data-set rows make their own.
        for (StdIDT id : dataWorld->GetExposedDeepChildIDVector(true, true))
            if (GStdObject::GetStdObjectType(id) == kDataSetType)
                m_dataSetItems.push_back(std::make_unique<MCDataBrowserItem>(id));
    }
    if (m_outline)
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

// ---- Selection and open rows ----

StdIDVector MCDataBrowserSource::selectedItemIDs() const
{
    StdIDVector ids;
    if (!m_outline)
        return ids;
    const std::vector<const MCDataBrowserItem*> selected = m_outline->selectedItems();
    const auto isSelected = [&selected](const MCDataBrowserItem* item) {
        return std::find(selected.begin(), selected.end(), item) != selected.end();
    };
    unsigned long row = 0;
    const auto take = [&ids, &row, &isSelected](const MCDataBrowserItem* item) {
        if (isSelected(item))
        {
            GSTD_TRACE(L"row " + std::to_wstring(row) + L" was selected, getting item...");
            GSTD_TRACE(L"stdID for item: " + std::to_wstring(item->dataWorldID()));
            ids.push_back(item->dataWorldID());
        }
        ++row;
    };
    for (const auto& dataSet : m_dataSetItems)
    {
        take(dataSet.get());
        if (!m_outline->isItemExpanded(dataSet.get()))
            continue;
        for (int i = 0; i < dataSet->numberOfChildren(); ++i)
            take(dataSet->columnItemForIndex(i));
    }
    return ids;
}

void MCDataBrowserSource::setSelectedItemIDs(const StdIDVector* ids)
{
    if (!ids || !m_outline)
        return;
    std::vector<const MCDataBrowserItem*> rows;
    for (const auto& dataSet : m_dataSetItems)
        if (Contains(*ids, dataSet->dataWorldID()))
            rows.push_back(dataSet.get());
    // Rows below data sets are looked for only when the data sets did not account for every ID.
    if (rows.size() < ids->size())
    {
        for (const auto& dataSet : m_dataSetItems)
        {
            if (!m_outline->isItemExpanded(dataSet.get()))
                continue;
            for (StdIDT id : *ids)
                if (const MCDataBrowserItem* child = dataSet->columnItemForID(id))
                    if (std::find(rows.begin(), rows.end(), child) == rows.end())
                        rows.push_back(child);
        }
    }
    m_outline->selectItems(rows);
}

StdIDVector MCDataBrowserSource::expandedItemIDs() const
{
    StdIDVector ids;
    for (const auto& dataSet : m_dataSetItems)
        if (m_outline && dataSet->numberOfChildren() > 0 && m_outline->isItemExpanded(dataSet.get()))
            ids.push_back(dataSet->dataWorldID());
    return ids;
}

StdIDVector MCDataBrowserSource::collapsedItemIDs() const
{
    StdIDVector ids;
    for (const auto& dataSet : m_dataSetItems)
        if (!m_outline || dataSet->numberOfChildren() == 0 || !m_outline->isItemExpanded(dataSet.get()))
            ids.push_back(dataSet->dataWorldID());
    return ids;
}

void MCDataBrowserSource::setExpandedItemIDs(const StdIDVector* ids)
{
    if (!ids || !m_outline)
        return;
    for (const auto& dataSet : m_dataSetItems)
        if (Contains(*ids, dataSet->dataWorldID()))
            m_outline->expandItem(dataSet.get());
}

void MCDataBrowserSource::expandAllItems()
{
    if (!m_outline)
        return;
    for (const auto& dataSet : m_dataSetItems)
        m_outline->expandItem(dataSet.get());
}

void MCDataBrowserSource::collapseAllItems()
{
    if (!m_outline)
        return;
    for (const auto& dataSet : m_dataSetItems)
        m_outline->collapseItem(dataSet.get());
}

// ---- Rows ----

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
