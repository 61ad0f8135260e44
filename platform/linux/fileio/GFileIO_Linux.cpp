#include "fileio/GFileIO.h"

#include "core/GUtils.h"
#include "fileio/GQLBStream.h"
#include "text/QLBResourceStrings.h"

void GFileIO::OSEnableCharacterEncoding(cppstring charset)
{
    auto* stream = dynamic_cast<GQLBStream*>(m_pStream);
    if (stream == nullptr)
        return;
    // The stream decodes the characters after the "charset" element again under the new type.
    if (charset.find(QLBResourceStrings::StringValueForKey(L"IDSX_UNICODE_FILE_ENCODING")) != cppstring::npos)
        stream->SetEncodingType(kEncodingUTF8);
    else if (charset.find(QLBResourceStrings::StringValueForKey(L"IDSX_NARROW_FILE_ENCODING")) != cppstring::npos)
        stream->SetEncodingType(kEncodingNarrow);
    else
        stream->SetEncodingType(kEncodingLatin1);
}

void GFileIO::OSFlushEncodedStreamToFile(std::iostream&, std::iostream&)
{
    GSTD_TRACE(L"*** Method/Function Not Implemented");
}
