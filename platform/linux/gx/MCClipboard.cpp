#include "gx/MCClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>

#include "text/QLBStringConversion.h"

namespace
{
QClipboard* Clipboard()
{
    // No clipboard exists before the application object or without a GUI application.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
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

template <typename Fill>
bool Put(bool replaceAll, const QString& format, Fill fill)
{
    QClipboard* clipboard = Clipboard();
    if (clipboard == nullptr)
        return false;
    std::unique_ptr<QMimeData> data = replaceAll ? std::make_unique<QMimeData>() : CopyOfClipboardData(clipboard);
    fill(*data);
    clipboard->setMimeData(data.release(), QClipboard::Clipboard);
    return MCClipboard::Holds(format);
}
}  // namespace

QString MCClipboard::PrivateMimeType(const cppstring& type)
{
    return QStringLiteral("application/x-") + QStringFromCppString(type);
}

bool MCClipboard::Add(const QString& format, const QByteArray& bytes, bool replaceAll)
{
    return Put(replaceAll, format, [&](QMimeData& data) { data.setData(format, bytes); });
}

bool MCClipboard::AddText(const QString& text)
{
    return Put(false, QStringLiteral("text/plain"), [&](QMimeData& data) { data.setText(text); });
}

bool MCClipboard::Holds(const QString& format)
{
    QClipboard* clipboard = Clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    return data != nullptr && data->hasFormat(format);
}

bool MCClipboard::Read(const QString& format, QByteArray* bytes)
{
    QClipboard* clipboard = Clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    if (bytes == nullptr || data == nullptr || !data->hasFormat(format))
        return false;
    *bytes = data->data(format);
    return true;
}

void MCClipboard::Clear()
{
    if (QClipboard* clipboard = Clipboard())
        clipboard->clear(QClipboard::Clipboard);
}
