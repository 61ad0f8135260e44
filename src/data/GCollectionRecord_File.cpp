// The collection settings in a document: tags directly inside the data-collection controller's
// block, in a fixed order, and the tags of older documents that are still read.

#include <ostream>
#include <string>

#include "core/GAutoPool.h"
#include "data/GCollectionRecord.h"
#include "data/GColumn.h"
#include "data/GDataCollectionQueries.h"
#include "data/GDataSet.h"
#include "data/GDocumentFileQueries.h"
#include "data/GPlainTextEscapes.h"
#include "data/SAnalogOutSettings.h"
#include "fileio/GFileIO.h"
#include "objects/GSensorIDNames.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
using GFileIOText::WriteTag;
using GFileIOText::FlagText;
using GFileIOText::RealText;

// Groups nested deeper than this come only from damaged files; they are passed over whole.
constexpr int kMaxNestedReads = 16;

long ReadInteger(GFileIO* io, ETagType tag) { return GTextUtils::CPPStringToLong(io->GetTagContent(tag)); }

bool ReadFlag(GFileIO* io, ETagType tag) { return ReadInteger(io, tag) == 1; }

std::uint64_t ReadCount(GFileIO* io, ETagType tag) { return static_cast<std::uint64_t>(ReadInteger(io, tag)); }

double ReadReal(GFileIO* io, ETagType tag) { return GTextUtils::CPPStringToReal(io->GetTagContent(tag)); }

cppstring ReadHeaderText(GFileIO* io, ETagType tag) { return GPlainTextEscapes::Unescape(io->GetTagContent(tag)); }

void WriteHeader(std::wostream* stream, const SColumnHeader& header)
{
    GFileIO::WriteStartTag(stream, kTagRIRColumnHeader, true);
    WriteTag(stream, kTagRIRColumnHeaderName, GPlainTextEscapes::Escape(header.name));
    WriteTag(stream, kTagRIRColumnHeaderShortName, GPlainTextEscapes::Escape(header.shortName));
    WriteTag(stream, kTagRIRColumnHeaderUnits, GPlainTextEscapes::Escape(header.units));
    GFileIO::WriteEndTag(stream, kTagRIRColumnHeader, true);
}
}  // namespace

// ---- Writing ----

void GCollectionRecord::WriteToXMBLStream(std::wostream* stream) const
{
    if (stream == nullptr)
        return;
    WriteTag(stream, kTagRIRCollectionUserCollectMode, std::to_wstring(static_cast<std::int32_t>(m_eUserCollectMode)));
    // Read by older programs only.
    WriteTag(stream, kTagRIRCollectionDropCounterMode,
             std::to_wstring(GDataCollectionQueries::GetNumSensors(GMBLCommon::k_sDropCounterIDName, 0)));
    WriteTag(stream, kTagRIRCollectionTimeUnit, std::to_wstring(static_cast<std::int32_t>(m_eTimeUnit)));
    WriteTag(stream, kTagRIRCollectionSampleAtZero, FlagText(m_bSampleAtTimeZero));
    WriteTag(stream, kTagRIRCollectionRepeat, FlagText(m_bRepeat));
    WriteTag(stream, kTagRIRCollectionEnhancedTiming, FlagText(OldEnhancedTimingFlag()));
    WriteTag(stream, kTagRIRFastStart, FlagText(m_bKeyboardTrigger));
    WriteTag(stream, kTagRIRCollectionDeltaT, RealText(m_dDeltaT));
    WriteTag(stream, kTagRIRCollectionNumSamples, std::to_wstring(static_cast<std::uint32_t>(m_nNumSamples)));
    WriteTag(stream, kTagRIRCollectionMaxDuration, RealText(m_dMaxDuration));
    WriteTag(stream, kTagRIRCollectionOversampling, m_bOversampling ? L"2" : L"1");
    WriteTag(stream, kTagRIRCollectionNumEWEColumns, std::to_wstring(static_cast<std::uint32_t>(m_nNumEWEColumns)));
    for (const SColumnHeader& header : m_eweHeaders)
        WriteHeader(stream, header);
    WriteTag(stream, kTagRIRCollectionSelectedEventTime, FlagText(m_bSelectedEventTime));
    WriteTag(stream, kTagRIRCollectionSelectedEventName, GPlainTextEscapes::Escape(m_selectedEventHeader.name));
    WriteTag(stream, kTagRIRCollectionSelectedEventShortName, GPlainTextEscapes::Escape(m_selectedEventHeader.shortName));
    WriteTag(stream, kTagRIRCollectionSelectedEventUnits, GPlainTextEscapes::Escape(m_selectedEventHeader.units));
    WriteTag(stream, kTagRIRCollectionEndDigitalAfterNum, FlagText(m_bEndDigitalAfterNum));
    WriteTag(stream, kTagRIRCollectionNumDigitalEvents, std::to_wstring(static_cast<std::uint32_t>(m_nNumDigitalEvents)));
    WriteTag(stream, kTagRIRCollectionTriggerEnabled, FlagText(m_bTriggeringEnabled));
    m_trigger.WriteToXMBLStream(stream);
    WriteTag(stream, kTagRIRRadiationInterval, RealText(m_dRadiationInterval));
    WriteTag(stream, kTagRIRRadiationIntervalTimeUnit, std::to_wstring(static_cast<std::int32_t>(m_eRadiationIntervalTimeUnit)));
    WriteTag(stream, kTagRIRStoreLatestMax, std::to_wstring(m_nStoreLatestMax));
    WriteTag(stream, kTagMBLEWEAverageData, FlagText(m_bEWEAverageData));
    WriteTag(stream, kTagMBLSEAverageData, FlagText(m_bSEAverageData));
    WriteTag(stream, kTagRIRContinuous, FlagText(m_bContinuous));
    WriteTag(stream, kTagRIRCollectionChrometteStartTemp, RealText(m_dChrometteStartTemp));
    WriteTag(stream, kTagRIRCollectionChrometteHoldTime, RealText(m_dChrometteHoldTime));
    WriteTag(stream, kTagRIRCollectionChrometteRampRate, RealText(m_dChrometteRampRate));
    WriteTag(stream, kTagRIRCollectionChrometteFinalTemp, RealText(m_dChrometteFinalTemp));
    WriteTag(stream, kTagRIRCollectionChrometteFinalHoldTime, RealText(m_dChrometteFinalHoldTime));
    WriteTag(stream, kTagRIRCollectionChrometteTotalLength, RealText(m_dChrometteTotalLength));
    WriteTag(stream, kTagRIRCollectionChromettePressure, RealText(m_dChromettePressure));
}

