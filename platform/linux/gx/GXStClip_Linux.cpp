#include <QPainter>

#include "gx/GXQtPainting.h"
#include "gx/GXStClip.h"

void GXStClip::OSInstallClip()
{
    m_savedContext = m_pContext->GetPlatformContext();
    if (!m_savedContext)
        return;
    m_savedContext->save();
    const QRectF clip = GXQt::ToQRectF(m_pContext->OSConvertRectToSystemRect(m_clipRect)).normalized();
    // Intersecting with what is in force; with no clip yet, Qt takes the rectangle as it is.
    m_savedContext->setClipRect(clip, m_savedContext->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void GXStClip::OSRemoveClip()
{
    if (m_savedContext)
        m_savedContext->restore();
    m_savedContext = nullptr;
}
