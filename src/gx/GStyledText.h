#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "fileio/ETagTypeFwd.h"
#include "gx/GFontSpec.h"
#include "gx/GStyleRun.h"
#include "text/cppstring.h"

class GFileIO;

// A text with runs of fonts over it. Run positions count characters of the text (code points);
// the runs are in text order, do not overlap and end within the text, but need not cover it.
class GStyledText
{
public:
    GStyledText() = default;
    GStyledText(const GStyledText& other) = default;
    GStyledText& operator=(const GStyledText& other) = default;
    virtual ~GStyledText();

    bool operator==(const GStyledText& other) const;
    bool operator!=(const GStyledText& other) const { return !(*this == other); }

    cppstring GetText() const { return m_text; }
    // The runs stay as they are.
    void SetText(const cppstring& text) { m_text = text; }

    std::vector<GStyleRun> GetStyleRuns() const { return m_styleRuns; }
    std::vector<GStyleRun>* GetStyleRunVectorPtr() { return &m_styleRuns; }

    // The text with one run of the font over all of it (an empty font name becomes the default
    // font's); an empty text gets one run [0, 0).
    void SetSingleRun(const cppstring& text, const GFontSpec& font);

    // The first run holding the character; when none does, the last run is stretched to end at
    // the index and its position returned. Without runs: 0, and nothing changes.
    std::uint64_t GetStyleRunIndexForCharacterIndex(std::uint64_t index);

    // Stretches the last run to the end of the text when it stops short.
    void FixupRTFLongWordError();

    // The runs' "StyleRun" blocks in order; the owner writes the text before them.
    void WriteToXMBLStream(std::wostream* stream);
    // Takes one "StyleRun" block: runs it overlaps are removed, an overrun is clipped to the
    // text, an empty run is dropped. Every other tag is refused.
    bool ProcessTag(GFileIO* io, ETagType tag);

private:
    cppstring m_text;
    std::vector<GStyleRun> m_styleRuns;
};
