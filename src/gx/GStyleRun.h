#pragma once

#include <cstdint>
#include <iosfwd>

#include "fileio/GFileIOObject.h"
#include "gx/GFontSpec.h"

// One font over a range of characters of a styled text: [start, end) in characters of the text
// (code points, not UTF-16 units). Stored as a "StyleRun" block after its text.
class GStyleRun : public GFileIOObject
{
public:
    GStyleRun() = default;
    GStyleRun(std::uint64_t start, std::uint64_t end, const GFontSpec& font);
    GStyleRun(const GStyleRun& other) = default;
    GStyleRun& operator=(const GStyleRun& other) = default;
    ~GStyleRun() override;

    std::uint64_t GetStart() const { return m_start; }
    std::uint64_t GetEnd() const { return m_end; }
    void SetEnd(std::uint64_t end) { m_end = end; }

    GFontSpec GetFontSpec() const { return m_font; }
    // Goes through the font's name test.
    void SetFontName(const cppstring& name) { m_font.SetFontName(name); }
    void SetFontJustification(ETextJustification justification) { m_font.SetFontJustification(justification); }
    std::int32_t GetFontSize() const { return m_font.GetFontSize(); }
    void SetFontSize(std::int32_t size) { m_font.SetFontSize(size); }

    // "StyleRun" with "Start", "End" and the font's block; nothing without a stream.
    void WriteToXMBLStream(std::wostream* stream) override;
    // Takes "Start", "End", "Font" and the end tag; refuses everything else.
    bool ProcessTag(GFileIO* io, ETagType tag) override;

private:
    std::uint64_t m_start = 0;
    std::uint64_t m_end = 0;
    GFontSpec m_font;
};

bool operator==(const GStyleRun& a, const GStyleRun& b);
bool operator!=(const GStyleRun& a, const GStyleRun& b);
