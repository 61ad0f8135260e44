#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include "OutsideTools.h"
#include "TestEnvironment.h"
#include "gx/GFontSpec.h"
#include "gx/GXColor.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXQtPainting.h"
#include "gx/GXQtHandles.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InQtDrawingTest
{
namespace
{
const QColor kInk(0, 0, 255);

// What a page object does: convert a logical rectangle through the context and fill it.
void FillLogicalRect(GXDrawingContext& context, const GRealRect& rect)
{
    QPainter* painter = GXQt::PainterOf(&context);
    painter->fillRect(GXQt::ToQRectF(context.OSConvertRectToSystemRect(rect)), kInk);
}

bool IsInk(const QImage& image, int x, int y) { return image.pixelColor(x, y).rgb() == kInk.rgb(); }

QString RunTool(const std::string& tool, const QStringList& arguments)
{
    std::vector<std::string> all = {tool};
    for (const QString& argument : arguments)
        all.push_back(argument.toStdString());
    return QString::fromStdString(GraphoniTest::RunCommand(all));
}

TEST(QtDrawing, BitmapsAreSeventyTwoDotsPerInchAndPixelExact)
{
    QImage image = GXQt::MakeBitmapImage(144, 72, Qt::white);
    EXPECT_EQ(image.logicalDpiX(), 72);
    EXPECT_EQ(image.logicalDpiY(), 72);
    {
        QPainter painter(&image);
        GXQt::PreparePainter(painter, false);
        GXDrawingContext context;
        GXQt::BindContext(context, &painter, kRenderToOffscreenBitmap);
        EXPECT_EQ(context.GetOSFlags() & GXDrawingContext::kOSFlagFlipped, GXDrawingContext::kOSFlagFlipped);
        FillLogicalRect(context, GRealRect(0.5, 0.25, 1.0, 0.5));
    }
    // Inches to points with the origin at the top left and y down: (36, 18) to (72, 36).
    EXPECT_TRUE(IsInk(image, 36, 18));
    EXPECT_TRUE(IsInk(image, 71, 35));
    EXPECT_FALSE(IsInk(image, 35, 18));
    EXPECT_FALSE(IsInk(image, 36, 17));
    EXPECT_FALSE(IsInk(image, 72, 35));
    EXPECT_FALSE(IsInk(image, 71, 36));
}

TEST(QtDrawing, PensStartWithFlatCapsAndBevelJoins)
{
    QImage image = GXQt::MakeBitmapImage(40, 20, Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        GXQt::PreparePainter(painter, false);
        EXPECT_EQ(painter.pen().joinStyle(), Qt::BevelJoin);
        EXPECT_EQ(painter.pen().color(), kInk);
        EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
        EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
        painter.drawLine(QPointF(10, 10), QPointF(20, 10));
    }
    // A flat cap ends where the line ends; a square cap would reach 2 points further.
    EXPECT_TRUE(IsInk(image, 10, 10));
    EXPECT_TRUE(IsInk(image, 19, 10));
    EXPECT_FALSE(IsInk(image, 20, 10));
    EXPECT_FALSE(IsInk(image, 21, 10));
    EXPECT_FALSE(IsInk(image, 9, 10));
}

class SampleWidget : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        GXQt::PreparePainter(painter, false);
        GXDrawingContext context;
        GXQt::BindContext(context, &painter, kRenderToScreen);
        painter.fillRect(rect(), Qt::white);
        // On screen the edges snap to whole points: 0.3 inch is 21.6 points, drawn from 22.
        FillLogicalRect(context, GRealRect(0.3, 0.3, 0.6, 0.6));
    }
};

TEST(QtDrawing, WidgetsDrawInScreenPoints)
{
    SampleWidget widget;
    widget.resize(60, 60);
    const QImage image = widget.grab().toImage();
    ASSERT_EQ(image.width(), 60);
    EXPECT_TRUE(IsInk(image, 22, 22));
    EXPECT_FALSE(IsInk(image, 21, 22));
    EXPECT_TRUE(IsInk(image, 43, 43));
    EXPECT_FALSE(IsInk(image, 44, 43));
}

