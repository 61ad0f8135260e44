#include "page/GUIStoredPageObject.h"

#include <ostream>
#include <sstream>

#include "fileio/GFileIO.h"
#include "objects/GMsg.h"
#include "text/GTextUtils.h"

GUIStoredPageObject::GUIStoredPageObject(EStdObjectType type, GStdObject* parent) : GStdObject(type, parent) {}

void GUIStoredPageObject::ReadStoredBlock(GFileIO* io, ETagType tag)
{
    if (io == nullptr)
        return;
    m_tag = tag;
    m_content = io->GetTagContent(tag);
    ReadLeadingVisibility();
}

void GUIStoredPageObject::ReadLeadingVisibility()
{
    // Every object's block opens with the common tags (ID, BroadcastTo, Visible); whether the
    // object is shown is all that is taken from them here, so that hidden objects can be told
    // apart without the object's own class.
    std::wistringstream text(m_content);
    GFileIO reader(&text, 0, cppstring());
    for (;;)
    {
        const ETagType inner = reader.GetNextTag();
        if (inner == kTagVisible)
        {
            SetVisible(GTextUtils::CPPStringToLong(reader.GetTagContent(inner)) == 1);
            return;
        }
        if (inner != kTagID && inner != kTagBroadcastTo)
            return;
        reader.GetTagContent(inner);
    }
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
