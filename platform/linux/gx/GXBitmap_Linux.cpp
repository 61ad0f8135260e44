#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include "core/GUtils.h"
#include "gx/GXBitmap.h"
#include "gx/GXQtHandles.h"
#include "gx/GXQtPainting.h"
#include "text/QLBStringConversion.h"

namespace
{
// The program's images live in the resources folder's "Images" folder, by name with or
// without their extension.
const char* const kImageFolder = "Images/";
const char* const kImageExtensions[] = {"", ".png", ".bmp", ".jpg", ".jpeg", ".gif"};
}  // namespace

GXPlatformImage GXBitmap::OSLoadImageFile(const cppstring& path)
{
    if (path.empty())
        return nullptr;
    QImageReader reader(QStringFromCppString(path));
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    // Drawn pictures stay upright: Qt's images and surfaces both run top down, so no flipping.
    return GXQt::ImageHandle(std::make_shared<const QImage>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
}

GXPlatformImage GXBitmap::OSLoadNamedImage(const cppstring& name)
{
    if (name.empty())
        return nullptr;
    const QString base = QStringFromCppString(GUtils::OSGetSupportFolder()) + kImageFolder + QStringFromCppString(name);
    for (const char* extension : kImageExtensions)
    {
        const QString path = base + extension;
        if (QFileInfo(path).isFile())
            if (GXPlatformImage image = OSLoadImageFile(CppStringFromQString(path)))
                return image;
    }
    return nullptr;
}

// One pixel is one point: pictures are sized by their pixels, whatever resolution they record.
std::int32_t GXBitmap::OSImageWidth(const GXPlatformImage& image) { return GXQt::Image(image)->width(); }

std::int32_t GXBitmap::OSImageHeight(const GXPlatformImage& image) { return GXQt::Image(image)->height(); }

SRealPoint GXBitmap::OSGetLogicalSize(GXDrawingContext* context) const
{
    const QImage* image = GXQt::Image(m_image);
    const SSystemPoint size{static_cast<double>(image ? image->width() : 0),
                            static_cast<double>(image ? image->height() : 0)};
    return context->OSConvertSystemPointToLogicalPoint(size);
}

void GXBitmap::OSDrawBitmap(GXDrawingContext* context, const GRealRect& destination, int) const
{
    QPainter* painter = GXQt::PainterOf(context);
    const QImage* image = GXQt::Image(m_image);
    if (!image || !painter)
        return;
    painter->save();
    // Pictures are laid over what is there, so their transparent parts stay transparent.
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->drawImage(GXQt::ToQRectF(context->OSConvertRectToSystemRect(destination)), *image,
                       QRectF(0, 0, image->width(), image->height()));
    painter->restore();
}

void GXBitmap::OSDrawBitmap(GXDrawingContext* context, const GRealRect& source, const GRealRect& destination,
                            int) const
{
    QPainter* painter = GXQt::PainterOf(context);
    const QImage* image = GXQt::Image(m_image);
    if (!image || !painter)
        return;
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->drawImage(GXQt::ToQRectF(context->OSConvertRectToSystemRect(destination)), *image,
                       GXQt::ToQRectF(context->OSConvertRectToSystemRect(source)));
    painter->restore();
}
