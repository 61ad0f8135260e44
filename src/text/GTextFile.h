#pragma once

#include "text/cppstring.h"

// Whole text files read as the file streams read them: UTF-8, a leading byte-order mark skipped,
// bad bytes as U+FFFD. For the layers below the file references (string files, the log).
namespace GTextFile
{
// False, with text unchanged, when the file cannot be opened or read.
bool ReadUTF8(const cppstring& path, cppstring* text);
}
