// The column's live readout: whether it shows one, the text of the current reading and the two
// cached lines (name, value, units) that the live-readout bar shows.

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataCollectionQueries.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
// A photogate reports 1 while its beam is blocked; anything up to one half counts as clear.
constexpr double kPhotogateBlockedThreshold = 0.5;

cppstring ResourceText(const wchar_t* key)
{
    return QLBResourceStrings::StringValueForKey(key);
}

cppstring PhotogateStateText(double value)
{
    if (!GUtils::OSIsValidNumber(value))
        return ResourceText(L"IDSX_BLOCKED_STATE_UNKNOWN");
    return ResourceText(value > kPhotogateBlockedThreshold ? L"IDSX_BLOCKED" : L"IDSX_UNBLOCKED");
}
}  // namespace

bool GColumn::IsShowLiveReadout() const
{
    bool shared = false;
    if (GDataCollectionQueries::IsMotionDetectorColumn(GetID()) &&
        GDataCollectionQueries::GetMotionDetectorLiveReadouts(&shared))
        m_bShowLiveReadout = shared;
    return m_bShowLiveReadout;
}

void GColumn::SetShowLiveReadout(bool show)
{
    m_bShowLiveReadout = show;
    bool shared = show;
    if (GDataCollectionQueries::IsMotionDetectorColumn(GetID()) &&
        GDataCollectionQueries::GetMotionDetectorLiveReadouts(&shared) && shared != show &&
        GDataCollectionQueries::SetMotionDetectorLiveReadouts(show))
        GMessenger::AppMessage(GMsg::kPreferencesChanged, nullptr);
}

cppstring GColumn::ConvertLiveReadoutToString()
{
    const double value = GetLiveDataValue();
    if (IsSensorInputColumn() && GDataCollectionQueries::IsPhotogateColumn(GetID()))
        return PhotogateStateText(value);
    cppstring text;
    if (GUtils::OSIsValidNumber(value))
        text = GenerateFormattedTextForValue(value);
    return text;
}

cppstring GColumn::GetLiveReadoutStringValue()
{
    if (IsSensorInputColumn() && GDataCollectionQueries::IsPhotogateColumn(GetID()))
    {
        const cppstring text = PhotogateStateText(GetLiveDataValue());
        // Not knowing the state yet should not widen the readout beyond a real state's text.
        const cppstring unknown = ResourceText(L"IDSX_BLOCKED_STATE_UNKNOWN");
        SetLiveReadoutLen(text == unknown ? ResourceText(L"IDSX_UNBLOCKED").size() : text.size());
        return text;
    }
    const cppstring text = ConvertLiveReadoutToString();
    SetLiveReadoutLen(text.size());
    return text;
}

void GColumn::SetLiveReadoutLen(std::uint64_t length)
{
    if (m_nReadoutWidth < length)
        m_nReadoutWidth = length + 1;
}

namespace
{
cppstring BuildReadoutLine(GColumn& column, const cppstring& name)
{
    const cppstring value = column.GetLiveReadoutStringValue();
    cppstring line = ResourceText(L"IDSX_LIVEREADOUT");
    line = GTextUtils::StringReplace(line, ResourceText(L"IDSX_LIVEREADOUT_NAME_SUB"), name);
    line = GTextUtils::StringReplace(line, ResourceText(L"IDSX_LIVEREADOUT_VALUE_SUB"), value);
    line = GTextUtils::StringReplace(line, ResourceText(L"IDSX_LIVEREADOUT_UNITS_SUB"), column.GetUnits());
    // Pad to the reserved width so the rest of the bar stays put as the value's length changes.
    const std::uint64_t width = column.GetLiveReadoutLen();
    if (value.size() < width)
        line.append(static_cast<std::size_t>(width - value.size()), L' ');
    // The width keeps growing, but spectrometer columns only show a line in the modes for it.
    if (column.IsSpectrometerSensorColumn() && !GDataCollectionQueries::IsDisplaySpectrometerLiveReadouts())
        line.clear();
    return line;
}
}  // namespace

void GColumn::SetLiveReadoutString()
{
    m_sLongReadoutLine = BuildReadoutLine(*this, GetName());
}

void GColumn::SetShortLiveReadoutString()
{
    m_sShortReadoutLine = BuildReadoutLine(*this, GetShortName());
}

cppstring GColumn::GetLiveReadoutString()
{
    if (IsReadoutStale())
    {
        SetLiveReadoutString();
        SetShortLiveReadoutString();
        SetReadoutStale(false);
    }
    return m_sLongReadoutLine;
}

cppstring GColumn::GetShortLiveReadoutString()
{
    if (IsReadoutStale())
    {
        SetLiveReadoutString();
        SetShortLiveReadoutString();
        SetReadoutStale(false);
    }
    return m_sShortReadoutLine;
}
