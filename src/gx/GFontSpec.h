#pragma once

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "fileio/ETagTypeFwd.h"
#include "gx/SColor.h"
#include "text/cppstring.h"

class GFileIO;

// Horizontal alignment of text.
enum ETextJustification : std::int32_t
{
    kTextJustifyLeft = 0,
    kTextJustifyCenter = 1,
    kTextJustifyRight = 2
};

// Vertical alignment of text: 1 centres it (table cells, titles, messages).
enum ETextVerticalJustification : std::int32_t
{
    kTextVerticalJustifyDefault = 0,
    kTextVerticalJustifyCenter = 1
};

// A font family number: stored and compared, never used to choose a face.
using EFontFamily = std::int32_t;

// The style flags of a font. The last three are kept and compared but draw nothing.
struct SFontStyles
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool outline = false;
    bool shadow = false;
    bool condensed = false;
};

bool operator==(const SFontStyles& a, const SFontStyles& b);

// The description of a font with its colour, alignment and rotation, as page objects, style
// runs and dialogs keep it and documents store it (a "Font" block).
class GFontSpec
{
public:
    static constexpr int nNumFontSizes = 16;
    static const int nFontSizes[nNumFontSizes];

    // The default font (the drawing toolkit's default specification).
    GFontSpec();
    GFontSpec(const GFontSpec& other);
    GFontSpec& operator=(const GFontSpec& other);

    int GetFontSize() const { return m_fontSize; }
    void SetFontSize(int fontSize) { m_fontSize = fontSize; }
    ETextJustification GetFontJustification() const { return m_justification; }
    void SetFontJustification(ETextJustification justification) { m_justification = justification; }
    ETextVerticalJustification GetFontVerticalJustification() const { return m_verticalJustification; }
    void SetFontVerticalJustification(ETextVerticalJustification justification)
    {
        m_verticalJustification = justification;
    }
    SFontStyles GetFontStyles() const { return m_styles; }
    void SetFontStyles(const SFontStyles& styles) { m_styles = styles; }
    EFontFamily GetFontFamily() const { return m_family; }
    void SetFontFamily(EFontFamily family) { m_family = family; }
    SColor GetFontColor() const { return m_color; }
    // Takes red, green and blue only; alpha and the platform code stay as they were.
    void SetFontColor(const SColor& color);
    const cppstring& GetFontName() const { return m_fontName; }
    // A name the platform cannot draw becomes the default font name; an empty name stays empty.
    void SetFontName(const cppstring& name);
    std::uint32_t GetOSFontRef() const { return m_osFontRef; }
    void SetOSFontRef(std::uint32_t ref) { m_osFontRef = ref; }
    double GetFontRotation() const { return m_rotation; }
    void SetFontRotation(double degrees) { m_rotation = degrees; }
    bool IsHorizontalFlip() const { return m_horizontalFlip; }
    void SetHorizontalFlip(bool flip) { m_horizontalFlip = flip; }

    // True when the platform can make a font of that name.
    static bool OSIsValidFontName(const cppstring& name);

    static int GetFontSizeIndex(int size);
    static int GetFontSizeByIndex(int index);

    // (begin, end) pairs of HTML tags for the bold, italic and underline flags that are on.
    std::vector<std::pair<cppstring, cppstring>> GetHTMLTagPairs() const;

    void WriteToXMBLStream(std::wostream* stream) const;
    void ReadFromFile(GFileIO* io);
    bool ProcessTag(GFileIO* io, ETagType tag);

private:
    void CopyFrom(const GFontSpec& other);

    int m_fontSize = 12;
    ETextJustification m_justification = kTextJustifyLeft;
    ETextVerticalJustification m_verticalJustification = kTextVerticalJustifyDefault;
    SFontStyles m_styles;
    EFontFamily m_family = 3;
    SColor m_color;
    cppstring m_fontName;
    std::uint32_t m_osFontRef = 0;
    double m_rotation = 0.0;
    bool m_horizontalFlip = false;
};

bool operator==(const GFontSpec& a, const GFontSpec& b);
bool operator!=(const GFontSpec& a, const GFontSpec& b);
