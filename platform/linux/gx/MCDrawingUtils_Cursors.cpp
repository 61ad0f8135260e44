#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <limits>

#include "core/GUtils.h"
#include "gx/GXBitmap.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXQtHandles.h"
#include "gx/GXQtPainting.h"
#include "gx/MCDrawingUtils.h"
#include "text/QLBStringConversion.h"

namespace
{
struct SCursorPicture
{
    const wchar_t* name;
    int hotX;
    int hotY;
};

// The picture cursors; every other type is a system shape.
bool PictureForType(ECursorType type, SCursorPicture* picture)
{
    switch (type)
    {
    case kCursorResizeNW:
    case kCursorResizeSE:
        *picture = {L"nw_2arrow", 7, 7};
        return true;
    case kCursorResizeNE:
    case kCursorResizeSW:
        *picture = {L"ne_2arrow", 7, 7};
        return true;
    case kCursorXAxisPinLeft:
        *picture = {L"cursor_xaxis_pinleft", 17, 17};
        return true;
    case kCursorXAxisScroll:
        *picture = {L"cursor_xaxis_scroll", 17, 17};
        return true;
    case kCursorXAxisPinRight:
        *picture = {L"cursor_xaxis_pinright", 17, 17};
        return true;
    case kCursorYAxisPinBottom:
        *picture = {L"cursor_yaxis_pinbottom", 17, 17};
        return true;
    case kCursorYAxisScroll:
        *picture = {L"cursor_yaxis_scroll", 17, 17};
        return true;
    case kCursorYAxisPinTop:
        *picture = {L"cursor_yaxis_pintop", 17, 17};
        return true;
    case kCursorDragAxis:
        *picture = {L"drag_axis", 6, 15};
        return true;
    case kCursorLeftGrabby:
        *picture = {L"left_grabby", 10, 8};
        return true;
    case kCursorRightGrabby:
        *picture = {L"right_grabby", 5, 8};
        return true;
    case kCursorXAxis:
        *picture = {L"x_axis", 1, 10};
        return true;
    case kCursorYAxis:
        *picture = {L"y_axis", 1, 9};
        return true;
    case kCursorPencil:
        *picture = {L"pencil", 3, 14};
        return true;
    case kCursorCrosshairs:
        *picture = {L"crosshairs", 15, 14};
        return true;
    default:
        return false;
    }
}

Qt::CursorShape ShapeForType(ECursorType type)
{
    switch (type)
    {
    case kCursorResizeLeft:
    case kCursorResizeRight:
    case kCursorResizeLeftRight:
        return Qt::SizeHorCursor;
    case kCursorResizeTop:
    case kCursorResizeBottom:
    case kCursorResizeUpDown:
        return Qt::SizeVerCursor;
    case kCursorOpenHand:
        return Qt::OpenHandCursor;
    case kCursorClosedHand:
        return Qt::ClosedHandCursor;
    case kCursorCrosshair:
        return Qt::CrossCursor;
    case kCursorIBeam:
        return Qt::IBeamCursor;
    default:
        return Qt::ArrowCursor;
    }
}

QFontMetricsF MetricsOf(const QFont& font)
{
    return QFontMetricsF(font);
}
}  // namespace

std::optional<QCursor> MCDrawingUtils::cursorForType(ECursorType type)
{
    if (type == kCursorNone)
        return std::nullopt;
    SCursorPicture picture{};
    if (!PictureForType(type, &picture))
        return QCursor(ShapeForType(type));
    const GXPlatformImage handle = GXBitmap::OSLoadAndCacheImage(picture.name, nullptr);
    const QImage* image = GXQt::Image(handle);
    if (!image || image->isNull())
    {
        GSTD_TRACE(L"Missing cursor picture: " + cppstring(picture.name));
        return QCursor(Qt::ArrowCursor);
    }
    return QCursor(QPixmap::fromImage(*image), picture.hotX, picture.hotY);
}

void MCDrawingUtils::setCursorForType(ECursorType type)
{
    const std::optional<QCursor> cursor = cursorForType(type);
    if (!cursor)
        return;
    // One application-wide cursor of ours, replaced rather than stacked.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(*cursor);
    else
        QGuiApplication::setOverrideCursor(*cursor);
}

QCursor MCDrawingUtils::currentCursor()
{
    if (const QCursor* cursor = QGuiApplication::overrideCursor())
        return *cursor;
    return QCursor(Qt::ArrowCursor);
}

