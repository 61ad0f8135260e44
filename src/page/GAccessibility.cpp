#include "page/GAccessibility.h"

#include "core/GUtils.h"
#include "text/QLBResourceStrings.h"

GAccessibility::GAccessibility(GStdObject* parent) : GStdObject(kAccessibilityType, parent)
{
    // A count, then that many lengths in seconds.
    m_playbackLengths = GUtils::ConvertStringToIntVector(QLBResourceStrings::StringValueForKeyOrDefault(
        L"IDSX_AUDIO_GRAPH_PLAYBACK_LENGTHS", L"9 1 3 5 10 20 40 60 90 120"));
    GSTD_ASSERT(!m_playbackLengths.empty());
    const double index = QLBResourceStrings::GetRealFromStringsFile(L"IDSX_AUDIO_GRAPH_PLAYBACK_LENGTH_INDEX", 3);
    m_playbackLengthIndex = index > 0 ? static_cast<unsigned long>(index) : 0;
    if (!m_playbackLengths.empty() && m_playbackLengthIndex >= m_playbackLengths.size())
        m_playbackLengthIndex = m_playbackLengths.size() - 1;
    m_bPopOnGridLines = QLBResourceStrings::StringValueForKey(L"IDSX_AUDIO_GRAPH_POP_ON_GRID_LINES") == L"yes";
    m_embossingFontName = QLBResourceStrings::StringValueForKey(L"IDSX_EMBOSSING_FONT");
    m_embossingScaleFactor = QLBResourceStrings::GetRealFromStringsFile(L"IDSX_EMBOSSING_SCALE_FACTOR", 3.125);
}

int GAccessibility::GetPlaybackLength(unsigned long index) const
{
    return index < m_playbackLengths.size() ? m_playbackLengths[index] : 0;
}
