#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "TestEnvironment.h"
#include "Hooks.h"
#include "core/GUtils.h"
#include "fileio/GFileRef.h"
#include "gx/GXBitmap.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXQtPainting.h"
#include "text/QLBStringConversion.h"
#include "gx/GXQtHandles.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InBitmapTest
{
namespace
{
// The resources folder ships this picture among the program's images.
const wchar_t* const kResourceImage = L"TransparentColorImg";

struct Canvas
{
    QImage image;
    QPainter painter;
    GXDrawingContext context;

    explicit Canvas(ERenderDestination destination = kRenderToOffscreenBitmap, const QColor& background = Qt::white)
        : image(GXQt::MakeBitmapImage(144, 144, background)), painter(&image)
    {
        GXQt::PreparePainter(painter, false);
        GXQt::BindContext(context, &painter, destination);
    }
    QColor At(int x, int y) const { return image.pixelColor(x, y); }
    int Count(const QColor& color) const
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += At(x, y) == color ? 1 : 0;
        return count;
    }
};

class Bitmap : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GXBitmap::OSClearCache();
        ASSERT_TRUE(m_folder.isValid());
    }
    void TearDown() override { GXBitmap::OSClearCache(); }

    // A picture of the size, its left half red and its right half blue, saved as PNG.
    GFileRef WritePicture(int width, int height, const QString& name = "picture.png")
    {
        QImage picture(width, height, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        QPainter painter(&picture);
        painter.fillRect(QRect(0, 0, width / 2, height), Qt::red);
        painter.end();
        const QString path = m_folder.filePath(name);
        EXPECT_TRUE(picture.save(path, "PNG"));
        GFileRef file;
        file.SetFilePath(CppStringFromQString(path));
        return file;
    }

    QTemporaryDir m_folder{QString::fromStdString(GraphoniTest::TemporaryHome()) + "/bitmaps-XXXXXX"};
};

TEST_F(Bitmap, FilesGiveTheirSizeInPixelsAndInches)
{
    const GXBitmap bitmap(WritePicture(100, 50));
    ASSERT_TRUE(bitmap.HasImage());
    EXPECT_EQ(bitmap.GetWidthInPixels(), 100);
    EXPECT_EQ(bitmap.GetHeightInPixels(), 50);
    GXDrawingContext context;
    const SRealPoint size = bitmap.OSGetLogicalSize(&context);
    EXPECT_DOUBLE_EQ(size.x, 100.0 / 72.0);
    EXPECT_DOUBLE_EQ(size.y, 50.0 / 72.0);
    // Files are not cached.
    EXPECT_EQ(GXBitmap::LookupInCache(L"picture.png"), nullptr);
}

TEST_F(Bitmap, DrawsTheWholePictureIntoTheDestinationWhateverItsSize)
{
    for (ERenderDestination destination : {kRenderToScreen, kRenderToOffscreenBitmap})
    {
        const GXBitmap bitmap(WritePicture(100, 50));
        Canvas canvas(destination);
        bitmap.OSDrawBitmap(&canvas.context, GRealRect(0, 0, 1, 1), 0);
        // 72 x 72 points, the left half red and the right half blue.
        EXPECT_EQ(canvas.Count(Qt::red) + canvas.Count(Qt::blue), 72 * 72);
        EXPECT_EQ(canvas.At(0, 0), QColor(Qt::red));
        EXPECT_EQ(canvas.At(35, 71), QColor(Qt::red));
        EXPECT_EQ(canvas.At(36, 0), QColor(Qt::blue));
        EXPECT_EQ(canvas.At(71, 71), QColor(Qt::blue));
        EXPECT_EQ(canvas.At(72, 10), QColor(Qt::white));
        EXPECT_EQ(canvas.At(10, 72), QColor(Qt::white));
    }
}

TEST_F(Bitmap, DrawsAPartOfThePictureGivenInInches)
{
    const GXBitmap bitmap(WritePicture(144, 72));
    Canvas canvas;
    // The right half of the picture (72 to 144 pixels across) into the top-left inch.
    bitmap.OSDrawBitmap(&canvas.context, GRealRect(1, 0, 2, 1), GRealRect(0, 0, 1, 1), 0);
    EXPECT_EQ(canvas.Count(Qt::blue), 72 * 72);
    EXPECT_EQ(canvas.Count(Qt::red), 0);
    // The whole picture is (0, 0, width/72, height/72).
    Canvas whole;
    bitmap.OSDrawBitmap(&whole.context, GRealRect(0, 0, 2, 1), GRealRect(0, 0, 2, 1), 0);
    EXPECT_EQ(whole.Count(Qt::red), 72 * 72);
    EXPECT_EQ(whole.Count(Qt::blue), 72 * 72);
}

