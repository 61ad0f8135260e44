// A column's block in the document file: its settings as one-line tags and its cells in
// ColumnCells, one line per cell; reading them back, older tag names included; and the fix-ups
// once the whole document has been read.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "core/GProgressMonitor.h"
#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDocumentFileQueries.h"
#include "data/GGeoDataUtils.h"
#include "fileio/GFileIO.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GRealNumbers.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
using GFileIOText::WriteTag;
using GFileIOText::FlagText;
using GFileIOText::RealText;

bool ReadColumnFlag(GFileIO* io, ETagType tag) { return GTextUtils::CPPStringToLong(io->GetTagContent(tag)) == 1; }

long ReadColumnInteger(GFileIO* io, ETagType tag) { return GTextUtils::CPPStringToLong(io->GetTagContent(tag)); }

// An object ID from the file; a negative or huge number (damage) names no object.
StdIDT ReadObjectID(GFileIO* io, ETagType tag)
{
    const long id = ReadColumnInteger(io, tag);
    return id > 0 && static_cast<unsigned long>(id) <= GStdObject::kMaxStdObjectID ? static_cast<StdIDT>(id) : 0;
}

// The generated-values reals: a text that is no number reads as 0.
double ReadRealOrZero(GFileIO* io, ETagType tag)
{
    const double value = GTextUtils::CPPStringToReal(io->GetTagContent(tag));
    return GUtils::OSIsValidNumber(value) ? value : 0.0;
}

// The characters that would break a cell list apart: line ends split cells, '<' could end the
// element, and '&' starts the escapes themselves.
constexpr wchar_t kEscapedCellCharacters[] = {L'&', L'\r', L'\n', L'<'};

bool IsEscapedCellCharacter(wchar_t c)
{
    for (wchar_t escaped : kEscapedCellCharacters)
        if (c == escaped)
            return true;
    return false;
}

cppstring MarkedCellLine(ECellState state, ECellType type, const cppstring& content)
{
    cppstring line;
    line.reserve(content.size() + 8);
    line.push_back(GColumn::kSpecialCellChar);
    line += std::to_wstring(static_cast<unsigned>(state));
    line.push_back(L' ');
    line += std::to_wstring(static_cast<unsigned>(type));
    line.push_back(GColumn::kStartTextCellChar);
    line += content;
    return line;
}

cppstring InvalidNumberCellContent(double value)
{
    // A NaN written as the not-a-number word would come back as a text cell.
    if (!std::isfinite(value))
        return cppstring(1, GColumn::kNANChar);
    const cppstring general = GTextUtils::RealToCPPString(value, 9, kFloatStyleGeneral, false);
    double readBack = 0.0;
    if (GTextUtils::IsStringRealNumber(general, &readBack) && readBack == value)
        return general;
    // The general form rounds to 12 digits; the reader takes "." in any number format.
    return RealText(value);
}
bool IsPlainNumberCharacter(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || c == L'.' || c == L'-' || c == L'+' || c == L'e' || c == L'E';
}

// The number of a cell line that holds nothing but a plain decimal number ("-1.25e-07"), read
// straight with from_chars; false for anything else (a sign "+", other text, a number beyond
// the doubles), which the general reader takes, so both accept the same lines. The line's
// characters were copied to digits (narrowed) as far as they were number characters.
bool ReadPlainCellNumber(const char* digits, std::size_t length, double* value)
{
    if (length == 0 || digits[0] == '+')
        return false;
    const char* end = digits + length;
    const std::from_chars_result read = std::from_chars(digits, end, *value);
    return read.ec == std::errc() && read.ptr == end;
}
}  // namespace

// ---- Cell texts ----

cppstring GColumn::EscapeCellText(const cppstring& text)
{
    cppstring escaped;
    escaped.reserve(text.size());
    for (wchar_t c : text)
    {
        if (IsEscapedCellCharacter(c))
        {
            escaped += L"&#";
            escaped += std::to_wstring(static_cast<unsigned>(c));
            escaped += L';';
        }
        else
        {
            escaped.push_back(c);
        }
    }
    return escaped;
}

