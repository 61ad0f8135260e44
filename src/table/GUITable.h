#pragma once

#include <iosfwd>

#include "objects/GStdObject.h"
#include "page/GUIObject.h"

// The data table page object, the kind the page makes for GMsg::kCreateTable. So far only the
// page object it is.
class GUITable : public GUIObject
{
public:
    explicit GUITable(GStdObject* parent) : GUIObject(kPageTableType, parent) {}
    ~GUITable() override = default;

    std::string GetClassnameString() const override { return "GUITable"; }

    // Its block: the common tags and what the table knows so far.
    void WriteToXMBLStream(std::wostream* stream) override;

    // ---- Shown columns ----
    // The IDs of the columns the table shows, in display order.
    StdIDVector GetColumnIDList() const { return m_columnIDs; }
    void ClearColumnIDList() { m_columnIDs.clear(); }
    // Shows the columns, and the columns of the data sets, of the IDs after the shown column
    // afterColumnID (0, or a column not shown: at the end); IDs of vanished objects and columns
    // already shown are passed over. True when any ID named an existing object.
    bool AddDataObjects(const StdIDVector& ids, StdIDT afterColumnID);

private:
    StdIDVector m_columnIDs;
};