TEST_F(Bitmap, PicturesAreLaidOverWhatIsThere)
{
    QImage picture(20, 20, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter(&picture).fillRect(QRect(5, 5, 10, 10), Qt::red);
    const QString path = m_folder.filePath("holes.png");
    ASSERT_TRUE(picture.save(path, "PNG"));
    const GXBitmap bitmap(GFileRef(CppStringFromQString(path).c_str()));
    Canvas canvas(kRenderToOffscreenBitmap, Qt::green);
    bitmap.OSDrawBitmap(&canvas.context, GRealRect(0, 0, 20.0 / 72, 20.0 / 72), 0);
    EXPECT_EQ(canvas.At(10, 10), QColor(Qt::red));
    // The transparent border keeps the background rather than punching a hole in it.
    EXPECT_EQ(canvas.At(2, 2), QColor(Qt::green));
    EXPECT_EQ(canvas.Count(Qt::red), 100);
}

TEST_F(Bitmap, ResourceImagesAreSharedThroughTheCache)
{
    const GXBitmap first(kResourceImage, L"png");
    const GXBitmap second(kResourceImage, nullptr);
    ASSERT_TRUE(first.HasImage());
    EXPECT_EQ(first.GetWidthInPixels(), 16);
    EXPECT_EQ(first.GetPlatformImage(), second.GetPlatformImage());
    EXPECT_EQ(GXBitmap::LookupInCache(kResourceImage), first.GetPlatformImage());

    GXBitmap::OSClearCache();
    EXPECT_EQ(GXBitmap::LookupInCache(kResourceImage), nullptr);
    const GXBitmap third(kResourceImage, nullptr);
    ASSERT_TRUE(third.HasImage());
    EXPECT_NE(third.GetPlatformImage(), first.GetPlatformImage());
    EXPECT_EQ(*GXQt::Image(third.GetPlatformImage()), *GXQt::Image(first.GetPlatformImage()));
}

TEST_F(Bitmap, UnknownNamesGiveEmptyBitmapsThatDrawNothing)
{
    GraphoniTest::TraceCapture trace;
    const GXBitmap bitmap(L"NoSuchImageAnywhere", nullptr);
    EXPECT_FALSE(bitmap.HasImage());
    EXPECT_EQ(bitmap.GetWidthInPixels(), 0);
    EXPECT_EQ(bitmap.GetHeightInPixels(), 0);
    EXPECT_EQ(GXBitmap::LookupInCache(L"NoSuchImageAnywhere"), nullptr);
    Canvas canvas;
    bitmap.OSDrawBitmap(&canvas.context, GRealRect(0, 0, 1, 1), 0);
    EXPECT_EQ(canvas.Count(Qt::white), 144 * 144);
    // Missing names are not reported.
    EXPECT_EQ(trace.Count(), 0u);
}

TEST_F(Bitmap, NamedFilesComeFromTheResourcesFolder)
{
    GraphoniTest::TraceCapture trace;
    cppstring extension = L".png";
    const std::unique_ptr<GXBitmap> found = GXBitmap::GetNamedGXBitmap(L"Images/TransparentColorImg", &extension);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->GetWidthInPixels(), 16);
    EXPECT_EQ(trace.Count(), 0u);

    const std::unique_ptr<GXBitmap> missing = GXBitmap::GetNamedGXBitmap(L"NoSuchPicture", &extension);
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->HasImage());
    EXPECT_EQ(missing->GetWidthInPixels(), 0);
    EXPECT_EQ(trace.CountContaining(L"*** Bitmap cannot be found: " + GUtils::OSGetSupportFolder() + L"NoSuchPicture.png"),
              1u);
    Canvas canvas;
    missing->OSDrawBitmap(&canvas.context, GRealRect(0, 0, 1, 1), 0);
    EXPECT_EQ(canvas.Count(Qt::white), 144 * 144);

    // Without an extension the name is the whole file name.
    const std::unique_ptr<GXBitmap> plain = GXBitmap::GetNamedGXBitmap(L"Images/TransparentColorImg.png", nullptr);
    EXPECT_EQ(plain->GetHeightInPixels(), 16);
}
}  // namespace
}  // namespace InBitmapTest
