#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>

#include "gx/GXDrawingContext.h"
#include "gx/GXPoints.h"
#include "gx/GXSystemGeometry.h"
#include "gx/SColor.h"
#include "text/cppstring.h"

class QPainter;
class QPdfWriter;
class GFontSpec;

// How the toolkit's drawing meets QPainter. Every destination works in points, 72 per inch, top
// left origin and y down: bitmaps are made at 72 dpi and PDF pages are US Letter at 72 dpi, so
// one device unit of the painter is one system point of GXDrawingContext.
namespace GXQt
{
// The page geometry's points per inch, in the whole dots a painter's resolution takes.
constexpr int kPointsPerInch = static_cast<int>(GXPoints::kPointsPerInch);

// The state every drawing starts from: flat caps and bevel joins (as the toolkit's pens expect),
// images composed over what is there, anti-aliasing as asked.
void PreparePainter(QPainter& painter, bool antialias);

// A bitmap of the size in points, at 72 dpi, filled with the colour (transparent by default).
QImage MakeBitmapImage(int widthPoints, int heightPoints, const QColor& fill = QColor(Qt::transparent));

// A PDF writer for US Letter portrait pages (612 x 792 points) at 72 dpi, without margins.
std::unique_ptr<QPdfWriter> MakeLetterPdfWriter(const QString& path);

// Hands the painter to the context for one drawing: destination, flipped flag (Qt's origin is
// the top left) and the identity transformation, as a page view does before it draws.
void BindContext(GXDrawingContext& context, QPainter* painter, ERenderDestination destination);

QPointF ToQPointF(const SSystemPoint& point);
QRectF ToQRectF(const SSystemRect& rect);
QColor ToQColor(const SColor& color);

// Documents keep the font names they were written with; only drawing maps a name this system
// lacks (Helvetica, Lucida Grande ...) onto an installed family. Empty when nothing fits.
QString SubstituteFontFamily(const cppstring& storedName);
// True when the family is installed (any case) or has an installed substitute.
bool CanMakeFontFamily(const cppstring& name);
// The font a specification draws with: the substituted family, sized in pixels equal to its
// points, bold, italic and underline applied.
QFont MakeFont(const GFontSpec& spec);
}  // namespace GXQt
