#include "text/QLBStringConversion.h"

static_assert(sizeof(wchar_t) == sizeof(char32_t), "cppstring holds UTF-32");
static_assert(sizeof(QChar) == sizeof(char16_t), "QString holds UTF-16 units");

QString QLBStringConversion::stringWithCppString(const cppstring& text)
{
    if (text.empty())
        return QString(QLatin1String(""));
    const std::u16string converted = GUTF16Text::FromCppString(text);
    return QString(reinterpret_cast<const QChar*>(converted.data()), static_cast<qsizetype>(converted.size()));
}

cppstring QLBStringConversion::cppString(const QString& string) { return GUTF16Text::ToCppString(units(string)); }