QImage MCDrawingUtils::imageForPointProtector(EPointProtectorStyle style, float width, float height,
                                              const SColor& color, bool antialias)
{
    const int pixelsWide = std::max(0, static_cast<int>(std::ceil(width)));
    const int pixelsHigh = std::max(0, static_cast<int>(std::ceil(height)));
    QImage image = GXQt::MakeBitmapImage(pixelsWide, pixelsHigh, QColor(Qt::transparent));
    if (image.isNull())
        return image;
    QPainter painter(&image);
    GXQt::PreparePainter(painter, antialias);
    GXDrawingContext context;
    GXQt::BindContext(context, &painter, kRenderToScreen);

    const SRealPoint center = context.OSConvertSystemPointToLogicalPoint(SSystemPoint{width / 2.0, height / 2.0});
    // The height plays no part: markers are square and sized across the width.
    const float size = static_cast<float>(context.OSConvertSystemDistanceToLogicalDistance(width - 4.0));
    GXDrawing::XDrawPointProtector(&context, center, style, color, size, 0.0);
    painter.end();
    return image;
}

QImage MCDrawingUtils::swatchForColor(const QColor& color, const QSizeF& size)
{
    const int pixelsWide = std::max(0, static_cast<int>(std::ceil(size.width())));
    const int pixelsHigh = std::max(0, static_cast<int>(std::ceil(size.height())));
    QImage image = GXQt::MakeBitmapImage(pixelsWide, pixelsHigh, QColor(Qt::transparent));
    if (image.isNull())
        return image;
    QPainter painter(&image);
    GXQt::PreparePainter(painter, false);
    painter.fillRect(QRectF(0, 0, size.width(), size.height()), color);
    // A one-point frame just inside the edge.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0, 0, pixelsWide - 1, pixelsHigh - 1));
    painter.end();
    return image;
}

std::uint32_t MCDrawingUtils::widthOfCPPString(const cppstring* text, const QFont& font)
{
    if (!text)
        return 0;
    const double width = MetricsOf(font).size(0, QStringFromCppString(*text)).width();
    return static_cast<std::uint32_t>(static_cast<float>(width));
}

std::uint32_t MCDrawingUtils::widthOfStringVector(const std::vector<cppstring>* strings, const QFont& font,
                                                  std::uint32_t separatorWidth)
{
    if (!strings || strings->empty())
        return 0;
    cppstring joined;
    for (const cppstring& text : *strings)
        joined += text;
    return widthOfCPPString(&joined, font) + separatorWidth * static_cast<std::uint32_t>(strings->size() - 1);
}

std::vector<cppstring> MCDrawingUtils::generateIdealStringVector(const std::vector<cppstring>* shortStrings,
                                                                 const std::vector<cppstring>* longStrings,
                                                                 const QFont& font, unsigned long shortTotal,
                                                                 unsigned long longTotal, unsigned long idealWidth,
                                                                 unsigned long* actualWidth)
{
    unsigned long ignored = 0;
    unsigned long& actual = actualWidth ? *actualWidth : ignored;
    actual = longTotal;
    if (!shortStrings || !longStrings)
        return {};
    if (idealWidth == std::numeric_limits<unsigned long>::max() || longTotal <= idealWidth)
        return *longStrings;
    if (shortTotal > idealWidth)
    {
        actual = shortTotal;
        return *shortStrings;
    }
    const bool sameLengths = shortStrings->size() == longStrings->size();
    GSTD_ASSERT(sameLengths);
    if (!sameLengths)
        return *longStrings;

    auto excess = static_cast<std::int32_t>(longTotal - idealWidth);
    std::vector<cppstring> result;
    result.reserve(longStrings->size());
    for (std::size_t k = 0; k < longStrings->size(); ++k)
    {
        if (excess <= 0)
        {
            result.push_back((*longStrings)[k]);
            continue;
        }
        result.push_back((*shortStrings)[k]);
        const std::int64_t saving = static_cast<std::int64_t>(widthOfCPPString(&(*longStrings)[k], font)) -
                                    static_cast<std::int64_t>(widthOfCPPString(&(*shortStrings)[k], font));
        excess = static_cast<std::int32_t>(excess - saving);
        actual = static_cast<unsigned long>(static_cast<std::int64_t>(actual) - saving);
    }
    return result;
}

QRectF MCDrawingUtils::largestRectInsideRect(const QRectF& rect, float aspectRatio)
{
    float width = static_cast<float>(rect.width());
    float height = static_cast<float>(rect.height());
    const float ownRatio = static_cast<float>(rect.width() / rect.height());
    if (ownRatio > aspectRatio)
        width = std::floor(height * aspectRatio + 0.5f);
    else
        height = std::floor(width / aspectRatio + 0.5f);
    const double x = rect.x() + std::floor((rect.width() - width) / 2.0 + 0.5);
    const double y = rect.y() + std::floor((rect.height() - height) / 2.0 + 0.5);
    return QRectF(x, y, width, height);
}
