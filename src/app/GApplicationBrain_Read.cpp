#include "app/GApplicationBrain.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"

bool GApplicationBrain::ProcessTag(GFileIO* io, ETagType tag)
{
    if (tag == kTagDocument)
    {
        GDocument* document = GetDocument();
        if (document == nullptr || io == nullptr)
            return false;
        document->ReadFromFile(io);
        return true;
    }
    return GFileIOObject::ProcessTag(io, tag);
}
