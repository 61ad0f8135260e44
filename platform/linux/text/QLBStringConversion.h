#pragma once

#include <QString>

#include "text/cppstring.h"

// The bridge between the program's text (one code point per element) and Qt's strings. It goes
// through UTF-32, so every code point passes unchanged, those above U+FFFF and U+0000 included.
class QLBStringConversion
{
public:
    QLBStringConversion() = delete;

    // A null QString when the text is not valid UTF-32 (a surrogate code, a value above
    // U+10FFFF or a negative one); Qt treats a null string as empty.
    static QString stringWithCppString(const cppstring& text);
    // The empty text when the string cannot be encoded (it holds an unpaired surrogate).
    static cppstring cppString(const QString& string);
};

inline QString QStringFromCppString(const cppstring& text)
{
    return QLBStringConversion::stringWithCppString(text);
}

inline cppstring CppStringFromQString(const QString& string)
{
    return QLBStringConversion::cppString(string);
}
