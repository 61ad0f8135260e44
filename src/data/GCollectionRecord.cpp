// The collection settings: defaults, the number of samples, the command text of Extend
// Collection, comparison and the checks the data-collection dialog runs on OK.

#include "data/GCollectionRecord.h"

#include <cmath>
#include <limits>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataCollectionQueries.h"
#include "data/GDataSet.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

namespace
{
using GResourceText::Text;

// The message of key with its marker replaced.
cppstring Message(const wchar_t* key, const wchar_t* markerKey, const cppstring& replacement)
{
    return GTextUtils::StringReplace(Text(key), Text(markerKey), replacement);
}

cppstring CountText(double value) { return GTextUtils::RealToCPPString(value, 3, kFloatStyleGeneral, false); }

struct SModeName
{
    EUserCollectMode mode;
    const wchar_t* key;
};

constexpr SModeName kModeNames[] = {
    {kUserCollectModeTimeBased, L"IDSX_DATA_COLLECT_MODE_TIME_BASED"},
    {kUserCollectModeEventsWithEntry, L"IDSX_DATA_COLLECT_MODE_EVENTS_WITH_ENTRY"},
    {kUserCollectModeSelectedEvents, L"IDSX_DATA_COLLECT_MODE_SELECTED_EVENT"},
    {kUserCollectModeDigitalEvents, L"IDSX_DATA_COLLECT_MODE_DIGITAL_EVENT"},
    {kUserCollectModeFullSpectrum, L"IDSX_DATA_COLLECT_MODE_FULL_SPECTRUM"},
    {kUserCollectModeChromette, L"IDSX_DATA_COLLECT_MODE_CHROMETTE"},
};

bool SameHeader(const SColumnHeader& a, const SColumnHeader& b)
{
    return a.name == b.name && a.shortName == b.shortName && a.units == b.units;
}
}  // namespace

GCollectionRecord::GCollectionRecord()
{
    m_eweHeaders[0] = SColumnHeader(Text(L"IDSX_EWE1_NAME"), Text(L"IDSX_EWE1_SHORT"), Text(L"IDSX_EWE1_UNITS"));
    m_selectedEventHeader = SColumnHeader(Text(L"IDSX_ROW_INDEX"), Text(L"IDSX_SHORT_ROW"), Text(L"IDSX_ROW_UNITS"));
}

// ---- Timing ----

void GCollectionRecord::SetSampleAtTimeZero(bool sample)
{
    m_bSampleAtTimeZero = sample;
    ComputeNumSamples();
}

void GCollectionRecord::SetDeltaT(double seconds)
{
    m_dDeltaT = seconds;
    ComputeNumSamples();
}

void GCollectionRecord::SetMaxDuration(double seconds)
{
    m_dMaxDuration = seconds;
    ComputeNumSamples();
}

void GCollectionRecord::ComputeNumSamples()
{
    if (!(m_dDeltaT > 0.0))
    {
        m_nNumSamples = 0;
        return;
    }
    // Rounded to 12 digits first: 0.3 / 0.1 is a hair below 3 and must count 3 intervals.
    double intervals = std::fabs(GUtils::FixRealRoundingError(m_dMaxDuration / m_dDeltaT, 12));
    if (intervals >= static_cast<double>(kMaxNumSamples))
    {
        m_nNumSamples = kMaxNumSamples;
        return;
    }
    // A length that is no number gives no intervals rather than an undefined conversion.
    if (!(intervals >= 0.0))
        intervals = 0.0;
    m_nNumSamples = static_cast<std::uint64_t>(intervals);
    if (m_bTriggeringEnabled || m_bSampleAtTimeZero)
        ++m_nNumSamples;
}

// ---- Event columns ----

void GCollectionRecord::SetNumEWEColumns(std::uint64_t count)
{
    // Documents and callers may ask for any number; validation and the panels index the three
    // headers with it.
    m_nNumEWEColumns = count < kMaxEWEColumns ? count : kMaxEWEColumns;
}

