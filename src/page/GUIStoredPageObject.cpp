#include "page/GUIStoredPageObject.h"

#include <ostream>

#include "fileio/GFileIO.h"
#include "objects/GMsg.h"

GUIStoredPageObject::GUIStoredPageObject(EStdObjectType type, GStdObject* parent) : GStdObject(type, parent) {}

void GUIStoredPageObject::ReadStoredBlock(GFileIO* io, ETagType tag)
{
    if (io == nullptr)
        return;
    m_tag = tag;
    m_content = io->GetTagContent(tag);
}

void GUIStoredPageObject::WriteToXMBLStream(std::wostream* stream)
{
    if (stream == nullptr || !HasStoredBlock())
        return;
    // The content holds its own line ends and indentation: the element is a leaf here.
    GFileIO::WriteStartTag(stream, m_tag, false);
    *stream << m_content;
    GFileIO::WriteEndTag(stream, m_tag, false);
}

long GUIStoredPageObject::Message(GMsg::EMessage message, void* data)
{
    if (message == GMsg::kWriteToStream)
    {
        WriteToXMBLStream(static_cast<std::wostream*>(data));
        return 0;
    }
    return GStdObject::Message(message, data);
}
