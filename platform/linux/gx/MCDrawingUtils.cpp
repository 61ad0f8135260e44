#include "gx/MCDrawingUtils.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GUtils.h"
#include "gx/GStyledText.h"
#include "gx/GXColor.h"
#include "gx/GXQtPainting.h"
#include "text/QLBStringConversion.h"

namespace
{
// The font name as stored, kept beside the family that drawing substituted for it.
constexpr int kStoredFontNameProperty = QTextFormat::UserProperty + 1;

// The light selection colour: the selection colour taken 80% of the way to white.
QColor Lightened(const QColor& color, double level)
{
    const auto toWhite = [level](float c) { return static_cast<float>(c + (1.0 - c) * level); };
    return QColor::fromRgbF(toWhite(color.redF()), toWhite(color.greenF()), toWhite(color.blueF()), color.alphaF());
}
}  // namespace

bool STextAttributes::HasFont() const { return charFormat.hasProperty(QTextFormat::FontFamilies); }

QList<QTextLayout::FormatRange> SAttributedString::FormatRanges() const
{
    QList<QTextLayout::FormatRange> formats;
    for (const SAttributedRange& range : ranges)
        formats.append(QTextLayout::FormatRange{static_cast<int>(range.start), static_cast<int>(range.length),
                                                range.attributes.charFormat});
    return formats;
}

QColor MCDrawingUtils::colorForSColor(const SColor& color)
{
    const QPalette palette = QGuiApplication::palette();
    switch (color.eColor)
    {
    case kColorWindowBackground: return palette.color(QPalette::Active, QPalette::Window);
    case kColorDarkSelection: return palette.color(QPalette::Active, QPalette::Highlight);
    case kColorLightSelection: return Lightened(palette.color(QPalette::Active, QPalette::Highlight), 0.8);
    default:
        return QColor::fromRgbF(color.GetRPercent(), color.GetGPercent(), color.GetBPercent(), color.GetAPercent());
    }
}

SColor MCDrawingUtils::SColorForQColor(const QColor& color)
{
    SColor result;
    if (!color.isValid())
    {
        result.alpha = 0;
        return result;
    }
    const QRgba64 rgba = color.toRgb().rgba64();
    result.red = rgba.red();
    result.green = rgba.green();
    result.blue = rgba.blue();
    result.alpha = rgba.alpha();
    return result;
}

QFont MCDrawingUtils::fontForGFontSpec(const GFontSpec& spec)
{
    GFontSpec plain(spec);
    plain.SetFontStyles(SFontStyles());
    return GXQt::MakeFont(plain);
}

STextAttributes MCDrawingUtils::attributeDictionaryForFontSpec(const GFontSpec& spec)
{
    STextAttributes attributes;
    QTextCharFormat& format = attributes.charFormat;
    const SFontStyles styles = spec.GetFontStyles();
    if (spec.GetFontSize() > 0)
    {
        QFont font = fontForGFontSpec(spec);
        if (styles.bold)
            font.setBold(true);
        if (styles.italic)
            font.setItalic(true);
        format.setFont(font, QTextCharFormat::FontPropertiesAll);
        format.setProperty(kStoredFontNameProperty, QStringFromCppString(spec.GetFontName()));
    }
    if (styles.underline)
        format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    attributes.paragraphStyle = paragraphStyleForFontSpec(spec);
    format.setForeground(colorForSColor(spec.GetFontColor()));
    return attributes;
}

