#include "page/GUIObject.h"

#include <ostream>

#include "fileio/GFileIO.h"
#include "objects/GMsg.h"

long GUIObject::Message(GMsg::EMessage message, void* data)
{
    if (message == GMsg::kPageObjectCreated)
        return 0;
    return GStdObject::Message(message, data);
}

void GUIObject::WriteToXMBLStream(std::wostream* stream)
{
    if (stream == nullptr)
        return;
    GStdObject::WriteToXMBLStream(stream);
    GFileIO::WriteLeafTag(stream, kTagAutoCreated, GFileIO::FlagText(m_bAutoCreated));
}
