#include "data/GTextImportSource.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <new>
#include <string>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/SImportText.h"
#include "fileio/GFileRef.h"
#include "gx/GStWaitCursor.h"
#include "text/GBasePreferences.h"
#include "text/GDiagnostics.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
constexpr wchar_t kQuote = L'"';
constexpr wchar_t kLeftCurlyQuote = 0x201C;
constexpr wchar_t kRightCurlyQuote = 0x201D;

wchar_t DelimiterCharacter(std::int32_t delimiter)
{
    switch (delimiter)
    {
    case kTextImportDelimiter_Comma:
        return L',';
    case kTextImportDelimiter_Semicolon:
        return L';';
    default:
        return L'\t';
    }
}

bool IsLineEnd(wchar_t c) { return c == L'\r' || c == L'\n'; }

bool IsClassicSpace(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

// How the number fields of one record are read: the characters that stand for the decimal point.
struct SNumberReading
{
    bool convert = false;
    cppstring fileDecimalPoint;
    cppstring localDecimalPoint;
    wchar_t filePoint = L'.';  // when convert and the file's point is one character
    wchar_t userPoint = L'.';
    bool fastPathAllowed = true;
};

// The field's number as the slow path reads it: the file's point replaced, then the user's
// notation.
bool ReadNumberSlowly(std::wstring_view field, const SNumberReading& reading, double* value)
{
    cppstring text(field.data(), field.size());
    if (reading.convert && !reading.fileDecimalPoint.empty())
        GTextUtils::StringReplace(&text, reading.fileDecimalPoint, reading.localDecimalPoint);
    return GTextUtils::IsStringRealNumber(text, value);
}

// Plain decimal numbers are read straight from the text, without a copy: sign, digits, one
// point, exponent, white space around. Anything else (and anything the fast reading cannot take
// exactly, such as a number beyond the range of doubles) goes the slow way, which gives the same
// answers for the plain ones.
bool ReadNumber(std::wstring_view field, const SNumberReading& reading, double* value)
{
    if (reading.fastPathAllowed && field.size() < 64)
    {
        char buffer[64];
        std::size_t n = 0;
        std::size_t i = 0;
        const std::size_t size = field.size();
        while (i < size && IsClassicSpace(field[i]))
            ++i;
        bool negative = false;
        if (i < size && (field[i] == L'+' || field[i] == L'-'))
            negative = field[i++] == L'-';
        std::size_t mantissaDigits = 0;
        bool plain = true;
        while (i < size && field[i] >= L'0' && field[i] <= L'9')
        {
            buffer[n++] = static_cast<char>(field[i++]);
            ++mantissaDigits;
        }
        if (i < size && (field[i] == L'.' || field[i] == reading.userPoint ||
                         (reading.convert && field[i] == reading.filePoint)))
        {
            buffer[n++] = '.';
            ++i;
            while (i < size && field[i] >= L'0' && field[i] <= L'9')
            {
                buffer[n++] = static_cast<char>(field[i++]);
                ++mantissaDigits;
            }
        }
        if (i < size && (field[i] == L'e' || field[i] == L'E'))
        {
            buffer[n++] = 'e';
            ++i;
            if (i < size && (field[i] == L'+' || field[i] == L'-'))
                buffer[n++] = static_cast<char>(field[i++]);
            std::size_t exponentDigits = 0;
            while (i < size && field[i] >= L'0' && field[i] <= L'9')
            {
                buffer[n++] = static_cast<char>(field[i++]);
                ++exponentDigits;
            }
            plain = exponentDigits > 0;
        }
        while (i < size && IsClassicSpace(field[i]))
            ++i;
        plain = plain && i == size && mantissaDigits > 0 && buffer[0] != '.' && buffer[n - 1] != '.';
        if (plain)
        {
            double number = 0.0;
            const auto result = std::from_chars(buffer, buffer + n, number);
            if (result.ec == std::errc() && result.ptr == buffer + n && GRealNumbers::IsValid(number))
            {
                *value = GRealNumbers::Restrict(negative ? -number : number);
                return true;
            }
        }
    }
    return ReadNumberSlowly(field, reading, value);
}

// One field of a data row: empty, quoted text, or a number (a field that is none of these gives
// an empty text).
void AddFieldCell(GColumn* column, std::wstring_view field, const SNumberReading& reading)
{
    if (field.empty())
    {
        column->AddEmptyCell();
        return;
    }
    cppstring fixed;
    if (field.find(kQuote) != std::wstring_view::npos)
    {
        fixed = GTextImportSource::ReplaceTripleQuotes(cppstring(field.data(), field.size()));
        field = fixed;
        if (field.size() > 1 && field.front() == kQuote)
        {
            const std::size_t close = field.rfind(kQuote);
            if (close != std::wstring_view::npos && close >= 2)
            {
                cppstring text;
                text.reserve(close);
                for (std::size_t i = 1; i < close; ++i)
                {
                    text.push_back(field[i]);
                    if (field[i] == kQuote && i + 1 < close && field[i + 1] == kQuote)
                        ++i;
                }
                column->AddTextCell(text);
                return;
            }
        }
    }
    double value = 0.0;
    if (ReadNumber(field, reading, &value))
        column->AddValueCell(value);
    else
        column->AddTextCell(cppstring());
}

// Splits a data row in place. A field that begins with a double quote runs through delimiters
// while its quotes are open (two quotes inside stand for one), as the CSV header is read; the
// field keeps its quote characters. Other fields end at the next delimiter.
class CRowFields
{
public:
    CRowFields(std::wstring_view row, wchar_t delimiter) : m_row(row), m_delimiter(delimiter) {}

    bool Ended() const { return m_pos > m_row.size(); }

    std::wstring_view Next()
    {
        if (Ended())
            return {};
        const std::size_t start = m_pos;
        std::size_t i = start;
        const std::size_t size = m_row.size();
        if (i < size && m_row[i] == kQuote)
        {
            bool inQuotes = false;
            for (; i < size; ++i)
            {
                const wchar_t c = m_row[i];
                if (c == kQuote)
                {
                    if (inQuotes && i + 1 < size && m_row[i + 1] == kQuote)
                        ++i;
                    else
                        inQuotes = !inQuotes;
                }
                else if (c == m_delimiter && !inQuotes)
                    break;
            }
        }
        else
        {
            const std::size_t found = m_row.find(m_delimiter, i);
            i = found == std::wstring_view::npos ? size : found;
        }
        m_pos = i + 1;  // past the delimiter, or past the end when the row is done
        return m_row.substr(start, i - start);
    }

    // A leading field of another data set, with the run of delimiters after it.
    void SkipLeadingField()
    {
        Next();
        while (m_pos < m_row.size() && m_row[m_pos] == m_delimiter)
            ++m_pos;
    }

private:
    std::wstring_view m_row;
    wchar_t m_delimiter;
    std::size_t m_pos = 0;
};
}  // namespace

