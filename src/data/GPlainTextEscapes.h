#pragma once

#include "text/cppstring.h"

// Texts that documents store without the full character escapes (source names, event-marker
// texts): only '&' and '<' become numeric escapes, so no such text can hold an end tag and cut the
// file, while everything else, non-ASCII characters included, is stored as it is. Reading undoes
// exactly those two escapes, so older files that stored the texts raw read as before.
namespace GPlainTextEscapes
{
cppstring Escape(const cppstring& text);
cppstring Unescape(const cppstring& text);
}  // namespace GPlainTextEscapes
