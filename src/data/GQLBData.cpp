#include "data/GQLBData.h"

#include <cmath>
#include <ostream>
#include <sstream>

#include "core/GUtils.h"
#include "data/GDataSet.h"
#include "fileio/GFileIO.h"
#include "gx/GXColor.h"
#include "objects/GMsg.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
constexpr EColor kNewDataObjectColor = 46;  // black

void WriteTag(std::wostream* stream, ETagType tag, const cppstring& content)
{
    GFileIO::WriteStartTag(stream, tag, false);
    *stream << content;
    GFileIO::WriteEndTag(stream, tag, false);
}

cppstring FlagText(bool flag) { return flag ? L"1" : L"0"; }
}  // namespace

GQLBData::GQLBData(EStdObjectType type, GStdObject* parent)
    : GStdObject(type, parent), m_color(GXColor::GetStandardColor(kNewDataObjectColor))
{
}

// ---- Names ----

void GQLBData::SetName(const cppstring& name, bool announce)
{
    const bool changed = SetMember(GTextUtils::GetValidDataWorldName(name), &m_name);
    // Readout texts carry the name; they are rebuilt even for the same name, which is cheap.
    m_bReadoutStale = true;
    if (announce && changed)
        Broadcast(GMsg::kNameChanged, this);
}

void GQLBData::SetShortName(const cppstring& shortName)
{
    if (SetMember(shortName, &m_shortName))
        m_bReadoutStale = true;
}

cppstring GQLBData::GetFullName() const
{
    cppstring dataSetName;
    if (const auto* dataSet = dynamic_cast<const GDataSet*>(GetParent()))
        dataSetName = dataSet->GetName();
    return dataSetName + QLBResourceStrings::StringValueForKey(L"IDSX_SEPARATOR") + m_name;
}

// ---- Appearance ----

bool GQLBData::SetColor(const SColor& color)
{
    const SColor old = m_color;
    m_color = color;
    return old.red != color.red || old.green != color.green || old.blue != color.blue || old.alpha != color.alpha ||
           old.eColor != color.eColor;
}

bool GQLBData::SetThickLines(bool thick)
{
    m_bThickLines = thick;
    return m_bThickLines;
}

// ---- Data source ----

GStdObject* GQLBData::GetDataSourcePtr() const
{
    return m_nDataSourceID != 0 ? GetStdObjectPtr(m_nDataSourceID) : nullptr;
}

EStdObjectType GQLBData::GetDataSourceType() const
{
    const GStdObject* source = GetDataSourcePtr();
    return source ? source->GetType() : kNoObjectType;
}

// ---- Display precision ----

bool GQLBData::SetPrecision(int precision)
{
    return SetMember(precision, &m_nPrecision);
}

bool GQLBData::SetPrecisionDecimal(bool decimal)
{
    // Significant figures cannot grow automatically.
    if (!decimal)
        SetAutomaticDecimal(false);
    return SetMember(decimal, &m_bPrecisionDecimal);
}

bool GQLBData::SetAutomaticDecimal(bool automatic)
{
    if (automatic)
        SetPrecisionDecimal(true);
    return SetMember(automatic, &m_bAutomaticDecimal);
}

// ---- Live value ----

void GQLBData::SetLiveDataValue(double value)
{
    if (!GUtils::OSIsValidNumber(value))
        return;
    if (value != m_fLiveDataValue || !GUtils::OSIsValidNumber(m_fLiveDataValue))
    {
        m_fLiveDataValue = value;
        m_bReadoutStale = true;
    }
}

void GQLBData::ClearLiveDataValue()
{
    m_fLiveDataValue = std::nan("");
    m_bReadoutStale = true;
}

// ---- Object life ----

void GQLBData::Copy(GStdObject* source)
{
    const auto* other = dynamic_cast<const GQLBData*>(source);
    if (!GSTD_ASSERT(other != nullptr) || other == this)
        return;
    SetName(other->m_name, false);
    m_color = other->m_color;
    m_nDataSourceID = other->m_nDataSourceID;
    SetShortName(other->m_shortName);
    m_bThickLines = other->m_bThickLines;
    m_nPrecision = other->m_nPrecision;
    m_bPrecisionDecimal = other->m_bPrecisionDecimal;
    m_bAutomaticDecimal = other->m_bAutomaticDecimal;
}

