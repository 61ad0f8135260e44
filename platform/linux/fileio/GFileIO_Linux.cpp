#include "fileio/GFileIO.h"

#include "core/GUtils.h"
#include "fileio/GQLBStream.h"
#include "text/QLBResourceStrings.h"

namespace
{
// A charset name as files write it in any spelling: "UTF-8", "utf8", "Windows_1252" ...
// lower case, without dashes, underscores and blanks.
cppstring CharsetKey(const cppstring& name)
{
    cppstring key;
    for (wchar_t c : name)
    {
        if (c == L'-' || c == L'_' || c == L' ' || c == L'\t')
            continue;
        key.push_back(c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c);
    }
    return key;
}

bool NamesCharset(const cppstring& charsetKey, const wchar_t* resourceKey)
{
    const cppstring wanted = CharsetKey(QLBResourceStrings::StringValueForKey(resourceKey));
    return !wanted.empty() && charsetKey.find(wanted) != cppstring::npos;
}
}  // namespace

void GFileIO::OSEnableCharacterEncoding(cppstring charset)
{
    auto* stream = dynamic_cast<GQLBStream*>(m_pStream);
    if (stream == nullptr)
        return;
    // The stream decodes the characters after the "charset" element again under the new type.
    const cppstring key = CharsetKey(charset);
    if (NamesCharset(key, L"IDSX_UNICODE_FILE_ENCODING"))
        stream->SetEncodingType(kEncodingUTF8);
    else if (NamesCharset(key, L"IDSX_NARROW_FILE_ENCODING") || key.find(L"cp1252") != cppstring::npos)
        stream->SetEncodingType(kEncodingNarrow);
    else
        // ISO-8859-1 and any name the reader does not know: every byte is a character, so
        // nothing of an older or foreign file is lost to decoding errors.
        stream->SetEncodingType(kEncodingLatin1);
}

void GFileIO::OSFlushEncodedStreamToFile(std::iostream&, std::iostream&)
{
    GSTD_TRACE(L"*** Method/Function Not Implemented");
}
