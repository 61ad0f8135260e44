#include "data/GDataWorld.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>

#include <memory>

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
    // Our own type, in the application's private MIME family, so other programs never take the
    // markup for text they could paste.
    return QStringLiteral("application/x-") + QStringFromCppString(GDataWorld::kPasteboardType_DataObjectsMarkup);
}

// A copy of every flavour the clipboard holds now, to add one without losing the others: Qt
// replaces the clipboard's data as a whole.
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
}  // namespace

bool GDataWorld::OSDataObjectsMarkupToClipboard(const cppstring& markup, bool clearFirst)
{
    QClipboard* clipboard = Clipboard();
    if (!clipboard)
        return false;
    std::unique_ptr<QMimeData> data = clearFirst ? std::make_unique<QMimeData>() : CopyOfClipboardData(clipboard);
    data->setData(MarkupMimeType(), QStringFromCppString(markup).toUtf8());
    clipboard->setMimeData(data.release(), QClipboard::Clipboard);
    return HoldsFormat(clipboard, MarkupMimeType());
}

bool GDataWorld::OSDataObjectsMarkupFromClipboard(cppstring* markup)
{
    if (!markup)
        return false;
    QClipboard* clipboard = Clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    if (!data || !data->hasFormat(MarkupMimeType()))
        return false;
    *markup = CppStringFromQString(QString::fromUtf8(data->data(MarkupMimeType())));
    return true;
}

bool GDataWorld::OSDataObjectsAvailableInClipboard()
{
    QClipboard* clipboard = Clipboard();
    return clipboard && HoldsFormat(clipboard, MarkupMimeType());
}

bool GDataWorld::OSAddPlainTextToClipboard(const cppstring& text)
{
    QClipboard* clipboard = Clipboard();
    if (!clipboard)
        return false;
    std::unique_ptr<QMimeData> data = CopyOfClipboardData(clipboard);
    data->setText(QStringFromCppString(text));
    clipboard->setMimeData(data.release(), QClipboard::Clipboard);
    return HoldsFormat(clipboard, QStringLiteral("text/plain"));
}
