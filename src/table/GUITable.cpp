#include "table/GUITable.h"

#include <algorithm>
#include <ostream>

#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/SNonPageRefs.h"
#include "fileio/GFileIO.h"
#include "table/GXDataTablePrinter.h"

GUITable::GUITable(GStdObject* parent) : GUIObject(kPageTableType, parent) {}

// Out of line: the printer is only declared in the header.
GUITable::~GUITable() = default;

void GUITable::WriteToXMBLStream(std::wostream* stream)
{
    if (stream == nullptr || !IsWriteOn())
        return;
    GFileIO::WriteStartTag(stream, kTagPageTable, true);
    GUIObject::WriteToXMBLStream(stream);
    GFileIO::WriteEndTag(stream, kTagPageTable, true);
}

bool GUITable::AddDataObjects(const StdIDVector& ids, StdIDT afterColumnID)
{
    StdIDVector added;
    bool anyExists = false;
    auto add = [&](StdIDT id) {
        if (std::find(m_columnIDs.begin(), m_columnIDs.end(), id) == m_columnIDs.end() &&
            std::find(added.begin(), added.end(), id) == added.end())
            added.push_back(id);
    };
    for (const StdIDT id : ids)
    {
        GStdObject* object = GStdObject::GetStdObjectPtr(id);
        if (object == nullptr)
            continue;
        anyExists = true;
        if (object->GetType() == kColumnType)
            add(id);
        else if (object->GetType() == kDataSetType)
            for (const GStdObject* child : object->GetChildPtrList())
                if (child != nullptr && child->GetType() == kColumnType)
                    add(child->GetID());
    }
    auto place = std::find(m_columnIDs.begin(), m_columnIDs.end(), afterColumnID);
    if (afterColumnID != 0 && place != m_columnIDs.end())
        ++place;
    else
        place = m_columnIDs.end();
    m_columnIDs.insert(place, added.begin(), added.end());
    return anyExists;
}

bool GUITable::AcceptDragData(EDataType type, void* data, const SRealPoint&)
{
    if (type != kDataTypeDataObjects || data == nullptr)
        return false;
    ClearColumnIDList();
    return AddDataObjects(*static_cast<const StdIDVector*>(data), 0);
}

long GUITable::GetNonPageRefIDs(void* record)
{
    auto* refs = static_cast<SNonPageRefs*>(record);
    if (refs == nullptr || refs->flag)
        return 0;
    for (StdIDT id : m_columnIDs)
        if (GStdObject* column = GetStdObjectPtr(id))
            column->GetNonPageRefIDs(refs);
    refs->ids.insert(refs->ids.end(), m_columnIDs.begin(), m_columnIDs.end());
    return 0;
}

void GUITable::SelectSingleCell(StdIDT columnID, std::uint64_t row)
{
    const bool shown = std::find(m_columnIDs.begin(), m_columnIDs.end(), columnID) != m_columnIDs.end();
    m_selectedColumnID = shown ? columnID : 0;
    m_selectedRow = row;
}

bool GUITable::IsCopyText(unsigned long) { return true; }

bool GUITable::IsCopyBitmap(unsigned long) { return false; }

cppstring GUITable::GetSelectedTabText()
{
    // The column may have gone, or left the table, since the cell was selected.
    if (m_selectedColumnID == 0 ||
        std::find(m_columnIDs.begin(), m_columnIDs.end(), m_selectedColumnID) == m_columnIDs.end())
        return cppstring();
    auto* column = dynamic_cast<GColumn*>(GStdObject::GetStdObjectPtr(m_selectedColumnID));
    if (column == nullptr || m_selectedRow >= column->GetNumberOfCells())
        return cppstring();
    return column->GetCellAsText(m_selectedRow);
}