GFontSpec MCDrawingUtils::fontSpecForAttributeDictionary(const STextAttributes& attributes)
{
    GFontSpec spec;
    const QTextCharFormat& format = attributes.charFormat;
    if (!GSTD_ASSERT(attributes.HasFont()))
        return spec;
    const QFont font = format.font();

    const QString family = font.family();
    const QString stored = format.property(kStoredFontNameProperty).toString();
    // Unless the family changed since, the name goes back as it was given.
    if (format.hasProperty(kStoredFontNameProperty) && !stored.isEmpty() &&
        GXQt::SubstituteFontFamily(CppStringFromQString(stored)).compare(family, Qt::CaseInsensitive) == 0)
        spec.SetFontName(CppStringFromQString(stored));
    else
        spec.SetFontName(CppStringFromQString(family));

    // One pixel is one point here; a size given in points is cut to whole points.
    spec.SetFontSize(font.pixelSize() > 0 ? font.pixelSize() : static_cast<int>(font.pointSizeF()));

    SFontStyles styles;
    styles.bold = font.bold();
    styles.italic = font.italic();
    styles.underline = format.underlineStyle() == QTextCharFormat::SingleUnderline;
    spec.SetFontStyles(styles);

    if (attributes.paragraphStyle)
        spec.SetFontJustification(eTextJustificationForAlignment(attributes.paragraphStyle->alignment()));

    if (format.hasProperty(QTextFormat::ForegroundBrush))
        spec.SetFontColor(SColorForQColor(format.foreground().color()));
    else
        spec.SetFontColor(SColor(0, 0, 0));
    return spec;
}

void MCDrawingUtils::applyFontSpecToText(const GFontSpec& spec, QWidget* text)
{
    if (!text)
        return;
    const QFont font = fontForGFontSpec(spec);
    const QColor color = colorForSColor(spec.GetFontColor());
    const Qt::Alignment horizontal = alignmentFromEJust(spec.GetFontJustification());
    text->setFont(font);
    QPalette palette = text->palette();
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::WindowText, color);
    text->setPalette(palette);
    // The vertical alignment a widget has stays.
    if (auto* lineEdit = qobject_cast<QLineEdit*>(text))
        lineEdit->setAlignment((lineEdit->alignment() & Qt::AlignVertical_Mask) | horizontal);
    else if (auto* label = qobject_cast<QLabel*>(text))
        label->setAlignment((label->alignment() & Qt::AlignVertical_Mask) | horizontal);
    else if (auto* textEdit = qobject_cast<QTextEdit*>(text))
    {
        textEdit->setCurrentFont(font);
        textEdit->setAlignment(horizontal);
        textEdit->setTextColor(color);
    }
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(text))
    {
        QTextOption option = plain->document()->defaultTextOption();
        option.setAlignment(horizontal);
        plain->document()->setDefaultTextOption(option);
    }
}

