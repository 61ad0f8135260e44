#pragma once

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QFont>
#include <QList>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QTextOption>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "gx/ECursorType.h"
#include "text/GDeviceRect.h"
#include "gx/GXDrawing.h"
#include "gx/GFontSpec.h"
#include "gx/SColor.h"
#include "text/cppstring.h"

class GStyledText;
class QTextDocument;
class QWidget;

// What a font specification becomes for Qt's text: the character format (font, underline,
// colour) and the paragraph style (alignment and wrapping).
struct STextAttributes
{
    // Holds a font only when the font record's size is above 0.
    QTextCharFormat charFormat;
    std::optional<QTextOption> paragraphStyle;

    bool HasFont() const;
};

// One range of an attributed string, in UTF-16 units of its QString.
struct SAttributedRange
{
    qsizetype start = 0;
    qsizetype length = 0;
    STextAttributes attributes;
};

// A styled text as Qt sees it: the string and its runs' attributes, in UTF-16 units.
struct SAttributedString
{
    QString text;
    std::vector<SAttributedRange> ranges;

    // The character formats for QTextLayout.
    QList<QTextLayout::FormatRange> FormatRanges() const;
};

// The conversions between the drawing toolkit's types and Qt's: colours, fonts and their
// attributes, alignment, styled text, dash patterns and rectangles. Class functions only.
class MCDrawingUtils
{
public:
    MCDrawingUtils() = delete;

    // ---- Colours ----
    // The codes -3, -4 and -5 draw as the palette's selection and window colours, whatever the
    // components; any other colour draws as its components.
    static QColor colorForSColor(const SColor& color);
    // Components taken exactly (16 bits each), code 0; an invalid colour gives all four 0.
    static SColor SColorForQColor(const QColor& color);

    // ---- Fonts and text attributes ----
    // The specification's family (substituted when drawing needs to), sized in pixels equal to
    // its points; style flags are not applied here.
    static QFont fontForGFontSpec(const GFontSpec& spec);
    // Font (with bold and italic) only for a size above 0; single underline; paragraph style of
    // the justification; foreground colour.
    static STextAttributes attributeDictionaryForFontSpec(const GFontSpec& spec);
    // Reads the attributes back. They must hold a font (asserted). A stored name that drawing
    // substituted reads back as stored, so documents keep their names.
    static GFontSpec fontSpecForAttributeDictionary(const STextAttributes& attributes);
    // Font, alignment and text colour of a text widget (line edit, text edit, label ...).
    static void applyFontSpecToText(const GFontSpec& spec, QWidget* text);

    // ---- Alignment and paragraph styles ----
    static Qt::Alignment alignmentFromEJust(ETextJustification justification);
    // Centre and right map back; everything else (justified, absolute ...) is left.
    static ETextJustification eTextJustificationForAlignment(Qt::Alignment alignment);
    static QTextOption paragraphStyleForFontSpec(const GFontSpec& spec);
    // Wraps at word boundaries, or anywhere inside a word too long for a line.
    static QTextOption paragraphStyleForAlignment(ETextJustification justification);
    // One line per paragraph; the drawing clips what does not fit.
    static QTextOption paragraphStyleNoWrapForAlignment(ETextJustification justification);

    // ---- Styled text ----
    // The text with each run's attributes. Runs count characters (code points) while QString
    // counts UTF-16 units, so every run position is converted. A run ending beyond the text is
    // shortened (and logged); a run starting at or beyond its end is left out. The styled text
    // is not changed.
    static SAttributedString attributedStringForGStyledText(const GStyledText& styledText);
    // A document of the attributed string without margins, laid out in the width (no limit when
    // the width is negative). Each paragraph takes the alignment of the run over its first
    // character, left where none is. Without anti-aliasing every font draws aliased.
    static std::unique_ptr<QTextDocument> textDocumentForAttributedString(const SAttributedString& string,
                                                                          double width, bool antialias = true);

    // ---- Dash patterns ----
    // The dash lengths in points (phase 0) of a line style: 0 a single 0 (no line), 2 dashed,
    // 3 dotted, 4 dash-dot, 5 dash-dot-dot; 1 and every other value are solid (empty).
    static std::vector<double> dashPatternForTickStyle(std::int32_t tickStyle);
    // Puts the line style on the pen. Qt measures dashes in pen widths, so call it after the
    // width is set; a style of 0 draws no line at all.
    static void setLineDashForTickStyle(std::int32_t tickStyle, QPen* pen);

    // ---- Rectangles ----
    // The smallest whole-pixel rectangle around the rectangle; an empty one gives all zeros.
    static GDeviceRect deviceRectFromNativeRect(const QRectF& rect);
    static QRectF nativeRectFromGDeviceRect(const GDeviceRect& rect);

    // ---- Cursors, marker images and text widths ----
    // (MCDrawingUtils_Cursors.cpp)
    // The cursor of the type; none for kCursorNone. Picture cursors come from the program's
    // images, a new cursor each call; a picture that cannot be loaded gives the arrow.
    static std::optional<QCursor> cursorForType(ECursorType type);
    // Makes the type's cursor the application's current one; kCursorNone keeps the current one.
    static void setCursorForType(ECursorType type);
    // The cursor last made current by setCursorForType; the arrow before any.
    static QCursor currentCursor();
    // A transparent image of the size with the marker centred, sized from the width less 4 points.
    static QImage imageForPointProtector(EPointProtectorStyle style, float width, float height, const SColor& color,
                                         bool antialias = true);
    // An image of the size filled with the colour and framed in black.
    static QImage swatchForColor(const QColor& color, const QSizeF& size);
    // The text's width in points with the font, truncated to a whole point.
    static std::uint32_t widthOfCPPString(const cppstring* text, const QFont& font);
    // The width of the strings joined, plus the separator between neighbours; 0 when empty.
    static std::uint32_t widthOfStringVector(const std::vector<cppstring>* strings, const QFont& font,
                                             std::uint32_t separatorWidth);
    // Shortens positions from the first onwards until the saving covers the excess over the
    // ideal width; shortTotal and longTotal are the caller's widths of the whole row.
    static std::vector<cppstring> generateIdealStringVector(const std::vector<cppstring>* shortStrings,
                                                            const std::vector<cppstring>* longStrings,
                                                            const QFont& font, unsigned long shortTotal,
                                                            unsigned long longTotal, unsigned long idealWidth,
                                                            unsigned long* actualWidth);
    // The largest rectangle of the ratio (width over height) centred in the rectangle.
    static QRectF largestRectInsideRect(const QRectF& rect, float aspectRatio);
};
