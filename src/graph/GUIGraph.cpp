#include "graph/GUIGraph.h"

#include <ostream>

#include "core/GUtils.h"
#include "fileio/GFileIO.h"
#include "gx/GFileIO_Colors.h"
#include "text/GTextUtils.h"

void GUIGraph::Copy(GStdObject* source)
{
    GUIObject::Copy(source);
    const auto* graph = dynamic_cast<const GUIGraph*>(source);
    if (!GUtils::AssertPreamble(graph != nullptr, __FILE__, "Copy", __LINE__, cppstring()) || graph == nullptr)
        return;
    SetTitle(graph->GetTitle());
    SetTitleColor(graph->GetTitleColor());
    SetShowPoints(graph->IsShowPoints());
    SetInterpolate(graph->IsInterpolate());
    SetShowTangent(graph->IsShowTangent());
    SetShowLegend(graph->IsShowLegend());
    SetShowCursorStatus(graph->IsShowCursorStatus());
    SetShowCursorDelta(graph->IsShowCursorDelta());
    SetSelectionValid(graph->IsSelectionValid());
}

void GUIGraph::WriteToXMBLStream(std::wostream* stream)
{
    GUIObject::WriteToXMBLStream(stream);
    if (stream == nullptr)
        return;
    GFileIO::WriteLeafTag(stream, kTagGraphTitle, GTextUtils::ReplaceCharactersWithCharacterEscapes(m_title, true));
    GFileIO::WriteLeafTag(stream, kTagGraphTitleColor, GFileIOColors::ConvertSColorToString(m_titleColor));
    GFileIO::WriteLeafTag(stream, kTagGraphShowPoints, GFileIO::FlagText(m_bShowPoints));
    GFileIO::WriteLeafTag(stream, kTagGraphInterpolate, GFileIO::FlagText(m_bInterpolate));
    GFileIO::WriteLeafTag(stream, kTagGraphShowTangent, GFileIO::FlagText(m_bShowTangent));
    GFileIO::WriteLeafTag(stream, kTagGraphShowLegend, GFileIO::FlagText(m_bShowLegend));
    GFileIO::WriteLeafTag(stream, kTagGraphShowCursorStatus, GFileIO::FlagText(m_bShowCursorStatus));
    GFileIO::WriteLeafTag(stream, kTagGraphShowCursorDelta, GFileIO::FlagText(m_bShowCursorDelta));
}

bool GUIGraph::ProcessTag(GFileIO* io, ETagType tag)
{
    if (io == nullptr)
        return GUIObject::ProcessTag(io, tag);
    bool* flag = nullptr;
    switch (tag)
    {
    case kTagGraphShowPoints: flag = &m_bShowPoints; break;
    case kTagGraphInterpolate: flag = &m_bInterpolate; break;
    case kTagGraphShowTangent: flag = &m_bShowTangent; break;
    case kTagGraphShowCursorStatus: flag = &m_bShowCursorStatus; break;
    case kTagGraphShowCursorDelta: flag = &m_bShowCursorDelta; break;
    case kTagGraphShowLegend: flag = &m_bShowLegend; break;
    case kTagGraphTitle:
    case kTagGraphTitleColor: break;
    default: return GUIObject::ProcessTag(io, tag);
    }
    // Setters used while reading must not broadcast half-read state.
    DisableBroadcasting();
    const cppstring content = io->GetTagContent(tag);
    if (flag != nullptr)
        *flag = GTextUtils::CPPStringToLong(content) == 1;
    else if (tag == kTagGraphTitle)
        m_title = GTextUtils::ReplaceCharacterEscapesWithCharacters(content);
    else
        m_titleColor = GFileIOColors::ConvertStringToSColor(content);
    EnableBroadcasting();
    return true;
}
