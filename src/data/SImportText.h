#pragma once

#include <cstdint>
#include <sstream>

#include "fileio/EFileType.h"
#include "text/cppstring.h"

// An import request: the file to read (empty: the user chooses one), its kind as the command
// gave it, and the text read from it.
struct SImportText
{
    // The whole text of the file and one line feed; the layout readers and the cells read it.
    // Of a long CSV or raw file only the head, until its rows are read: the rest is read from
    // the file in chunks then, and the text is left empty.
    std::wstringstream m_Text;
    cppstring m_FilePath;
    // kFileTypeText (Import text, decoded as Windows-1252) or kFileTypeCSV (decoded as UTF-8).
    std::int32_t m_FileType = kFileTypeText;
    // The application's own Import commands ask for one undo step, recorded before any data is
    // added; opening a text file as a document does not.
    bool m_bRecordUndo = false;
};
