#pragma once

#include <cstdint>

// The kinds and settings of a column that travel without the column: in option records, in
// document tags and in the dialogs (data/SColumnOptions.h declares them opaquely).

// What the values of a column are.
enum EColumnDataType : std::int32_t
{
    kColumnDataTypeNumber = 0,
    kColumnDataTypeDate = 1,         // time of day shown as a date
    kColumnDataTypeDateAndTime = 2,  // time of day shown as a date and a time
    kColumnDataTypeTimeOfDay = 3,    // time of day shown as a time
    kColumnDataTypeText = 4,
};

// Marker sizes, smallest first.
enum EPointProtectorSize : std::int32_t
{
    kPPSize0 = 0,
    kPPSize1 = 1,
    kPPSize2 = 2,
    kPPSize3 = 3,
    kPPSize4 = 4,
};

// The kinds of values a manual column can be filled with.
enum EGenerateType : std::int32_t
{
    kGenerateSequence = 0,
    kGenerateConstant = 1,
    kGenerateMonthNames = 2,
    kGenerateShortMonthNames = 3,
    kGenerateWeekdayNames = 4,
    kGenerateShortWeekdayNames = 5,
    kGenerateDataSetNames = 6,
    kGenerateColumnNames = 7,
};
