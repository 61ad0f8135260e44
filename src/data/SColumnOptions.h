#pragma once

// The records the column options dialogs exchange with columns. The dialogs never touch a column:
// a column fills a record (GColumn::Get...Options), the dialog edits it, a validator checks it and
// the column applies it (GColumn::Set...Options).
//
// Almost every value travels with a set flag of its own: a filler sets the flags of what it fills
// and a setter changes a value only when its flag is set. When several columns are edited at
// once their records are merged (Merge... below), which clears the flag of every value on which
// they disagree; the dialog shows such a value as mixed and sets the flag again only when the user
// gives the value. Fields marked "information" tell the dialog something and are never applied.

#include <cstdint>
#include <vector>

#include "gx/EPointProtectorStyle.h"
#include "gx/SColor.h"
#include "objects/GStdObject.h"
#include "text/cppstring.h"

enum EColumnDataType : std::int32_t;
enum EPointProtectorSize : std::int32_t;
enum EGenerateType : std::int32_t;

// How values and point markers are shown, and the error bars.
struct SColumnOptions
{
    static constexpr std::uint64_t kNoRow = static_cast<std::uint64_t>(-1);

    bool setMarkerStyle = false;
    EPointProtectorStyle markerStyle = kPointProtectorNone;
    bool setMarkerSize = false;
    EPointProtectorSize markerSize = static_cast<EPointProtectorSize>(2);
    bool setMarkerInterval = false;
    std::int32_t markerInterval = 0;  // a marker at every n-th point
    bool setAutomaticInterval = false;
    bool automaticInterval = true;
    bool setMarkersFromColumn = false;
    bool markersFromColumn = false;
    // The marker column is chosen as a row of the list of full names (data set, separator, name);
    // kNoRow is none.
    bool setMarkerColumn = false;
    std::vector<cppstring> markerColumnNames;
    std::uint64_t markerColumnRow = 0;
    bool setColor = false;
    SColor color;
    bool setDecimalPlaces = false;
    bool decimalPlaces = false;  // the precision counts decimal places, else significant figures
    bool setPrecision = false;
    std::int32_t precision = 0;
    bool userEditable = false;  // information: the user may edit the column's cells
    bool setAutomaticDecimals = false;
    bool automaticDecimals = false;
    bool setScientific = false;
    bool scientific = false;
    bool setUseErrorCalculations = false;
    bool useErrorCalculations = false;
    bool setErrorFixed = false;
    bool errorFixed = false;  // else a percentage of the value
    bool setErrorConstant = false;
    bool errorConstant = false;  // else read from the error column
    bool setErrorValue = false;
    double errorValue = 0.0;
    bool setErrorColumn = false;
    std::vector<cppstring> errorColumnNames;
    std::uint64_t errorColumnRow = 0;
    bool timeOfDay = false;  // information: the data type is a time-of-day kind
    bool fft = false;        // information: an FFT source fills the column
    bool histogram = false;  // information: a histogram source fills the column

    bool operator==(const SColumnOptions&) const = default;
};

// Where new columns go.
struct SDataSets
{
    // Manual record: the data sets chosen to receive the new column; calculated record: the data
    // sets offered as destinations.
    std::vector<StdIDT> dataSetIDs;
    bool addToNewDataSet = false;
    cppstring newDataSetName;

    bool operator==(const SDataSets&) const = default;
};

// A manual column's definition.
struct SManualDefinition
{
    bool setName = false;
    cppstring name;
    bool setShortName = false;
    cppstring shortName;
    bool setUnits = false;
    cppstring units;
    bool showUnits = false;  // information: the dialog shows the units controls
    bool setProtected = false;
    bool isProtected = false;
    bool reserved = false;  // the fillers set it; nothing reads it
    // Information: the user may edit cells (the dialog disables protection and generation when
    // false).
    bool userEditable = false;
    // The generation settings below are applied together.
    bool setGenerate = false;
    bool generateValues = false;
    bool showLiveReadout = true;  // applied whenever it differs: it has no set flag
    EGenerateType generateType = static_cast<EGenerateType>(-1);
    double start = 0.0;  // first value, or the fill value
    double end = 0.0;
    double increment = 0.0;
    std::uint64_t nameStart = 0;  // the name generation starts from
    std::uint64_t number = 0;     // how many values to generate
    std::vector<StdIDT> columnIDs;  // the columns the record is applied to
    bool hasSensor = false;         // information: a connected sensor fills the column
    cppstring sensorDescription;    // information
    StdIDT sourceID = 0;            // information: the sensor's data source
    // The units the sensor offers; when not empty the dialog offers a list instead of a field,
    // and a change of units switches the sensor's displayed units.
    std::vector<cppstring> unitConversions;
    bool setDataType = false;
    EColumnDataType dataType = static_cast<EColumnDataType>(0);
    // The time-of-day kinds may be chosen; also the set flag of the format.
    bool timeOfDayAllowed = false;
    cppstring timeOfDayFormat;
    bool nameLocked = false;  // several columns of one data set: the long name is not editable

    bool operator==(const SManualDefinition&) const = default;
};

struct SManualColumnMultiDlgOptions
{
    bool existingColumns = true;  // false: the record describes a new column
    SManualDefinition definition;
    SColumnOptions options;
    SDataSets dataSets;

    bool operator==(const SManualColumnMultiDlgOptions&) const = default;
};

// A calculated column's definition.
struct SCalcDefinition
{
    bool setName = false;
    cppstring name;
    bool setShortName = false;
    cppstring shortName;
    bool setUnits = false;
    cppstring units;
    bool setEquation = false;
    cppstring equation;
    bool equationEditable = true;  // information
    std::vector<StdIDT> columnIDs;
    // Information: the column depends on no sensor column of the latest data set.
    bool hideLiveReadout = false;
    bool setShowLiveReadout = false;
    bool showLiveReadout = false;
    bool nameLocked = false;
    bool addToSimilarDataSets = false;  // also add a new column to every data set like the destination
    StdIDT destinationDataSet = 0;

    bool operator==(const SCalcDefinition&) const = default;
};

struct SCalcColumnMultiDlgOptions
{
    bool existingColumns = false;
    SCalcDefinition definition;
    SColumnOptions options;
    SDataSets dataSets;

    bool operator==(const SCalcColumnMultiDlgOptions&) const = default;
};

// Merging the record of one more edited column into the record of the others: every value on
// which they disagree loses its set flag; information that holds for only some of the columns is
// dropped (a flag that must hold for all of them becomes false, a sensor's unit list empties).
void MergeColumnOptions(SColumnOptions* merged, const SColumnOptions& other);
// The shorter list of the FFT and histogram columns' display options.
void MergeFFTHistColumnOptions(SColumnOptions* merged, const SColumnOptions& other);
void MergeManualColumnOptions(SManualColumnMultiDlgOptions* merged, const SManualColumnMultiDlgOptions& other);
void MergeCalcColumnOptions(SCalcColumnMultiDlgOptions* merged, const SCalcColumnMultiDlgOptions& other);
