#pragma once

#include <iosfwd>

#include "fileio/GFileIOObject.h"
#include "objects/GStdObject.h"

// One column that a metadata element refers to, by ID.
class GMetadataColumnInfo : public GFileIOObject
{
public:
    GMetadataColumnInfo() = default;
    explicit GMetadataColumnInfo(StdIDT columnID) : m_ColumnID(columnID) {}

    StdIDT GetColumnID() const { return m_ColumnID; }
    void SetColumnID(StdIDT columnID) { m_ColumnID = columnID; }

    // The ElementColumnInfo block.
    void WriteToXMBLStream(std::wostream* stream) override;
    bool ProcessTag(GFileIO* io, ETagType tag) override;

private:
    StdIDT m_ColumnID = 0;
};