bool GCollectionRecord::OldEnhancedTimingFlag() { return GDataCollectionQueries::IsInterfaceEnhancedTiming(); }

// ---- Reading ----

void GCollectionRecord::ReadFromFile(GFileIO* io)
{
    if (!GSTD_ASSERT(io != nullptr))
        return;
    ETagType tag = kEndOfStream;
    do
    {
        GAutoPool pool;
        tag = io->GetNextTag();
        if (!ProcessTag(io, tag))
            io->FlushTag(tag);
    } while (tag != kEndOfStream && tag != kTagStop && tag != kEndTag);
}

void GCollectionRecord::ReadNested(GFileIO* io, ETagType tag)
{
    if (m_nReadDepth >= kMaxNestedReads)
    {
        io->FlushTag(tag);
        return;
    }
    ++m_nReadDepth;
    ReadFromFile(io);
    --m_nReadDepth;
}

void GCollectionRecord::TakeHeaderFromLatestColumn(const cppstring& matchTag, SColumnHeader* header)
{
    // The data world is read before the controller's block: the headers follow the names the
    // user gave the event columns of the latest run.
    const GDataSet* latest = GDataCollectionQueries::GetLatestDataSet();
    if (latest == nullptr)
        return;
    if (const GColumn* column = latest->GetColumn(latest->GetColumnIDByMatchTag(matchTag)))
        *header = SColumnHeader(column->GetName(), column->GetShortName(), column->GetUnits());
}

