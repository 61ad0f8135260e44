#include <charconv>
#include <climits>
#include <cmath>
#include <locale>
#include <memory>
#include <new>
#include <ostream>
#include <sstream>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/GGeoDataUtils.h"
#include "fileio/GQLBStream.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GBasePreferences.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

namespace
{
const wchar_t* const kLineEnd = L"\r\n";
constexpr wchar_t kTab = L'\t';
constexpr wchar_t kQuote = L'"';

// Rows are gathered into one buffer and handed to the stream in pieces of about this size, so a
// large export costs one virtual call per piece rather than several per cell.
constexpr std::size_t kFlushCharacters = 1 << 16;

void Flush(std::wostream& out, cppstring& buffer)
{
    if (buffer.empty())
        return;
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    buffer.clear();
}

GColumn::CellRow MaxRowCount(const std::vector<GColumn*>& columns)
{
    GColumn::CellRow rows = 0;
    for (const GColumn* column : columns)
        rows = std::max(rows, column->GetNumberOfCells());
    return rows;
}

// Every row of the columns up to the longest, tab-separated, each cell as its display text (the
// export form or the plain one) and an empty cell as the stand-in; then the buffer is flushed.
void WriteTabbedRows(std::wostream& out, cppstring& buffer, const std::vector<GColumn*>& columns, bool exportForm,
                     const cppstring& emptyCell)
{
    const GColumn::CellRow rows = MaxRowCount(columns);
    for (GColumn::CellRow row = 0; row < rows; ++row)
    {
        for (std::size_t i = 0; i < columns.size(); ++i)
        {
            if (i > 0)
                buffer.push_back(kTab);
            const cppstring text = columns[i]->GetCellDisplayText(row, exportForm);
            buffer += text.empty() ? emptyCell : text;
        }
        buffer += kLineEnd;
        if (buffer.size() >= kFlushCharacters)
            Flush(out, buffer);
    }
    Flush(out, buffer);
}

// A CSV field that holds the separator, a quote or a line break is quoted, its quotes doubled, so
// that number texts with a grouping or a time-of-day form read back as one field.
bool NeedsCSVQuotes(const cppstring& text, wchar_t separator)
{
    for (wchar_t c : text)
        if (c == separator || c == kQuote || c == L'\r' || c == L'\n')
            return true;
    return false;
}

void AppendQuoted(cppstring& buffer, const cppstring& text)
{
    buffer.push_back(kQuote);
    for (wchar_t c : text)
    {
        if (c == kQuote)
            buffer.push_back(kQuote);
        buffer.push_back(c);
    }
    buffer.push_back(kQuote);
}

void AppendCSVField(cppstring& buffer, const cppstring& text, bool validText, wchar_t separator)
{
    // Valid text cells stay quoted whatever they hold, so that a reader takes "12" for a text.
    if (text.empty())
        return;
    if (validText || NeedsCSVQuotes(text, separator))
        AppendQuoted(buffer, text);
    else
        buffer += text;
}

// The general form with 12 significant digits in the number locale, as GTextUtils::RealToCPPString
// writes it for a valid value, without its per-call locale look-ups. Used only when the locale
// groups no digits; the exporter checks that once.
class PlainNumberFormatter
{
public:
    PlainNumberFormatter()
    {
        const std::locale locale = GBasePreferences::NumberLocale();
        const auto& punct = std::use_facet<std::numpunct<wchar_t>>(locale);
        m_point = punct.decimal_point();
        const std::string grouping = punct.grouping();
        m_usable = grouping.empty() || grouping[0] <= 0 || grouping[0] == CHAR_MAX;
    }

    bool IsUsable() const { return m_usable; }

