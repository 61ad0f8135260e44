#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QTextDocument>

#include <vector>

#include "Hooks.h"
#include "gx/GStyledText.h"
#include "gx/GXColor.h"
#include "gx/GXQtPainting.h"
#include "gx/MCDrawingUtils.h"
#include "text/QLBStringConversion.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InConversionTest
{
namespace
{
GFontSpec DejaVu(int size)
{
    GFontSpec font;
    font.SetFontName(L"DejaVu Sans");
    font.SetFontSize(size);
    return font;
}

GFontSpec WithStyles(GFontSpec font, bool bold, bool italic, bool underline)
{
    SFontStyles styles;
    styles.bold = bold;
    styles.italic = italic;
    styles.underline = underline;
    font.SetFontStyles(styles);
    return font;
}

GFontSpec Coloured(GFontSpec font, const SColor& color)
{
    font.SetFontColor(color);
    return font;
}

TEST(Conversion, PlatformColourCodesDrawAsThePalettesColours)
{
    const QPalette palette = QGuiApplication::palette();
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    for (const SColor& components : {SColor(0, 0, 0), SColor(0xFFFF, 0x1234, 0x8000)})
    {
        SColor color = components;
        color.eColor = kColorDarkSelection;
        EXPECT_EQ(MCDrawingUtils::colorForSColor(color).rgb(), highlight.rgb());
        color.eColor = kColorWindowBackground;
        EXPECT_EQ(MCDrawingUtils::colorForSColor(color).rgb(), palette.color(QPalette::Active, QPalette::Window).rgb());
        color.eColor = kColorLightSelection;
        const QColor light = MCDrawingUtils::colorForSColor(color);
        // 80% of the way from the selection colour to white.
        EXPECT_NEAR(light.redF(), highlight.redF() + (1 - highlight.redF()) * 0.8, 1.0 / 255);
        EXPECT_NEAR(light.greenF(), highlight.greenF() + (1 - highlight.greenF()) * 0.8, 1.0 / 255);
        EXPECT_NEAR(light.blueF(), highlight.blueF() + (1 - highlight.blueF()) * 0.8, 1.0 / 255);
    }
}

TEST(Conversion, ColoursCrossBothWaysExactly)
{
    SColor color(0x1234, 0xABCD, 0xFFFF);
    color.alpha = 0x8000;
    color.eColor = GXColor::GetEColorForColor(color);
    const QColor q = MCDrawingUtils::colorForSColor(color);
    EXPECT_EQ(q.rgba64().red(), 0x1234);
    EXPECT_EQ(q.rgba64().green(), 0xABCD);
    EXPECT_EQ(q.rgba64().alpha(), 0x8000);
    const SColor back = MCDrawingUtils::SColorForQColor(q);
    EXPECT_EQ(back, color);
    EXPECT_EQ(back.alpha, 0x8000);
    EXPECT_EQ(back.eColor, 0);

    const SColor fromHsv = MCDrawingUtils::SColorForQColor(QColor::fromHsv(240, 255, 255));
    EXPECT_EQ(fromHsv, SColor(0, 0, 0xFFFF));

    const SColor invalid = MCDrawingUtils::SColorForQColor(QColor());
    EXPECT_EQ(invalid, SColor(0, 0, 0));
    EXPECT_EQ(invalid.alpha, 0);
}

TEST(Conversion, AttributesCarryFontUnderlineAlignmentAndColour)
{
    GFontSpec spec = Coloured(WithStyles(DejaVu(14), true, true, true), SColor(0xFFFF, 0, 0));
    spec.SetFontJustification(kTextJustifyCenter);
    const STextAttributes attributes = MCDrawingUtils::attributeDictionaryForFontSpec(spec);
    ASSERT_TRUE(attributes.HasFont());
    const QFont font = attributes.charFormat.font();
    EXPECT_EQ(QFontInfo(font).family(), QString("DejaVu Sans"));
    EXPECT_EQ(font.pixelSize(), 14);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_EQ(attributes.charFormat.underlineStyle(), QTextCharFormat::SingleUnderline);
    ASSERT_TRUE(attributes.paragraphStyle.has_value());
    EXPECT_EQ(attributes.paragraphStyle->alignment(), Qt::AlignHCenter);
    EXPECT_EQ(attributes.charFormat.foreground().color().rgb(), QColor(255, 0, 0).rgb());

    // The plain font has no styles: only the attributes apply them.
    const QFont plain = MCDrawingUtils::fontForGFontSpec(spec);
    EXPECT_FALSE(plain.bold());
    EXPECT_FALSE(plain.italic());
    EXPECT_FALSE(plain.underline());

    // Size 0 has no font entry, but keeps paragraph style and colour.
    const STextAttributes sizeless = MCDrawingUtils::attributeDictionaryForFontSpec(
        Coloured(WithStyles(DejaVu(0), false, false, false), SColor(0, 0xFFFF, 0)));
    EXPECT_FALSE(sizeless.HasFont());
    EXPECT_TRUE(sizeless.paragraphStyle.has_value());
    EXPECT_EQ(sizeless.charFormat.foreground().color().rgb(), QColor(0, 255, 0).rgb());
    EXPECT_EQ(sizeless.charFormat.underlineStyle(), QTextCharFormat::NoUnderline);
}

TEST(Conversion, FontSpecsSurviveTheRoundTripWithTheirStoredNames)
{
    struct Case
    {
        const wchar_t* name;
        int size;
        bool bold, italic, underline;
        ETextJustification justification;
        SColor color;
    };
    const Case cases[] = {
        {L"DejaVu Sans", 12, false, false, false, kTextJustifyLeft, SColor(0, 0, 0)},
        {L"Helvetica", 18, true, false, true, kTextJustifyCenter, SColor(0xFFFF, 0, 0)},
        {L"Times", 9, false, true, false, kTextJustifyRight, SColor(0x1111, 0x2222, 0x3333)},
        {L"DejaVu Sans Mono", 36, true, true, true, kTextJustifyLeft, SColor(0, 0, 0xFFFF)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(QString::fromWCharArray(c.name).toStdString());
        GFontSpec spec = Coloured(WithStyles(DejaVu(c.size), c.bold, c.italic, c.underline), c.color);
        spec.SetFontName(c.name);
        spec.SetFontJustification(c.justification);
        const GFontSpec back =
            MCDrawingUtils::fontSpecForAttributeDictionary(MCDrawingUtils::attributeDictionaryForFontSpec(spec));
        EXPECT_EQ(back.GetFontName(), spec.GetFontName());
        EXPECT_EQ(back.GetFontSize(), c.size);
        EXPECT_EQ(back.GetFontStyles(), spec.GetFontStyles());
        EXPECT_EQ(back.GetFontJustification(), c.justification);
        EXPECT_EQ(back.GetFontColor(), c.color);
    }
}

TEST(Conversion, AttributesReadBackAsQtHoldsThem)
{
    STextAttributes attributes = MCDrawingUtils::attributeDictionaryForFontSpec(DejaVu(12));
    // A family chosen since replaces the stored name.
    attributes.charFormat.setFontFamilies({QString("DejaVu Serif")});
    // Sizes in points are cut to whole points; only a single underline counts.
    QFont sized = attributes.charFormat.font();
    sized.setPointSizeF(12.7);
    attributes.charFormat.setFont(sized, QTextCharFormat::FontPropertiesAll);
    attributes.charFormat.setUnderlineStyle(QTextCharFormat::DashUnderline);
    attributes.charFormat.clearForeground();
    attributes.paragraphStyle = QTextOption(Qt::AlignJustify);
    GFontSpec back = MCDrawingUtils::fontSpecForAttributeDictionary(attributes);
    EXPECT_EQ(back.GetFontName(), L"DejaVu Serif");
    EXPECT_EQ(back.GetFontSize(), 12);
    EXPECT_FALSE(back.GetFontStyles().underline);
    EXPECT_EQ(back.GetFontJustification(), kTextJustifyLeft);
    EXPECT_EQ(back.GetFontColor(), SColor(0, 0, 0));

    // Without a paragraph style the justification stays the default.
    GFontSpec right = DejaVu(12);
    right.SetFontJustification(kTextJustifyRight);
    attributes = MCDrawingUtils::attributeDictionaryForFontSpec(right);
    attributes.paragraphStyle.reset();
    EXPECT_EQ(MCDrawingUtils::fontSpecForAttributeDictionary(attributes).GetFontJustification(), kTextJustifyLeft);
}

TEST(Conversion, JustificationMapsToAlignmentAndBack)
{
    const std::pair<int, Qt::Alignment> to[] = {
        {0, Qt::AlignLeft}, {1, Qt::AlignHCenter}, {2, Qt::AlignRight}, {3, Qt::AlignLeft}, {-1, Qt::AlignLeft}};
    for (const auto& [justification, alignment] : to)
        EXPECT_EQ(MCDrawingUtils::alignmentFromEJust(static_cast<ETextJustification>(justification)), alignment)
            << justification;
    const std::pair<Qt::Alignment, ETextJustification> from[] = {
        {Qt::AlignLeft, kTextJustifyLeft},
        {Qt::AlignHCenter, kTextJustifyCenter},
        {Qt::AlignHCenter | Qt::AlignVCenter, kTextJustifyCenter},
        {Qt::AlignRight, kTextJustifyRight},
        {Qt::AlignJustify, kTextJustifyLeft},
        {Qt::AlignLeading, kTextJustifyLeft},
        {Qt::Alignment(), kTextJustifyLeft},
    };
    for (const auto& [alignment, justification] : from)
        EXPECT_EQ(MCDrawingUtils::eTextJustificationForAlignment(alignment), justification) << alignment;

    const QTextOption wrapping = MCDrawingUtils::paragraphStyleForAlignment(kTextJustifyRight);
    EXPECT_EQ(wrapping.alignment(), Qt::AlignRight);
    EXPECT_NE(wrapping.wrapMode(), QTextOption::NoWrap);
    const QTextOption clipping = MCDrawingUtils::paragraphStyleNoWrapForAlignment(kTextJustifyCenter);
    EXPECT_EQ(clipping.alignment(), Qt::AlignHCenter);
    EXPECT_EQ(clipping.wrapMode(), QTextOption::NoWrap);
}

TEST(Conversion, TextWidgetsTakeFontAlignmentAndColour)
{
    GFontSpec spec = Coloured(DejaVu(20), SColor(0, 0, 0xFFFF));
    spec.SetFontJustification(kTextJustifyRight);
    QLineEdit edit;
    MCDrawingUtils::applyFontSpecToText(spec, &edit);
    EXPECT_EQ(edit.font().pixelSize(), 20);
    EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(edit.palette().color(QPalette::Text).rgb(), QColor(0, 0, 255).rgb());
    QLabel label;
    label.setAlignment(Qt::AlignBottom);
    spec.SetFontJustification(kTextJustifyCenter);
    MCDrawingUtils::applyFontSpecToText(spec, &label);
    EXPECT_EQ(label.alignment(), Qt::AlignHCenter | Qt::AlignBottom);
    EXPECT_EQ(label.palette().color(QPalette::WindowText).rgb(), QColor(0, 0, 255).rgb());
}

TEST(Conversion, TickStylesGiveTheirDashPatterns)
{
    const std::pair<int, std::vector<double>> table[] = {
        {0, {0}}, {1, {}}, {2, {6, 2}}, {3, {2, 2}}, {4, {6, 2, 2, 2}}, {5, {6, 2, 2, 2, 2, 2}}, {6, {}}, {-1, {}}};
    for (const auto& [style, pattern] : table)
        EXPECT_EQ(MCDrawingUtils::dashPatternForTickStyle(style), pattern) << style;

    QPen pen(Qt::black, 2.0);
    MCDrawingUtils::setLineDashForTickStyle(4, &pen);
    EXPECT_EQ(pen.style(), Qt::CustomDashLine);
    // Qt counts in pen widths: 6, 2, 2, 2 points at width 2.
    EXPECT_EQ(pen.dashPattern(), (QList<qreal>{3, 1, 1, 1}));
    EXPECT_EQ(pen.dashOffset(), 0.0);
    MCDrawingUtils::setLineDashForTickStyle(9, &pen);
    EXPECT_EQ(pen.style(), Qt::SolidLine);
    MCDrawingUtils::setLineDashForTickStyle(0, &pen);
    EXPECT_EQ(pen.style(), Qt::NoPen);
}

// The ink along row y of the image, as a string of '#' and '.'.
std::string Row(const QImage& image, int y, int from, int to)
{
    std::string row;
    for (int x = from; x < to; ++x)
        row += image.pixelColor(x, y).rgb() == QColor(Qt::black).rgb() ? '#' : '.';
    return row;
}

TEST(Conversion, DashesAreDrawnInPoints)
{
    struct Case
    {
        int style;
        double width;
        const char* row;
    };
    const Case cases[] = {
        {2, 1.0, "######..######..######.."},
        {3, 1.0, "##..##..##..##..##..##.."},
        {5, 0.0, "######..##..##..######.."},
        {4, 2.0, "######..##..######..##.."},
        {1, 1.0, "########################"},
        {0, 1.0, "........................"},
    };
    for (const Case& c : cases)
    {
        QImage image = GXQt::MakeBitmapImage(40, 10, Qt::white);
        {
            QPainter painter(&image);
            GXQt::PreparePainter(painter, false);
            QPen pen(Qt::black, c.width);
            pen.setCapStyle(Qt::FlatCap);
            MCDrawingUtils::setLineDashForTickStyle(c.style, &pen);
            painter.setPen(pen);
            painter.drawLine(QPointF(0, 5), QPointF(24, 5));
        }
        EXPECT_EQ(Row(image, 5, 0, 24), c.row) << "style " << c.style << " width " << c.width;
    }
}

TEST(Conversion, RectanglesBecomeWholePixels)
{
    const GDeviceRect grown = MCDrawingUtils::deviceRectFromNativeRect(QRectF(0.5, 0.5, 10, 10));
    EXPECT_EQ(grown, GDeviceRect(0, 0, 11, 11));
    EXPECT_EQ(MCDrawingUtils::deviceRectFromNativeRect(QRectF(-2.5, 3, 4, 2)), GDeviceRect(-3, 3, 2, 5));
    EXPECT_EQ(MCDrawingUtils::deviceRectFromNativeRect(QRectF(5, 5, 0, 3)), GDeviceRect());
    EXPECT_EQ(MCDrawingUtils::nativeRectFromGDeviceRect(GDeviceRect(1, 2, 11, 22)), QRectF(1, 2, 10, 20));
}

TEST(Conversion, CharacterPositionsBecomeUtf16Positions)
{
    const cppstring text = L"a\U0001D400b\U0001F600c";
    const QString string = QStringFromCppString(text);
    ASSERT_EQ(string.size(), 7);
    const std::pair<std::uint64_t, qsizetype> positions[] = {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 6}, {5, 7}, {7, 9}};
    for (const auto& [character, unit] : positions)
    {
        EXPECT_EQ(QLBStringConversion::utf16Index(text, character), unit) << character;
        EXPECT_EQ(QLBStringConversion::characterIndex(string, unit), character) << unit;
    }
    // Inside a pair: the pair's character.
    EXPECT_EQ(QLBStringConversion::characterIndex(string, 2), 1u);
}

TEST(Conversion, StyleRunsLandOnTheirCharactersAfterWideOnes)
{
    GStyledText styled;
    styled.SetText(L"x\U0001D400yz");
    styled.GetStyleRunVectorPtr()->emplace_back(0, 2, DejaVu(10));
    styled.GetStyleRunVectorPtr()->emplace_back(2, 3, WithStyles(DejaVu(20), true, false, false));
    styled.GetStyleRunVectorPtr()->emplace_back(3, 4, DejaVu(30));
    const SAttributedString attributed = MCDrawingUtils::attributedStringForGStyledText(styled);
    ASSERT_EQ(attributed.ranges.size(), 3u);
    const std::pair<qsizetype, qsizetype> expected[] = {{0, 3}, {3, 1}, {4, 1}};
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(attributed.ranges[i].start, expected[i].first) << i;
        EXPECT_EQ(attributed.ranges[i].length, expected[i].second) << i;
    }
    const QList<QTextLayout::FormatRange> formats = attributed.FormatRanges();
    EXPECT_EQ(formats[1].start, 3);
    EXPECT_EQ(formats[1].format.font().pixelSize(), 20);
    EXPECT_TRUE(formats[1].format.font().bold());

    // In a document, 'y' has the bold 20 and 'z' the 30.
    const std::unique_ptr<QTextDocument> document =
        MCDrawingUtils::textDocumentForAttributedString(attributed, -1);
    QTextCursor cursor(document.get());
    cursor.setPosition(4);
    EXPECT_EQ(cursor.charFormat().font().pixelSize(), 20);
    cursor.setPosition(5);
    EXPECT_EQ(cursor.charFormat().font().pixelSize(), 30);
}

TEST(Conversion, BadRunsAreCorrectedAndLoggedNotStored)
{
    GStyledText styled;
    styled.SetText(L"abc\U0001D400");
    styled.GetStyleRunVectorPtr()->emplace_back(1, 9, DejaVu(12));
    styled.GetStyleRunVectorPtr()->emplace_back(6, 8, DejaVu(12));
    GraphoniTest::TraceCapture log;
    const SAttributedString attributed = MCDrawingUtils::attributedStringForGStyledText(styled);
    EXPECT_TRUE(log.Contains("Correcting bad style run info. Style run had end of: 9 string is only: 4 characters"));
    ASSERT_EQ(attributed.ranges.size(), 1u);
    EXPECT_EQ(attributed.ranges[0].start, 1);
    EXPECT_EQ(attributed.ranges[0].length, 4);
    EXPECT_EQ(styled.GetStyleRuns()[0].GetEnd(), 9u);
}
}  // namespace
}  // namespace InConversionTest
