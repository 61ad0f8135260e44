#include "MCoreFoundationUtils.h"

#include <QLocale>

#include "MCarbonUtils.h"

QString MCoreFoundationUtils::CPPStringToCFString(const cppstring& text)
{
    const std::u16string units = MCarbonUtils::StringToUniCharArray(text);
    return QString(reinterpret_cast<const QChar*>(units.data()), static_cast<qsizetype>(units.size()));
}

cppstring MCoreFoundationUtils::CFStringToCPPString(const QString& text)
{
    return MCarbonUtils::UniCharArrayToString(reinterpret_cast<const char16_t*>(text.utf16()),
                                              static_cast<unsigned long>(text.size()));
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
