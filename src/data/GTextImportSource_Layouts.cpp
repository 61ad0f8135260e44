// The readers of the five text layouts: where each layout keeps its data-set names, column
// names, short names and units, where its rows lie and how they are written.

#include <algorithm>
#include <deque>
#include <string_view>

#include "data/GTextImportSource.h"
#include "text/GBasePreferences.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
bool IsLineBreak(wchar_t c) { return c == L'\r' || c == L'\n'; }

// Lines of the import text read in place. A line is a run of characters without CR or LF; the
// whole run of line ends after it goes with it, so blank lines are never read, except that a
// text beginning with a line end begins with one empty line. The end of the text reads as empty.
class CLines
{
public:
    explicit CLines(std::wstring_view text) : m_text(text) {}

    std::wstring_view Next()
    {
        const std::size_t start = m_pos;
        std::size_t end = start;
        while (end < m_text.size() && !IsLineBreak(m_text[end]))
            ++end;
        m_pos = end;
        while (m_pos < m_text.size() && IsLineBreak(m_text[m_pos]))
            ++m_pos;
        return m_text.substr(start, end - start);
    }

    // The read position, in characters from the start of the text.
    std::int64_t Position() const { return static_cast<std::int64_t>(m_pos); }

    // The lines from the read position on that are not empty.
    std::int64_t CountLinesLeft() const
    {
        std::int64_t count = 0;
        bool inLine = false;
        for (std::size_t i = m_pos; i < m_text.size(); ++i)
        {
            const bool lineEnd = IsLineBreak(m_text[i]);
            if (!lineEnd && !inLine)
                ++count;
            inLine = !lineEnd;
        }
        return count;
    }

private:
    std::wstring_view m_text;
    std::size_t m_pos = 0;
};

// A header line split at tabs, a run of tabs being one separator: only a line that begins with
// a tab has an empty field (its first).
std::vector<cppstring> SplitAtTabs(std::wstring_view line)
{
    std::vector<cppstring> fields;
    std::size_t pos = 0;
    while (pos < line.size())
    {
        std::size_t end = line.find(L'\t', pos);
        if (end == std::wstring_view::npos)
            end = line.size();
        fields.emplace_back(line.data() + pos, end - pos);
        pos = end;
        while (pos < line.size() && line[pos] == L'\t')
            ++pos;
    }
    return fields;
}

// Reading past the last field gives empty texts.
cppstring FieldAt(const std::vector<cppstring>& fields, std::size_t index)
{
    return index < fields.size() ? fields[index] : cppstring();
}

// Fields separated by tabs and commas (runs as one), counted up to the first empty one: a line
// that begins with a separator has none.
std::int32_t CountFields(std::wstring_view line)
{
    const auto isSeparator = [](wchar_t c) { return c == L'\t' || c == L',' || IsLineBreak(c); };
    if (line.empty() || isSeparator(line.front()))
        return 0;
    std::int32_t count = 0;
    bool inField = false;
    for (wchar_t c : line)
    {
        const bool separator = isSeparator(c);
        if (!separator && !inField)
            ++count;
        inField = !separator;
    }
    return count;
}

// The fields of a data row split at every tab, as the rows are read.
std::int64_t CountTabFields(std::wstring_view line)
{
    return static_cast<std::int64_t>(std::count(line.begin(), line.end(), L'\t')) + 1;
}

cppstring UserDecimalPoint() { return cppstring(1, GBasePreferences::DecimalPoint()); }

std::int32_t ToCount(long value, std::int64_t largest)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::max<std::int64_t>(largest, 0)));
}
}  // namespace

bool GTextImportSource::GetGraphoniPro2ImportInfo(std::wstringstream* text, std::vector<STextImportInfo>* infos)
{
    CLines lines(text->view());
    const cppstring marker = QLBResourceStrings::StringValueForKey(L"IDSX_TALWICK_FORMAT2");

    std::wstring_view current = lines.Next();
    while (!current.empty())
    {
        STextImportInfo info;
        info.m_Delimiter = kTextImportDelimiter_Tab;

        const std::wstring_view pointLine = lines.Next();
        const wchar_t last = pointLine.empty() ? L'.' : pointLine.back();
        info.m_FileDecimalPoint = cppstring(1, last == L',' ? L',' : L'.');
        info.m_LocalDecimalPoint = UserDecimalPoint();
        info.m_ConvertDecimalPoint = info.m_FileDecimalPoint != info.m_LocalDecimalPoint;

        const std::wstring_view nameLine = lines.Next();
        info.m_DataSetName = cppstring(nameLine.data(), nameLine.size());

        const std::wstring_view namesLine = lines.Next();
        const std::vector<cppstring> names = SplitAtTabs(namesLine);
        const std::vector<cppstring> shortNames = SplitAtTabs(lines.Next());
        const std::vector<cppstring> units = SplitAtTabs(lines.Next());
        info.m_NumColumns = CountFields(namesLine);
        for (std::size_t i = 0; i < static_cast<std::size_t>(info.m_NumColumns); ++i)
        {
            info.m_ColumnNames.push_back(FieldAt(names, i));
            info.m_ColumnShortNames.push_back(FieldAt(shortNames, i));
            info.m_ColumnUnits.push_back(FieldAt(units, i));
        }

        info.m_DataStart = info.m_DataEnd = lines.Position();
        for (current = lines.Next(); !current.empty() && current.find(marker) == std::wstring_view::npos;
             current = lines.Next())
            info.m_DataEnd = lines.Position();
        info.m_NumLeadingFields = 0;
        infos->push_back(std::move(info));
    }
    return true;
}

