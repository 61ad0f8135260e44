#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "core/GUtils.h"
#include "gx/GXPoints.h"
#include "gx/GXQtHandles.h"
#include "gx/GXQtPainting.h"
#include "gx/GXStPen.h"
#include "gx/MCDrawingUtils.h"

struct StPenContext_Linux
{
    // Null when the context has no painter: the pen then keeps its books but draws nothing.
    QPainter* painter = nullptr;
    QPainterPath path;
    QPen pen;
    ETickStyle lineStyle = kTickStyleSolid;
    QColor fillColor;
    QColor lineColor;
    // Made at the first commit that has points and reused by every later one.
    std::vector<QPointF> pointBuffer;
    bool dropShadow = false;
};

namespace
{
using GXPoints::kPointsPerInch;
constexpr double kMiterLimit = 1.0;

// The drop shadow: right and down by 2.5 points, a blur of 1.6 points, black at one third.
constexpr double kShadowOffset = 2.5;
constexpr double kShadowBlurRadius = 1.6;
const QColor kShadowColor(0, 0, 0, 85);

QPainterPath EmptyPath()
{
    QPainterPath path;
    // Shapes fill with the non-zero winding rule, as a self-crossing polygon is expected to.
    path.setFillRule(Qt::WindingFill);
    return path;
}

// A separable Gaussian blur of the alpha channel of a black, premultiplied image.
void BlurAlpha(QImage& image, double radius)
{
    const double sigma = radius / 2.0;
    const int reach = static_cast<int>(std::ceil(3.0 * sigma));
    std::vector<double> kernel(2 * reach + 1);
    double total = 0.0;
    for (int i = -reach; i <= reach; ++i)
        total += kernel[i + reach] = std::exp(-(i * i) / (2.0 * sigma * sigma));
    for (double& weight : kernel)
        weight /= total;

    const int width = image.width();
    const int height = image.height();
    std::vector<double> alpha(static_cast<std::size_t>(width) * height);
    std::vector<double> pass(alpha.size());
    for (int y = 0; y < height; ++y)
    {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha[static_cast<std::size_t>(y) * width + x] = qAlpha(line[x]);
    }
    const auto sample = [&](const std::vector<double>& from, int x, int y)
    { return (x < 0 || y < 0 || x >= width || y >= height) ? 0.0 : from[static_cast<std::size_t>(y) * width + x]; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            double sum = 0.0;
            for (int i = -reach; i <= reach; ++i)
                sum += kernel[i + reach] * sample(alpha, x + i, y);
            pass[static_cast<std::size_t>(y) * width + x] = sum;
        }
    for (int y = 0; y < height; ++y)
    {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
        {
            double sum = 0.0;
            for (int i = -reach; i <= reach; ++i)
                sum += kernel[i + reach] * sample(pass, x, y + i);
            line[x] = qRgba(0, 0, 0, std::clamp(static_cast<int>(std::lround(sum)), 0, 255));
        }
    }
}

// Everything drawn under a drop shadow first leaves an offset, blurred, dark copy of itself:
// the drawing is repeated into a scratch image over the area it can touch, tinted, blurred and
// laid down beneath. The painter's clip applies to the shadow as to the drawing.
void DrawShadow(QPainter& painter, const QRectF& userBounds, const std::function<void(QPainter&)>& draw)
{
    const QTransform toDevice = painter.combinedTransform();
    const int margin = static_cast<int>(std::ceil(3.0 * kShadowBlurRadius)) + 1;
    QRect area = toDevice.mapRect(userBounds).toAlignedRect().adjusted(-margin, -margin, margin, margin);
    if (const QPaintDevice* device = painter.device())
        area = area.intersected(QRect(-margin, -margin, device->width() + 2 * margin, device->height() + 2 * margin));
    if (area.isEmpty())
        return;

    QImage scratch(area.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter copy(&scratch);
        copy.setRenderHints(painter.renderHints());
        copy.setTransform(toDevice * QTransform::fromTranslate(-area.left(), -area.top()));
        draw(copy);
        copy.setCompositionMode(QPainter::CompositionMode_SourceIn);
        copy.resetTransform();
        copy.fillRect(scratch.rect(), kShadowColor);
    }
    BlurAlpha(scratch, kShadowBlurRadius);

    painter.save();
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPointF(area.left() + kShadowOffset, area.top() + kShadowOffset), scratch);
    painter.restore();
}

