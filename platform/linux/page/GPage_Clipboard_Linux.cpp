// The page's copy and paste over the system clipboard: our page-object markup under a MIME type
// of our own, a PNG picture of the copied objects and, put just before by the text writer, plain
// text, all in one clipboard content.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <cmath>
#include <memory>
#include <vector>

#include "core/GUtils.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXPoints.h"
#include "gx/GXQtPainting.h"
#include "gx/MCClipboard.h"
#include "page/GPage.h"
#include "page/GPage_Markup.h"
#include "page/GUIObject.h"
#include "text/QLBResourceStrings.h"
#include "text/QLBStringConversion.h"

namespace
{
QString MarkupMimeType() { return MCClipboard::PrivateMimeType(PageMarkup::kPasteboardType_PageObjectsMarkup); }

using GXPoints::kPointsPerInch;

QRectF FrameInPoints(GUIObject* object)
{
    const GRealRect bounds = object->GetXBounds();
    return QRectF(bounds.left_ * kPointsPerInch, bounds.top_ * kPointsPerInch, bounds.Width() * kPointsPerInch,
                  bounds.Height() * kPointsPerInch);
}
}  // namespace

void GPage::OSClearClipboard()
{
    // A copy's representations stand together, and nothing of an earlier content stays with them.
    MCClipboard::Clear();
}

void GPage::OSPageObjectsToClipboard(const StdObjectPtrList& objects, const cppstring& markup, bool bitmap)
{
    if (!OSPageObjectsMarkupToClipboard(markup))
        GUtils::Trace(L"Failed to copy page object markup to clipboard", __FILE__, __func__, __LINE__);
    if (bitmap && !OSPageObjectsBitmapToClipboard(objects))
        GUtils::Trace(L"Failed to copy page object bitmap to clipboard", __FILE__, __func__, __LINE__);
}

bool GPage::OSPageObjectsMarkupToClipboard(const cppstring& markup)
{
    return MCClipboard::Add(MarkupMimeType(), QStringFromCppString(markup).toUtf8());
}

bool GPage::OSPageObjectsBitmapToClipboard(const StdObjectPtrList& objects)
{
    if (objects.empty())
        return false;
    std::vector<GUIObject*> visible;
    QRectF covered;
    for (GStdObject* entry : objects)
    {
        auto* object = dynamic_cast<GUIObject*>(entry);
        if (!GSTD_ASSERT(object != nullptr) || !object->IsVisible())
            continue;
        visible.push_back(object);
        const QRectF frame = FrameInPoints(object);
        // A frame without area adds nothing to the picture's size.
        if (frame.width() > 0.0 && frame.height() > 0.0)
            covered = covered.isEmpty() ? frame : covered.united(frame);
    }
    // Objects that cover no area give no picture.
    if (covered.isEmpty())
        return false;

    double scale = QLBResourceStrings::GetRealFromStringsFile(L"IDSX_MAC_COPY_PAGE_ITEMS_TO_CLIPBOARD_SCALE_FACTOR", 4.0);
    if (!std::isfinite(scale) || scale <= 0.0)
        scale = 4.0;
    const QSize pixels(static_cast<int>(std::ceil(covered.width() * scale)),
                       static_cast<int>(std::ceil(covered.height() * scale)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return false;
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        GXQt::PreparePainter(painter, true);
        GXDrawingContext context(true);
        GXQt::BindContext(context, &painter, kRenderToOffscreenBitmap);
        for (GUIObject* object : visible)
        {
            const QRectF frame = FrameInPoints(object);
            painter.save();
            painter.scale(scale, scale);
            painter.translate(frame.x() - covered.x(), frame.y() - covered.y());
            object->XDraw(&context);
            painter.restore();
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return false;
    return MCClipboard::Add(QStringLiteral("image/png"), png);
}

bool GPage::OSPageObjectsAvailableInClipboard() { return MCClipboard::Holds(MarkupMimeType()); }

bool GPage::OSPageObjectsMarkupFromClipboard(cppstring* markup)
{
    QByteArray bytes;
    if (markup == nullptr || !MCClipboard::Read(MarkupMimeType(), &bytes))
        return false;
    *markup = CppStringFromQString(QString::fromUtf8(bytes));
    return true;
}
