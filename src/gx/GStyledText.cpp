#include "gx/GStyledText.h"

#include <algorithm>
#include <string>

#include "core/GUtils.h"
#include "gx/GDrawing.h"
#include "fileio/ETagType.h"

GStyledText::~GStyledText() = default;

bool GStyledText::operator==(const GStyledText& other) const
{
    return m_text == other.m_text && m_styleRuns == other.m_styleRuns;
}

void GStyledText::SetSingleRun(const cppstring& text, const GFontSpec& font)
{
    m_text = text;
    GFontSpec runFont(font);
    if (runFont.GetFontName().empty())
        runFont.SetFontName(GDrawing::GetDefaultFontSpec(false)->GetFontName());
    m_styleRuns.clear();
    m_styleRuns.emplace_back(0, m_text.length(), runFont);
}

std::uint64_t GStyledText::GetStyleRunIndexForCharacterIndex(std::uint64_t index)
{
    if (m_styleRuns.empty())
        return 0;
    for (std::size_t i = 0; i < m_styleRuns.size(); ++i)
        if (m_styleRuns[i].GetStart() <= index && index < m_styleRuns[i].GetEnd())
            return i;
    m_styleRuns.back().SetEnd(index);
    return m_styleRuns.size() - 1;
}

void GStyledText::FixupRTFLongWordError()
{
    if (!m_styleRuns.empty() && m_styleRuns.back().GetEnd() < m_text.length())
        m_styleRuns.back().SetEnd(m_text.length());
}

void GStyledText::WriteToXMBLStream(std::wostream* stream)
{
    for (GStyleRun& run : m_styleRuns)
        run.WriteToXMBLStream(stream);
}

bool GStyledText::ProcessTag(GFileIO* io, ETagType tag)
{
    if (!GSTD_ASSERT(io != nullptr))
        return false;
    if (tag != kTagStyleRun)
        return false;

    GStyleRun run;
    run.ReadFromFile(io);

    // A run replaces every run that reaches past its start, the whole-text run of the owner too.
    std::erase_if(m_styleRuns, [&](const GStyleRun& existing) { return existing.GetEnd() > run.GetStart(); });

    const std::uint64_t length = m_text.length();
    if (run.GetEnd() > length)
    {
        GSTD_TRACE(cppstring(L"Fixing a style run overrun -- style run end (") + std::to_wstring(run.GetEnd()) +
                   L") beyond length of text (" + std::to_wstring(length) + L").");
        run.SetEnd(length);
    }
    if (run.GetStart() < run.GetEnd())
        m_styleRuns.push_back(run);
    return true;
}
