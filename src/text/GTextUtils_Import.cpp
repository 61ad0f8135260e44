#include "text/GTextUtils.h"

#include <sstream>

#include "text/GStreamTokenizer.h"
#include "text/QLBResourceStrings.h"

namespace
{
// Layout codes of the text importer.
constexpr int kImportOwnExport = 1;
constexpr int kImportVM2Mac = 2;
constexpr int kImportVM2Windows = 3;
constexpr int kImportRaw = 4;

const wchar_t kLineDelimiters[] = L"\n\r";
const wchar_t kFieldDelimiters[] = L"\t,";
const wchar_t kFieldAndLineDelimiters[] = L"\t,\r\n";

struct SFieldCount
{
    int fields = 0;
    int unsignedIntegers = 0;
};

// Fields are counted up to the first empty one, so a line that starts with a delimiter has none.
SFieldCount CountFields(const cppstring& line, const cppstring& delimiters)
{
    SFieldCount count;
    std::wstringstream lineStream(line);
    GStreamTokenizer tokenizer(&lineStream, delimiters);
    for (cppstring field = tokenizer.NextToken(true); !field.empty(); field = tokenizer.NextToken(true))
    {
        ++count.fields;
        if (GTextUtils::StringIsAllDigits(field))
            ++count.unsignedIntegers;
    }
    return count;
}
}  // namespace

int GTextUtils::ParseImportFormat(std::wstringstream* stream)
{
    GStreamTokenizer lines(stream, kLineDelimiters);
    const cppstring firstLine = lines.NextToken(true);

    const cppstring ownMarker = QLBResourceStrings::StringValueForKey(L"IDSX_TALWICK_FORMAT2");
    const cppstring configurationMarker = QLBResourceStrings::StringValueForKey(L"IDSX_VM_CONFIGURATION");

    if (firstLine.find(ownMarker) != cppstring::npos)
        return kImportOwnExport;
    if (firstLine.find(configurationMarker) != cppstring::npos)
        return kImportVM2Windows;

    const SFieldCount first = CountFields(firstLine, kFieldDelimiters);
    if (first.fields != 2 || first.unsignedIntegers != 2)
        return kImportRaw;

    const SFieldCount second = CountFields(lines.NextToken(true), kFieldDelimiters);
    return second.unsignedIntegers == second.fields ? kImportRaw : kImportVM2Mac;
}

int GTextUtils::GetWordsPerLine(std::wstringstream* stream)
{
    if (!stream)
        return 0;
    std::wstreambuf* buffer = stream->rdbuf();
    const std::wstreambuf::pos_type start = buffer->pubseekoff(0, std::ios_base::cur, std::ios_base::in);

    GStreamTokenizer lines(stream, kLineDelimiters);
    const cppstring line = lines.NextToken(true);
    const int count = line.empty() ? 0 : CountFields(line, kFieldAndLineDelimiters).fields;

    buffer->pubseekpos(start, std::ios_base::in);
    return count;
}
