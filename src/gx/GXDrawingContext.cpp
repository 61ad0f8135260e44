#include "gx/GXDrawingContext.h"

#include "core/GUtils.h"

GXDrawingContext::GXDrawingContext(bool) {}

GXDrawingContext::~GXDrawingContext() = default;

void GXDrawingContext::SetTransformation(const GRealRect& logicalPage, const GRealRect& devicePage)
{
    GSTD_ASSERT(logicalPage.Width() > 0.0 && logicalPage.Height() > 0.0 && devicePage.Width() > 0.0 &&
                devicePage.Height() > 0.0);
    m_logicalPage = logicalPage;
    m_devicePage = devicePage;
    m_horizontalScale = devicePage.Width() / logicalPage.Width();
    m_verticalScale = devicePage.Height() / logicalPage.Height();
}

void GXDrawingContext::Save()
{
    SSaveContext state;
    state.logicalPage = m_logicalPage;
    state.devicePage = m_devicePage;
    state.horizontalScale = m_horizontalScale;
    state.verticalScale = m_verticalScale;
    state.platformContext = m_platformContext;
    state.drawingToScreen = IsDrawingToScreen();
    state.osFlags = m_osFlags;
    state.dpi = m_dpi;
    state.paintRect = m_paintRect;
    m_saveStack.push_back(state);
}

void GXDrawingContext::Restore()
{
    GSTD_ASSERT(!m_saveStack.empty());
    if (m_saveStack.empty())
        return;
    const SSaveContext state = m_saveStack.back();
    m_saveStack.pop_back();
    m_logicalPage = state.logicalPage;
    m_devicePage = state.devicePage;
    m_horizontalScale = state.horizontalScale;
    m_verticalScale = state.verticalScale;
    m_platformContext = state.platformContext;
    // Only screen or not is saved, so an offscreen destination comes back as the printer.
    SetDrawingToScreen(state.drawingToScreen);
    m_osFlags = state.osFlags;
    m_dpi = state.dpi;
    m_paintRect = state.paintRect;
}

double GXDrawingContext::GetPixelWidth() const { return OSConvertSystemDistanceToLogicalDistance(1.0); }
