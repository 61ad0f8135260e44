#include "fileio/GFileIOObject.h"

#include "core/GAutoPool.h"
#include "core/GUtils.h"
#include "fileio/GFileIO.h"

GFileIOObject::~GFileIOObject() = default;

void GFileIOObject::ReadFromFile(GFileIO* io)
{
    if (!GSTD_ASSERT(io != nullptr))
        return;
    StartRead();
    ETagType tag = kEndOfStream;
    do
    {
        GAutoPool pool;
        tag = io->GetNextTag();
        if (!ProcessTag(io, tag))
            io->FlushTag(tag);
    } while (tag != kEndOfStream && tag != kTagStop && tag != kEndTag);
}

void GFileIOObject::WriteToXMBLStream(std::wostream*)
{
}

bool GFileIOObject::ProcessTag(GFileIO*, ETagType tag)
{
    return tag == kEndTag;
}

void GFileIOObject::StartRead()
{
}