cppstring GColumn::UnescapeCellText(const cppstring& text)
{
    if (text.find(L"&#") == cppstring::npos)
        return text;
    cppstring plain;
    plain.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
    {
        bool replaced = false;
        if (text[i] == L'&')
        {
            for (wchar_t c : kEscapedCellCharacters)
            {
                const cppstring escape = L"&#" + std::to_wstring(static_cast<unsigned>(c)) + L";";
                if (text.compare(i, escape.size(), escape) == 0)
                {
                    plain.push_back(c);
                    i += escape.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            plain.push_back(text[i++]);
    }
    return plain;
}

// ---- Writing ----

void GColumn::WriteToXMBLStream(std::wostream* stream)
{
    if (stream == nullptr || !IsWriteOn())
        return;

    GFileIO::WriteStartTag(stream, kTagDataColumn, true);
    GQLBData::WriteToXMBLStream(stream);

    WriteTag(stream, kTagColumnUnits, GTextUtils::ReplaceCharactersWithCharacterEscapes(GetUnits(), true));
    if (GetCollectionTimeUnit() != static_cast<ETimeUnit>(-1))
        WriteTag(stream, kTagColumnCollectionTimeUnit, std::to_wstring(static_cast<long>(GetCollectionTimeUnit())));
    WriteTag(stream, kTagColumnProtected, FlagText(IsProtected()));
    WriteTag(stream, kTagColumnUserEditable, FlagText(IsUserEditable()));
    WriteTag(stream, kTagColumnTreatAsText, FlagText(IsTreatAsText()));
    WriteTag(stream, kTagColumnDataType, std::to_wstring(static_cast<long>(GetDataType())));
    WriteTag(stream, kTagStartTime, std::to_wstring(GetStartTime()));
    WriteTag(stream, kTagTimeOfDayFormat, GetTimeOfDayFormat());
    WriteTag(stream, kTagColumnGeoRole, GGeoDataUtils::GetTagContentForGeoRole(GetGeoPositionalRole()));
    WriteTag(stream, kTagColumnGeoDisplay, GGeoDataUtils::GetTagContentForGeoDisplayType(GetGeoPositionalDisplayType()));
    WriteTag(stream, kTagColumnUserCreated, FlagText(IsUserCreated()));
    WriteTag(stream, kTagColumnPPStyle, std::to_wstring(static_cast<long>(GetPointProtectorStyle())));
    WriteTag(stream, kTagColumnPPSize, std::to_wstring(static_cast<long>(GetPointProtectorSize())));
    WriteTag(stream, kTagColumnDisplayPPInterval, std::to_wstring(GetDisplayPPInterval()));
    WriteTag(stream, kTagColumnDisplayPPIntervalAuto, FlagText(IsDisplayPPIntervalAuto()));
    WriteTag(stream, kTagColumnDisplayPPFromColumn, FlagText(IsDisplayPPFromColumn()));
    WriteTag(stream, kTagColumnDisplayPPColumnID, std::to_wstring(static_cast<std::uint64_t>(GetDisplayPPColumnID())));
    WriteTag(stream, kTagColumnUseErrorCalculations, FlagText(IsUseErrorCalculations()));
    WriteTag(stream, kTagColumnErrorFixed, FlagText(IsErrorFixed()));
    WriteTag(stream, kTagColumnErrorConstant, FlagText(IsErrorConstant()));
    WriteTag(stream, kTagColumnErrorValue, RealText(GetErrorValue()));
    WriteTag(stream, kTagColumnErrorColumnID, std::to_wstring(static_cast<std::uint64_t>(GetErrorColumnID())));
    WriteTag(stream, kTagColumnForceScientific, FlagText(IsForceScientific()));
    WriteTag(stream, kTagColumnSensorColumn, FlagText(IsSensorColumn()));
    WriteTag(stream, kTagColumnSensorInputColumn, FlagText(IsSensorInputColumn()));
    WriteTag(stream, kTagColumnAllowUserDelete, FlagText(IsAllowUserDelete()));
    WriteTag(stream, kTagColumnMatchTag, GetMatchTag());
    WriteTag(stream, kTagColumnStartCollectTime, std::to_wstring(GetStartCollectTime()));
    WriteTag(stream, kTagColumnGenerateValues, FlagText(IsGenerateValues()));
    WriteTag(stream, kTagColumnGenerateType, std::to_wstring(static_cast<long>(GetGenerateType())));
    WriteTag(stream, kTagColumnStart, RealText(GetStart()));
    WriteTag(stream, kTagColumnEnd, RealText(GetEnd()));
    WriteTag(stream, kTagColumnIncrement, RealText(GetIncrement()));
    WriteTag(stream, kTagColumnNameStart, std::to_wstring(static_cast<std::uint32_t>(GetNameStart())));
    WriteTag(stream, kTagColumnNumber, std::to_wstring(static_cast<std::uint32_t>(GetNumber())));
    WriteTag(stream, kTagColumnShowLiveReadout, FlagText(IsShowLiveReadout()));
    WriteTag(stream, kTagColumnLastDataCollectedMode, std::to_wstring(GetLastDataCollectedMode()));
    WriteTag(stream, kTagColumnGroupID, std::to_wstring(GetGroupID()));

    // The autosave keeps cells in its binary dump; calculated values are made again on opening,
    // except for the handheld, which cannot calculate them.
    const EFileSaveContext context = GDocumentFileQueries::GetFileSaveContext();
    if (context != kFileSaveAutosave && (!IsCalculatedColumn() || context == kFileSaveHandheld) && IsWriteCells())
    {
        if (GProgressMonitor* monitor = GDocumentFileQueries::GetFileSaveProgressMonitor())
        {
            const CellRow cells = GetNumberOfCells();
            monitor->IncrementMonitorProgress(
                cells > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                                   : static_cast<std::uint32_t>(cells));
        }
        GFileIO::WriteStartTag(stream, kTagColumnCells, false);
        *stream << L'\n';
        WriteCells(stream);
        GFileIO::WriteEndTag(stream, kTagColumnCells, false);
    }

    GFileIO::WriteEndTag(stream, kTagDataColumn, true);
}

void GColumn::WriteCells(std::wostream* stream)
{
    const CellRow count = m_cells.Size();
    if (count == 0)
    {
        // An empty number cell, which the reader drops.
        *stream << MarkedCellLine(kCellEmpty, kCellNumber, cppstring()) << L'\n';
        return;
    }
    // Bare numbers, the common case hundreds of thousands of times, gather in a block that goes
    // to the stream in one write.
    constexpr std::size_t kBlockChars = 4096;
    constexpr std::size_t kLongestNumber = 32;
    wchar_t block[kBlockChars];
    std::size_t used = 0;
    const auto flush = [&] {
        stream->write(block, static_cast<std::streamsize>(used));
        used = 0;
    };
    char buffer[64];
    for (CellRow row = 0; row < count; ++row)
    {
        const ECellState state = m_cells.State(row);
        const double value = m_cells.Number(row);
        if (m_cells.Type(row) != kCellText && state == kCellValid && std::isfinite(value))
        {
            if (used + kLongestNumber > kBlockChars)
                flush();
            const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
            for (const char* c = buffer; c < result.ptr; ++c)
                block[used++] = static_cast<wchar_t>(*c);
            block[used++] = L'\n';
            continue;
        }
        flush();
        if (m_cells.Type(row) == kCellText)
            *stream << MarkedCellLine(state, kCellText, EscapeCellText(m_cells.Text(row))) << L'\n';
        else if (state == kCellValid)
            *stream << MarkedCellLine(kCellValid, kCellNumber, cppstring(1, kNANChar)) << L'\n';
        else
            *stream << MarkedCellLine(state, kCellNumber, InvalidNumberCellContent(value)) << L'\n';
    }
    flush();
}

// ---- Reading ----

bool GColumn::ProcessTag(GFileIO* io, ETagType tag)
{
    if (io == nullptr)
        return false;
    // Setters must not broadcast half-read state.
    DisableBroadcasting();
    bool taken = true;
    switch (tag)
    {
    case kTagMetrovaleCalcEquation:
        SetMetrovaleCalcEquation(io->GetTagContent(tag));
        break;
    case kTagID:
        taken = GQLBData::ProcessTag(io, tag);
        if (GDocumentFileQueries::IsFileVM4())
            GDocumentFileQueries::AddColumnToIncommingColIDList(GetID());
        break;
    case kTagColumnUnits:
        SetUnits(GTextUtils::ReplaceCharacterEscapesWithCharacters(io->GetTagContent(tag)));
        break;
    case kTagColumnCollectionTimeUnit:
        SetCollectionTimeUnit(static_cast<ETimeUnit>(ReadColumnInteger(io, tag)));
        break;
    case kTagStartTime:
        SetStartTime(ReadColumnInteger(io, tag));
        break;
    case kTagTimeOfDayFormat:
        SetTimeOfDayFormat(io->GetTagContent(tag));
        break;
    case kTagColumnProtected:
        SetProtected(ReadColumnFlag(io, tag));
        break;
    case kTagColumnUserEditable:
        SetUserEditable(ReadColumnFlag(io, tag));
        break;
    case kTagColumnTreatAsText:
        if (ReadColumnInteger(io, tag) == 1)
            SetDataType(kColumnDataTypeText);
        break;
    case kTagColumnDataType:
    {
        // A data type this program does not know is damage; the column keeps its own.
        const long type = ReadColumnInteger(io, tag);
        if (type >= kColumnDataTypeNumber && type <= kColumnDataTypeText)
            SetDataType(static_cast<EColumnDataType>(type));
        break;
    }
    case kTagColumnPPStyle:
    {
        long style = ReadColumnInteger(io, tag);
        if (GDocumentFileQueries::IsFileVM4() && (style < 1 || style > 16))
            style = 1;
        if (style >= std::numeric_limits<std::int32_t>::min() && style <= std::numeric_limits<std::int32_t>::max())
            SetPointProtectorStyle(static_cast<EPointProtectorStyle>(style));
        break;
    }
    case kTagColumnPPSize:
    {
        // Sizes index a table of five.
        const long size = ReadColumnInteger(io, tag);
        if (size >= kPPSize0 && size <= kPPSize4)
            SetPointProtectorSize(static_cast<EPointProtectorSize>(size));
        break;
    }
    case kTagColumnDisplayPPInterval:
    {
        const long interval = ReadColumnInteger(io, tag);
        const long clamped = std::max<long>(std::min<long>(interval, std::numeric_limits<int>::max()),
                                            std::numeric_limits<int>::min());
        SetDisplayPPInterval(GetValidDisplayInterval(static_cast<int>(clamped)));
        SetDisplayPPIntervalAuto(false);
        break;
    }
    case kTagColumnDisplayPPIntervalAuto:
        SetDisplayPPIntervalAuto(ReadColumnFlag(io, tag));
        break;
    case kTagColumnDisplayPPFromColumn:
        SetDisplayPPFromColumn(ReadColumnFlag(io, tag));
        break;
    case kTagColumnDisplayPPColumnID:
        SetDisplayPPColumnID(ReadObjectID(io, tag));
        break;
    case kTagColumnUseErrorCalculations:
        SetUseErrorCalculations(ReadColumnFlag(io, tag));
        break;
    case kTagColumnErrorFixed:
        SetErrorFixed(ReadColumnFlag(io, tag));
        break;
    case kTagColumnErrorConstant:
        SetErrorConstant(ReadColumnFlag(io, tag));
        break;
    case kTagColumnErrorValue:
        SetErrorValue(GTextUtils::CPPStringToReal(io->GetTagContent(tag)));
        break;
    case kTagColumnErrorColumnID:
        SetErrorColumnID(ReadObjectID(io, tag));
        break;
    case kTagColumnCells:
        ReadCells(io->GetTagContentInBuffer(tag));
        break;
    case kTagColumnUserCreated:
        SetUserCreated(ReadColumnFlag(io, tag));
        break;
    case kTagColumnAutoIDSensorColumn:
    case kTagColumnSensorColumn:
        SetSensorColumn(ReadColumnFlag(io, tag));
        break;
    case kTagColumnAutoIDSensorInputColumn:
    case kTagColumnSensorInputColumn:
        SetSensorInputColumn(ReadColumnFlag(io, tag));
        break;
    case kTagColumnAutoIDAllowUserDelete:
    case kTagColumnAllowUserDelete:
        SetAllowUserDelete(ReadColumnFlag(io, tag));
        break;
    case kTagColumnAutoIDInstanceID:
    case kTagColumnMatchTag:
        SetMatchTag(io->GetTagContent(tag));
        break;
    case kTagColumnStartCollectTime:
        SetStartCollectTime(ReadColumnInteger(io, tag));
        break;
    case kTagColumnGenerateValues:
        SetGenerateValues(ReadColumnFlag(io, tag));
        break;
    case kTagColumnGenerateType:
    {
        const long type = ReadColumnInteger(io, tag);
        if (type >= std::numeric_limits<std::int32_t>::min() && type <= std::numeric_limits<std::int32_t>::max())
            SetGenerateType(static_cast<EGenerateType>(type));
        break;
    }
    case kTagColumnStart:
        SetStart(ReadRealOrZero(io, tag));
        break;
    case kTagColumnEnd:
        SetEnd(ReadRealOrZero(io, tag));
        break;
    case kTagColumnIncrement:
        SetIncrement(ReadRealOrZero(io, tag));
        break;
    case kTagColumnNameStart:
        SetNameStart(static_cast<std::uint64_t>(ReadColumnInteger(io, tag)));
        break;
    case kTagColumnNumber:
        SetNumber(static_cast<std::uint64_t>(ReadColumnInteger(io, tag)));
        break;
    case kTagColumnShowLiveReadout:
        SetShowLiveReadout(ReadColumnFlag(io, tag));
        // The document then leaves the sensors' live-readout flags as the file has them.
        GDocumentFileQueries::SetResetShowLiveReadoutFlags(false);
        break;
    case kTagColumnForceScientific:
        SetForceScientific(ReadColumnFlag(io, tag));
        break;
    case kTagColumnLastDataCollectedMode:
        SetLastDataCollectedMode(static_cast<std::uint64_t>(ReadColumnInteger(io, tag)));
        break;
    case kTagColumnGeoRole:
        SetGeoPositionalRole(GGeoDataUtils::GetGeoRoleForTagContent(io->GetTagContent(tag)));
        break;
    case kTagColumnGeoDisplay:
        SetGeoPositionalDisplayType(GGeoDataUtils::GetGeoDisplayTypeForTagContent(io->GetTagContent(tag)));
        break;
    case kTagColumnGroupID:
        SetGroupID(static_cast<std::uint64_t>(ReadColumnInteger(io, tag)));
        break;
    default:
        taken = GQLBData::ProcessTag(io, tag);
        break;
    }
    EnableBroadcasting();
    return taken;
}

void GColumn::ReadCells(const cppstring& content)
{
    // One cell a line; line ends of any kind, and empty lines are passed over.
    const std::wstring_view all(content);
    const ECellType defaultType = IsTreatAsText() ? kCellText : kCellNumber;
    CellRow pendingEmpties = 0;
    // One pass for the line count spares the cells' storage its repeated growth.
    m_cells.Reserve(m_cells.Size() + static_cast<CellRow>(std::count(all.begin(), all.end(), L'\n')));
    std::size_t next = 0;
    char digits[64];
    while (next < all.size())
    {
        // One pass finds the line's end and copies it for the number reader while it looks like
        // a plain number short enough for it.
        std::size_t lineEnd = next;
        std::size_t copied = 0;
        bool plainLine = defaultType == kCellNumber;
        for (; lineEnd < all.size(); ++lineEnd)
        {
            const wchar_t c = all[lineEnd];
            if (c == L'\n' || c == L'\r')
                break;
            if (plainLine)
            {
                plainLine = copied < sizeof digits - 1 && IsPlainNumberCharacter(c);
                digits[copied++] = static_cast<char>(c);
            }
        }
        const std::wstring_view line = all.substr(next, lineEnd - next);
        next = lineEnd + 1;
        if (line.empty())
            continue;

        // Most lines are plain numbers of a number column: they need no text of their own.
        double plain = 0.0;
        if (plainLine && ReadPlainCellNumber(digits, copied, &plain))
        {
            const double value =
                std::isfinite(plain) ? GRealNumbers::Restrict(plain) : std::numeric_limits<double>::quiet_NaN();
            for (; pendingEmpties > 0; --pendingEmpties)
                AddValueCell(std::numeric_limits<double>::quiet_NaN());
            GCell cell;
            cell.SetType(kCellNumber);
            cell.SetValue(value);
            CheckAutomaticDecimal(value);
            cell.SetState(kCellValid);
            AddCell(cell);
            continue;
        }

        const cppstring token(line.data(), line.size());
        GCell cell;
        cell.SetType(defaultType);
        long state = kCellValid;
        if (token.find(kSpecialCellChar) == cppstring::npos)
        {
            double value = 0.0;
            GTextUtils::IsEnglishStringRealNumber(token, &value);
            // An overflowing number reads as a blank, as the file can store no infinity; any
            // other stays within the reals the program holds (a line may end in other text).
            value = std::isfinite(value) ? GRealNumbers::Restrict(value) : std::numeric_limits<double>::quiet_NaN();
            cell.SetValue(value);
            CheckAutomaticDecimal(value);
        }
        else
        {
            std::wistringstream marks(token);
            wchar_t marker = 0;
            long type = kCellNumber;
            marks >> marker >> state;
            if (marks.fail())
                state = 0;  // no state: taken as empty below
            else if (!(marks >> type))
                type = 0;   // no type: read as a number cell
            const std::size_t start = token.find(kStartTextCellChar);
            const cppstring cellContent = start == cppstring::npos ? token : cppstring(token.substr(start + 1));
            if (defaultType == kCellText || type == kCellText)
            {
                cell.SetText(UnescapeCellText(cellContent));
            }
            else if (!cellContent.empty() && cellContent[0] == kNANChar)
            {
                cell.SetValue(std::numeric_limits<double>::quiet_NaN());
            }
            else
            {
                const double value = GRealNumbers::Restrict(GTextUtils::CPPStringToReal(cellContent));
                if (GUtils::OSIsValidNumber(value))
                {
                    cell.SetValue(value);
                    CheckAutomaticDecimal(value);
                }
                else
                {
                    cell.SetText(UnescapeCellText(cellContent));
                }
            }
        }
        // Files are outside input: a state this program does not know reads as empty.
        if (state < kCellValid || state > kCellStruckOut)
            state = kCellEmpty;
        cell.SetState(static_cast<ECellState>(state));

        if (state == kCellEmpty)
        {
            // Costs nothing unless a later cell needs the gap filled; trailing empties are dropped.
            ++pendingEmpties;
            continue;
        }
        for (; pendingEmpties > 0; --pendingEmpties)
            AddValueCell(std::numeric_limits<double>::quiet_NaN());
        AddCell(cell);
    }

    if (const StdIDT source = GetDataSourceID(); source != 0)
        GMessenger::PostAsyncMessage(source, GMsg::kColumnCellsRead, __FILE__, __func__, __LINE__);
}

// ---- After reading ----

void GColumn::PostFileRead()
{
    if (GDocumentFileQueries::FileVersionOlderThan(L"1.0", L"3.1", L"3.1"))
        SetAllowUserDelete(GetMatchTag().empty());

    const EStdObjectType sourceType = GetDataSourceType();
    if (GetGeoPositionalRole() == kGeoRoleNone &&
        (sourceType == 0 || sourceType == kSourceGPSGarminType || sourceType == kSourceHGPSType))
    {
        const cppstring name = GetName();
        // An empty text (a fault of the string files) would match every name.
        auto named = [&name](const wchar_t* key) {
            const cppstring text = QLBResourceStrings::StringValueForKey(key);
            return !text.empty() && name.find(text) != cppstring::npos;
        };
        auto namedEither = [&named](const wchar_t* key, const wchar_t* englishKey) {
            return named(key) || named(englishKey);
        };
        EGeoDataCoordinateRole role = kGeoRoleNone;
        if (namedEither(L"IDSX_SENSORMAP_GPS_LAT_COLUMN_NAME", L"IDSX_SENSORMAP_GPS_LAT_COLUMN_NAME_ENGLISH"))
            role = kGeoRoleLatitude;
        else if (namedEither(L"IDSX_SENSORMAP_GPS_LONG_COLUMN_NAME", L"IDSX_SENSORMAP_GPS_LONG_COLUMN_NAME_ENGLISH"))
            role = kGeoRoleLongitude;
        else if (namedEither(L"IDSX_SENSORMAP_GPS_SPEED_COLUMN_NAME", L"IDSX_SENSORMAP_GPS_SPEED_COLUMN_NAME_ENGLISH"))
            role = kGeoRoleSpeed;
        else if (namedEither(L"IDSX_SENSORMAP_GPS_DIRECTION_COLUMN_NAME",
                             L"IDSX_SENSORMAP_GPS_DIRECTION_COLUMN_NAME_ENGLISH"))
            role = kGeoRoleDirection;
        else if (sourceType != 0 &&
                 namedEither(L"IDSX_SENSORMAP_GPS_ALT_COLUMN_NAME", L"IDSX_SENSORMAP_GPS_ALT_COLUMN_NAME_ENGLISH"))
            role = kGeoRoleAltitude;
        SetupColumnForGeoPositionalData(role, GGeoDataUtils::GetGlobalGeoDisplayType());
    }

    // A document brings its geographic display form with it.
    if (IsGeoPositionalType() && GetGeoPositionalDisplayType() != GGeoDataUtils::GetGlobalGeoDisplayType())
        GGeoDataUtils::SetGlobalGeoDisplayType(GetGeoPositionalDisplayType(), true, true);

    // A UTM column's first text records the last shown coordinate, which the other coordinate's
    // UTM texts use.
    if (!IsEmpty())
        (void)GetCellAsText(0);
}
