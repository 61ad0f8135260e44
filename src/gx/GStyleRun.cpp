#include "gx/GStyleRun.h"

#include <ostream>

#include "core/GUtils.h"
#include "fileio/GFileIO.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

GStyleRun::GStyleRun(std::uint64_t start, std::uint64_t end, const GFontSpec& font)
    : m_start(start), m_end(end), m_font(font)
{
}

GStyleRun::~GStyleRun() = default;

void GStyleRun::WriteToXMBLStream(std::wostream* stream)
{
    if (!stream)
        return;
    const cppstring space = QLBResourceStrings::StringValueForKey(L"IDSX_SPACE");
    GFileIO::WriteStartTag(stream, kTagStyleRun, true);
    GFileIO::WriteStartTag(stream, kTagStart, false);
    *stream << space << m_start << space;
    GFileIO::WriteEndTag(stream, kTagStart, false);
    GFileIO::WriteStartTag(stream, kTagEnd, false);
    *stream << space << m_end << space;
    GFileIO::WriteEndTag(stream, kTagEnd, false);
    m_font.WriteToXMBLStream(stream);
    GFileIO::WriteEndTag(stream, kTagStyleRun, true);
}

bool GStyleRun::ProcessTag(GFileIO* io, ETagType tag)
{
    if (!GSTD_ASSERT(io != nullptr))
        return false;
    switch (tag)
    {
    case kEndTag: return true;
    case kTagFont: m_font.ReadFromFile(io); return true;
    // A negative number wraps to a huge index, which the styled text then clips or drops.
    case kTagStart:
        m_start = static_cast<std::uint64_t>(GTextUtils::CPPStringToLong(io->GetTagContent(tag)));
        return true;
    case kTagEnd:
        m_end = static_cast<std::uint64_t>(GTextUtils::CPPStringToLong(io->GetTagContent(tag)));
        return true;
    default: return false;
    }
}

bool operator==(const GStyleRun& a, const GStyleRun& b)
{
    return a.GetStart() == b.GetStart() && a.GetEnd() == b.GetEnd() && a.GetFontSpec() == b.GetFontSpec();
}

bool operator!=(const GStyleRun& a, const GStyleRun& b) { return !(a == b); }