GTextImportSource::GTextImportSource(GStdObject* parent) : GDataSource(kSourceTextImportType, parent) {}

GTextImportSource::~GTextImportSource() = default;

bool GTextImportSource::IsRIRFile(const cppstring& fileName)
{
    if (GTextUtils::GetFileExtension(fileName) != L".rir")
        return false;
    GUtils::MessageBox(QLBResourceStrings::StringValueForKey(L"IDSX_ERROR_IMPORTING_RIR"));
    return true;
}

cppstring GTextImportSource::FixQuotes(const cppstring& field) { return ReplaceTripleQuotes(ReplaceCurvyQuotes(field)); }

cppstring GTextImportSource::ReplaceCurvyQuotes(const cppstring& field)
{
    cppstring result = field;
    for (wchar_t& c : result)
        if (c == kLeftCurlyQuote || c == kRightCurlyQuote)
            c = kQuote;
    return result;
}

cppstring GTextImportSource::ReplaceTripleQuotes(const cppstring& field)
{
    if (field.find(L"\"\"\"") == cppstring::npos)
        return field;
    cppstring result;
    result.reserve(field.size());
    for (std::size_t i = 0; i < field.size();)
    {
        if (field.compare(i, 3, L"\"\"\"") == 0)
        {
            result.push_back(kQuote);
            i += 3;
        }
        else
            result.push_back(field[i++]);
    }
    return result;
}

