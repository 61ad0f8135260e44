#include "text/GTextUtils.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>
#include <QUuid>

#include <istream>
#include <string>

#include "text/GDiagnostics.h"
#include "text/QLBStringConversion.h"

namespace
{
constexpr wchar_t kCarriageReturn = L'\r';
constexpr wchar_t kLineFeed = L'\n';

QClipboard* Clipboard()
{
    // No clipboard exists before the application object or without a GUI application.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

void TraceNotImplemented() { GSTD_TRACE(L"*** Method/Function Not Implemented"); }
}  // namespace

bool GTextUtils::OSGetLine(std::wistream& stream, cppstring& line)
{
    std::wstring extracted;
    if (!std::getline(stream, extracted, kCarriageReturn))
        return false;
    line = extracted;
    StringReplace(&line, cppstring(kCarriageReturn), cppstring());
    StringReplace(&line, cppstring(kLineFeed), cppstring());
    return true;
}

cppstring GTextUtils::OSConvertReturnLineFeed(cppstring text)
{
    const cppstring newline(kCarriageReturn);
    StringReplace(&text, cppstring(L"\n\n\r"), newline);
    StringReplace(&text, cppstring(L"\r\n"), newline);
    StringReplace(&text, cppstring(kLineFeed), newline);
    return text;
}

cppstring GTextUtils::OSReplace2CharReturnWith1Char(const cppstring& text)
{
    static const cppstring lineFeedReturn(L"\n\r");
    static const cppstring lineFeed(kLineFeed);
    return StringReplace(text, lineFeedReturn, lineFeed);
}

void GTextUtils::OSMakeWideStringPCByteOrder(cppstring&) {}

cppstring GTextUtils::OSGenerateUUIDString()
{
    const QString text = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    return CppStringFromQString(text);
}

bool GTextUtils::OSTextDataToClipboard(const cppstring& text, bool)
{
    QClipboard* clipboard = Clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(QStringFromCppString(text), QClipboard::Clipboard);
    return true;
}

bool GTextUtils::OSIsTextClipDataAvailable(std::int64_t*)
{
    QClipboard* clipboard = Clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    return data && data->hasText();
}

bool GTextUtils::OSGetTextClipData(cppstring* text)
{
    GSTD_ASSERT(text);
    if (!text)
        return false;
    QClipboard* clipboard = Clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    if (!data || !data->hasText())
    {
        text->clear();
        return false;
    }
    *text = CppStringFromQString(data->text());
    return true;
}

bool GTextUtils::OSStyledTextToClipboard(const cppstring&, bool) { return false; }

bool GTextUtils::OSIsStyledTextClipDataAvailable(std::int64_t*) { return false; }

bool GTextUtils::OSGetStyledTextClipData(cppstring*) { return false; }

int GTextUtils::OSGetTextLength(cppstring)
{
    TraceNotImplemented();
    return 0;
}

std::int16_t GTextUtils::OSApplyTextSize(std::int16_t, void*)
{
    TraceNotImplemented();
    return 0;
}
