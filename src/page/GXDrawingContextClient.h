#pragma once

#include "core/GRealRect.h"

class GXDrawingContext;

// Something that draws itself into a drawing context within its bounds.
class GXDrawingContextClient
{
public:
    virtual ~GXDrawingContextClient();

    virtual void XDraw(GXDrawingContext* context);
    virtual GRealRect GetXBounds() const;
    virtual void SetXBounds(const GRealRect& bounds);
};
