#pragma once

#include <QString>

#include "text/cppstring.h"

// The program's text and the platform's string type, which here is QString (the "CF string" of
// the names), through the one string bridge (QLBStringConversion).
class MCoreFoundationUtils
{
public:
    MCoreFoundationUtils() = delete;

    // All of the text, U+0000 included.
    static QString CPPStringToCFString(const cppstring& text);
    // The text up to the first U+0000.
    static cppstring CFStringToCPPString(const QString& text);

    // The number separators of the current locale (QLocale's default), as single narrow
    // characters: "." and "," unless the locale says otherwise. A separator outside ASCII is
    // written as a blank when it is a kind of space, and is otherwise left at its default.
    static void GetNumberParts(char* decimalSeparator, char* groupingSeparator);
};
