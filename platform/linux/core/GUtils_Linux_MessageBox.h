#pragma once

#include "text/cppstring.h"

// Splits a box's text into the bold message and the smaller informative text: at the first
// sentence end (a period followed by whitespace, not a decimal point or an abbreviation like
// "e.g. ") or the first "? ", whichever comes first. A text with 6 or more line breaks stays whole.
void BreakTextIntoMessageAndInfo(const cppstring& text, cppstring& message, cppstring& info);

// The title of a box's button: the text of key. A missing key is reported through a message box
// of its own; while such a lookup runs, the buttons of boxes it raises take fallback instead of
// looking a key up again, so a missing "OK" cannot make the box and the lookup call each other
// without end.
cppstring GetAlertButtonTitle(const wchar_t* key, const wchar_t* fallback);
