#include "data/GTextImportSource.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <future>
#include <new>
#include <span>
#include <string>
#include <thread>

#include "core/GProcessors.h"
#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/SImportText.h"
#include "fileio/GFileRef.h"
#include "fileio/GQLBStream.h"
#include "gx/GStWaitCursor.h"
#include "text/GBasePreferences.h"
#include "text/GDiagnostics.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
constexpr wchar_t kQuoteMark = L'"';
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
    // As IsStringRealNumber reads it, with the user's point taken once beforehand, so that rows
    // can be read on several threads.
    if (reading.userPoint != L'.')
        std::replace(text.begin(), text.end(), reading.userPoint, L'.');
    return GTextUtils::IsEnglishStringRealNumber(text, value);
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
template <typename Sink>
void AddFieldCell(Sink& sink, std::wstring_view field, const SNumberReading& reading)
{
    if (field.empty())
    {
        sink.Empty();
        return;
    }
    // Only a field that begins with a quote can be a quoted one (tripled quotes at its start
    // still leave one); a quote anywhere else makes no number either.
    cppstring fixed;
    if (field.front() == kQuoteMark)
    {
        fixed = GTextImportSource::ReplaceTripleQuotes(cppstring(field.data(), field.size()));
        field = fixed;
        if (field.size() > 1 && field.front() == kQuoteMark)
        {
            const std::size_t close = field.rfind(kQuoteMark);
            if (close != std::wstring_view::npos && close >= 2)
            {
                cppstring text;
                text.reserve(close);
                for (std::size_t i = 1; i < close; ++i)
                {
                    text.push_back(field[i]);
                    if (field[i] == kQuoteMark && i + 1 < close && field[i + 1] == kQuoteMark)
                        ++i;
                }
                sink.Text(std::move(text));
                return;
            }
        }
    }
    double value = 0.0;
    if (ReadNumber(field, reading, &value))
        sink.Number(value);
    else
        sink.Text(cppstring());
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
        if (i < size && m_row[i] == kQuoteMark)
        {
            bool inQuotes = false;
            for (; i < size; ++i)
            {
                const wchar_t c = m_row[i];
                if (c == kQuoteMark)
                {
                    if (inQuotes && i + 1 < size && m_row[i + 1] == kQuoteMark)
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

// How the rows of one record are split and read.
struct SRowRules
{
    SNumberReading reading;
    wchar_t delimiter = L'\t';
    std::int32_t leadingFields = 0;
    std::size_t columns = 0;
};

// Reads the rows that begin in [from, to) of the text, each one cell per column into the sink.
// Rows are runs of characters without CR or LF; the runs of line ends between them make no rows.
template <typename Sink>
void ReadRows(std::wstring_view all, std::size_t from, std::size_t to, const SRowRules& rules, Sink& sink)
{
    const std::size_t size = all.size();
    cppstring fixedRow;
    std::size_t pos = from;
    while (pos < to)
    {
        std::size_t lineEnd = pos;
        bool curlyQuotes = false;
        for (; lineEnd < size; ++lineEnd)
        {
            const wchar_t c = all[lineEnd];
            if (c == L'\r' || c == L'\n')
                break;
            curlyQuotes = curlyQuotes || c == kLeftCurlyQuote || c == kRightCurlyQuote;
        }
        std::wstring_view row = all.substr(pos, lineEnd - pos);
        pos = lineEnd;
        while (pos < size && IsLineEnd(all[pos]))
            ++pos;
        if (row.empty())
            continue;

        if (curlyQuotes)
        {
            // Curly quotes are quotes: a field written between them keeps its delimiters too.
            fixedRow = GTextImportSource::ReplaceCurvyQuotes(cppstring(row.data(), row.size()));
            row = fixedRow;
        }
        CRowFields fields(row, rules.delimiter);
        for (std::int32_t k = 0; k < rules.leadingFields && !fields.Ended(); ++k)
            fields.SkipLeadingField();
        for (std::size_t k = 0; k < rules.columns; ++k)
        {
            if (fields.Ended())
                sink.Empty();
            else
                AddFieldCell(sink, fields.Next(), rules.reading);
        }
    }
}

// Cells into the columns, one column after the other in each row. Numbers wait in a buffer per
// column and go in together, which appends them as one by one would; anything else in a column
// first sends that column's waiting numbers. Flush sends what is left.
class CColumnSink
{
public:
    explicit CColumnSink(const std::vector<GColumn*>& columns) : m_columns(columns), m_pending(columns.size())
    {
        for (std::vector<double>& pending : m_pending)
            pending.reserve(kPendingNumbers);
    }
    void Empty()
    {
        FlushColumn(m_next);
        Next()->AddEmptyCell();
    }
    void Number(double value)
    {
        std::vector<double>& pending = m_pending[m_next];
        pending.push_back(value);
        if (pending.size() == kPendingNumbers)
            FlushColumn(m_next);
        Next();
    }
    void Text(cppstring text)
    {
        FlushColumn(m_next);
        Next()->AddTextCell(text);
    }
    void Flush()
    {
        for (std::size_t k = 0; k < m_columns.size(); ++k)
            FlushColumn(k);
    }

private:
    static constexpr std::size_t kPendingNumbers = 4096;
    void FlushColumn(std::size_t k)
    {
        if (m_pending[k].empty())
            return;
        m_columns[k]->AddValueCells(m_pending[k]);
        m_pending[k].clear();
    }
    GColumn* Next()
    {
        GColumn* column = m_columns[m_next];
        m_next = m_next + 1 == m_columns.size() ? 0 : m_next + 1;
        return column;
    }
    const std::vector<GColumn*>& m_columns;
    std::vector<std::vector<double>> m_pending;
    std::size_t m_next = 0;
};

// Cells of a stretch of rows kept in order, read on a worker thread and given to the columns on
// the main thread. The buffers keep their memory from one stretch to the next.
class CBufferSink
{
public:
    enum : std::uint8_t { kEmpty, kNumber, kText };
    void Clear()
    {
        m_kinds.clear();
        m_values.clear();
        m_texts.clear();
    }
    void Empty() { Push(kEmpty, 0.0); }
    void Number(double value) { Push(kNumber, value); }
    void Text(cppstring text)
    {
        Push(kText, static_cast<double>(m_texts.size()));
        m_texts.push_back(std::move(text));
    }
    void AppendTo(CColumnSink& columns) const
    {
        for (std::size_t i = 0; i < m_kinds.size(); ++i)
        {
            if (m_kinds[i] == kNumber)
                columns.Number(m_values[i]);
            else if (m_kinds[i] == kEmpty)
                columns.Empty();
            else
                columns.Text(m_texts[static_cast<std::size_t>(m_values[i])]);
        }
    }

private:
    void Push(std::uint8_t kind, double value)
    {
        m_kinds.push_back(kind);
        m_values.push_back(value);
    }
    std::vector<std::uint8_t> m_kinds;
    std::vector<double> m_values;
    std::vector<cppstring> m_texts;
};

// Below this many characters the rows are read on the calling thread alone.
constexpr std::size_t kParallelCharacters = std::size_t(8) << 20;
// A stretch of rows read by one worker.
constexpr std::size_t kStretchCharacters = std::size_t(1) << 20;

// Row starts that cut [from, to) into stretches of about kStretchCharacters: each cut lies just
// after a run of line ends, so every stretch begins where a row begins.
std::vector<std::size_t> StretchStarts(std::wstring_view all, std::size_t from, std::size_t to)
{
    std::vector<std::size_t> starts{from};
    std::size_t cut = from + kStretchCharacters;
    while (cut < to)
    {
        while (cut < to && !IsLineEnd(all[cut]))
            ++cut;
        while (cut < all.size() && IsLineEnd(all[cut]))
            ++cut;
        if (cut >= to)
            break;
        starts.push_back(cut);
        cut += kStretchCharacters;
    }
    starts.push_back(to);
    return starts;
}

// Large texts: workers read stretches of rows ahead while the calling thread gives the cells of
// the stretches, in order, to the columns (which belong to the main thread).
void ReadRowsInParallel(std::wstring_view all, std::size_t from, std::size_t to, const SRowRules& rules,
                        CColumnSink& columns)
{
    const std::vector<std::size_t> starts = StretchStarts(all, from, to);
    const std::size_t stretches = starts.size() - 1;
    const std::size_t workers = std::clamp<std::size_t>(GUsableProcessorCount(), 1, 4);
    const std::size_t inFlight = workers + 1;
    std::vector<CBufferSink> buffers(inFlight);
    std::deque<std::future<void>> pending;
    const auto launch = [&](std::size_t stretch) {
        CBufferSink* buffer = &buffers[stretch % inFlight];
        return std::async(std::launch::async, [=, &rules]() {
            buffer->Clear();
            ReadRows(all, starts[stretch], starts[stretch + 1], rules, *buffer);
        });
    };
    std::size_t next = 0;
    for (; next < std::min(inFlight, stretches); ++next)
        pending.push_back(launch(next));
    for (std::size_t stretch = 0; stretch < stretches; ++stretch)
    {
        pending.front().get();
        pending.pop_front();
        buffers[stretch % inFlight].AppendTo(columns);
        if (next < stretches)
            pending.push_back(launch(next++));
    }
}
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
            c = kQuoteMark;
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
            result.push_back(kQuoteMark);
            i += 3;
        }
        else
            result.push_back(field[i++]);
    }
    return result;
}

bool GTextImportSource::ReadMoreText(std::wstring* text, std::size_t max)
{
    if (m_File == nullptr)
        return false;
    // The file's stream decodes (and expands gzip, and drops a byte-order mark) in small
    // chunks, carrying a character cut by a chunk's end into the next; its characters are taken
    // run by run as it decodes them.
    std::wstreambuf* buffer = m_File->GetFStream()->rdbuf();
    auto* decoding = dynamic_cast<GQLBStreambuf*>(buffer);
    for (std::size_t left = max; left > 0;)
    {
        if (decoding == nullptr)
        {
            const std::size_t old = text->size();
            text->resize(old + left);
            const std::streamsize got = buffer->sgetn(text->data() + old, static_cast<std::streamsize>(left));
            const std::size_t read = static_cast<std::size_t>(std::max<std::streamsize>(got, 0));
            text->resize(old + read);
            if (read < left)
                break;
            return true;
        }
        const std::wstring_view run = decoding->Decoded();
        if (run.empty())
        {
            if (std::wstreambuf::traits_type::eq_int_type(decoding->sgetc(), std::wstreambuf::traits_type::eof()))
                break;
            continue;
        }
        const std::size_t taken = std::min(run.size(), left);
        text->append(run.data(), taken);
        decoding->SkipDecoded(taken);
        left -= taken;
        if (left == 0)
            return true;
    }
    m_File->OSCloseFStream();
    m_File.reset();
    text->push_back(L'\n');
    return false;
}

bool GTextImportSource::ReadFileText(const cppstring& path, bool utf8, std::wstringstream* text)
{
    auto file = std::make_unique<GFileRef>(path.c_str());
    file->SetEncodingType(utf8 ? kEncodingUTF8 : kEncodingWindows1252);
    if (!file->OSIsFileExists() || file->OSIsFileDirectory())
        return true;  // nothing to read; the layouts find an empty text
    if (!file->OSOpenFStream(std::ios_base::in, false, kFileTypeText) || !file->GetFStream())
        return true;
    m_FileBytes = std::max<std::int64_t>(file->OSGetFileSize(), 0);
    m_File = std::move(file);

    std::wstring head;
    try
    {
        // A character takes one byte at least, so a plain file shorter than a chunk fits the
        // room for its size and the line feed.
        head.reserve(std::min<std::size_t>(static_cast<std::size_t>(m_FileBytes), m_ChunkCharacters) + 2);
        // The layouts read their headers and the first two lines from the head, so it holds two
        // ended lines that are not blank, or the whole text.
        int endedLines = 0;
        bool inLine = false;
        for (;;)
        {
            const std::size_t old = head.size();
            const bool more = ReadMoreText(&head, m_ChunkCharacters);
            for (std::size_t i = old; i < head.size() && endedLines < 2; ++i)
            {
                const bool lineEnd = IsLineEnd(head[i]);
                endedLines += inLine && lineEnd;
                inLine = !lineEnd;
            }
            if (!more || endedLines >= 2)
                break;
        }
    }
    catch (const std::bad_alloc&)
    {
        m_File.reset();
        GSTD_TRACE(L"Not enough memory to import " + path);
        return false;
    }
    if (text->rdbuf()->in_avail() <= 0 && text->view().empty())
    {
        text->str(std::move(head));
        text->seekp(0, std::ios_base::end);
    }
    else
        *text << head;
    return true;
}

bool GTextImportSource::ReadRestOfText(SImportText* request)
{
    if (IsTextComplete())
        return true;
    try
    {
        std::wstring whole = std::move(request->m_Text).str();
        // Only a gzip file grows the text beyond the file's size.
        whole.reserve(std::max<std::size_t>(whole.size(), static_cast<std::size_t>(m_FileBytes)) + 2);
        OSPrepareLargeText(whole.data(), whole.capacity() * sizeof(wchar_t));
        while (ReadMoreText(&whole, m_ChunkCharacters))
        {
        }
        request->m_Text.str(std::move(whole));
        request->m_Text.clear();
        request->m_Text.seekg(0);
        request->m_Text.seekp(0, std::ios_base::end);
    }
    catch (const std::bad_alloc&)
    {
        m_File.reset();
        GSTD_TRACE(L"Not enough memory to import " + m_FileName);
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

    // Only the layouts whose rows run to the end of the text read them from the file in chunks.
    if (m_ImportFormat != kTextImportFormat_CSV && m_ImportFormat != kTextImportFormat_Raw &&
        !ReadRestOfText(request))
        return false;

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

namespace
{
SRowRules MakeRowRules(const STextImportInfo& info, std::size_t columns)
{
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

    SRowRules rules;
    rules.reading = reading;
    rules.delimiter = DelimiterCharacter(info.m_Delimiter);
    rules.leadingFields = info.m_NumLeadingFields;
    rules.columns = columns;
    return rules;
}

std::vector<GColumn*> PresentColumns(const std::vector<GColumn*>& columns)
{
    std::vector<GColumn*> present;
    for (GColumn* column : columns)
        if (column)
            present.push_back(column);
    return present;
}

// The rows of a stretch of text, at most one per line feed (or per carriage return where there
// are no line feeds), and one more.
std::size_t RowsAtMost(std::wstring_view text)
{
    std::size_t rows = static_cast<std::size_t>(std::count(text.begin(), text.end(), L'\n'));
    if (rows == 0)
        rows = static_cast<std::size_t>(std::count(text.begin(), text.end(), L'\r'));
    return rows + 1;
}
}  // namespace

void GTextImportSource::ReserveRows(const std::vector<GColumn*>& columns, std::size_t rows)
{
    for (GColumn* column : columns)
    {
        column->ReserveCells(column->GetNumberOfCells() + rows);
        // The room reserved for the numbers lies right after the present ones.
        const std::span<const double> numbers = column->GetCellNumbers();
        OSPrepareLargeText(const_cast<double*>(numbers.data() + numbers.size()), rows * sizeof(double));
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

    const std::vector<GColumn*> present = PresentColumns(columns);
    if (present.empty())
        return true;
    // Room for every row at once, so the cells are not moved while they grow.
    ReserveRows(present, RowsAtMost(all.substr(start, end - start)));
    const SRowRules rules = MakeRowRules(info, present.size());
    CColumnSink sink(present);
    if (end - start < kParallelCharacters)
        ReadRows(all, start, end, rules, sink);
    else
        ReadRowsInParallel(all, start, end, rules, sink);
    sink.Flush();
    return true;
}

bool GTextImportSource::TransferRecordToColumns(SImportText* request, const STextImportInfo& info,
                                                const std::vector<GColumn*>& columns)
{
    if (request == nullptr)
        return true;
    if (IsTextComplete())
    {
        request->m_Text.clear();
        request->m_Text.seekg(0);
        return TransferDataToColumns(&request->m_Text, info, columns);
    }

    const std::vector<GColumn*> present = PresentColumns(columns);
    try
    {
        // The head is where the rows begin; after its complete rows, each round reads the rows
        // a chunk completes and carries the cut row at its end into the next.
        std::wstring text = std::move(request->m_Text).str();
        request->m_Text.str(std::wstring());
        const std::size_t start = static_cast<std::size_t>(std::clamp<std::int64_t>(info.m_DataStart, 0, text.size()));
        const std::int64_t end = std::max<std::int64_t>(info.m_DataEnd, 0);
        if (present.empty() || static_cast<std::int64_t>(start) >= end)
        {
            m_File.reset();
            return true;
        }
        text.erase(0, start);
        std::int64_t base = static_cast<std::int64_t>(start);  // where the text kept begins in the whole

        // Rows expected of the file, as many per byte as the head holds: too many costs only
        // address space, since the room is touched as it fills; too few, a move of the cells. A
        // head of a few rows tells too little.
        if (text.size() >= kStretchCharacters / 16)
        {
            const double rowsPerCharacter = static_cast<double>(RowsAtMost(text)) / static_cast<double>(text.size());
            ReserveRows(present, static_cast<std::size_t>(1.1 * rowsPerCharacter * static_cast<double>(m_FileBytes)) + 16);
        }

        const SRowRules rules = MakeRowRules(info, present.size());
        CColumnSink sink(present);
        // The next chunk is decoded while the rows of this one are read; it begins with the row
        // this one cuts.
        std::wstring next;
        for (bool more = true;;)
        {
            // Past the last line end every row is complete; at the end of the file, all are.
            std::size_t cut = text.size();
            if (more)
            {
                const std::size_t lastLineEnd = text.find_last_of(L"\r\n");
                cut = lastLineEnd == std::wstring::npos ? 0 : lastLineEnd + 1;
            }
            const std::size_t to = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(cut), end - base));
            const bool goOn = more && to == cut;
            std::future<bool> ahead;
            if (goOn)
            {
                next.assign(text, cut);
                ahead = std::async(std::launch::async, [this, &next]() {
                    next.reserve(next.size() + m_ChunkCharacters + 2);
                    return ReadMoreText(&next, m_ChunkCharacters);
                });
            }
            if (to > 0)
                ReadRowsInParallel(text, 0, to, rules, sink);
            if (!goOn)
                break;
            more = ahead.get();
            base += static_cast<std::int64_t>(cut);
            text.swap(next);
        }
        sink.Flush();
    }
    catch (const std::bad_alloc&)
    {
        GSTD_TRACE(L"Not enough memory to import " + m_FileName);
    }
    m_File.reset();
    return true;
}
