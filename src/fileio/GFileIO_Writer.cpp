#include "fileio/GFileIO.h"

#include <charconv>
#include <ostream>
#include <string>

#include "core/GUtils.h"

namespace
{
void WriteIndentation(std::wostream& stream, int level)
{
    static const wchar_t kBlanks[] = L"                                ";
    constexpr int kBlanksLength = static_cast<int>(sizeof(kBlanks) / sizeof(kBlanks[0])) - 1;
    for (int blanks = 2 * level; blanks > 0; blanks -= kBlanksLength)
        stream.write(kBlanks, blanks < kBlanksLength ? blanks : kBlanksLength);
}

const wchar_t* TagName(ETagType tag)
{
    return tag >= 0 && tag < kNumTagTypes ? GFileIO::kTagNames[tag] : L"";
}
}  // namespace

// Lines end with a plain newline, never a flush: flushing would only move the bytes into zlib's
// buffer sooner, at a cost on every line.
void GFileIO::WriteStartTag(std::wostream* stream, ETagType tag, bool container)
{
    if (!GSTD_ASSERT(stream != nullptr))
        return;
    WriteIndentation(*stream, nTab);
    *stream << cStartTagChar << TagName(tag) << cEndTagChar;
    if (container)
    {
        *stream << L'\n';
        ++nTab;
    }
}

void GFileIO::WriteEndTag(std::wostream* stream, ETagType tag, bool container)
{
    if (!GSTD_ASSERT(stream != nullptr))
        return;
    if (container)
    {
        --nTab;
        WriteIndentation(*stream, nTab);
    }
    *stream << cStartTagChar << cEndTagFlagChar << TagName(tag) << cEndTagChar << L'\n';
}

void GFileIO::WriteLeafTag(std::wostream* stream, ETagType tag, const cppstring& content)
{
    WriteStartTag(stream, tag, false);
    if (stream)
        *stream << content;
    WriteEndTag(stream, tag, false);
}

cppstring GFileIO::ExactRealText(double value)
{
    char buffer[64];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec != std::errc())
        return L"0";
    return cppstring(std::wstring(buffer, result.ptr));
}
