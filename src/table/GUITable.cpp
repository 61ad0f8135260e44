#include "table/GUITable.h"

#include <ostream>

#include "fileio/GFileIO.h"

void GUITable::WriteToXMBLStream(std::wostream* stream)
{
    if (stream == nullptr || !IsWriteOn())
        return;
    GFileIO::WriteStartTag(stream, kTagPageTable, true);
    GUIObject::WriteToXMBLStream(stream);
    GFileIO::WriteEndTag(stream, kTagPageTable, true);
}