SColumnHeader& GCollectionRecord::EWEHeader(std::uint64_t n)
{
    GSTD_ASSERT(n < kMaxEWEColumns);
    return m_eweHeaders[n < kMaxEWEColumns ? n : kMaxEWEColumns - 1];
}

const SColumnHeader& GCollectionRecord::EWEHeader(std::uint64_t n) const
{
    GSTD_ASSERT(n < kMaxEWEColumns);
    return m_eweHeaders[n < kMaxEWEColumns ? n : kMaxEWEColumns - 1];
}

SColumnHeader GCollectionRecord::GetEWEColumnHeader(std::uint64_t n) const { return EWEHeader(n); }

void GCollectionRecord::SetEWEColumnHeader(std::uint64_t n, const SColumnHeader& header) { EWEHeader(n) = header; }

cppstring GCollectionRecord::GetEWEColumnHeaderName(std::uint64_t n) const { return EWEHeader(n).name; }

cppstring GCollectionRecord::GetEWEColumnHeaderShortName(std::uint64_t n) const { return EWEHeader(n).shortName; }

cppstring GCollectionRecord::GetEWEColumnHeaderUnits(std::uint64_t n) const { return EWEHeader(n).units; }

void GCollectionRecord::SetEWEColumnHeaderName(std::uint64_t n, const cppstring& text) { EWEHeader(n).name = text; }

void GCollectionRecord::SetEWEColumnHeaderShortName(std::uint64_t n, const cppstring& text)
{
    EWEHeader(n).shortName = text;
}

void GCollectionRecord::SetEWEColumnHeaderUnits(std::uint64_t n, const cppstring& text) { EWEHeader(n).units = text; }

// ---- Queries ----

bool GCollectionRecord::IsEventMode() const
{
    return m_eUserCollectMode == kUserCollectModeEventsWithEntry || m_eUserCollectMode == kUserCollectModeSelectedEvents;
}

bool GCollectionRecord::IsAverageData() const
{
    return (m_eUserCollectMode == kUserCollectModeEventsWithEntry && m_bEWEAverageData) ||
           (m_eUserCollectMode == kUserCollectModeSelectedEvents && m_bSEAverageData);
}

double GCollectionRecord::GetAverageDataLength() const
{
    return QLBResourceStrings::GetRealFromStringsFile(L"IDSX_DATA_COLLECT_AVERAGE_DATA_SECONDS", 10.0);
}

cppstring GCollectionRecord::GetExtendCollection() const
{
    cppstring length;
    double newLength = 0.0;
    // While a collection with non-real-time sensors runs, its length can no longer be named.
    if (m_eUserCollectMode == kUserCollectModeTimeBased &&
        !(GDataCollectionQueries::IsUserCollecting() && GDataCollectionQueries::IsHaveOnlineNRTsensors()) &&
        GDataCollectionQueries::GetExtendCollectionTime(&newLength))
    {
        length = Text(L"IDSX_LPAREN") + CountText(newLength) + Text(L"IDSX_SPACE") +
                 GTimeUtils::GetStringFromTimeUnit(m_eTimeUnit, true, true) + Text(L"IDSX_RPAREN");
    }
    return Message(L"IDSX_EXTEND_COLLECTION", L"IDSX_EXTEND_COLLECTION_SUB", length);
}