long GQLBData::Message(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kDebugTrace:
        DebugTrace();
        return 0;

    case GMsg::kSetName:
        if (data)
            SetName(*static_cast<const cppstring*>(data));
        return 0;

    case GMsg::kGetInfo:
        if (data)
            *static_cast<cppstring*>(data) = GetInfoString();
        return 0;

    case GMsg::kStartReplay:
    case GMsg::kClearLiveValues:
        ClearLiveDataValue();
        return 0;

    case GMsg::kObjectIDChanged:
    {
        const long result = GStdObject::Message(message, data);
        const auto* pair = static_cast<const SStdIDPair*>(data);
        if (pair && pair->first != 0 && m_nDataSourceID == pair->first)
            m_nDataSourceID = pair->second;
        return result;
    }

    default:
        return GStdObject::Message(message, data);
    }
}

void GQLBData::DebugTrace()
{
    GStdObject::DebugTrace();
    std::wostringstream text;
    text.imbue(std::locale::classic());
    text << L"    Name: " << m_name << L" ShortName: " << m_shortName << L" DataSourceID: " << m_nDataSourceID
         << L'\r';
    text << L"    Precision: " << m_nPrecision << L" PrecisionDecimal: " << (m_bPrecisionDecimal ? 1 : 0)
         << L" AutomaticDecimal: " << (m_bAutomaticDecimal ? 1 : 0) << L" LiveValue: " << m_fLiveDataValue << L'\r';
    GUtils::Trace(text.str(), nullptr, nullptr, -1);
}

// ---- Tags ----

void GQLBData::WriteToXMBLStream(std::wostream* stream)
{
    if (!GSTD_ASSERT(stream != nullptr))
        return;
    GStdObject::WriteToXMBLStream(stream);
    WriteTag(stream, kTagDataObjectName, GTextUtils::ReplaceCharactersWithCharacterEscapes(m_name, true));
    WriteTag(stream, kTagDataObjectShortName, GTextUtils::ReplaceCharactersWithCharacterEscapes(m_shortName, true));
    WriteTag(stream, kTagDataObjectColor, GFileIO::ConvertSColorToString(m_color));
    WriteTag(stream, kTagDataObjectDataSource, std::to_wstring(m_nDataSourceID));
    WriteTag(stream, kTagDataObjectPrecisionDecimal, FlagText(m_bPrecisionDecimal));
    WriteTag(stream, kTagDataObjectPrecision, std::to_wstring(m_nPrecision));
    WriteTag(stream, kTagDataObjectAutomaticDecimal, FlagText(m_bAutomaticDecimal));
    WriteTag(stream, kTagDataObjectThickLines, FlagText(m_bThickLines));
}

bool GQLBData::ProcessTag(GFileIO* io, ETagType tag)
{
    switch (tag)
    {
    case kTagDataObjectName:
        SetName(GTextUtils::ReplaceCharacterEscapesWithCharacters(io->GetTagContent(tag)), false);
        return true;
    case kTagDataObjectShortName:
        SetShortName(GTextUtils::ReplaceCharacterEscapesWithCharacters(io->GetTagContent(tag)));
        return true;
    case kTagDataObjectColor:
        m_color = GFileIO::ConvertStringToSColor(io->GetTagContent(tag));
        return true;
    case kTagDataObjectDataSource:
    {
        // A negative or huge number from a damaged file names no object.
        std::size_t id = 0;
        GTextUtils::IsStringUnsignedLong(io->GetTagContent(tag), &id);
        m_nDataSourceID = id <= GStdObject::kMaxStdObjectID ? static_cast<StdIDT>(id) : 0;
        return true;
    }
    case kTagDataObjectPrecisionDecimal:
        SetPrecisionDecimal(GTextUtils::CPPStringToLong(io->GetTagContent(tag)) != 0);
        return true;
    case kTagDataObjectPrecision:
    {
        // Precision counts digits; anything outside a sane range is damage.
        const long precision = GTextUtils::CPPStringToLong(io->GetTagContent(tag));
        SetPrecision(precision < 0 ? 0 : precision > 99 ? 99 : static_cast<int>(precision));
        return true;
    }
    case kTagDataObjectAutomaticDecimal:
        SetAutomaticDecimal(GTextUtils::CPPStringToLong(io->GetTagContent(tag)) != 0);
        return true;
    case kTagDataObjectThickLines:
        SetThickLines(GTextUtils::CPPStringToLong(io->GetTagContent(tag)) != 0);
        return true;
    default:
        return GStdObject::ProcessTag(io, tag);
    }
}