bool GTextImportSource::GetVM2MacImportInfo(std::wstringstream* text, std::vector<STextImportInfo>* infos)
{
    CLines lines(text->view());

    // The counts are read from one running list of fields: what the first line has beyond the
    // data-set count, then every counts line in turn.
    std::deque<cppstring> counts;
    for (const cppstring& field : SplitAtTabs(lines.Next()))
        counts.push_back(field);
    const auto nextCount = [&counts]() {
        if (counts.empty())
            return cppstring();
        cppstring field = counts.front();
        counts.pop_front();
        return field;
    };
    nextCount();
    const long dataSets = GTextUtils::CPPStringToLong(nextCount());

    const std::wstring_view namesLine = lines.Next();
    const std::vector<cppstring> names = SplitAtTabs(namesLine);
    const std::vector<cppstring> units = SplitAtTabs(lines.Next());

    // The counts come from the file: a data set takes two lines at least, a row one line, and
    // no data set has more columns than its names or rows have fields.
    std::int64_t linesLeft = lines.CountLinesLeft();
    const std::int32_t numDataSets = ToCount(dataSets, linesLeft / 2);
    for (std::int32_t set = 0; set < numDataSets; ++set)
    {
        STextImportInfo info;
        info.m_Delimiter = kTextImportDelimiter_Tab;
        const std::wstring_view nameLine = lines.Next();
        info.m_DataSetName = cppstring(nameLine.data(), nameLine.empty() ? 0 : nameLine.size() - 1);

        for (const cppstring& field : SplitAtTabs(lines.Next()))
            counts.push_back(field);
        linesLeft = std::max<std::int64_t>(linesLeft - 2, 0);
        const long columns = GTextUtils::CPPStringToLong(nextCount());
        const long rows = GTextUtils::CPPStringToLong(nextCount());
        nextCount();

        info.m_ColumnNames = names;
        info.m_ColumnShortNames = names;
        info.m_ColumnUnits = units;

        info.m_DataStart = lines.Position();
        const std::int32_t numRows = ToCount(rows, linesLeft);
        std::int64_t widestRow = static_cast<std::int64_t>(names.size());
        for (std::int32_t row = 0; row < numRows; ++row)
            widestRow = std::max(widestRow, CountTabFields(lines.Next()));
        linesLeft -= numRows;
        info.m_DataEnd = lines.Position();
        info.m_NumColumns = ToCount(columns, widestRow);
        info.m_NumLeadingFields = 0;
        infos->push_back(std::move(info));
    }
    return true;
}

bool GTextImportSource::GetVM2WindowsImportInfo(std::wstringstream* text, std::vector<STextImportInfo>* infos)
{
    CLines lines(text->view());
    std::wstring_view line = lines.Next();
    while (!line.empty() && line.find(L"Display: TABLE") == std::wstring_view::npos)
        line = lines.Next();
    while (!line.empty() && line != L"Data")
        line = lines.Next();
    const CLines afterDataLine = lines;

    const std::vector<cppstring> dataSetNames = SplitAtTabs(lines.Next());
    if (dataSetNames.empty())
        return false;  // no data set to share the columns among
    const std::size_t firstNew = infos->size();
    for (const cppstring& name : dataSetNames)
    {
        STextImportInfo info;
        info.m_DataSetName = name;
        info.m_Delimiter = kTextImportDelimiter_Tab;
        infos->push_back(std::move(info));
    }
    const std::int32_t k = static_cast<std::int32_t>(dataSetNames.size());

    const std::wstring_view namesLine = lines.Next();
    const std::int32_t c = CountFields(namesLine);
    const std::int32_t perDataSet = k > 1 ? c / k : c;
    for (std::int32_t i = 0; i < k; ++i)
    {
        (*infos)[firstNew + i].m_NumColumns = perDataSet;
        (*infos)[firstNew + i].m_NumLeadingFields = i * perDataSet;
    }

    const std::vector<cppstring> names = SplitAtTabs(namesLine);
    const std::vector<cppstring> units = SplitAtTabs(lines.Next());
    std::size_t field = 0;
    for (std::int32_t i = 0; i < k; ++i)
    {
        STextImportInfo& info = (*infos)[firstNew + i];
        for (std::int32_t column = 0; column < info.m_NumColumns; ++column, ++field)
        {
            const cppstring name = FieldAt(names, field);
            info.m_ColumnNames.push_back(name);
            info.m_ColumnShortNames.push_back(name.substr(0, 1));
            info.m_ColumnUnits.push_back(FieldAt(units, field));
        }
    }

    const std::int64_t dataStart = lines.Position();
    CLines table = afterDataLine;
    std::int64_t dataEnd = table.Position();
    for (line = table.Next(); !line.empty() && line.find(L"EndTable") == std::wstring_view::npos; line = table.Next())
        dataEnd = table.Position();
    for (std::size_t i = firstNew; i < infos->size(); ++i)
    {
        (*infos)[i].m_DataStart = dataStart;
        (*infos)[i].m_DataEnd = dataEnd;
    }
    return true;
}

