#include "graph/GUIGraph.h"

#include <ostream>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "fileio/GFileIO.h"
#include "graph/GUIHelper.h"
#include "gx/GFileIO_Colors.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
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

long GUIGraph::Message(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kClearDataSelection:
        SetSelectionValid(false);
        Refresh();
        return 0;
    case GMsg::kPreferencesChanged:
        Refresh();
        return 0;
    case GMsg::kHelperObjectClosed:
        if (data != nullptr)
            HelperObjectClosed(*static_cast<const StdIDT*>(data));
        return 0;
    default:
        return GUIObject::Message(message, data);
    }
}

bool GUIGraph::IsEnabledForMessage(GMsg::EMessage message)
{
    if (message == GMsg::kLegendOn || message == GMsg::kLegendOff || message == GMsg::kSetAutoscaleFrom0)
        return true;
    return GUIObject::IsEnabledForMessage(message);
}

void GUIGraph::HelperObjectClosed(StdIDT helperID)
{
    const auto* helper = dynamic_cast<const GUIHelper*>(GStdObject::GetStdObjectPtr(helperID));
    if (helper == nullptr || helper->GetSubordinateToID() != GetID())
        return;
    if (helper->GetType() == kPageHelperPointsTangentType)
    {
        SetShowPoints(false);
        SetInterpolate(false);
        SetShowTangent(false);
        GMessenger::AppMessage(GMsg::kExamineMoved, nullptr);
        GMessenger::AppMessage(GMsg::kUpdateToolbar, nullptr);
    }
    else if (helper->GetType() == kPageHelperLegendType)
        SetShowLegend(false);
    RemoveListener(helperID);
    Refresh();
}

SColor GUIGraph::GetColumnColor(StdIDT columnID)
{
    const auto* column = columnID == 0 ? nullptr : dynamic_cast<const GColumn*>(GStdObject::GetStdObjectPtr(columnID));
    return column != nullptr ? column->GetColor() : SColor();
}