bool GTextImportSource::ReadFileText(const cppstring& path, bool utf8, std::wstringstream* text)
{
    GFileRef file(path.c_str());
    file.SetEncodingType(utf8 ? kEncodingUTF8 : kEncodingWindows1252);
    if (!file.OSIsFileExists() || file.OSIsFileDirectory())
        return true;  // nothing to read; the layouts find an empty text
    if (!file.OSOpenFStream(std::ios_base::in, false, kFileTypeText) || !file.GetFStream())
        return true;

    // The file's stream decodes (and expands gzip, and drops a byte-order mark) chunk by chunk;
    // the characters are taken from it in large blocks straight into the one text that is kept.
    std::wstring whole;
    try
    {
        const long size = file.OSGetFileSize();
        whole.reserve(static_cast<std::size_t>(std::max(0L, size)) + 1);
        std::wstreambuf* buffer = file.GetFStream()->rdbuf();
        constexpr std::size_t kBlock = std::size_t(1) << 20;
        for (;;)
        {
            const std::size_t old = whole.size();
            whole.resize(old + kBlock);
            const std::streamsize got = buffer->sgetn(whole.data() + old, static_cast<std::streamsize>(kBlock));
            whole.resize(old + static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
            if (got < static_cast<std::streamsize>(kBlock))
                break;
        }
        file.OSCloseFStream();
        whole.push_back(L'\n');
        if (text->rdbuf()->in_avail() <= 0 && text->view().empty())
        {
            text->str(std::move(whole));
            text->seekp(0, std::ios_base::end);
        }
        else
            *text << whole;
    }
    catch (const std::bad_alloc&)
    {
        file.OSCloseFStream();
        GSTD_TRACE(L"Not enough memory to import " + path);
        return false;
    }
    return true;
}

bool GTextImportSource::UserConfigure(void* data)
{
    auto* request = static_cast<SImportText*>(data);
    if (request == nullptr)
        return false;

    cppstring path = request->m_FilePath;
    if (path.empty())
    {
        GFileRef chosen;
        chosen.SetEncodingType(kEncodingWindows1252);
        if (GFileRef::OSUserSelectFile(cppstring(), &chosen,
                                       QLBResourceStrings::StringValueForKey(L"IDSX_CHOOSE_TEXTFILE_TO_IMPORT"),
                                       static_cast<EFileType>(request->m_FileType)))
            path = chosen.GetFilePath();
    }
    if (path.empty() || IsRIRFile(path))
        return false;
    m_FileName = path;
    return ReadFileText(path, request->m_FileType == kFileTypeCSV, &request->m_Text);
}

bool GTextImportSource::SetUpOutputDataObjects(void* data)
{
    auto* request = static_cast<SImportText*>(data);
    if (request == nullptr)
        return false;
    GStWaitCursor waitCursor;

    if (request->m_FileType == kFileTypeCSV)
        m_ImportFormat = kTextImportFormat_CSV;
    else if (GTextUtils::GetFileExtension(m_FileName).find(L"TEXT") != cppstring::npos)
        m_ImportFormat = kTextImportFormat_VM2Mac;
    else
    {
        request->m_Text.clear();
        request->m_Text.seekg(0);
        m_ImportFormat = static_cast<ETextImportFormat>(GTextUtils::ParseImportFormat(&request->m_Text));
    }

    switch (m_ImportFormat)
    {
    case kTextImportFormat_GraphoniPro2:
        return GetGraphoniPro2ImportInfo(&request->m_Text, &m_ImportInfos);
    case kTextImportFormat_VM2Mac:
        return GetVM2MacImportInfo(&request->m_Text, &m_ImportInfos);
    case kTextImportFormat_VM2Windows:
        return GetVM2WindowsImportInfo(&request->m_Text, &m_ImportInfos);
    case kTextImportFormat_Raw:
        return GetRawImportInfo(&request->m_Text, &m_ImportInfos);
    case kTextImportFormat_CSV:
        return GetSingleHeaderImportInfo(&request->m_Text, &m_ImportInfos);
    default:
        return false;
    }
}

bool GTextImportSource::TransferDataToColumns(std::wstringstream* text, const STextImportInfo& info,
                                              const std::vector<GColumn*>& columns)
{
    if (text == nullptr)
        return true;
    const std::wstring_view all = text->view();
    const std::size_t size = all.size();
    const std::size_t start = static_cast<std::size_t>(std::clamp<std::int64_t>(info.m_DataStart, 0, size));
    const std::size_t end = static_cast<std::size_t>(std::clamp<std::int64_t>(info.m_DataEnd, 0, size));
    if (start >= end)
        return true;

    SNumberReading reading;
    reading.userPoint = GBasePreferences::DecimalPoint();
    reading.convert = info.m_ConvertDecimalPoint;
    reading.fileDecimalPoint = info.m_FileDecimalPoint;
    reading.localDecimalPoint = info.m_LocalDecimalPoint;
    if (reading.convert && !info.m_FileDecimalPoint.empty())
    {
        // The fast reading maps single points only; a longer replacement is left to the slow way.
        reading.fastPathAllowed = info.m_FileDecimalPoint.size() == 1 && info.m_LocalDecimalPoint.size() == 1 &&
                                  (info.m_LocalDecimalPoint[0] == L'.' || info.m_LocalDecimalPoint[0] == reading.userPoint);
        reading.filePoint = info.m_FileDecimalPoint[0];
    }
    else
        reading.convert = false;
    const wchar_t delimiter = DelimiterCharacter(info.m_Delimiter);

    // Room for every row at once, so the cells are not moved while they grow.
    std::size_t rows = static_cast<std::size_t>(std::count(all.begin() + start, all.begin() + end, L'\n'));
    if (rows == 0)
        rows = static_cast<std::size_t>(std::count(all.begin() + start, all.begin() + end, L'\r'));
    ++rows;
    for (GColumn* column : columns)
        if (column)
            column->ReserveCells(column->GetNumberOfCells() + rows);

    cppstring fixedRow;
    std::size_t pos = start;
    // Rows begin before the end; each is a run of characters without CR or LF, and the runs of
    // line ends between them make no rows.
    while (pos < end)
    {
        std::size_t lineEnd = pos;
        while (lineEnd < size && !IsLineEnd(all[lineEnd]))
            ++lineEnd;
        std::wstring_view row = all.substr(pos, lineEnd - pos);
        pos = lineEnd;
        while (pos < size && IsLineEnd(all[pos]))
            ++pos;
        if (row.empty())
            continue;

        if (row.find(kLeftCurlyQuote) != std::wstring_view::npos || row.find(kRightCurlyQuote) != std::wstring_view::npos)
        {
            // Curly quotes are quotes: a field written between them keeps its delimiters too.
            fixedRow = ReplaceCurvyQuotes(cppstring(row.data(), row.size()));
            row = fixedRow;
        }
        CRowFields fields(row, delimiter);
        for (std::int32_t k = 0; k < info.m_NumLeadingFields && !fields.Ended(); ++k)
            fields.SkipLeadingField();
        for (GColumn* column : columns)
        {
            if (column == nullptr)
                continue;
            if (fields.Ended())
                column->AddEmptyCell();
            else
                AddFieldCell(column, fields.Next(), reading);
        }
    }
    return true;
}
