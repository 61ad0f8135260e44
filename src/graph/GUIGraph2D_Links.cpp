#include "graph/GUIGraph2D.h"

#include "data/GDataApplicationServices.h"
#include "page/GPage.h"
#include "text/QLBResourceStrings.h"

void GUIGraph2D::LinkOnBaseAxes(GPage* page, const StdIDVector& ids)
{
    // The step comes first, whatever is linked, as for the page's other link commands; linking
    // changes no cell.
    GDataApplicationServices::RecordComboUndo(QLBResourceStrings::StringValueForKey(L"IDSX_UNDO_XLINK"), false,
                                              false);
    std::vector<GUIGraph2D*> graphs;
    for (const StdIDT id : ids)
    {
        if (auto* graph = dynamic_cast<GUIGraph2D*>(GStdObject::GetStdObjectPtr(id)))
            graphs.push_back(graph);
    }
    // The graphs take one range before the new links exist; links a graph had already follow it
    // as they follow any change.
    for (std::size_t index = 1; index < graphs.size(); ++index)
    {
        const GUIGraph2D* first = graphs.front();
        graphs[index]->SetBaseMin(first->GetBaseMin(), false);
        graphs[index]->SetBaseMax(first->GetBaseMax(), false);
        graphs[index]->SetXLog(first->IsXLog());
    }
    for (GUIGraph2D* graph : graphs)
    {
        graph->AddXLinkIDs(ids);
        graph->Refresh();
    }
    page->OS_XInvalidateRect(page->GetXBounds());
}
