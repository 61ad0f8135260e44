#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/GUtils.h"
#include "gx/GStyledText.h"
#include "gx/GXQtHandles.h"
#include "gx/GXQtPainting.h"
#include "gx/GXStTextPen.h"
#include "gx/MCDrawingUtils.h"
#include "text/QLBStringConversion.h"

namespace
{
// The padding the size of text drawn at a point gets, in points each way.
constexpr double kPointExtentPadding = 4.0;

// Drawing flags of a paragraph style: its alignment, lines from the top, and word wrapping
// unless it keeps to one line.
int DrawTextFlags(const QTextOption& style)
{
    int flags = static_cast<int>(style.alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    if (style.wrapMode() != QTextOption::NoWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

// A whole number of points unless the fraction is too small to count.
double RoundUpToWholePoint(double value)
{
    return std::fmod(value, 1.0) > GUtils::kRealMin ? std::ceil(value) : value;
}

// The font the attributes draw with: theirs, or the default font when they have none (a size
// of 0 or less); underlined when they are.
QFont DrawingFont(const STextAttributes& attributes)
{
    QFont font = attributes.HasFont() ? attributes.charFormat.font() : MCDrawingUtils::fontForGFontSpec(GFontSpec());
    font.setUnderline(attributes.charFormat.underlineStyle() == QTextCharFormat::SingleUnderline);
    return font;
}

QColor DrawingColor(const STextAttributes& attributes)
{
    return attributes.charFormat.hasProperty(QTextFormat::ForegroundBrush) ? attributes.charFormat.foreground().color()
                                                                            : QColor(Qt::black);
}

// Saves the painter and, for turned text, moves its origin to the anchor (system points) and
// turns it by the rotation; restores it at the end of the block. Text that is not turned keeps
// the painter's origin and is drawn at the anchor instead: a change of origin per text would
// rewrite the whole graphics state on paper (a table prints thousands of texts a sheet).
class StTextFrame
{
public:
    // A document draws at the origin: alwaysMove moves it there even without a turn.
    StTextFrame(QPainter* painter, const SSystemPoint& anchor, double rotation, bool alwaysMove = false)
        : m_painter(painter)
    {
        m_painter->save();
        if (rotation == 0.0 && !alwaysMove)
        {
            m_origin = QPointF(anchor.x, anchor.y);
            return;
        }
        m_painter->translate(anchor.x, anchor.y);
        // y grows downwards, so turning by minus the angle turns the text counter-clockwise.
        m_painter->rotate(-rotation);
    }
    ~StTextFrame() { m_painter->restore(); }
    StTextFrame(const StTextFrame&) = delete;
    StTextFrame& operator=(const StTextFrame&) = delete;

    // A box at the anchor, in the painter's coordinates.
    QRectF Box(double width, double height) const { return QRectF(m_origin, QSizeF(width, height)); }

private:
    QPainter* m_painter;
    QPointF m_origin;
};

}  // namespace

struct GXStTextPen::SDrawingFont
{
    explicit SDrawingFont(const STextAttributes& attributes)
        : font(DrawingFont(attributes)), color(DrawingColor(attributes))
    {
        // Glyphs follow the painter's text anti-aliasing, so pixel-exact drawings stay exact.
        plainFont = font;
        plainFont.setStyleStrategy(QFont::NoAntialias);
    }
    const QFontMetricsF& Metrics()
    {
        if (!metrics)
            metrics.emplace(font);
        return *metrics;
    }
    void Apply(QPainter* painter) const
    {
        painter->setFont(painter->testRenderHint(QPainter::TextAntialiasing) ? font : plainFont);
        painter->setPen(color);
    }
    static void DrawText(QPainter* painter, const QTextOption& style, const QString& text, const QRectF& box,
                         bool clip)
    {
        painter->drawText(box, DrawTextFlags(style) | (clip ? 0 : Qt::TextDontClip), text);
    }
    void Draw(QPainter* painter, const QTextOption& style, const QString& text, const QRectF& box, bool clip) const
    {
        Apply(painter);
        DrawText(painter, style, text, box, clip);
    }

    QFont font;
    QFont plainFont;
    QColor color;
    std::optional<QFontMetricsF> metrics;
};

GXStTextPen::GXStTextPen(GXDrawingContext* context, const GFontSpec* font)
    : m_pContext(context), m_font(font ? *font : GFontSpec())
{
    m_attributes = std::make_unique<STextAttributes>(MCDrawingUtils::attributeDictionaryForFontSpec(m_font));
}

GXStTextPen::~GXStTextPen() = default;

GXStTextPen::SDrawingFont& GXStTextPen::Drawing()
{
    if (!m_drawing)
        m_drawing = std::make_unique<SDrawingFont>(*m_attributes);
    return *m_drawing;
}

void GXStTextPen::OSDrawAtPoint(const cppstring& text, const SRealPoint& point, const GRealRect&)
{
    QPainter* painter = GXQt::PainterOf(m_pContext);
    if (!painter)
        return;
    const QString string = QStringFromCppString(text);
    const QSizeF size = Drawing().Metrics().size(0, string);
    StTextFrame frame(painter, m_pContext->OSConvertPointToSystemPoint(point), m_font.GetFontRotation());
    Drawing().Draw(painter, MCDrawingUtils::paragraphStyleForAlignment(kTextJustifyLeft), string,
                   frame.Box(size.width(), size.height()), false);
}

void GXStTextPen::OSDrawInRect(const cppstring& text, const GRealRect& rect, const GRealRect&)
{
    QPainter* painter = GXQt::PainterOf(m_pContext);
    if (!painter)
        return;
    const SSystemRect box = m_pContext->OSConvertRectToSystemRect(rect);
    StTextFrame frame(painter, SSystemPoint{box.x, box.y}, m_font.GetFontRotation());
    Drawing().Draw(painter, m_attributes->paragraphStyle.value_or(QTextOption()), QStringFromCppString(text),
                   frame.Box(box.width, box.height), true);
}

void GXStTextPen::OSDrawEachInRect(const std::vector<cppstring>& texts, const std::vector<GRealRect>& rects)
{
    QPainter* painter = GXQt::PainterOf(m_pContext);
    if (!painter)
        return;
    const std::size_t count = std::min(texts.size(), rects.size());
    if (m_font.GetFontRotation() != 0.0)
    {
        for (std::size_t i = 0; i < count; ++i)
            OSDrawInRect(texts[i], rects[i], rects[i]);
        return;
    }
    const QTextOption style = m_attributes->paragraphStyle.value_or(QTextOption());
    painter->save();
    Drawing().Apply(painter);
    for (std::size_t i = 0; i < count; ++i)
    {
        const SSystemRect box = m_pContext->OSConvertRectToSystemRect(rects[i]);
        SDrawingFont::DrawText(painter, style, QStringFromCppString(texts[i]),
                               QRectF(box.x, box.y, box.width, box.height), true);
    }
    painter->restore();
}

void GXStTextPen::OSDrawInRectNoWrap(const cppstring& text, const GRealRect& rect, const GRealRect&)
{
    QPainter* painter = GXQt::PainterOf(m_pContext);
    if (!painter)
        return;
    const SSystemRect box = m_pContext->OSConvertRectToSystemRect(rect);
    StTextFrame frame(painter, SSystemPoint{box.x, box.y}, m_font.GetFontRotation());
    Drawing().Draw(painter, MCDrawingUtils::paragraphStyleNoWrapForAlignment(kTextJustifyRight),
                   QStringFromCppString(text), frame.Box(box.width, box.height), true);
}

void GXStTextPen::OSDrawStyledTextInRect(GStyledText* styledText, const GRealRect& rect, const GRealRect&)
{
    QPainter* painter = GXQt::PainterOf(m_pContext);
    if (!painter || !styledText)
        return;
    const SSystemRect box = m_pContext->OSConvertRectToSystemRect(rect);
    const std::unique_ptr<QTextDocument> document = MCDrawingUtils::textDocumentForAttributedString(
        MCDrawingUtils::attributedStringForGStyledText(*styledText), box.width,
        painter->testRenderHint(QPainter::TextAntialiasing));
    StTextFrame frame(painter, SSystemPoint{box.x, box.y}, m_font.GetFontRotation(), true);
    document->drawContents(painter, QRectF(0, 0, box.width, box.height));
}

SRealPoint GXStTextPen::OSGetDrawAtPointExtent(const cppstring& text)
{
    const QSizeF size = Drawing().Metrics().size(0, QStringFromCppString(text));
    GXDrawingContext units;
    const SRealPoint extent(
        (m_pContext ? *m_pContext : units).OSConvertSystemDistanceToLogicalDistance(size.width() + kPointExtentPadding),
        (m_pContext ? *m_pContext : units)
            .OSConvertSystemDistanceToLogicalDistance(size.height() + kPointExtentPadding));
    if (m_font.GetFontRotation() != 0.0)
        return GUtils::RotatePoint(extent, m_font.GetFontRotation(), true);
    return extent;
}

SRealPoint GXStTextPen::OSGetStyledTextInRectExtent(GStyledText* styledText, const GRealRect& rect)
{
    if (!styledText)
        return SRealPoint();
    GXDrawingContext units;
    const GXDrawingContext& context = m_pContext ? *m_pContext : units;
    const double width = context.OSConvertDistanceToSystemDistance(rect.Width());
    const std::unique_ptr<QTextDocument> document = MCDrawingUtils::textDocumentForAttributedString(
        MCDrawingUtils::attributedStringForGStyledText(*styledText), width);

    // The rectangle the laid-out lines use, as the text system reports it.
    double left = std::numeric_limits<double>::max(), right = std::numeric_limits<double>::lowest();
    double top = std::numeric_limits<double>::max(), bottom = std::numeric_limits<double>::lowest();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    {
        const QPointF origin = layout->blockBoundingRect(block).topLeft();
        const QTextLayout* lines = block.layout();
        for (int i = 0; lines && i < lines->lineCount(); ++i)
        {
            const QRectF used = lines->lineAt(i).naturalTextRect().translated(origin);
            left = std::min(left, used.left());
            right = std::max(right, used.right());
            top = std::min(top, used.top());
            bottom = std::max(bottom, used.bottom());
        }
    }
    if (left > right || top > bottom)
        return SRealPoint();
    const double usedHeight = RoundUpToWholePoint(bottom - top);
    const double usedWidth = RoundUpToWholePoint(right - left);
    return SRealPoint(context.OSConvertSystemDistanceToLogicalDistance(usedWidth),
                      context.OSConvertSystemDistanceToLogicalDistance(usedHeight));
}

SFontMetrics GXStTextPen::OSGetFontMetrics()
{
    const QFont& font = Drawing().font;
    const QFontMetricsF& metrics = Drawing().Metrics();
    SFontMetrics result;
    result.descent = static_cast<std::int32_t>(metrics.descent());
    result.ascent = static_cast<std::int32_t>(metrics.ascent());
    result.height = result.ascent + result.descent;
    result.lineHeight = result.height + 4;
    // Sizes are pixels equal to points.
    result.pointSize = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    return result;
}

void GXStTextPen::OSDrawSingleFontRunAtPoint(const cppstring& text, const SRealPoint& point, const GRealRect& update)
{
    GUtils::Trace(L" ** WARNING ** Should not be called on Linux", __FILE__, "OSDrawSingleFontRunAtPoint", __LINE__);
    OSDrawAtPoint(text, point, update);
}

double GXStTextPen::OSGetDrawSingleFontRunAtPointExtent(const cppstring& text)
{
    GUtils::Trace(L" ** WARNING ** Should not be called on Linux", __FILE__, "OSGetDrawSingleFontRunAtPointExtent",
                  __LINE__);
    return OSGetDrawAtPointExtent(text).x;
}
