#include "gx/GFileIO_Colors.h"
#include "gx/GFontSpec.h"

#include <sstream>

#include "core/GUtils.h"
#include "fileio/GFileIO.h"
#include "gx/GDrawing.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

const int GFontSpec::nFontSizes[GFontSpec::nNumFontSizes] = {8, 9, 10, 11, 12, 14, 16, 18,
                                                             20, 22, 24, 26, 28, 36, 48, 72};

bool operator==(const SFontStyles& a, const SFontStyles& b)
{
    return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline && a.outline == b.outline &&
           a.shadow == b.shadow && a.condensed == b.condensed;
}

GFontSpec::GFontSpec() { GDrawing::SetFontFromDefaultFontSpec(this, false); }

GFontSpec::GFontSpec(const GFontSpec& other) { CopyFrom(other); }

GFontSpec& GFontSpec::operator=(const GFontSpec& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

void GFontSpec::CopyFrom(const GFontSpec& other)
{
    SetFontSize(other.GetFontSize());
    SetFontJustification(other.GetFontJustification());
    SetFontVerticalJustification(other.GetFontVerticalJustification());
    SetFontStyles(other.GetFontStyles());
    SetFontFamily(other.GetFontFamily());
    SetFontColor(other.GetFontColor());
    // A copy keeps the name as it is, without testing it again.
    m_fontName = other.GetFontName();
    SetOSFontRef(other.GetOSFontRef());
    SetFontRotation(other.GetFontRotation());
    SetHorizontalFlip(other.IsHorizontalFlip());
}

void GFontSpec::SetFontColor(const SColor& color)
{
    m_color.red = color.red;
    m_color.green = color.green;
    m_color.blue = color.blue;
}

void GFontSpec::SetFontName(const cppstring& name)
{
    if (name.empty() || OSIsValidFontName(name))
        m_fontName = name;
    else
        m_fontName = GDrawing::OSDefaultFontName(false);
}

int GFontSpec::GetFontSizeIndex(int size)
{
    for (int i = 0; i < nNumFontSizes; ++i)
        if (nFontSizes[i] == size)
            return i;
    return -1;
}

int GFontSpec::GetFontSizeByIndex(int index)
{
    GSTD_ASSERT(index >= 0 && index < nNumFontSizes);
    if (index < 0 || index >= nNumFontSizes)
        return nFontSizes[0];
    return nFontSizes[index];
}

std::vector<std::pair<cppstring, cppstring>> GFontSpec::GetHTMLTagPairs() const
{
    std::vector<std::pair<cppstring, cppstring>> pairs;
    if (m_styles.bold)
        pairs.emplace_back(QLBResourceStrings::StringValueForKey(L"IDSX_HTML_BOLD_BEGIN"),
                           QLBResourceStrings::StringValueForKey(L"IDSX_HTML_BOLD_END"));
    if (m_styles.italic)
        pairs.emplace_back(QLBResourceStrings::StringValueForKey(L"IDSX_HTML_ITALIC_BEGIN"),
                           QLBResourceStrings::StringValueForKey(L"IDSX_HTML_ITALIC_END"));
    if (m_styles.underline)
        pairs.emplace_back(QLBResourceStrings::StringValueForKey(L"IDSX_HTML_UNDERLINE_BEGIN"),
                           QLBResourceStrings::StringValueForKey(L"IDSX_HTML_UNDERLINE_END"));
    return pairs;
}

void GFontSpec::WriteToXMBLStream(std::wostream* stream) const
{
    GSTD_ASSERT(stream != nullptr);
    if (!stream)
        return;
    const cppstring space = QLBResourceStrings::StringValueForKey(L"IDSX_SPACE");
    const auto writeNumber = [&](ETagType tag, long value)
    {
        GFileIO::WriteStartTag(stream, tag, false);
        *stream << space << value << space;
        GFileIO::WriteEndTag(stream, tag, false);
    };

    GFileIO::WriteStartTag(stream, kTagFont, true);
    writeNumber(kTagSize, m_fontSize);
    writeNumber(kTagJustification, m_justification);
    writeNumber(kTagVerticalJustification, m_verticalJustification);

    GFileIO::WriteStartTag(stream, kTagStyles, false);
    *stream << space;
    for (bool flag : {m_styles.bold, m_styles.italic, m_styles.underline, m_styles.outline, m_styles.shadow,
                      m_styles.condensed})
        *stream << (flag ? L"1" : L"0") << space;
    GFileIO::WriteEndTag(stream, kTagStyles, false);

    writeNumber(kTagFamily, m_family);

    GFileIO::WriteStartTag(stream, kTagColor, false);
    *stream << GFileIOColors::ConvertSColorToString(m_color);
    GFileIO::WriteEndTag(stream, kTagColor, false);

    GFileIO::WriteStartTag(stream, kTagName, false);
    *stream << m_fontName;
    GFileIO::WriteEndTag(stream, kTagName, false);

    GFileIO::WriteStartTag(stream, kTagRotation, false);
    *stream << m_rotation;
    GFileIO::WriteEndTag(stream, kTagRotation, false);

    GFileIO::WriteEndTag(stream, kTagFont, true);
}

void GFontSpec::ReadFromFile(GFileIO* io)
{
    GSTD_ASSERT(io != nullptr);
    if (!io)
        return;
    for (;;)
    {
        const ETagType tag = io->GetNextTag();
        if (!ProcessTag(io, tag))
            io->FlushTag(tag);
        if (tag == kEndTag || tag == kEndOfStream)
            break;
    }
}

bool GFontSpec::ProcessTag(GFileIO* io, ETagType tag)
{
    GSTD_ASSERT(io != nullptr);
    if (!io)
        return false;
    if (tag == kEndTag)
        return true;
    switch (tag)
    {
    case kTagSize: SetFontSize(static_cast<int>(GTextUtils::CPPStringToLong(io->GetTagContent(tag)))); return true;
    case kTagJustification:
        SetFontJustification(static_cast<ETextJustification>(GTextUtils::CPPStringToLong(io->GetTagContent(tag))));
        return true;
    case kTagVerticalJustification:
        SetFontVerticalJustification(
            static_cast<ETextVerticalJustification>(GTextUtils::CPPStringToLong(io->GetTagContent(tag))));
        return true;
    case kTagStyles:
    {
        std::wistringstream content(io->GetTagContent(tag));
        bool flags[6] = {false, false, false, false, false, false};
        for (bool& flag : flags)
        {
            // A value that cannot be read leaves it and every flag after it off.
            if (!(content >> flag))
                break;
        }
        SFontStyles styles;
        styles.bold = flags[0];
        styles.italic = flags[1];
        styles.underline = flags[2];
        styles.outline = flags[3];
        styles.shadow = flags[4];
        styles.condensed = flags[5];
        SetFontStyles(styles);
        return true;
    }
    case kTagFamily:
        SetFontFamily(static_cast<EFontFamily>(GTextUtils::CPPStringToLong(io->GetTagContent(tag))));
        return true;
    case kTagColor: SetFontColor(GFileIOColors::ConvertStringToSColor(io->GetTagContent(tag))); return true;
    case kTagName: SetFontName(io->GetTagContent(tag)); return true;
    case kTagRotation: SetFontRotation(GTextUtils::CPPStringToReal(io->GetTagContent(tag))); return true;
    default: return false;
    }
}

bool operator==(const GFontSpec& a, const GFontSpec& b)
{
    const SColor ca = a.GetFontColor(), cb = b.GetFontColor();
    return a.GetFontSize() == b.GetFontSize() && a.GetFontJustification() == b.GetFontJustification() &&
           a.GetFontVerticalJustification() == b.GetFontVerticalJustification() &&
           a.GetFontFamily() == b.GetFontFamily() && a.GetFontName() == b.GetFontName() && ca.red == cb.red &&
           ca.blue == cb.blue && ca.green == cb.green && a.GetFontStyles() == b.GetFontStyles() &&
           a.GetOSFontRef() == b.GetOSFontRef() && a.GetFontRotation() == b.GetFontRotation() &&
           a.IsHorizontalFlip() == b.IsHorizontalFlip();
}

bool operator!=(const GFontSpec& a, const GFontSpec& b) { return !(a == b); }