Qt::Alignment MCDrawingUtils::alignmentFromEJust(ETextJustification justification)
{
    switch (justification)
    {
    case kTextJustifyCenter: return Qt::AlignHCenter;
    case kTextJustifyRight: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

ETextJustification MCDrawingUtils::eTextJustificationForAlignment(Qt::Alignment alignment)
{
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal == Qt::AlignHCenter)
        return kTextJustifyCenter;
    if (horizontal == Qt::AlignRight)
        return kTextJustifyRight;
    return kTextJustifyLeft;
}

QTextOption MCDrawingUtils::paragraphStyleForFontSpec(const GFontSpec& spec)
{
    return paragraphStyleForAlignment(spec.GetFontJustification());
}

QTextOption MCDrawingUtils::paragraphStyleForAlignment(ETextJustification justification)
{
    QTextOption option(alignmentFromEJust(justification));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

QTextOption MCDrawingUtils::paragraphStyleNoWrapForAlignment(ETextJustification justification)
{
    QTextOption option(alignmentFromEJust(justification));
    option.setWrapMode(QTextOption::NoWrap);
    return option;
}

SAttributedString MCDrawingUtils::attributedStringForGStyledText(const GStyledText& styledText)
{
    SAttributedString result;
    const cppstring text = styledText.GetText();
    result.text = QStringFromCppString(text);
    if (result.text.isEmpty())
        return result;

    // Where each character starts in UTF-16 units, and the end.
    std::vector<qsizetype> unitOf(text.length() + 1, 0);
    for (std::size_t i = 0; i < text.length(); ++i)
        unitOf[i + 1] = unitOf[i] + static_cast<qsizetype>(GUTF16Text::UnitsOfCharacter(text[i]));

    const std::uint64_t length = text.length();
    for (const GStyleRun& run : styledText.GetStyleRuns())
    {
        std::uint64_t end = run.GetEnd();
        if (end > length)
        {
            GUtils::OSTrace(cppstring(L"Correcting bad style run info. Style run had end of: ") +
                            std::to_wstring(end) + L" string is only: " + std::to_wstring(length) + L" characters");
            end = length;
        }
        if (run.GetStart() >= end)
            continue;
        SAttributedRange range;
        range.start = unitOf[run.GetStart()];
        range.length = unitOf[end] - range.start;
        range.attributes = attributeDictionaryForFontSpec(run.GetFontSpec());
        result.ranges.push_back(range);
    }
    return result;
}

std::unique_ptr<QTextDocument> MCDrawingUtils::textDocumentForAttributedString(const SAttributedString& string,
                                                                               double width, bool antialias)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(0);
    document->setUndoRedoEnabled(false);
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
    // Text without a run draws in the default font, as the text system does.
    QFont defaultFont = fontForGFontSpec(GFontSpec());
    if (!antialias)
        defaultFont.setStyleStrategy(QFont::NoAntialias);
    document->setDefaultFont(defaultFont);
    document->setPlainText(string.text);

    QTextCursor cursor(document.get());
    for (const SAttributedRange& range : string.ranges)
    {
        cursor.setPosition(static_cast<int>(range.start));
        cursor.setPosition(static_cast<int>(range.start + range.length), QTextCursor::KeepAnchor);
        QTextCharFormat format = range.attributes.charFormat;
        if (!antialias)
            format.setFontStyleStrategy(QFont::NoAntialias);
        cursor.setCharFormat(format);
    }
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    {
        Qt::Alignment alignment = Qt::AlignLeft;
        for (const SAttributedRange& range : string.ranges)
            if (range.start <= block.position() && block.position() < range.start + range.length &&
                range.attributes.paragraphStyle)
            {
                alignment = range.attributes.paragraphStyle->alignment();
                break;
            }
        QTextBlockFormat blockFormat = block.blockFormat();
        blockFormat.setAlignment(alignment);
        QTextCursor blockCursor(block);
        blockCursor.setBlockFormat(blockFormat);
    }
    document->setTextWidth(width);
    return document;
}

std::vector<double> MCDrawingUtils::dashPatternForTickStyle(std::int32_t tickStyle)
{
    switch (tickStyle)
    {
    case 0: return {0.0};
    case 2: return {6.0, 2.0};
    case 3: return {2.0, 2.0};
    case 4: return {6.0, 2.0, 2.0, 2.0};
    case 5: return {6.0, 2.0, 2.0, 2.0, 2.0, 2.0};
    default: return {};
    }
}

void MCDrawingUtils::setLineDashForTickStyle(std::int32_t tickStyle, QPen* pen)
{
    if (!pen)
        return;
    const std::vector<double> pattern = dashPatternForTickStyle(tickStyle);
    if (pattern.empty())
    {
        pen->setStyle(Qt::SolidLine);
        return;
    }
    // A pattern of one zero-length dash leaves nothing of the line.
    if (pattern.size() == 1)
    {
        pen->setStyle(Qt::NoPen);
        return;
    }
    // Qt counts dashes in pen widths; a width of 0 draws one pixel wide and counts as 1.
    const double unit = pen->widthF() > 0.0 ? pen->widthF() : 1.0;
    QList<qreal> dashes;
    for (double length : pattern)
        dashes.append(length / unit);
    pen->setDashPattern(dashes);
    pen->setDashOffset(0.0);
}

GDeviceRect MCDrawingUtils::deviceRectFromNativeRect(const QRectF& rect)
{
    const QRectF r = rect.normalized();
    if (r.width() <= 0.0 || r.height() <= 0.0)
        return GDeviceRect();
    const double left = std::floor(r.left());
    const double top = std::floor(r.top());
    const double width = std::ceil(r.right()) - left;
    const double height = std::ceil(r.bottom()) - top;
    const auto l = static_cast<std::int32_t>(left);
    const auto t = static_cast<std::int32_t>(top);
    return GDeviceRect(l, t, l + static_cast<std::int32_t>(width), t + static_cast<std::int32_t>(height));
}

QRectF MCDrawingUtils::nativeRectFromGDeviceRect(const GDeviceRect& rect)
{
    return QRectF(rect.left_, rect.top_, rect.right_ - rect.left_, rect.bottom_ - rect.top_);
}