bool GCollectionRecord::IsUnchangedFrom(const GCollectionRecord* other) const
{
    if (other == nullptr)
        return false;
    const GTriggerRecord& trigger = m_trigger;
    const GTriggerRecord& otherTrigger = other->m_trigger;
    // Reals compare as numbers, so a NaN on either side counts as a change.
    return m_eUserCollectMode == other->m_eUserCollectMode && m_eTimeUnit == other->m_eTimeUnit &&
           m_nNumSamples == other->m_nNumSamples && m_dDeltaT == other->m_dDeltaT &&
           m_bSampleAtTimeZero == other->m_bSampleAtTimeZero && m_bRepeat == other->m_bRepeat &&
           m_dMaxDuration == other->m_dMaxDuration && m_bOversampling == other->m_bOversampling &&
           m_nNumEWEColumns == other->m_nNumEWEColumns && m_bEndDigitalAfterNum == other->m_bEndDigitalAfterNum &&
           m_nNumDigitalEvents == other->m_nNumDigitalEvents && m_bTriggeringEnabled == other->m_bTriggeringEnabled &&
           m_bKeyboardTrigger == other->m_bKeyboardTrigger && m_bSelectedEventTime == other->m_bSelectedEventTime &&
           SameHeader(m_selectedEventHeader, other->m_selectedEventHeader) &&
           trigger.GetChannelIndex() == otherTrigger.GetChannelIndex() &&
           trigger.GetPreTriggerData() == otherTrigger.GetPreTriggerData() &&
           trigger.GetSourceID() == otherTrigger.GetSourceID() && trigger.GetType() == otherTrigger.GetType() &&
           trigger.GetValue() == otherTrigger.GetValue() && SameHeader(m_eweHeaders[0], other->m_eweHeaders[0]) &&
           SameHeader(m_eweHeaders[1], other->m_eweHeaders[1]) && SameHeader(m_eweHeaders[2], other->m_eweHeaders[2]);
}

// ---- Validation ----

int GCollectionRecord::ValidateFields() const
{
    switch (m_eUserCollectMode)
    {
    case kUserCollectModeTimeBased:
    {
        const int code = ValidateTimeFields();
        return code != kValid ? code : ValidateTriggerFields();
    }
    case kUserCollectModeEventsWithEntry:
        return ValidateEWEFields();
    case kUserCollectModeSelectedEvents:
        return ValidateSEFields();
    case kUserCollectModeDigitalEvents:
        return ValidateDigitalFields();
    default:
        return kValid;
    }
}

int GCollectionRecord::ValidateTimeFields() const
{
    // Every check speaks: the user hears of each field at fault, and the last one gets the focus.
    int code = kValid;
    if (!GUtils::OSIsValidNumber(m_dMaxDuration) || m_dMaxDuration <= 0.0)
    {
        GUtils::MessageBox(Text(L"IDSX_NON_POSITIVE_EXP_LENGTH"));
        code = kInvalidLength;
    }
    if (!GUtils::OSIsValidNumber(m_dDeltaT) || m_dDeltaT <= 0.0)
    {
        GUtils::MessageBox(Text(L"IDSX_NON_POSITIVE_SAMPLE_RATE"));
        code = kInvalidDeltaT;
    }
    if (m_dMaxDuration < m_dDeltaT)
    {
        GUtils::MessageBox(Message(L"IDSX_DELTAT_EXCEEDS_LENGTH", L"IDSX_DELTAT_EXCEEDS_LENGTH_TIME_UNIT_SUB",
                                   GTimeUtils::GetStringFromTimeUnit(m_eTimeUnit, false, true)));
        code = kInvalidLength;
    }
    return code;
}

int GCollectionRecord::ValidateTriggerFields() const
{
    if (!m_bTriggeringEnabled || m_bKeyboardTrigger)
        return kValid;
    if (!GUtils::OSIsValidNumber(m_trigger.GetValue()))
    {
        GUtils::MessageBox(Text(L"IDSX_BAD_NUM_TRIGGER_VALUE"));
        return kInvalidTriggerValue;
    }
    const std::uint64_t preTrigger = m_trigger.GetPreTriggerData();
    if (preTrigger == std::numeric_limits<std::uint64_t>::max())
    {
        GUtils::MessageBox(Text(L"IDSX_BAD_NUM_PRETRIGGER"));
        return kInvalidPreTrigger;
    }
    if (preTrigger >= m_nNumSamples)
    {
        GUtils::MessageBox(Message(L"IDSX_MORE_PRETRIGGER_THAN_SAMPLES", L"IDSX_MORE_PRETRIGGER_THAN_SAMPLES_SUB",
                                   CountText(static_cast<double>(m_nNumSamples))));
        return kInvalidPreTrigger;
    }
    if (m_trigger.IsUseConstant() && m_trigger.GetConstantName().empty())
    {
        GUtils::MessageBox(Text(L"IDSX_BAD_TRIGGER_CONSTANT_COMBO"));
        return kInvalidTriggerConstant;
    }
    return kValid;
}

