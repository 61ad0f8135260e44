#pragma once

#include "core/GRealRect.h"
#include "gx/GXDrawingContext.h"

// Limits drawing to a logical rectangle for the life of the object. Clips nest: an inner clip can
// only narrow an outer one, and each destructor puts back the clipping that was in force before.
class GXStClip
{
public:
    // With intersectWithPaint, the clip is also limited to the context's paint rectangle when it
    // has one; a clip that misses the paint rectangle lets nothing be drawn.
    GXStClip(GXDrawingContext* context, const GRealRect& clipRect, bool intersectWithPaint);
    virtual ~GXStClip();
    GXStClip(const GXStClip&) = delete;
    GXStClip& operator=(const GXStClip&) = delete;

    // The rectangle installed, in logical units.
    const GRealRect& GetClipRect() const { return m_clipRect; }

private:
    void OSInstallClip();
    void OSRemoveClip();

    GXDrawingContext* m_pContext = nullptr;
    GXPlatformContext m_savedContext = nullptr;
    GRealRect m_clipRect;
};