    void Append(cppstring& buffer, double value) const
    {
        char digits[64];
        const auto result = std::to_chars(digits, digits + sizeof(digits), value, std::chars_format::general, 12);
        for (const char* c = digits; c != result.ptr; ++c)
        {
            if (*c == '.')
                buffer.push_back(m_point);
            else if (*c == 'e')
                buffer.push_back(L'E');
            else
                buffer.push_back(static_cast<wchar_t>(*c));
        }
    }

private:
    wchar_t m_point = L'.';
    bool m_usable = false;
};

// Whether the column's CSV texts are plain numbers (no time of day, coordinates or text type),
// so that its valid values can be formatted straight from the cell arrays.
bool IsPlainNumberColumn(const GColumn& column)
{
    return !column.IsTreatAsText() && !column.IsTimeOfDayDataType() && !column.IsGeoPositionalLatLongType();
}
}  // namespace

// ---- Which data sets take part ----

StdIDVector GDataWorld::GetCSVExportDataSetIDs(const StdIDVector* dataSetIDs, bool forGIS) const
{
    const StdIDVector candidates = dataSetIDs ? *dataSetIDs : GetChildIDVector();
    StdIDVector kept;
    for (StdIDT id : candidates)
    {
        GStdObject* child = GetChildPtrByID(id);
        auto* dataSet = child && child->GetType() == kDataSetType ? dynamic_cast<GDataSet*>(child) : nullptr;
        if (!dataSet || !dataSet->IsShowInDataBrowser() || dataSet->IsEmpty() || !dataSet->IsVisible())
            continue;
        if (forGIS && (dataSet->IsHistogram() || dataSet->IsFFT() || dataSet->IsPrediction()))
            continue;
        kept.push_back(id);
    }
    return kept;
}

std::vector<GColumn*> GDataWorld::GetCSVExportColumns(const StdIDVector& dataSetIDs) const
{
    std::vector<GColumn*> columns;
    for (StdIDT id : dataSetIDs)
    {
        auto* dataSet = dynamic_cast<GDataSet*>(GetChildPtrByID(id));
        if (!GSTD_ASSERT(dataSet != nullptr))
            continue;
        for (StdIDT columnID : dataSet->GetColumnIDs(true))
        {
            GColumn* column = dataSet->GetColumn(columnID);
            if (GSTD_ASSERT(column != nullptr))
                columns.push_back(column);
        }
    }
    return columns;
}

// ---- Text export ----

void GDataWorld::TextExportDataSets(std::wostream& out, const StdIDVector* dataSetIDs)
{
    // A file stream starts again in its initial conversion state, which puts the byte-order mark
    // before the first character; string streams have no such state.
    if (auto* file = dynamic_cast<GQLBStream*>(&out))
        file->rdbuf()->SetState(std::mbstate_t{});

    const StdIDVector ids = dataSetIDs ? *dataSetIDs : GetChildIDVectorByType(kDataSetType);
    const cppstring formatLine = QLBResourceStrings::StringValueForKey(L"IDSX_TALWICK_FORMAT2");
    for (StdIDT id : ids)
    {
        // Also the clipboard's temporary data set, which is no child of the world.
        GDataSet* dataSet = GetDataSet(id);
        if (!dataSet)
            continue;
        std::vector<GColumn*> columns;
        for (GStdObject* child : dataSet->GetChildPtrList())
            if (child && child->GetType() == kColumnType)
                if (auto* column = dynamic_cast<GColumn*>(child))
                    columns.push_back(column);
        if (columns.empty())
            continue;

        cppstring fileName;
        GMessenger::DispatchMessage(kDocumentType, GMsg::kGetUserFileName, &fileName);
        out << formatLine << kLineEnd;
        out << fileName << L' ' << GTimeUtils::OSGetCurrentStdDateTimeText() << L' ' << GBasePreferences::DecimalPoint()
            << kLineEnd;
        out << dataSet->GetName() << kLineEnd;
        WriteColumnBlock(out, columns);
    }
}

void GDataWorld::WriteTextExport(std::wostream& out, const StdIDVector* columnIDs)
{
    const StdIDVector ids = columnIDs ? *columnIDs : GetAllColumnIDs();
    std::vector<GColumn*> columns;
    for (StdIDT id : ids)
        if (GColumn* column = GetColumn(id))
            columns.push_back(column);
    WriteColumnBlock(out, columns);
}

