#include "data/GAbsoluteTimeHelper.h"

#include <cmath>
#include <map>
#include <memory>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

namespace
{
using EntryMap = std::map<cppstring, cppstring>;

// Filled on first use and kept for the program's life: changes to the string files show at the
// next start.
std::vector<std::unique_ptr<StIntervalLookupTableEntry>> sTable;

const cppstring& Find(const EntryMap& map, const cppstring& key, const cppstring& defaultValue)
{
    const auto found = map.find(key);
    return found == map.end() ? defaultValue : found->second;
}

bool IsBlankOrTab(wchar_t c) { return c == L' ' || c == L'\t'; }

// Seconds of the unit words of the span key; 0 for any other word.
double SecondsOfSpanUnit(const cppstring& word)
{
    static const std::map<cppstring, double> kSeconds = {
        {L"year", 31557600.0}, {L"month", 2629800.0}, {L"week", 604800.0}, {L"day", 86400.0},
        {L"hour", 3600.0},     {L"minute", 60.0},     {L"second", 1.0},
    };
    const auto found = kSeconds.find(word);
    return found == kSeconds.end() ? 0.0 : found->second;
}

ETimeComponentID MajorUnitFromWord(const cppstring& word)
{
    static const std::map<cppstring, ETimeComponentID> kUnits = {
        {L"year", kTimeComponentYear},     {L"month", kTimeComponentMonth},   {L"week", kTimeComponentWeek},
        {L"day", kTimeComponentDay},       {L"hour", kTimeComponentHour},     {L"minute", kTimeComponentMinute},
        {L"second", kTimeComponentSecond}, {L"ms", kTimeComponentMillisecond},
    };
    const auto found = kUnits.find(word);
    return found == kUnits.end() ? kTimeComponentHour : found->second;
}

ETimeAlignmentType AlignmentFromWord(const cppstring& word)
{
    static const std::map<cppstring, ETimeAlignmentType> kAlignments = {
        {L"year", kAlignYear},
        {L"month", kAlignMonth},
        {L"week", kAlignWeek},
        {L"day", kAlignDay},
        {L"hour", kAlignHour},
        {L"halfhour", kAlignHalfHour},
        {L"quarterhour", kAlignQuarterHour},
        {L"fiveminutes", kAlignFiveMinutes},
        {L"minute", kAlignMinute},
        {L"halfminute", kAlignHalfMinute},
        {L"quarterminute", kAlignQuarterMinute},
        {L"fiveseconds", kAlignFiveSeconds},
        {L"second", kAlignSecond},
        {L"fraction10", kAlignFraction10},
        {L"fraction100", kAlignFraction100},
        {L"fraction1000", kAlignFraction1000},
        {L"fraction10000", kAlignFraction10000},
        {L"fraction100000", kAlignFraction100000},
        {L"fraction1000000", kAlignFraction1000000},
    };
    const auto found = kAlignments.find(word);
    return found == kAlignments.end() ? kAlignHour : found->second;
}

// Years and months step by whole units (the count is truncated), so they need at least one; the
// fixed-length units need any positive finite step. Anything else never reaches the axis end.
bool StepsForward(const StIntervalLookupTableEntry& entry)
{
    if (!std::isfinite(entry.majorStep) || entry.majorStep <= 0.0)
        return false;
    if (entry.majorUnit == kTimeComponentYear || entry.majorUnit == kTimeComponentMonth)
        return entry.majorStep >= 1.0;
    return true;
}

void AppendEntry(const cppstring& name, const cppstring& entryText)
{
    // An entry that breaks the grammar still takes its place, with the values before parsing.
    auto entry = std::make_unique<StIntervalLookupTableEntry>(entryText);
    if (!StepsForward(*entry))
    {
        GSTD_TRACE(L"Interval table entry " + name + L" is left out: its major step does not move forward.");
        return;
    }
    sTable.push_back(std::move(entry));
}

void LoadTableFromStringFiles()
{
    const long count = GTextUtils::CPPStringToLong(QLBResourceStrings::StringValueForKey(L"IDSX_ILT_ENTRY_COUNT"));
    for (long i = 0; i < count; ++i)
    {
        const cppstring key = cppstring(L"IDSX_ILT_ENTRY") + GTextUtils::LongToCPPString(i);
        AppendEntry(key, QLBResourceStrings::StringValueForKey(key.c_str()));
    }
}

QLBDate DateAt(std::int64_t startTime, double secondsAfterStart)
{
    return QLBDate(static_cast<double>(startTime) + secondsAfterStart);
}
}  // namespace

StIntervalLookupTableEntry::StIntervalLookupTableEntry(const cppstring& entryText)
{
    ParseEntryString(entryText);
}

