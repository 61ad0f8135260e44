#include "gx/GXQtPainting.h"

#include <QFontDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include <utility>

#include "gx/GDrawing.h"
#include "gx/GFontSpec.h"
#include "gx/GXQtHandles.h"
#include "text/QLBStringConversion.h"

namespace
{
// Families documents from other systems name, and the installed family to draw them with.
const std::pair<const char*, const char*> kFontSubstitutes[] = {
    {"Helvetica", "DejaVu Sans"},
    {"Helvetica Neue", "DejaVu Sans"},
    {"Lucida Grande", "DejaVu Sans"},
    {"Lucida Sans", "DejaVu Sans"},
    {"Arial", "DejaVu Sans"},
    {"Geneva", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"Trebuchet MS", "DejaVu Sans"},
    {"System Font", "DejaVu Sans"},
    {".AppleSystemUIFont", "DejaVu Sans"},
    {"Times", "DejaVu Serif"},
    {"Times New Roman", "DejaVu Serif"},
    {"Georgia", "DejaVu Serif"},
    {"Palatino", "DejaVu Serif"},
    {"Courier", "DejaVu Sans Mono"},
    {"Courier New", "DejaVu Sans Mono"},
    {"Monaco", "DejaVu Sans Mono"},
    {"Menlo", "DejaVu Sans Mono"},
};

QString InstalledFamily(const QString& name)
{
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families)
        if (family.compare(name, Qt::CaseInsensitive) == 0)
            return family;
    return QString();
}
}  // namespace

namespace GXQt
{
void PreparePainter(QPainter& painter, bool antialias)
{
    QPen pen = painter.pen();
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter.setPen(pen);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, antialias);
    painter.setRenderHint(QPainter::TextAntialiasing, antialias);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, antialias);
}

QImage MakeBitmapImage(int widthPoints, int heightPoints, const QColor& fill)
{
    QImage image(widthPoints, heightPoints, QImage::Format_ARGB32_Premultiplied);
    // 72 dots per inch in dots per metre.
    const int dotsPerMeter = qRound(kPointsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(fill);
    return image;
}

std::unique_ptr<QPdfWriter> MakeLetterPdfWriter(const QString& path)
{
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setResolution(kPointsPerInch);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                      QPageLayout::Point));
    return writer;
}

void BindContext(GXDrawingContext& context, QPainter* painter, ERenderDestination destination)
{
    context.SetPlatformContext(PainterHandle(painter));
    context.SetRenderDestination(destination);
    context.SetOSFlags(context.GetOSFlags() | GXDrawingContext::kOSFlagFlipped);
    context.SetTransformation(GRealRect(0, 0, 1, 1), GRealRect(0, 0, 1, 1));
}

QPointF ToQPointF(const SSystemPoint& point) { return QPointF(point.x, point.y); }

QRectF ToQRectF(const SSystemRect& rect) { return QRectF(rect.x, rect.y, rect.width, rect.height); }

QColor ToQColor(const SColor& color)
{
    return QColor::fromRgba64(color.red, color.green, color.blue, color.alpha);
}

QString SubstituteFontFamily(const cppstring& storedName)
{
    const QString name = QStringFromCppString(storedName);
    QString family = InstalledFamily(name);
    if (!family.isEmpty())
        return family;
    for (const auto& [from, to] : kFontSubstitutes)
        if (name.compare(QLatin1String(from), Qt::CaseInsensitive) == 0)
            return InstalledFamily(QLatin1String(to));
    return QString();
}

bool CanMakeFontFamily(const cppstring& name) { return !SubstituteFontFamily(name).isEmpty(); }

QFont MakeFont(const GFontSpec& spec)
{
    QString family = SubstituteFontFamily(spec.GetFontName());
    if (family.isEmpty())
        family = SubstituteFontFamily(GDrawing::OSDefaultFontName(false));
    QFont font(family);
    // One pixel is one point on every destination here.
    font.setPixelSize(spec.GetFontSize() > 0 ? spec.GetFontSize() : 1);
    const SFontStyles styles = spec.GetFontStyles();
    font.setBold(styles.bold);
    font.setItalic(styles.italic);
    font.setUnderline(styles.underline);
    return font;
}
}  // namespace GXQt
