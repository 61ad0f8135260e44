#include "data/GMetadataElement.h"

#include <algorithm>
#include <ostream>

#include "data/GPlainTextEscapes.h"
#include "fileio/GFileIO.h"
#include "text/GTextUtils.h"

GMetadataElement::GMetadataElement(std::uint64_t rowIndex, const cppstring& text,
                                   const MetadataColumnInfoList& columnInfos, bool collectionEvent)
    : m_RowIndex(rowIndex), m_Text(text), m_bCollectionEvent(collectionEvent), m_ColumnInfos(columnInfos)
{
}

bool GMetadataElement::ContainsColumnID(StdIDT columnID) const
{
    return std::any_of(m_ColumnInfos.begin(), m_ColumnInfos.end(),
                       [columnID](const GMetadataColumnInfo& info) { return info.GetColumnID() == columnID; });
}

void GMetadataElement::WriteToXMBLStream(std::wostream* stream)
{
    if (!stream || !IsWriteOn())
        return;
    const ETagType blockTag = m_bCollectionEvent ? kTagDataMarkElement : kTagDataTagElement;
    GFileIO::WriteStartTag(stream, blockTag, true);
    GFileIO::WriteStartTag(stream, kTagElementKey, false);
    *stream << m_MapKey;
    GFileIO::WriteEndTag(stream, kTagElementKey, false);
    GFileIO::WriteStartTag(stream, kTagElementRowIndex, false);
    *stream << m_RowIndex;
    GFileIO::WriteEndTag(stream, kTagElementRowIndex, false);
    if (!m_Text.empty())
    {
        GFileIO::WriteStartTag(stream, kTagElementText, false);
        *stream << GPlainTextEscapes::Escape(m_Text);
        GFileIO::WriteEndTag(stream, kTagElementText, false);
    }
    for (GMetadataColumnInfo& info : m_ColumnInfos)
        info.WriteToXMBLStream(stream);
    GFileIO::WriteEndTag(stream, blockTag, true);
}

bool GMetadataElement::ProcessTag(GFileIO* io, ETagType tag)
{
    switch (tag)
    {
    case kTagElementKey:
        m_MapKey = GTextUtils::CPPStringToUnsignedLong(io->GetTagContent(tag));
        return true;
    case kTagElementRowIndex:
        m_RowIndex = GTextUtils::CPPStringToUnsignedLong(io->GetTagContent(tag));
        return true;
    case kTagElementText:
        m_Text = GPlainTextEscapes::Unescape(io->GetTagContent(tag));
        return true;
    case kTagElementColumnInfo:
    {
        GMetadataColumnInfo info;
        info.ReadFromFile(io);
        m_ColumnInfos.push_back(info);
        return true;
    }
    default:
        // Anything else, of a newer file or damaged, is passed over whole by the read loop.
        return GFileIOObject::ProcessTag(io, tag);
    }
}
