#include "data/GMetadataColumnInfo.h"

#include <ostream>

#include "fileio/GFileIO.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

void GMetadataColumnInfo::WriteToXMBLStream(std::wostream* stream)
{
    if (!stream || !IsWriteOn())
        return;
    GFileIO::WriteStartTag(stream, kTagElementColumnInfo, true);
    GFileIO::WriteStartTag(stream, kTagElementColumnID, false);
    *stream << QLBResourceStrings::StringValueForKey(L"IDSX_SPACE") << m_ColumnID;
    GFileIO::WriteEndTag(stream, kTagElementColumnID, false);
    GFileIO::WriteEndTag(stream, kTagElementColumnInfo, true);
}

bool GMetadataColumnInfo::ProcessTag(GFileIO* io, ETagType tag)
{
    if (tag == kTagElementColumnID)
    {
        // The conversion passes over the leading blank. A negative or huge number (damage) names
        // no column.
        const StdIDT id = GTextUtils::CPPStringToUnsignedLong(io->GetTagContent(tag));
        m_ColumnID = id <= GStdObject::kMaxStdObjectID ? id : 0;
        return true;
    }
    return GFileIOObject::ProcessTag(io, tag);
}
