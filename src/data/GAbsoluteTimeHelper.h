#pragma once

#include <cstdint>
#include <vector>

#include "objects/GStdObject.h"
#include "text/cppstring.h"
#include "units/ETimeUnit.h"
#include "units/QLBDate.h"

// One entry of the interval lookup table of date-time axes: below which axis span it applies,
// how the major ticks step, where the first one sits and how ticks and the range are labelled.
// An entry is made from a text of key='value' assignments (the string files hold the table).
class StIntervalLookupTableEntry
{
public:
    explicit StIntervalLookupTableEntry(const cppstring& entryText);

    // True when the text follows the grammar; only then are the fields set from it (keys that are
    // missing take their defaults). Otherwise every field keeps its value.
    bool ParseEntryString(const cppstring& entryText);

    double span = 1.0;                             // seconds; the entry fits axis spans above it
    ETimeComponentID majorUnit = kTimeComponentHour;
    double majorStep = 1.0;                        // major units per step
    std::int32_t minorCount = 0;                   // minor ticks between two major ticks
    ETimeAlignmentType alignment = kAlignHour;     // boundary of the first tick
    cppstring tickFormat;                          // QLBDateFormat text of the tick labels
    cppstring rangeFormat;                         // QLBDateFormat text of the range label
};

// Ticks on calendar boundaries for graph axes whose column holds time-of-day values.
class GAbsoluteTimeHelper
{
public:
    GAbsoluteTimeHelper() = delete;

    // From the axis range (in the column's time unit, counted from the column's start time) makes
    // the major tick values and their labels, the label of the whole range and the number of minor
    // ticks. The ticks run from two steps before the first boundary at or after the axis start to
    // the first tick beyond its end. False, with the outputs untouched, when the ID names no
    // column, an output is missing, the range is empty, no table entry fits the span or the ticks
    // would not come to an end; the axis then falls back to numeric ticks.
    static bool GenerateTickMarksAndLabels(StdIDT columnID, double axisMinimum, double axisMaximum,
                                           std::vector<double>* tickValues, std::vector<cppstring>* tickLabels,
                                           cppstring* rangeLabel, std::uint32_t* minorTickCount);

    // The same for values in timeUnit counted from startTime (whole seconds since 1970 UTC).
    static bool GenerateTickMarksAndLabelsForTimes(ETimeUnit timeUnit, std::int64_t startTime, double axisMinimum,
                                                   double axisMaximum, std::vector<double>* tickValues,
                                                   std::vector<cppstring>* tickLabels, cppstring* rangeLabel,
                                                   std::uint32_t* minorTickCount);

    // The first table entry whose span lies below the axis span (seconds), or null. A zero span
    // counts as one hour and a negative one by its size. The table is read from the string files
    // when it is empty.
    static const StIntervalLookupTableEntry* DetermineIntervalsBasedOnSpan(double span);

    // The most major ticks one axis gets; a table entry that would need more is refused.
    static constexpr std::size_t kMaxTickCount = 1000;

    // Tests: replaces the table by entries made from these texts, as the load from the string
    // files would make them. An empty list makes the next lookup read the string files again.
    static void ReplaceIntervalTable(const std::vector<cppstring>& entryTexts);
};
