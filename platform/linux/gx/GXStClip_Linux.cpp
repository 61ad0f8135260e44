#include <QPainter>

#include "gx/GXQtHandles.h"
#include "gx/GXQtPainting.h"
#include "gx/GXStClip.h"

void GXStClip::OSInstallClip()
{
    m_savedContext = m_pContext->GetPlatformContext();
    QPainter* painter = GXQt::Painter(m_savedContext);
    if (!painter)
        return;
    painter->save();
    const QRectF clip = GXQt::ToQRectF(m_pContext->OSConvertRectToSystemRect(m_clipRect)).normalized();
    // Intersecting with what is in force; with no clip yet, Qt takes the rectangle as it is.
    painter->setClipRect(clip, painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void GXStClip::OSRemoveClip()
{
    if (QPainter* painter = GXQt::Painter(m_savedContext))
        painter->restore();
    m_savedContext = nullptr;
}
