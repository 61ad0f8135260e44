#include "graph/GUIGraphCartesian.h"

#include <ostream>

#include "fileio/GFileIO.h"

void GUIGraphCartesian::WriteToXMBLStream(std::wostream* stream)
{
    if (stream == nullptr || !IsWriteOn())
        return;
    GFileIO::WriteStartTag(stream, kTagPageGraphCartesian, true);
    GUIGraph::WriteToXMBLStream(stream);
    WriteGraph2DTags(stream);
    GFileIO::WriteEndTag(stream, kTagPageGraphCartesian, true);
}