TEST(QtDrawing, PrintsLetterPagesAtSeventyTwoDotsPerInch)
{
    QTemporaryDir folder(QString::fromStdString(GraphoniTest::TemporaryHome()) + "/pdf-XXXXXX");
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("page.pdf");
    {
        std::unique_ptr<QPdfWriter> writer = GXQt::MakeLetterPdfWriter(path);
        QPainter painter(writer.get());
        GXQt::PreparePainter(painter, true);
        GXDrawingContext context;
        GXQt::BindContext(context, &painter, kRenderToPrinter);
        FillLogicalRect(context, GRealRect(1, 1, 2, 2));
        GFontSpec font;
        font.SetFontName(L"Helvetica");
        painter.setFont(GXQt::MakeFont(font));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(72, 300), QStringLiteral("Printed sample"));
    }

    const QString info = RunTool("/usr/bin/pdfinfo", {path});
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+612 x 792 pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\b"))) << info.toStdString();
    EXPECT_TRUE(RunTool("/usr/bin/pdftotext", {path, "-"}).contains("Printed sample"));
    const QString fonts = RunTool("/usr/bin/pdffonts", {path});
    EXPECT_TRUE(fonts.contains("DejaVuSans")) << fonts.toStdString();

    // Rasterised at 72 dpi the square covers exactly (72, 72) to (144, 144).
    RunTool("/usr/bin/pdftoppm", {"-r", "72", "-png", "-singlefile", "-aa", "no", "-aaVector", "no", path,
                                  folder.filePath("page")});
    const QImage page(folder.filePath("page.png"));
    ASSERT_EQ(page.size(), QSize(612, 792));
    EXPECT_TRUE(IsInk(page, 72, 72));
    EXPECT_TRUE(IsInk(page, 143, 143));
    EXPECT_FALSE(IsInk(page, 70, 100));
    EXPECT_FALSE(IsInk(page, 100, 146));
}

TEST(QtDrawing, FontsSubstituteOnlyWhenDrawn)
{
    GFontSpec font;
    font.SetFontName(L"Lucida Grande");
    font.SetFontSize(24);
    SFontStyles styles;
    styles.bold = true;
    font.SetFontStyles(styles);
    EXPECT_EQ(font.GetFontName(), L"Lucida Grande");

    const QFont drawn = GXQt::MakeFont(font);
    EXPECT_EQ(drawn.pixelSize(), 24);
    EXPECT_TRUE(drawn.bold());
    EXPECT_EQ(QFontInfo(drawn).family(), "DejaVu Sans");

    const std::pair<const wchar_t*, const char*> names[] = {
        {L"Helvetica", "DejaVu Sans"}, {L"times", "DejaVu Serif"}, {L"Monaco", "DejaVu Sans Mono"},
        {L"dejavu sans", "DejaVu Sans"}, {L"No Such Family", ""}};
    for (const auto& [stored, family] : names)
        EXPECT_EQ(GXQt::SubstituteFontFamily(stored), QString(family)) << family;
}

TEST(QtDrawing, ColoursKeepTheirSixteenBitComponents)
{
    GXColor::InitializeColors();
    const QColor red = GXQt::ToQColor(GXColor::GetStandardColor(kColorRed));
    EXPECT_EQ(red.rgba64().red(), 0xFFFF);
    EXPECT_EQ(red.rgba64().blue(), 0x3333);
    EXPECT_EQ(red.rgb(), qRgb(255, 0, 0x33));
    SColor soft = GXColor::GetStandardColor(kColorBlue);
    soft.OSSoften(50);
    EXPECT_EQ(GXQt::ToQColor(soft).rgba64().alpha(), 32767);
}
}  // namespace
}  // namespace InQtDrawingTest
