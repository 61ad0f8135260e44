#include "data/GQLBData.h"

#include <cmath>
#include <locale>
#include <ostream>
#include <sstream>

#include "core/GUtils.h"
#include "data/GDataCollectionQueries.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "fileio/GFileIO.h"
#include "gx/GFileIO_Colors.h"
#include "gx/GXColor.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
using GFileIOText::WriteTag;
using GFileIOText::FlagText;

constexpr EColor kNewDataObjectColor = 46;  // black

}  // namespace

GQLBData::GQLBData(EStdObjectType type, GStdObject* parent)
    : GStdObject(type, parent), m_color(GXColor::GetStandardColor(kNewDataObjectColor))
{
}

GQLBData::~GQLBData()
{
    // The data world's name and ID indexes must not keep this object.
    GDataWorld::IndexedObjectChanging(this);
}

// ---- Names ----

void GQLBData::SetName(const cppstring& name, bool announce)
{
    const bool changed = SetMember(GTextUtils::GetValidDataWorldName(name), &m_name);
    // Readout texts carry the name; they are rebuilt even for the same name, which is cheap.
    m_bReadoutStale = true;
    if (!changed)
        return;
    GDataWorld::IndexedObjectChanging(this);
    if (announce)
    {
        Broadcast(GMsg::kNameChanged, this);
        GMessenger::AppMessage(GMsg::kNameChanged, this);
    }
}

void GQLBData::SetShortName(const cppstring& shortName)
{
    if (SetMember(shortName, &m_shortName))
        m_bReadoutStale = true;
}

cppstring GQLBData::GetParentName() const
{
    const auto* dataSet = dynamic_cast<const GDataSet*>(GetParent());
    return dataSet ? dataSet->GetName() : cppstring();
}

cppstring GQLBData::GetFullName() const
{
    return GetParentName() + QLBResourceStrings::StringValueForKey(L"IDSX_SEPARATOR") + m_name;
}

cppstring GQLBData::GetFullNameWithSpaces() const
{
    return GetParentName() + L" " + QLBResourceStrings::StringValueForKey(L"IDSX_SEPARATOR") + L" " + m_name;
}

// ---- Appearance ----

bool GQLBData::SetColor(const SColor& color)
{
    return SetMember(color, &m_color);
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
    // Through the setters, so a changed name is announced and a column's own precision rules run.
    SetName(other->m_name, true);
    SetShortName(other->m_shortName);
    SetColor(other->m_color);
    SetPrecisionDecimal(other->m_bPrecisionDecimal);
    SetPrecision(other->m_nPrecision);
    SetAutomaticDecimal(other->m_bAutomaticDecimal);
    SetDataSourceID(other->m_nDataSourceID);
    SetThickLines(other->m_bThickLines);
}

void GQLBData::ChangeOldIDToNewID(const SStdIDPair* pair)
{
    if (pair && pair->first != 0 && m_nDataSourceID == pair->first)
        m_nDataSourceID = pair->second;
}

long GQLBData::Message(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kDebugTrace:
        DebugTrace();
        return 0;

    case GMsg::kSetName:
        if (!data)
            return -1;
        SetName(*static_cast<const cppstring*>(data), true);
        return 0;

    case GMsg::kGetInfo:
        if (!data)
            return -1;
        *static_cast<cppstring*>(data) = GetInfoString();
        return 0;

    case GMsg::kStartReplay:
    case GMsg::kClearLiveValues:
        ClearLiveDataValue();
        return 0;

    case GMsg::kObjectIDChanged:
        GStdObject::Message(message, data);
        ChangeOldIDToNewID(static_cast<const SStdIDPair*>(data));
        return 0;

    default:
        return GStdObject::Message(message, data);
    }
}

void GQLBData::DebugTrace()
{
    GStdObject::DebugTrace();
    std::wostringstream text;
    text.imbue(std::locale::classic());
    text << L"    " << m_name << L" DataSourceID: " << m_nDataSourceID << L'\n';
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
    WriteTag(stream, kTagDataObjectColor, GFileIOColors::ConvertSColorToString(m_color));
    WriteTag(stream, kTagDataObjectDataSource, std::to_wstring(m_nDataSourceID));
    WriteTag(stream, kTagDataObjectPrecisionDecimal, FlagText(m_bPrecisionDecimal));
    WriteTag(stream, kTagDataObjectPrecision, std::to_wstring(m_nPrecision));
    WriteTag(stream, kTagDataObjectAutomaticDecimal, FlagText(m_bAutomaticDecimal));
    WriteTag(stream, kTagDataObjectThickLines, FlagText(m_bThickLines));
}

bool GQLBData::ProcessTag(GFileIO* io, ETagType tag)
{
    if (!GSTD_ASSERT(io != nullptr))
        return false;
    // Reading is no user's change: listeners hear nothing until the object is whole.
    DisableBroadcasting();
    const bool handled = ReadTag(io, tag);
    EnableBroadcasting();
    return handled;
}

bool GQLBData::ReadTag(GFileIO* io, ETagType tag)
{
    switch (tag)
    {
    case kTagDataObjectName:
        SetName(GTextUtils::ReplaceCharacterEscapesWithCharacters(io->GetTagContent(tag)), true);
        // A stored short name follows the name and wins over the catalogue's.
        SetShortName(GDataCollectionQueries::GetSensorShortName(m_name));
        return true;
    case kTagDataObjectShortName:
        SetShortName(GTextUtils::ReplaceCharacterEscapesWithCharacters(io->GetTagContent(tag)));
        return true;
    case kTagDataObjectColor:
        SetColor(GFileIOColors::ConvertStringToSColor(io->GetTagContent(tag)));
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
        SetPrecisionDecimal(GTextUtils::CPPStringToLong(io->GetTagContent(tag)) == 1);
        return true;
    case kTagDataObjectPrecision:
    {
        // Precision counts digits; anything outside a sane range is damage.
        const long precision = GTextUtils::CPPStringToLong(io->GetTagContent(tag));
        SetPrecision(precision < 0 ? 0 : precision > 99 ? 99 : static_cast<int>(precision));
        return true;
    }
    case kTagDataObjectAutomaticDecimal:
    case kTagUDMAutomaticPrecision:
    {
        const cppstring content = io->GetTagContent(tag);
        // Significant figures never grow automatically, whatever an older file says.
        SetAutomaticDecimal(m_bPrecisionDecimal && GTextUtils::CPPStringToLong(content) == 1);
        return true;
    }
    case kTagDataObjectThickLines:
        SetThickLines(GTextUtils::CPPStringToLong(io->GetTagContent(tag)) == 1);
        return true;
    default:
        return GStdObject::ProcessTag(io, tag);
    }
}