// The area a stroke of the path can touch, in the painter's user units.
QRectF StrokeBounds(const QRectF& shape, const QPen& pen)
{
    const double half = std::max(pen.widthF(), 1.0);
    return shape.adjusted(-half, -half, half, half);
}

void StrokePath(StPenContext_Linux& state, const QPainterPath& path)
{
    const auto stroke = [&](QPainter& painter) { painter.strokePath(path, state.pen); };
    if (state.dropShadow)
        DrawShadow(*state.painter, StrokeBounds(path.controlPointRect(), state.pen), stroke);
    stroke(*state.painter);
}

void FillPath(StPenContext_Linux& state, const QPainterPath& path)
{
    const auto fill = [&](QPainter& painter) { painter.fillPath(path, state.fillColor); };
    if (state.dropShadow)
        DrawShadow(*state.painter, path.controlPointRect(), fill);
    fill(*state.painter);
}

void FillRect(StPenContext_Linux& state, const QRectF& rect, const QColor& color)
{
    const auto fill = [&](QPainter& painter) { painter.fillRect(rect, color); };
    if (state.dropShadow)
        DrawShadow(*state.painter, rect, fill);
    fill(*state.painter);
}
}  // namespace

void GXStPen::SPlatformStateDeleter::operator()(StPenContext_Linux* state) const { delete state; }

void GXStPen::OSCreatePlatformState(double lineWidth, ETickStyle lineStyle)
{
    m_pPlatform.reset(new StPenContext_Linux);
    StPenContext_Linux& state = *m_pPlatform;
    state.painter = GXQt::PainterOf(m_pContext);
    if (state.painter)
        state.painter->save();
    state.path = EmptyPath();
    state.fillColor = MCDrawingUtils::colorForSColor(m_fillColor);
    state.lineColor = MCDrawingUtils::colorForSColor(m_lineColor);
    state.lineStyle = lineStyle;

    // Flat caps and bevel joins: a line ends where it ends and corners never spike.
    state.pen = QPen(state.lineColor);
    state.pen.setWidthF(lineWidth * kPointsPerInch);
    state.pen.setCapStyle(Qt::FlatCap);
    state.pen.setJoinStyle(Qt::BevelJoin);
    state.pen.setMiterLimit(kMiterLimit);
    // After the width: Qt counts dash lengths in pen widths.
    MCDrawingUtils::setLineDashForTickStyle(lineStyle, &state.pen);
}

void GXStPen::OSRestorePlatformState()
{
    if (m_pPlatform && m_pPlatform->painter)
        m_pPlatform->painter->restore();
}

void GXStPen::OSCommitLines()
{
    GUtils::AssertPreamble(m_pendingPoints.size() <= kMaxBatchPoints, __FILE__, __func__, __LINE__, cppstring());
    StPenContext_Linux& state = *m_pPlatform;
    if (!state.painter)
    {
        m_pendingPoints.clear();
        return;
    }

    if (!m_pendingPoints.empty())
    {
        if (state.pointBuffer.capacity() < kMaxBatchPoints)
            state.pointBuffer.reserve(kMaxBatchPoints);
        state.pointBuffer.clear();
        for (const SRealPoint& point : m_pendingPoints)
            state.pointBuffer.push_back(GXQt::ToQPointF(m_pContext->OSConvertPointToSystemPoint(point)));
        m_pendingPoints.clear();

        if (state.path.isEmpty())
        {
            // The usual case, a polyline alone: straight to the painter, without a path.
            const auto stroke = [&](QPainter& painter)
            {
                painter.setPen(state.pen);
                painter.setBrush(Qt::NoBrush);
                painter.drawPolyline(state.pointBuffer.data(), static_cast<int>(state.pointBuffer.size()));
            };
            if (state.dropShadow)
            {
                QRectF bounds = QPolygonF(QList<QPointF>(state.pointBuffer.begin(), state.pointBuffer.end()))
                                    .boundingRect();
                DrawShadow(*state.painter, StrokeBounds(bounds, state.pen), stroke);
            }
            stroke(*state.painter);
        }
        else
        {
            // Joined to the outline left in the path, as one connected run.
            state.path.lineTo(state.pointBuffer.front());
            for (std::size_t i = 1; i < state.pointBuffer.size(); ++i)
                state.path.lineTo(state.pointBuffer[i]);
        }
    }

    if (!state.path.isEmpty())
        StrokePath(state, state.path);
    state.path = EmptyPath();
}

