#include "gx/GXStClip.h"

GXStClip::GXStClip(GXDrawingContext* context, const GRealRect& clipRect, bool intersectWithPaint)
    : m_pContext(context), m_clipRect(clipRect)
{
    if (intersectWithPaint && m_pContext->IsUsePaintRect())
        m_clipRect = m_clipRect.Intersect(m_pContext->GetPaintRect());
    OSInstallClip();
}

GXStClip::~GXStClip() { OSRemoveClip(); }