bool GCollectionRecord::ProcessTag(GFileIO* io, ETagType tag)
{
    if (tag >= kTagRIRTriggerType && tag <= kTagRIRTriggerChannelIndex)
        return m_trigger.ProcessTag(io, tag);

    switch (tag)
    {
    case kEndTag:
        return true;
    case kTagRIRCollectionUserCollectMode:
        SetUserCollectMode(static_cast<EUserCollectMode>(ReadInteger(io, tag)));
        return true;
    case kTagRIRCollectionTimeUnit:
        SetTimeUnit(static_cast<ETimeUnit>(ReadInteger(io, tag)));
        return true;
    case kTagRIRCollectionSampleAtZero:
        SetSampleAtTimeZero(ReadFlag(io, tag));
        return true;
    case kTagRIRCollectionRepeat:
        SetRepeat(ReadFlag(io, tag));
        return true;
    case kTagRIRCollectionEnhancedTiming:
    {
        // Older programs kept enhanced timing with the settings; later files leave the
        // interfaces' own setting alone.
        const bool enhanced = ReadFlag(io, tag);
        const cppstring change = QLBResourceStrings::StringValueForKey(L"IDSX_VERSION_ENHANCEDTIMING_CHANGE");
        if (GDocumentFileQueries::FileVersionOlderThan(change, change, change))
            GDataCollectionQueries::SetEnhancedTimingForAllInterfaces(enhanced);
        return true;
    }
    case kTagRIRFastStart:
        SetKeyboardTrigger(ReadFlag(io, tag));
        return true;
    case kTagRIRCollectionDeltaT:
        SetDeltaT(ReadReal(io, tag));
        return true;
    case kTagRIRCollectionNumSamples:
        SetNumSamples(ReadCount(io, tag));
        return true;
    case kTagRIRCollectionMaxDuration:
        SetMaxDuration(ReadReal(io, tag));
        return true;
    case kTagRIRCollectionOversampling:
        SetOversampling(ReadInteger(io, tag) > 1);
        return true;
    case kTagRIRCollectionNumEWEColumns:
        SetNumEWEColumns(ReadCount(io, tag));
        return true;
    case kTagRIRColumnHeader:
    case kTagRIRTrigger:
        // Groups of this record's own tags (older documents wrap the trigger's in a container).
        ReadNested(io, tag);
        return true;
    case kTagRIRColumnHeaderName:
        m_nEWEHeaderReadIndex %= kMaxEWEColumns;
        m_eweHeaders[m_nEWEHeaderReadIndex].name = ReadHeaderText(io, tag);
        return true;
    case kTagRIRColumnHeaderShortName:
        m_nEWEHeaderReadIndex %= kMaxEWEColumns;
        m_eweHeaders[m_nEWEHeaderReadIndex].shortName = ReadHeaderText(io, tag);
        return true;
    case kTagRIRColumnHeaderUnits:
    {
        m_nEWEHeaderReadIndex %= kMaxEWEColumns;
        SColumnHeader& header = m_eweHeaders[m_nEWEHeaderReadIndex];
        header.units = ReadHeaderText(io, tag);
        TakeHeaderFromLatestColumn(L"EWE" + std::to_wstring(m_nEWEHeaderReadIndex + 1), &header);
        ++m_nEWEHeaderReadIndex;
        return true;
    }
    case kTagRIRCollectionSelectedEventTime:
        SetSelectedEventTime(ReadFlag(io, tag));
        return true;
    case kTagRIRCollectionSelectedEventName:
        SetSelectedEventColumnHeaderName(ReadHeaderText(io, tag));
        return true;
    case kTagRIRCollectionSelectedEventShortName:
        SetSelectedEventColumnHeaderShortName(ReadHeaderText(io, tag));
        return true;
    case kTagRIRCollectionSelectedEventUnits:
        SetSelectedEventColumnHeaderUnits(ReadHeaderText(io, tag));
        TakeHeaderFromLatestColumn(L"RowIndex", &m_selectedEventHeader);
        return true;
    case kTagRIRCollectionEndDigitalAfterNum:
        SetEndDigitalAfterNum(ReadFlag(io, tag));
        return true;
    case kTagRIRCollectionNumDigitalEvents:
        SetNumDigitalEvents(ReadCount(io, tag));
        return true;
    case kTagRIRCollectionTriggerEnabled:
        // A stored keyboard trigger (read before) switches triggering on as well.
        SetTriggeringEnabled(ReadInteger(io, tag) == 1 || m_bKeyboardTrigger);
        return true;
    case kTagRIRAnalogOutWaveForm:
    case kTagRIRAnalogOutFrequency:
    case kTagRIRAnalogOutAmplitude:
    {
        const cppstring content = io->GetTagContent(tag);
        if (SAnalogOutSettings* analogOut = GDataCollectionQueries::GetTempAnalogOut())
        {
            if (tag == kTagRIRAnalogOutWaveForm)
                analogOut->waveForm = static_cast<std::int32_t>(GTextUtils::CPPStringToLong(content));
            else if (tag == kTagRIRAnalogOutFrequency)
                analogOut->frequency = GTextUtils::CPPStringToReal(content);
            else
                analogOut->amplitude = GTextUtils::CPPStringToReal(content);
        }
        return true;
    }
    case kTagRIRRadiationInterval:
        SetRadiationInterval(ReadReal(io, tag));
        return true;
    case kTagRIRRadiationIntervalTimeUnit:
        SetRadiationIntervalTimeUnit(static_cast<ETimeUnit>(ReadInteger(io, tag)));
        return true;
    case kTagRIRStoreLatestMax:
        SetStoreLatestMax(ReadCount(io, tag));
        return true;
    case kTagMBLEWEAverageData:
        SetEWEAverageData(ReadFlag(io, tag));
        return true;
    case kTagMBLSEAverageData:
        SetSEAverageData(ReadFlag(io, tag));
        return true;
    case kTagRIRContinuous:
        SetContinuous(ReadFlag(io, tag));
        return true;
    case kTagRIRCollectionChrometteStartTemp:
        SetChrometteStartTemp(ReadReal(io, tag));
        return true;
    case kTagRIRCollectionChrometteHoldTime:
        SetChrometteHoldTime(ReadReal(io, tag));
        return true;
    case kTagRIRCollectionChrometteRampRate:
        SetChrometteRampRate(ReadReal(io, tag));
        return true;
    case kTagRIRCollectionChrometteFinalTemp:
        SetChrometteFinalTemp(ReadReal(io, tag));
        return true;
    case kTagRIRCollectionChrometteFinalHoldTime:
        SetChrometteFinalHoldTime(ReadReal(io, tag));
        return true;
    case kTagRIRCollectionChrometteTotalLength:
        SetChrometteTotalLength(ReadReal(io, tag));
        return true;
    case kTagRIRCollectionChromettePressure:
        SetChromettePressure(ReadReal(io, tag));
        return true;
    default:
        return false;
    }
}
