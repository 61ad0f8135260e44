// The page's own drawing (its background and graph paper) and its options dialog.

#include "gx/GXDrawingContext.h"
#include "gx/GXStPen.h"
#include "page/GPage.h"
#include "page/SPageHooks.h"
#include "text/GDiagnostics.h"
#include "text/GHook.h"

void GPage::XDraw(GXDrawingContext* context)
{
    GSTD_ASSERT(context != nullptr);
    if (context == nullptr)
        return;
    const GRealRect bounds = GetXBounds();
    const double width = bounds.Width();
    const double height = bounds.Height();
    const GRealRect area(0.0, 0.0, width, height);

    // Paper keeps its own colour: only the screen gets the page colour.
    if (context->IsDrawingToScreen())
    {
        const GRealRect fill = context->IsUsePaintRect() ? context->GetPaintRect() : area;
        const SColor color = GetPageColor();
        GXStPen pen(context, color, 0.0, kTickStyleSolid, color, kFillStyleFilled);
        pen.OSRectangle(fill);
    }

    const double spacing = GetGraphPaperLineSpacing();
    if (!IsGraphPaper() || !(spacing > 0.0))
        return;
    GXStPen pen(context, GetGraphPaperLineColor(), 0.0, kTickStyleSolid, SColor(), kFillStyleHollow);
    // Positions accumulate by addition, as they always have, so lines fall where users saw them;
    // none lies on an edge.
    for (double y = spacing; y < height; y += spacing)
    {
        pen.OSMoveTo(0.0, y);
        pen.OSLineTo(width, y);
    }
    for (double x = spacing; x < width; x += spacing)
    {
        pen.OSMoveTo(x, 0.0);
        pen.OSLineTo(x, height);
    }
}

void GPage::EditPageOptions()
{
    // Once the user has seen the options, the page information no longer pops up by itself.
    SetFirstTime(false);
    if (const auto& edit = GHook<SPageOptionsEditor>::Get().edit)
        edit(*this);
}
