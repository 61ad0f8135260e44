#pragma once

#include <memory>
#include <vector>

#include "dialogs/EDataBrowserType.h"
#include "data/MCDataBrowserItem.h"
#include "objects/GStdObject.h"
#include "text/SDevicePoint.h"

// The outline that shows a data browser source's rows: the Qt tree view on screen, a record of
// calls in the tests' fake dialogs. The source tells it when rows change and which rows to open.
class MCDataBrowserOutline
{
public:
    virtual ~MCDataBrowserOutline() = default;
    // The rows are about to be replaced: nothing shown may point at the old rows after this.
    virtual void contentsWillChange() = 0;
    // The rows were replaced (after contentsWillChange) or their marks changed: show them anew.
    virtual void reloadData() = 0;
    virtual void expandItem(const MCDataBrowserItem* item) = 0;
    virtual void collapseItem(const MCDataBrowserItem* item) = 0;
    virtual bool isItemExpanded(const MCDataBrowserItem* item) const = 0;
    // The selected rows, in any order.
    virtual std::vector<const MCDataBrowserItem*> selectedItems() const = 0;
    // Selects exactly these rows; every other row is deselected.
    virtual void selectItems(const std::vector<const MCDataBrowserItem*>& items) = 0;
};

// The identifiers of the outline's table columns, and the value each shows.
extern const char* const kTableColumnID_Name;         // the row's name
extern const char* const kTableColumnID_Info;         // the row's information text
extern const char* const kTableColumnID_Units;        // the row's units
extern const char* const kTableColumnID_Checked;      // the row's check state
extern const char* const kTableColumnID_ColumnImage;  // the row's picture

// The data source of a data browser: a two-level tree of data sets and, below each, its columns
// and function models, each row with a check mark. The browser type decides how the marks
// behave and which are reported. Dialogs fill it with chosen data sets; the same source serves
// the data browser window.
class MCDataBrowserSource
{
public:
    MCDataBrowserSource() = default;
    MCDataBrowserSource(const MCDataBrowserSource&) = delete;
    MCDataBrowserSource& operator=(const MCDataBrowserSource&) = delete;

    // The outline it serves (not owned; null shows nothing).
    void setOutlineView(MCDataBrowserOutline* outline) { m_outline = outline; }
    MCDataBrowserOutline* outlineView() const { return m_outline; }

    void setDataBrowserType(int type) { m_dataBrowserType = type; }
    int dataBrowserType() const { return m_dataBrowserType; }

    // Rebuilds the rows from the data world: every data set it shows in the data browser, FFT and
    // histogram data sets included, in data-set order (the data browser window). Open rows and the
    // selection are not kept: the rows are new.
    void updateContents();
    // Rebuilds the rows from the data sets listed in ids, in order (IDs of other objects, and data
    // sets not shown in the data browser, are passed over); marks the rows whose IDs are in
    // checked (data-set rows only in the check-data-sets type); then opens the data sets listed in
    // expanded, or every listed one when expanded is empty.
    void updateContentsWithIDs(StdIDVector ids, StdIDVector checked, StdIDVector expanded);
    // Removes every row.
    void clearContents();

    // The checked data sets in the check-data-sets type; the checked child rows in the column
    // types, data sets in order and their rows in order; nothing in the plain type.
    StdIDVector checkedItemIDs() const;
    // Checks each child row whose ID is in the list and unchecks every other child row; data-set
    // rows keep their marks whatever the type.
    void setCheckedItemIDs(const StdIDVector* ids);

    // ---- Selection and open rows (the data browser window and its view state) ----
    // The IDs of the selected rows in row order (a data-set row, then its shown rows), each
    // written to the system log.
    StdIDVector selectedItemIDs() const;
    // Replaces the selection with the rows of the IDs: data-set rows, and, when not every ID named
    // one, the shown rows below open data sets. Rows inside closed data sets are never selected.
    void setSelectedItemIDs(const StdIDVector* ids);
    // The data-set rows shown open, or not open, in row order. A data set without rows below it
    // cannot open, so it always counts as closed.
    StdIDVector expandedItemIDs() const;
    StdIDVector collapsedItemIDs() const;
    // Opens each data-set row whose ID is listed; no row is closed.
    void setExpandedItemIDs(const StdIDVector* ids);
    void expandAllItems();
    void collapseAllItems();
    // The scroll position is not tracked: always (0, 0).
    SDevicePoint scrollPosition() const { return SDevicePoint(0, 0); }

    // ---- Rows, as the outline asks for them ----
    // The children of a row; of the root (null) the data-set rows.
    int numberOfChildrenOfItem(const MCDataBrowserItem* item) const;
    MCDataBrowserItem* childOfItem(int index, const MCDataBrowserItem* item) const;
    bool isItemExpandable(const MCDataBrowserItem* item) const;
    // The data-set row a child row belongs to; null for data-set rows and strangers.
    MCDataBrowserItem* parentOfItem(const MCDataBrowserItem* item) const;
    // The data-set row with the ID, or null.
    MCDataBrowserItem* itemForDataSetID(StdIDT id) const;
    // The first child row with the ID under any data-set row, or null.
    MCDataBrowserItem* itemForDataColumnID(StdIDT id) const;

    // ---- Check boxes ----
    // Whether rows carry check boxes at all (every type but the plain one).
    bool showsCheckBoxes() const { return m_dataBrowserType != kDataBrowserType_Plain; }
    // Whether the user may click the row's box: in the check-data-sets type only data-set rows.
    bool isCheckBoxEnabledForItem(const MCDataBrowserItem* item) const;
    // What the row's box shows: 1 on, 0 off, -1 mixed (a data-set row in the by-data-set type
    // shows its children's state; every other row its own mark).
    int checkStateOfItem(const MCDataBrowserItem* item) const;
    // The user clicked the row's box, which now asks to show on. In the by-data-set type a
    // data-set row checks all its children, or unchecks them all when all were checked, and the
    // outline reloads; otherwise the row's own mark follows. Answers false for a box the user
    // cannot click (nothing changes).
    bool setCheckedValueForItem(MCDataBrowserItem* item, bool on);

private:
    MCDataBrowserOutline* m_outline = nullptr;
    int m_dataBrowserType = kDataBrowserType_Plain;
    std::vector<std::unique_ptr<MCDataBrowserItem>> m_dataSetItems;
};
