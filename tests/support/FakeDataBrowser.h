#pragma once

// The fake host's data browsers: including this header gives every FakeDlgHost of the program
// working data browsers, with rows and check boxes from the data area. Apart from FakeDlgHost.h
// so that the dialogs' tests need not link the data area.

#include <memory>
#include <set>
#include <vector>

#include "FakeDlgHost.h"
#include "data/MCDataBrowserSource.h"

// The outline of a fake data browser: remembers which data sets are open and which rows are
// selected (rows rebuilt start closed and unselected, as on screen) and counts reloads.
class FakeDataBrowserOutline : public MCDataBrowserOutline
{
public:
    void contentsWillChange() override
    {
        m_expanded.clear();
        m_selected.clear();
    }
    void reloadData() override { ++m_reloads; }
    void expandItem(const MCDataBrowserItem* item) override { m_expanded.insert(item->dataWorldID()); }
    void collapseItem(const MCDataBrowserItem* item) override { m_expanded.erase(item->dataWorldID()); }
    bool isItemExpanded(const MCDataBrowserItem* item) const override { return m_expanded.count(item->dataWorldID()) > 0; }
    std::vector<const MCDataBrowserItem*> selectedItems() const override { return m_selected; }
    void selectItems(const std::vector<const MCDataBrowserItem*>& items) override { m_selected = items; }

    const std::set<StdIDT>& GetExpandedIDs() const { return m_expanded; }
    int GetReloadCount() const { return m_reloads; }

private:
    std::set<StdIDT> m_expanded;
    std::vector<const MCDataBrowserItem*> m_selected;
    int m_reloads = 0;
};

// The rows and marks of a data browser, shown on the outline.
class FakeDataBrowser : public FakeDataBrowserPart
{
public:
    explicit FakeDataBrowser(EDataBrowserType type)
    {
        m_source.setDataBrowserType(type);
        m_source.setOutlineView(&m_outline);
    }

    MCDataBrowserSource* GetSource() override { return &m_source; }
    bool ClickBox(std::uint64_t id) override
    {
        MCDataBrowserItem* item = m_source.itemForDataSetID(id);
        if (!item)
            item = m_source.itemForDataColumnID(id);
        // A click turns an empty or mixed box on and a full one off, as a check box on screen does.
        return item && m_source.setCheckedValueForItem(item, m_source.checkStateOfItem(item) != 1);
    }

    // The open data sets and reloads of the control's outline; the control must be a data browser.
    static const FakeDataBrowserOutline& OutlineOf(const FakeDlgControl& control)
    {
        return static_cast<const FakeDataBrowser&>(*control.GetDataBrowserPart()).m_outline;
    }

private:
    FakeDataBrowserOutline m_outline;
    MCDataBrowserSource m_source;
};

namespace GraphoniTest::Detail
{
// Installed before main, for every test of the program, like the Qt data-browser widgets.
inline GHook<FakeDlgHost::SDataBrowserMaker>::Token s_fakeDataBrowsers =
    GHook<FakeDlgHost::SDataBrowserMaker>::Install({[](const DlgItem& item) -> std::unique_ptr<FakeDataBrowserPart> {
        return std::make_unique<FakeDataBrowser>(item.dataBrowserType);
    }});
}  // namespace GraphoniTest::Detail
