#include "meters/GUIThermometer.h"

#include "page/GPage.h"
#include "page/GXPageElement.h"

void GUIThermometer::ResizeLinkedObjects()
{
    GPage* page = GetPage();
    if (page == nullptr)
        return;
    for (const StdIDT id : GetYLinkIDs())
    {
        auto* graph = dynamic_cast<GUIObject*>(page->GetDeepChildPtrByID(id));
        if (graph == nullptr || graph->AsGraph2D() == nullptr)
            continue;
        constexpr double kStripWidth = 1.2;
        GRealRect graphBounds = graph->GetXBounds();
        graphBounds.Normalize();
        GRealRect strip = graphBounds;
        strip.right_ = graphBounds.left_ + kStripWidth;
        Reposition(strip, true);
        graphBounds.left_ += kStripWidth + kfPageAutoArrangeHMargin;
        graph->Reposition(graphBounds, true);
        return;
    }
}