void GDataWorld::WriteColumnBlock(std::wostream& out, const std::vector<GColumn*>& columns)
{
    cppstring buffer;
    if (!columns.empty())
    {
        auto headerLine = [&](auto text) {
            for (std::size_t i = 0; i < columns.size(); ++i)
            {
                if (i > 0)
                    buffer.push_back(kTab);
                buffer += text(*columns[i]);
            }
            buffer += kLineEnd;
        };
        headerLine([](const GColumn& column) { return column.GetName(); });
        headerLine([](const GColumn& column) { return column.GetShortName(); });
        headerLine([](const GColumn& column) { return column.GetUnits(); });
    }
    buffer += kLineEnd;

    // An empty field would make the importer's split lose the column; a blank keeps it.
    WriteTabbedRows(out, buffer, columns, true, L" ");
}

// ---- CSV ----

void GDataWorld::CSVExportDataSets(std::wostream& out, const StdIDVector* dataSetIDs)
{
    WriteCSV(out, dataSetIDs, nullptr, nullptr, nullptr);
}

void GDataWorld::CSVExportDataSetsWithExtraFormatting(std::wostringstream& out, cppstring prefix, cppstring suffix,
                                                      cppstring lastSuffix, const StdIDVector* dataSetIDs)
{
    WriteCSV(out, dataSetIDs, &prefix, &suffix, &lastSuffix);
}

void GDataWorld::WriteCSV(std::wostream& out, const StdIDVector* dataSetIDs, const cppstring* prefix,
                          const cppstring* suffix, const cppstring* lastSuffix)
{
    const bool decorated = prefix != nullptr;
    const std::vector<GColumn*> columns = GetCSVExportColumns(GetCSVExportDataSetIDs(dataSetIDs, false));
    if (columns.empty())
        return;

    const wchar_t separator = GBasePreferences::DecimalPoint() == L'.' ? L',' : L';';
    const cppstring fullNameSeparator = QLBResourceStrings::StringValueForKey(L"IDSX_SEPARATOR");
    const cppstring nameSeparatorText = L": ";

    cppstring buffer;
    if (decorated)
        buffer += *prefix;
    for (std::size_t i = 0; i < columns.size(); ++i)
    {
        if (i > 0)
            buffer.push_back(separator);
        cppstring name = columns[i]->GetFullNameWithUnits();
        if (!fullNameSeparator.empty())
            name = GTextUtils::StringReplace(name, fullNameSeparator, nameSeparatorText);
        AppendQuoted(buffer, name);
    }
    if (decorated)
        buffer += *suffix;
    buffer += kLineEnd;

    // Plain number columns are written from their cell arrays; everything else through the
    // column's own texts.
    const PlainNumberFormatter formatter;
    std::vector<bool> plain(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i)
        plain[i] = !decorated && formatter.IsUsable() && IsPlainNumberColumn(*columns[i]);

    const GColumn::CellRow rows = MaxRowCount(columns);
    cppstring text;
    for (GColumn::CellRow row = 0; row < rows; ++row)
    {
        if (decorated)
            buffer += *prefix;
        for (std::size_t i = 0; i < columns.size(); ++i)
        {
            if (i > 0)
                buffer.push_back(separator);
            GColumn& column = *columns[i];
            if (plain[i])
            {
                const std::span<const double> numbers = column.GetCellNumbers();
                if (row >= numbers.size())
                    continue;
                if (column.GetCellTypes()[row] == kCellNumber)
                {
                    // Only valid values show; struck-out, empty and NaN cells leave the field empty.
                    if (column.GetCellStates()[row] == kCellValid && std::isfinite(numbers[row]))
                        formatter.Append(buffer, numbers[row]);
                    continue;
                }
            }
            text = decorated ? column.GetCellDisplayText(row, true) : column.GetCSVExportText(row);
            AppendCSVField(buffer, text, column.IsCellValidText(row), separator);
        }
        if (decorated)
            buffer += row + 1 < rows ? *suffix : *lastSuffix;
        buffer += kLineEnd;
        if (buffer.size() >= kFlushCharacters)
            Flush(out, buffer);
    }
    Flush(out, buffer);
}