bool GTextImportSource::GetRawImportInfo(std::wstringstream* text, std::vector<STextImportInfo>* infos)
{
    const std::wstring_view all = text->view();
    CLines lines(all);
    const std::wstring_view first = lines.Next();
    if (first.empty())
        return false;
    const std::int32_t columns = CountFields(first);
    if (columns <= 0)
        return false;

    STextImportInfo info;
    info.m_DataSetName = GTextUtils::GetFileNameWithoutExtension(m_FileName);
    info.m_NumColumns = columns;
    info.m_NumLeadingFields = 0;
    info.m_DataStart = 0;
    // The last character is the line feed added to the file's text, so every row lies before it.
    info.m_DataEnd = IsTextComplete() ? static_cast<std::int64_t>(all.size()) - 1 : kTextImportToTheEnd;
    // The rows are split as the first line was counted: at tabs when it has one, else at commas.
    info.m_Delimiter = first.find(L'\t') != std::wstring_view::npos ? kTextImportDelimiter_Tab
                                                                     : kTextImportDelimiter_Comma;
    infos->push_back(std::move(info));
    return true;
}

bool GTextImportSource::GetSingleHeaderImportInfo(std::wstringstream* text, std::vector<STextImportInfo>* infos)
{
    const std::wstring_view all = text->view();
    CLines lines(all);
    infos->emplace_back();
    STextImportInfo& info = infos->back();
    info.m_DataSetName = GTextUtils::GetFileNameWithoutExtension(m_FileName);
    info.m_Delimiter = kTextImportDelimiter_Tab;
    info.m_FileDecimalPoint = L".";
    info.m_ConvertDecimalPoint = false;

    std::vector<cppstring> names;
    const std::wstring_view headerLine = lines.Next();
    if (!headerLine.empty())
    {
        const cppstring header = FixQuotes(cppstring(headerLine.data(), headerLine.size()));
        cppstring field;
        bool inQuotes = false;
        const auto endField = [&names, &field]() {
            GTextUtils::TrimString(field, L' ');
            names.push_back(field);
            field.clear();
        };
        for (std::size_t i = 0; i < header.size(); ++i)
        {
            const wchar_t c = header[i];
            if (inQuotes)
            {
                if (c == L'"' && i + 1 < header.size() && header[i + 1] == L'"')
                {
                    field.push_back(L'"');
                    ++i;
                }
                else if (c == L'"')
                    inQuotes = false;
                else
                    field.push_back(c);
            }
            else if (c == L'"')
            {
                inQuotes = true;
                field.clear();
            }
            else if (c == L';' || c == L',' || c == L'\t')
            {
                info.m_Delimiter = c == L';'   ? kTextImportDelimiter_Semicolon
                                   : c == L',' ? kTextImportDelimiter_Comma
                                               : kTextImportDelimiter_Tab;
                endField();
            }
            else
                field.push_back(c);
        }
        if (!field.empty())
            endField();
    }

    if (info.m_Delimiter == kTextImportDelimiter_Semicolon)
        info.m_FileDecimalPoint = L",";
    info.m_LocalDecimalPoint = UserDecimalPoint();
    info.m_ConvertDecimalPoint = info.m_FileDecimalPoint != info.m_LocalDecimalPoint;
    info.m_DataStart = lines.Position();
    info.m_NumColumns = static_cast<std::int32_t>(std::min<std::size_t>(names.size(), INT32_MAX));
    info.m_NumLeadingFields = 0;
    const cppstring units = QLBResourceStrings::StringValueForKey(L"IDSX_DEFAULT_UNITS");
    for (const cppstring& name : names)
    {
        info.m_ColumnNames.push_back(name);
        info.m_ColumnShortNames.push_back(name);
        info.m_ColumnUnits.push_back(units);
    }
    info.m_DataEnd = IsTextComplete() ? static_cast<std::int64_t>(all.size()) : kTextImportToTheEnd;
    return true;
}
