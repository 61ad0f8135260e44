#include "MCoreFoundationUtils.h"

#include <QLocale>

#include "text/QLBStringConversion.h"

QString MCoreFoundationUtils::CPPStringToCFString(const cppstring& text) { return QStringFromCppString(text); }

cppstring MCoreFoundationUtils::CFStringToCPPString(const QString& text)
{
    cppstring converted = CppStringFromQString(text);
    const std::size_t zero = converted.find(L'\0');
    if (zero != cppstring::npos)
        converted.resize(zero);
    return converted;
}

namespace
{
void TakeSeparator(const QString& separator, char* out)
{
    if (separator.isEmpty())
        return;
    const QChar first = separator.front();
    if (first.unicode() < 0x80)
        *out = static_cast<char>(first.unicode());
    else if (first.isSpace())
        *out = ' ';
}
}  // namespace

void MCoreFoundationUtils::GetNumberParts(char* decimalSeparator, char* groupingSeparator)
{
    if (decimalSeparator)
        *decimalSeparator = '.';
    if (groupingSeparator)
        *groupingSeparator = ',';
    const QLocale locale;
    if (decimalSeparator)
        TakeSeparator(locale.decimalPoint(), decimalSeparator);
    if (groupingSeparator)
        TakeSeparator(locale.groupSeparator(), groupingSeparator);
}