bool StIntervalLookupTableEntry::ParseEntryString(const cppstring& entryText)
{
    enum class State
    {
        kBetween,
        kInKey,
        kAfterEquals,
        kInValue
    };

    EntryMap map;
    State state = State::kBetween;
    cppstring key;
    cppstring value;
    bool success = true;

    for (std::size_t i = 0; i < entryText.size() && success; ++i)
    {
        const wchar_t c = entryText[i];
        switch (state)
        {
        case State::kBetween:
            if (IsBlankOrTab(c))
                break;
            if (c == L'\'' || c == L'=')
            {
                success = false;  // a quote, or an "=" ending an empty key
                break;
            }
            key.assign(1, c);
            state = State::kInKey;
            break;
        case State::kInKey:
            if (c == L'=')
                state = State::kAfterEquals;
            else
                key += c;  // blanks and tabs belong to the key
            break;
        case State::kAfterEquals:
            if (c == L'\'')
            {
                value.clear();
                state = State::kInValue;
            }
            break;  // anything else before the opening quote is passed over
        case State::kInValue:
            if (c == L'\'' && !(value.size() > 0 && value.back() == L'\\'))
            {
                map[key] = value;
                state = State::kBetween;
            }
            else
            {
                value += c;  // an escaped quote keeps its backslash
            }
            break;
        }
    }
    if (state != State::kBetween)
        success = false;
    if (!success)
        return false;

    const double unitSeconds = SecondsOfSpanUnit(Find(map, L"span", L""));
    if (unitSeconds > 0.0)
        span = GTextUtils::CPPStringToReal(Find(map, L"spanx", L"1")) * unitSeconds;
    majorUnit = MajorUnitFromWord(Find(map, L"maj", L"year"));
    majorStep = GTextUtils::CPPStringToReal(Find(map, L"majx", L"1"));
    minorCount = static_cast<std::int32_t>(GTextUtils::CPPStringToLong(Find(map, L"minorcount", L"1")));
    alignment = AlignmentFromWord(Find(map, L"align", L"minute"));
    tickFormat = Find(map, L"fmt", L"date_f");
    rangeFormat = Find(map, L"fmtx", L"date_f");
    return true;
}

const StIntervalLookupTableEntry* GAbsoluteTimeHelper::DetermineIntervalsBasedOnSpan(double span)
{
    if (sTable.empty())
        LoadTableFromStringFiles();

    if (span == 0.0)
    {
        GSTD_TRACE(L"*** DetermineIntervalsBasedOnSpan got 0 span. Substituting 3600 seconds.");
        span = 3600.0;
    }
    else if (span < 0.0)
    {
        GSTD_TRACE(L"*** DetermineIntervalsBasedOnSpan got negative span. Substituting absolute value.");
        span = -span;
    }

    for (const auto& entry : sTable)
    {
        if (entry->span < span)
            return entry.get();
    }
    return nullptr;
}

void GAbsoluteTimeHelper::ReplaceIntervalTable(const std::vector<cppstring>& entryTexts)
{
    sTable.clear();
    for (std::size_t i = 0; i < entryTexts.size(); ++i)
        AppendEntry(GTextUtils::Size_tToCPPString(i), entryTexts[i]);
}

bool GAbsoluteTimeHelper::GenerateTickMarksAndLabels(StdIDT columnID, double axisMinimum, double axisMaximum,
                                                     std::vector<double>* tickValues,
                                                     std::vector<cppstring>* tickLabels, cppstring* rangeLabel,
                                                     std::uint32_t* minorTickCount)
{
    const auto* column = dynamic_cast<const GColumn*>(GStdObject::GetStdObjectPtr(columnID));
    if (!column)
        return false;
    return GenerateTickMarksAndLabelsForTimes(column->GetCollectionTimeUnit(), column->GetStartTime(), axisMinimum,
                                              axisMaximum, tickValues, tickLabels, rangeLabel, minorTickCount);
}

bool GAbsoluteTimeHelper::GenerateTickMarksAndLabelsForTimes(ETimeUnit timeUnit, std::int64_t startTime,
                                                             double axisMinimum, double axisMaximum,
                                                             std::vector<double>* tickValues,
                                                             std::vector<cppstring>* tickLabels,
                                                             cppstring* rangeLabel, std::uint32_t* minorTickCount)
{
    if (!tickValues || !tickLabels || !rangeLabel || !minorTickCount || axisMinimum == axisMaximum)
        return false;

    const double low = GTimeUtils::ConvertTimeToSeconds(axisMinimum, timeUnit);
    const double high = GTimeUtils::ConvertTimeToSeconds(axisMaximum, timeUnit);

    const StIntervalLookupTableEntry* entry = DetermineIntervalsBasedOnSpan(high - low);
    if (!entry)
        return false;

    const QLBDateFormat tickFormat(entry->tickFormat);
    QLBDate date = DateAt(startTime, low);
    date.Align(entry->alignment);
    date.Increment(entry->majorUnit, -2.0 * entry->majorStep);

    // Built aside, so that a refusal leaves the caller's lists as they were.
    std::vector<double> values;
    std::vector<cppstring> labels;
    for (;;)
    {
        const double relative = date.GetSeconds() - static_cast<double>(startTime);
        values.push_back(GTimeUtils::ConvertSecondsToTime(relative, timeUnit));
        labels.push_back(date.OSLocaleGetDateStringWithFormat(tickFormat));
        if (relative > high)
            break;
        if (values.size() >= kMaxTickCount)
        {
            GSTD_TRACE(L"*** Date-time axis would need more than " + GTextUtils::Size_tToCPPString(kMaxTickCount) +
                       L" ticks; using numeric ticks.");
            return false;
        }
        const double before = date.GetSeconds();
        date.Increment(entry->majorUnit, entry->majorStep);
        if (!(date.GetSeconds() > before))
        {
            GSTD_TRACE(L"*** Date-time axis step does not move forward; using numeric ticks.");
            return false;
        }
    }

    const QLBDateFormat rangeFormat(entry->rangeFormat);
    const QLBDate first = DateAt(startTime, low);
    const QLBDate last = DateAt(startTime, high);
    const QLBDateComponents firstParts = first.OSLocaleGetComponents();
    const QLBDateComponents lastParts = last.OSLocaleGetComponents();
    cppstring range = first.OSLocaleGetDateStringWithFormat(rangeFormat);
    if (firstParts.year != lastParts.year || firstParts.month != lastParts.month || firstParts.day != lastParts.day)
        range += L" - " + last.OSLocaleGetDateStringWithFormat(rangeFormat);

    tickValues->swap(values);
    tickLabels->swap(labels);
    *rangeLabel = range;
    *minorTickCount = static_cast<std::uint32_t>(entry->minorCount);
    return true;
}
