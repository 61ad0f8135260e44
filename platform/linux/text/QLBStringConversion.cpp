#include "text/QLBStringConversion.h"

#include <QList>

#include <cstdint>

static_assert(sizeof(wchar_t) == sizeof(char32_t), "cppstring holds UTF-32");

QString QLBStringConversion::stringWithCppString(const cppstring& text)
{
    if (text.empty())
        return QString(QLatin1String(""));
    for (wchar_t c : text)
    {
        const auto u = static_cast<std::uint32_t>(c);
        if (u > 0x10FFFFu || (u >= 0xD800u && u <= 0xDFFFu))
            return QString();
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(text.data()), static_cast<qsizetype>(text.size()));
}

cppstring QLBStringConversion::cppString(const QString& string)
{
    const qsizetype length = string.size();
    if (length == 0)
        return cppstring();
    const QChar* units = string.constData();
    for (qsizetype i = 0; i < length; ++i)
    {
        // Only whole pairs can be encoded as UTF-32.
        if (units[i].isHighSurrogate())
        {
            if (i + 1 >= length || !units[i + 1].isLowSurrogate())
                return cppstring();
            ++i;
        }
        else if (units[i].isLowSurrogate())
        {
            return cppstring();
        }
    }
    const QList<uint> ucs4 = string.toUcs4();
    cppstring result;
    result.resize(static_cast<std::size_t>(ucs4.size()));
    for (qsizetype i = 0; i < ucs4.size(); ++i)
        result[static_cast<std::size_t>(i)] = static_cast<wchar_t>(ucs4[i]);
    return result;
}
