#pragma once

#include <memory>
#include <vector>

#include "gx/GXDrawing.h"
#include "gx/SColor.h"
#include "objects/GStdObject.h"
#include "text/cppstring.h"

// The picture of a row, described here and drawn by the outline that shows it.
struct SDataBrowserImage
{
    enum EKind
    {
        kNone = 0,
        kNamed = 1,           // an application image, by name
        kPointProtector = 2,  // a column's point marker in the column's colour
    };
    EKind kind = kNone;
    cppstring name;
    EPointProtectorStyle style = kPointProtectorNone;
    SColor color;

    bool operator==(const SDataBrowserImage&) const = default;
};

// One row of a data browser: a data set, or a column or function model under its data set. A
// row holds the object's ID, never a pointer, and asks the live object for its texts each time
// they are shown, so a row whose object has gone shows placeholders instead of failing.
class MCDataBrowserItem
{
public:
    // Records the ID and the object's type (0 when no object has the ID). A data set's row makes
    // one row per direct child of the data set, in child order; rows below those are never made.
    explicit MCDataBrowserItem(StdIDT id);

    MCDataBrowserItem(const MCDataBrowserItem&) = delete;
    MCDataBrowserItem& operator=(const MCDataBrowserItem&) = delete;

    StdIDT dataWorldID() const { return m_dataWorldID; }
    EStdObjectType dataWorldType() const { return m_dataWorldType; }
    bool isDataSetItem() const { return m_dataWorldType == kDataSetType; }

    int numberOfChildren() const { return static_cast<int>(m_children.size()); }
    // The child row at the index, or null.
    MCDataBrowserItem* columnItemForIndex(int index) const;
    // The child row standing for the object with the ID, or null. Only data-set rows have children.
    MCDataBrowserItem* columnItemForID(StdIDT id) const;
    // The position of the child row among this row's children, or -1.
    int indexOfChild(const MCDataBrowserItem* child) const;

    // The object's name ("Not Found" when it has gone; a hidden data set's name carries the
    // hidden marker).
    cppstring name() const;
    // A column's units, "---" when it has none or the object is no column; "Not Found" when the
    // object has gone.
    cppstring units() const;
    // The object's information text (a data set's comments, a data object's description), "---"
    // when empty; "Not Found" when the object has gone.
    cppstring info() const;
    // A data set's image, a column's point marker, nothing for other rows and rows whose object
    // has gone.
    SDataBrowserImage image() const;

    // The row's own check mark; off when the row is made.
    bool checked() const { return m_checked; }
    void setChecked(bool checked) { m_checked = checked; }
    // 1 when every child row is checked, 0 when none is (or there are none), -1 when they differ.
    int checkedStateOfChildren() const;
    void setChildrenChecked(bool checked);

private:
    StdIDT m_dataWorldID = 0;
    EStdObjectType m_dataWorldType = static_cast<EStdObjectType>(0);
    std::vector<std::unique_ptr<MCDataBrowserItem>> m_children;
    bool m_checked = false;
};
