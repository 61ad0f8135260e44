#include "graph/GUIGraph.h"

#include "core/GUtils.h"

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
