// The page's copy and paste over the system clipboard: our page-object markup under a MIME type
// of our own, a PNG picture of the copied objects and, put just before by the text writer, plain
// text, all in one clipboard content.

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <cmath>
#include <memory>
#include <vector>

#include "core/GUtils.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXQtPainting.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "text/QLBResourceStrings.h"
#include "text/QLBStringConversion.h"

namespace
{
QClipboard* Clipboard()
{
    // No clipboard exists before the application object or without a GUI application.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

QString MarkupMimeType()
{
    // In the application's private MIME family: no other program takes the markup for text.
    return QStringLiteral("application/x-") + QStringFromCppString(GPage::kPasteboardType_PageObjectsMarkup);
}

// Qt replaces the clipboard's content as a whole: a copy of what is there, to add to it.
std::unique_ptr<QMimeData> CopyOfClipboardData(QClipboard* clipboard)
{
    auto copy = std::make_unique<QMimeData>();
    if (const QMimeData* present = clipboard->mimeData(QClipboard::Clipboard))
        for (const QString& format : present->formats())
            copy->setData(format, present->data(format));
    return copy;
}

bool HoldsFormat(QClipboard* clipboard, const QString& format)
{
    const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
    return data && data->hasFormat(format);
}

bool AddToClipboard(const QString& format, const QByteArray& bytes)
{
    QClipboard* clipboard = Clipboard();
    if (!clipboard)
        return false;
    std::unique_ptr<QMimeData> data = CopyOfClipboardData(clipboard);
    data->setData(format, bytes);
    clipboard->setMimeData(data.release(), QClipboard::Clipboard);
    return HoldsFormat(clipboard, format);
}

constexpr double kPointsPerInch = GXQt::kPointsPerInch;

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
    if (QClipboard* clipboard = Clipboard())
        clipboard->clear(QClipboard::Clipboard);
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
    return AddToClipboard(MarkupMimeType(), QStringFromCppString(markup).toUtf8());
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
    return AddToClipboard(QStringLiteral("image/png"), png);
}

bool GPage::OSPageObjectsAvailableInClipboard()
{
    QClipboard* clipboard = Clipboard();
    return clipboard && HoldsFormat(clipboard, MarkupMimeType());
}

bool GPage::OSPageObjectsMarkupFromClipboard(cppstring* markup)
{
    if (!markup || !OSPageObjectsAvailableInClipboard())
        return false;
    const QMimeData* data = Clipboard()->mimeData(QClipboard::Clipboard);
    if (!data)
        return false;
    *markup = CppStringFromQString(QString::fromUtf8(data->data(MarkupMimeType())));
    return true;
}
