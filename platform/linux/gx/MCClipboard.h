#pragma once

#include <QByteArray>
#include <QString>

#include "text/cppstring.h"

// The system clipboard as the program's copy commands use it: several representations of one copy
// stand side by side, each added without losing the others.
namespace MCClipboard
{
// The MIME type of one of the program's own markups, in the application's private MIME family so
// that no other program takes it for text.
QString PrivateMimeType(const cppstring& type);
// Adds a representation to what the clipboard holds (or, with replaceAll, makes it the only one);
// false when there is no clipboard or it did not take it.
bool Add(const QString& format, const QByteArray& bytes, bool replaceAll = false);
// Plain text, added the same way.
bool AddText(const QString& text);
bool Holds(const QString& format);
// The representation, or false when the clipboard holds none of the format.
bool Read(const QString& format, QByteArray* bytes);
// Empties the clipboard; nothing happens without one.
void Clear();
}  // namespace MCClipboard
