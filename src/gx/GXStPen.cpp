#include "gx/GXStPen.h"

#include "core/GUtils.h"

GXStPen::GXStPen(GXDrawingContext* context, const SColor& lineColor, double lineWidth, ETickStyle lineStyle,
                 const SColor& fillColor, EFillStyle fillStyle)
    : m_pContext(context), m_fillStyle(fillStyle), m_fillColor(fillColor), m_lineColor(lineColor)
{
    GUtils::AssertPreamble(m_pContext != nullptr, __FILE__, __func__, __LINE__, cppstring());
    // Printers and bitmaps have no "thinnest line": a zero width becomes one point there.
    if (m_pContext && !m_pContext->IsDrawingToScreen() && lineWidth == 0.0)
        lineWidth = kMinimumPrintLineWidth;
    OSCreatePlatformState(lineWidth, lineStyle);
    m_pendingPoints.reserve(kMaxBatchPoints);
}

GXStPen::~GXStPen()
{
    OSCommitLines();
    OSRestorePlatformState();
}

bool GXStPen::IsValidPoint(const SRealPoint& point)
{
    return GUtils::OSIsValidNumber(point.x) && GUtils::OSIsValidNumber(point.y);
}

bool GXStPen::IsValidRect(const GRealRect& rect)
{
    return GUtils::OSIsValidNumber(rect.left_) && GUtils::OSIsValidNumber(rect.top_) &&
           GUtils::OSIsValidNumber(rect.right_) && GUtils::OSIsValidNumber(rect.bottom_);
}

void GXStPen::OSMoveTo(const SRealPoint& point)
{
    OSCommitLines();
    // An invalid start leaves the line unstarted: the next valid point starts it.
    if (IsValidPoint(point))
        m_pendingPoints.push_back(point);
}

void GXStPen::OSLineTo(const SRealPoint& point)
{
    if (!IsValidPoint(point))
    {
        // Data gaps arrive as NaN: draw what came before and start afresh after the gap.
        if (!m_pendingPoints.empty())
            OSCommitLines();
        return;
    }
    m_pendingPoints.push_back(point);
    if (m_pendingPoints.size() == kMaxBatchPoints)
    {
        OSCommitLines();
        // The next batch starts where this one ended, so the line has no gap.
        m_pendingPoints.push_back(point);
    }
}

void GXStPen::OSRectangleSpecial(const GRealRect& rect, const SColor&)
{
    const std::vector<SRealPoint> corners = {SRealPoint(rect.left_, rect.top_), SRealPoint(rect.right_, rect.top_),
                                             SRealPoint(rect.right_, rect.bottom_),
                                             SRealPoint(rect.left_, rect.bottom_), SRealPoint(rect.left_, rect.top_)};
    OSPolygon(corners);
}

void GXStPen::OSPolygonSpecial(const std::vector<SRealPoint>& points, const SColor&) { OSPolygon(points); }