// ---- GIS ----

void GDataWorld::GISExportDataSets(std::wostream& out, const StdIDVector* dataSetIDs)
{
    const cppstring noValue = L"-999";
    for (StdIDT id : GetCSVExportDataSetIDs(dataSetIDs, true))
    {
        const std::vector<GColumn*> columns = GetCSVExportColumns(StdIDVector{id});
        if (columns.empty())
            continue;
        // Geographic systems want decimal degrees, under the names that form gives.
        for (GColumn* column : columns)
            column->SetGeoPositionalDisplayType(kGeoDisplayDecimalDegrees);

        cppstring buffer;
        for (std::size_t i = 0; i < columns.size(); ++i)
        {
            if (i > 0)
                buffer.push_back(kTab);
            buffer += columns[i]->GetName();
        }
        buffer += kLineEnd;

        WriteTabbedRows(out, buffer, columns, false, noValue);

        const EGeoDataDisplayType global = GGeoDataUtils::GetGlobalGeoDisplayType();
        for (GColumn* column : columns)
            column->SetGeoPositionalDisplayType(global);
    }
}

// ---- Clipboard plain text ----

long GDataWorld::DataObjectsToTextExport(const StdIDVector* objectIDs)
{
    if (!objectIDs)
        return -1;
    StdIDVector exportIDs;
    for (StdIDT id : *objectIDs)
        if (GStdObject::GetStdObjectType(id) == kDataSetType)
            exportIDs.push_back(id);

    StdIDVector looseIDs;
    for (StdIDT id : *objectIDs)
    {
        GStdObject* object = GStdObject::GetStdObjectPtr(id);
        if (!object || object->GetType() == kDataSetType)
            continue;
        const StdIDT parentID = object->GetParentID();
        if (std::find(exportIDs.begin(), exportIDs.end(), parentID) == exportIDs.end())
            looseIDs.push_back(id);
    }

    GStdObject* temporaryObjects = GStdObject::GetStdObjectPtr(kTemporaryObjectsType);
    if (!GSTD_ASSERT(temporaryObjects != nullptr))
        return -1;

    // Loose columns travel as copies in a data set of their own, which lives only for this call.
    StdIDT temporaryID = 0;
    if (!looseIDs.empty())
    {
        std::unique_ptr<GDataSet> dataSet;
        try
        {
            dataSet = std::make_unique<GDataSet>(this);
            for (StdIDT id : looseIDs)
            {
                GStdObject* object = GStdObject::GetStdObjectPtr(id);
                if (!object || object->GetType() != kColumnType)
                    continue;
                std::unique_ptr<GStdObject> made(FactoryCreate(kColumnType, dataSet.get()));
                auto* column = dynamic_cast<GColumn*>(made.get());
                if (!column)
                    continue;
                column->Copy(object);
                dataSet->GetChildPtrList().push_back(made.get());
                made.release();
            }
        }
        catch (const std::bad_alloc&)
        {
            dataSet.reset();
            GUtils::MessageBox(QLBResourceStrings::StringValueForKey(L"IDSX_NOT_ENOUGH_MEMORY"));
        }
        if (dataSet)
        {
            dataSet->SetBroadcastingEnabled(0);
            temporaryID = dataSet->GetID();
            temporaryObjects->InsertObject(dataSet.release(), 0, false);
            exportIDs.push_back(temporaryID);
        }
    }

    std::wostringstream text;
    TextExportDataSets(text, &exportIDs);
    const bool taken = OSAddPlainTextToClipboard(text.str());

    if (temporaryID)
        GStdObject::DeleteObject(temporaryObjects, temporaryID);
    return taken ? 0 : -1;
}