void GXStPen::OSRectangle(const GRealRect& rect)
{
    OSCommitLines();
    StPenContext_Linux& state = *m_pPlatform;
    if (!state.painter || !IsValidRect(rect))
        return;
    GRealRect normal = rect;
    normal.Normalize();
    const QRectF systemRect = GXQt::ToQRectF(m_pContext->OSConvertRectToSystemRect(normal));
    if (!IsHollow())
        FillRect(state, systemRect, state.fillColor);
    QPainterPath frame = EmptyPath();
    frame.addRect(systemRect);
    StrokePath(state, frame);
}

void GXStPen::OSPolygon(const std::vector<SRealPoint>& points)
{
    OSCommitLines();
    StPenContext_Linux& state = *m_pPlatform;
    if (!state.painter || points.empty())
        return;
    // One bad coordinate leaves the whole polygon out: a part of it would be a different shape.
    if (!std::all_of(points.begin(), points.end(), IsValidPoint))
        return;
    state.path.moveTo(GXQt::ToQPointF(m_pContext->OSConvertPointToSystemPoint(points.front())));
    for (std::size_t i = 1; i < points.size(); ++i)
        state.path.lineTo(GXQt::ToQPointF(m_pContext->OSConvertPointToSystemPoint(points[i])));
    if (!IsHollow())
        FillPath(state, state.path);
    // The outline is stroked, open, by the next commit.
}

void GXStPen::OSOval(const GRealRect& rect)
{
    OSCommitLines();
    StPenContext_Linux& state = *m_pPlatform;
    if (!state.painter || !IsValidRect(rect))
        return;
    state.path.addEllipse(GXQt::ToQRectF(m_pContext->OSConvertRectToSystemRect(rect)));
    if (!IsHollow())
        FillPath(state, state.path);
}

void GXStPen::OSArcSpecial(const GRealRect& rect, double startAngle, double sweepAngle)
{
    OSCommitLines();
    StPenContext_Linux& state = *m_pPlatform;
    if (!state.painter || !IsValidRect(rect) || !GUtils::OSIsValidNumber(startAngle) ||
        !GUtils::OSIsValidNumber(sweepAngle))
        return;
    const QRectF systemRect = GXQt::ToQRectF(m_pContext->OSConvertRectToSystemRect(rect));

    // Angles count from the left end of the horizontal axis towards growing y, which on our
    // top-down surface turns clockwise; Qt's angles turn counter-clockwise, so both are negated.
    // A negative sweep goes the long way round, as a counter-clockwise arc from start to end
    // does; more than a full turn is one turn.
    const double start = 180.0 + startAngle * 180.0 / std::numbers::pi;
    double sweep = sweepAngle * 180.0 / std::numbers::pi;
    if (sweep < 0.0)
        sweep = 360.0 + std::fmod(sweep, 360.0);
    sweep = std::min(sweep, 360.0);

    QPainterPath arc = EmptyPath();
    arc.arcMoveTo(systemRect, -start);
    arc.arcTo(systemRect, -start, -sweep);
    // The arc is the thinnest line whatever the pen's width; the pen keeps its own width for
    // what it draws afterwards.
    QPen thin = state.pen;
    thin.setWidthF(0.0);
    MCDrawingUtils::setLineDashForTickStyle(state.lineStyle, &thin);
    const auto stroke = [&](QPainter& painter) { painter.strokePath(arc, thin); };
    if (state.dropShadow)
        DrawShadow(*state.painter, StrokeBounds(arc.controlPointRect(), thin), stroke);
    stroke(*state.painter);
}

void GXStPen::OSSpecial(std::uint32_t code, std::uint32_t)
{
    if (code == kSpecialDropShadow)
        m_pPlatform->dropShadow = true;
}

void GXStPen::OSSetPixel(const SRealPoint& point)
{
    StPenContext_Linux& state = *m_pPlatform;
    if (!state.painter || !IsValidPoint(point))
        return;
    const SSystemPoint p = m_pContext->OSConvertPointToSystemPoint(point);
    FillRect(state, QRectF(p.x, p.y, 1.0, 1.0), state.lineColor);
}