int GCollectionRecord::ValidateEventColumnName(const cppstring& name, int invalidCode) const
{
    if (name.empty())
    {
        GUtils::MessageBox(Text(L"IDSX_EMPTY_NAME_ERROR"));
        return invalidCode;
    }
    if (GTextUtils::InvalidDataWorldName(name))
    {
        GUtils::MessageBox(Text(L"IDSX_ILLEGAL_CHARACTER_ERROR"));
        return invalidCode;
    }
    return kValid;
}

int GCollectionRecord::ValidateEWEFields() const
{
    const GDataSet* latest = GDataCollectionQueries::GetLatestDataSet();
    for (std::uint64_t i = 0; i < m_nNumEWEColumns && i < kMaxEWEColumns; ++i)
    {
        const cppstring& name = m_eweHeaders[i].name;
        const int invalidCode = kInvalidEWEName1 + static_cast<int>(i);
        const int usedCode = kUsedEWEName1 + static_cast<int>(i);
        if (const int code = ValidateEventColumnName(name, invalidCode); code != kValid)
            return code;
        // The latest run's own entry columns will take the new names.
        if (const GColumn* column = latest ? latest->GetColumn(name) : nullptr; column && !column->IsEWEColumn())
        {
            GUtils::MessageBox(Message(L"IDSX_COLUMN_NAME_USED", L"IDSX_COLUMN_NAME_USED_SUB", name));
            return usedCode;
        }
        for (std::uint64_t j = 0; j < i; ++j)
        {
            if (m_eweHeaders[j].name == name)
            {
                GUtils::MessageBox(Message(L"IDSX_EWE_COLUMN_NAME_DUPLICATE", L"IDSX_EWE_COLUMN_NAME_DUPLICATE_SUB", name));
                return usedCode;
            }
        }
    }
    return kValid;
}

int GCollectionRecord::ValidateSEFields() const
{
    if (m_bSelectedEventTime)
        return kValid;
    const cppstring& name = m_selectedEventHeader.name;
    if (const int code = ValidateEventColumnName(name, kInvalidSelectedEventName); code != kValid)
        return code;
    const GDataSet* latest = GDataCollectionQueries::GetLatestDataSet();
    if (const GColumn* column = latest ? latest->GetColumn(name) : nullptr; column && !column->IsRowIndexColumn())
    {
        GUtils::MessageBox(Message(L"IDSX_COLUMN_NAME_USED", L"IDSX_COLUMN_NAME_USED_SUB", name));
        return kInvalidSelectedEventName;
    }
    return kValid;
}

int GCollectionRecord::ValidateDigitalFields() const
{
    if (m_bEndDigitalAfterNum && m_nNumDigitalEvents == 0)
    {
        GUtils::MessageBox(Text(L"IDSX_DIGITAL_EVENTS_NUMPOINTS_ERROR"));
        return kInvalidNumDigitalEvents;
    }
    return kValid;
}

// ---- The modes ----

std::vector<EUserCollectMode> GCollectionRecord::GetValidUserCollectModesForDataCollectionDialog()
{
    return {kUserCollectModeTimeBased, kUserCollectModeEventsWithEntry};
}

cppstring GCollectionRecord::GetDescriptionForUserCollectMode(EUserCollectMode mode)
{
    for (const SModeName& entry : kModeNames)
        if (entry.mode == mode)
            return Text(entry.key);
    return cppstring();
}

std::vector<cppstring> GCollectionRecord::GetValidUserCollectModeNames()
{
    std::vector<cppstring> names;
    for (EUserCollectMode mode : GetValidUserCollectModesForDataCollectionDialog())
        names.push_back(GetDescriptionForUserCollectMode(mode));
    return names;
}
