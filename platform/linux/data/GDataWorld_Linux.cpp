#include "data/GDataWorld.h"

#include <QByteArray>
#include <QString>

#include "gx/MCClipboard.h"
#include "text/QLBStringConversion.h"

namespace
{
QString MarkupMimeType() { return MCClipboard::PrivateMimeType(GDataWorld::kPasteboardType_DataObjectsMarkup); }
}  // namespace

bool GDataWorld::OSDataObjectsMarkupToClipboard(const cppstring& markup, bool clearFirst)
{
    return MCClipboard::Add(MarkupMimeType(), QStringFromCppString(markup).toUtf8(), clearFirst);
}

bool GDataWorld::OSDataObjectsMarkupFromClipboard(cppstring* markup)
{
    QByteArray bytes;
    if (markup == nullptr || !MCClipboard::Read(MarkupMimeType(), &bytes))
        return false;
    *markup = CppStringFromQString(QString::fromUtf8(bytes));
    return true;
}

bool GDataWorld::OSDataObjectsAvailableInClipboard() { return MCClipboard::Holds(MarkupMimeType()); }

bool GDataWorld::OSAddPlainTextToClipboard(const cppstring& text) { return MCClipboard::AddText(QStringFromCppString(text)); }
