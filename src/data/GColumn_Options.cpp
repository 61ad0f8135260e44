// The records the column options dialogs exchange with columns: filling them from a column,
// applying them, the start values of new columns, and merging the records of several columns.

#include <cmath>
#include <memory>
#include <vector>

#include "core/GUtils.h"
#include "data/GCalculationSources.h"
#include "data/GColumn.h"
#include "data/GDataCollectionQueries.h"
#include "data/GDataLookups.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "data/SColumnOptions.h"
#include "gx/GStWaitCursor.h"
#include "gx/GXColor.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/QLBResourceStrings.h"

namespace
{
constexpr EPointProtectorStyle kNewColumnMarkerStyle = static_cast<EPointProtectorStyle>(9);
// Marker styles 0 to 16 exist; the new-column choice looks for one no shown column uses.
constexpr int kNumMarkerStyles = 17;

using GResourceText::Text;

// The data world, when there is one (tests may stand in for it with a bare object).
using GDataLookups::DataWorld;

using GDataLookups::ColumnWithID;

// The column a list row names by its full name; null for no row, a row past the list or a name
// that no column has.
GColumn* ColumnOfRow(const std::vector<cppstring>& names, std::uint64_t row)
{
    if (row == SColumnOptions::kNoRow || row >= names.size())
        return nullptr;
    const GStdObject* world = GStdObject::GetStdObjectPtr(kDataWorldType);
    if (!GSTD_ASSERT(world != nullptr))
        return nullptr;
    const GDataWorld* dataWorld = DataWorld();
    return dataWorld ? dataWorld->GetColumn(names[row]) : nullptr;
}

// Clears the flag when the two values differ.
template <typename T>
void Agree(bool* flag, const T& value, const T& other)
{
    if (!(value == other))
        *flag = false;
}

void SetDataSetsForExistingColumns(SDataSets* dataSets)
{
    dataSets->dataSetIDs.clear();
    dataSets->addToNewDataSet = false;
    dataSets->newDataSetName = Text(L"IDSX_BLANK");
}

// What both defaults share in the options part; they differ in the rest.
SColumnOptions NewColumnDisplayOptions()
{
    SColumnOptions options;
    options.setMarkerStyle = options.setMarkerSize = options.setMarkerInterval = options.setAutomaticInterval = true;
    options.setMarkersFromColumn = options.setMarkerColumn = options.setColor = options.setDecimalPlaces = true;
    options.setPrecision = options.setAutomaticDecimals = options.setScientific = true;
    options.setUseErrorCalculations = options.setErrorFixed = options.setErrorConstant = true;
    options.setErrorValue = options.setErrorColumn = true;
    options.markerStyle = kNewColumnMarkerStyle;
    options.markerSize = kPPSize2;
    options.markerInterval = 1;
    options.automaticInterval = false;
    options.markersFromColumn = false;
    options.color = GXColor::GetStandardColor(kColorBlack);
    options.decimalPlaces = true;
    options.scientific = false;
    options.useErrorCalculations = false;
    options.errorFixed = true;
    options.errorConstant = true;
    options.errorValue = 0.0;
    options.errorColumnRow = SColumnOptions::kNoRow;
    options.timeOfDay = options.fft = options.histogram = false;
    return options;
}

// Applies the name and short name a definition sets; true when either changed.
template <class Definition>
bool ApplyNames(GColumn* column, const Definition& definition)
{
    bool changed = false;
    if (definition.setName && definition.name != column->GetName())
    {
        column->SetName(definition.name, true);
        changed = true;
    }
    if (definition.setShortName && definition.shortName != column->GetShortName())
    {
        column->SetShortName(definition.shortName);
        changed = true;
    }
    return changed;
}
}  // namespace

// ---- Display options ----

SColumnOptions GColumn::GetDisplayOptions() const
{
    SColumnOptions options;
    options.setMarkerStyle = options.setMarkerSize = options.setMarkerInterval = options.setAutomaticInterval = true;
    options.setMarkersFromColumn = options.setMarkerColumn = options.setColor = options.setDecimalPlaces = true;
    options.setPrecision = options.setAutomaticDecimals = options.setScientific = true;
    options.setUseErrorCalculations = options.setErrorFixed = options.setErrorConstant = true;
    options.setErrorValue = options.setErrorColumn = true;

    options.userEditable = IsUserEditable();
    options.markerStyle = GetPointProtectorStyle();
    options.markerSize = GetPointProtectorSize();
    options.markerInterval = GetDisplayPPInterval();
    options.automaticInterval = IsDisplayPPIntervalAuto();
    options.markersFromColumn = IsDisplayPPFromColumn();
    options.color = GetColor();
    options.decimalPlaces = IsPrecisionDecimal();
    options.precision = GetPrecision();
    options.automaticDecimals = IsAutomaticDecimal();
    options.scientific = IsForceScientific();
    options.useErrorCalculations = IsUseErrorCalculations();
    options.errorFixed = IsErrorFixed();
    options.errorConstant = IsErrorConstant();
    options.errorValue = GetErrorValue();
    options.timeOfDay = IsTimeOfDayDataType();
    options.histogram = IsHistogram();
    options.fft = IsFFT();
    // The name lists stay empty with row 0: the manual and calculated fillers replace them.
    return options;
}

bool GColumn::SetDisplayOptions(SColumnOptions options)
{
    bool changed = false;
    bool precisionChanged = false;
    bool errorCalculationsChanged = false;
    bool errorSettingsChanged = false;
    DisableBroadcasting();

    if (options.setMarkerStyle && SetPointProtectorStyle(options.markerStyle))
        changed = true;
    if (options.setMarkerSize && SetPointProtectorSize(options.markerSize))
        changed = true;
    if (options.setMarkerInterval && SetDisplayPPInterval(options.markerInterval))
        changed = true;
    if (options.setAutomaticInterval && SetDisplayPPIntervalAuto(options.automaticInterval))
        changed = true;
    if (options.setMarkersFromColumn && SetDisplayPPFromColumn(options.markersFromColumn))
        changed = true;
    if (options.setMarkerColumn)
    {
        if (const GColumn* column = ColumnOfRow(options.markerColumnNames, options.markerColumnRow))
            changed = SetDisplayPPColumnID(column->GetID()) || changed;
    }
    if (options.setScientific && SetForceScientific(options.scientific))
        changed = true;
    if (options.setColor && SetColor(options.color))
        changed = true;
    if (options.setPrecision && SetPrecision(options.precision))
        changed = precisionChanged = true;
    if (options.setDecimalPlaces && SetPrecisionDecimal(options.decimalPlaces))
        changed = precisionChanged = true;
    // A new precision re-runs the automatic choice even when the flag itself stays.
    if (options.setAutomaticDecimals && (options.automaticDecimals != IsAutomaticDecimal() || precisionChanged))
    {
        SetAutomaticDecimal(options.automaticDecimals);
        if (options.automaticDecimals)
        {
            SetPrecision(0);
            const CellRow count = GetNumberOfCells();
            for (CellRow row = 0; row < count; ++row)
            {
                double value = 0.0;
                if (GetValidCellValue(row, &value, true))
                    CheckAutomaticDecimal(value);
            }
        }
        changed = true;
    }
    if (options.setUseErrorCalculations && SetUseErrorCalculations(options.useErrorCalculations))
        changed = errorCalculationsChanged = true;
    if (options.setErrorFixed && SetErrorFixed(options.errorFixed))
        changed = errorSettingsChanged = true;
    if (options.setErrorConstant && SetErrorConstant(options.errorConstant))
        changed = errorSettingsChanged = true;
    if (options.setErrorValue && SetErrorValue(options.errorValue))
        changed = errorSettingsChanged = true;
    if (options.setErrorColumn)
    {
        if (const GColumn* column = ColumnOfRow(options.errorColumnNames, options.errorColumnRow))
        {
            if (SetErrorColumnID(column->GetID()))
                changed = errorSettingsChanged = true;
        }
    }
    if (changed)
        ClearCellCache();

    EnableBroadcasting();
    if (errorCalculationsChanged)
        Broadcast(GMsg::kErrorCalculationsChanged, this);
    if (errorSettingsChanged)
        Broadcast(GMsg::kErrorSettingsChanged, this);
    return changed;
}

void GColumn::FillColumnNameLists(SColumnOptions* options) const
{
    options->markerColumnNames.clear();
    options->errorColumnNames.clear();
    options->markerColumnRow = SColumnOptions::kNoRow;
    options->errorColumnRow = SColumnOptions::kNoRow;
    const GDataWorld* world = DataWorld();
    if (!world)
        return;
    std::uint64_t row = 0;
    for (StdIDT id : world->GetAllColumnIDs())
    {
        const GColumn* column = world->GetColumn(id);
        if (!column)
            continue;
        const cppstring fullName = column->GetFullName();
        options->markerColumnNames.push_back(fullName);
        options->errorColumnNames.push_back(fullName);
        if (id == GetDisplayPPColumnID())
            options->markerColumnRow = row;
        if (id == GetErrorColumnID())
            options->errorColumnRow = row;
        ++row;
    }
}

// ---- Manual columns ----

SManualColumnMultiDlgOptions GColumn::GetManualColumnMultiDlgOptions() const
{
    SManualColumnMultiDlgOptions record;
    record.existingColumns = true;
    SManualDefinition& definition = record.definition;
    definition.setName = definition.setShortName = definition.setUnits = definition.showUnits = true;
    definition.setProtected = definition.reserved = definition.setDataType = definition.setGenerate = true;
    definition.hasSensor = false;

    definition.timeOfDayAllowed = IsTimeColumn() || !IsProtected() || IsUserEditable();
    definition.generateValues = IsGenerateValues();
    definition.generateType = GetGenerateType();
    definition.start = GetStart();
    definition.end = GetEnd();
    definition.increment = GetIncrement();
    definition.nameStart = GetNameStart();
    definition.number = GetNumber();
    definition.name = GetName();
    definition.shortName = GetShortName();
    definition.units = GetUnits();
    definition.isProtected = IsProtected();
    definition.userEditable = IsUserEditable();
    definition.dataType = GetDataType();
    definition.timeOfDayFormat = GetTimeOfDayFormat();
    definition.showLiveReadout = IsShowLiveReadout();

    SColumnSensor sensor;
    if (GDataCollectionQueries::GetColumnSensor(GetID(), &sensor))
    {
        definition.sensorDescription = sensor.description;
        definition.sourceID = sensor.sourceID;
        definition.hasSensor = true;
        definition.unitConversions = sensor.unitConversions;
    }

    record.options = GetDisplayOptions();
    FillColumnNameLists(&record.options);
    SetDataSetsForExistingColumns(&record.dataSets);
    return record;
}

void GColumn::SetManualColumnMultiDlgOptions(const SManualColumnMultiDlgOptions& options)
{
    const SManualDefinition& definition = options.definition;
    bool attributesChanged = SetDisplayOptions(options.options);
    bool dataChanged = false;

    BeginSettingOptions();
    if (ApplyNames(this, definition))
        attributesChanged = true;
    if (definition.setUnits && definition.units != GetUnits())
    {
        SColumnSensor sensor;
        if (!definition.unitConversions.empty() && GDataCollectionQueries::GetColumnSensor(GetID(), &sensor))
        {
            // The sensor renames and rescales everything it fills, this column among them.
            GMessenger::AppMessage(GMsg::kSensorUnitsChanging, nullptr);
            GDataCollectionQueries::SwitchSensorUnits(GetID(), definition.units);
            dataChanged = true;
        }
        else
        {
            SetUnits(definition.units);
        }
        attributesChanged = true;
    }
    // Protection and generation are left alone, without a word, on a column the user may not edit.
    if (definition.setProtected && definition.isProtected != IsProtected() && IsUserEditable())
    {
        SetProtected(definition.isProtected);
        attributesChanged = true;
    }
    if (definition.setDataType && definition.dataType != GetDataType())
    {
        SetDataType(definition.dataType);
        dataChanged = true;
    }
    if (definition.timeOfDayAllowed && definition.timeOfDayFormat != GetTimeOfDayFormat())
    {
        SetTimeOfDayFormat(definition.timeOfDayFormat);
        dataChanged = true;
    }
    if (definition.showLiveReadout != IsShowLiveReadout())
        SetShowLiveReadout(definition.showLiveReadout);
    if (definition.setGenerate && definition.generateValues && IsUserEditable())
    {
        GStWaitCursor busy;
        // A refused count or a lack of memory keeps the cells as they were.
        if (GenerateData(definition.generateType, definition.start, definition.end, definition.increment,
                         definition.nameStart, definition.number))
            dataChanged = true;
    }
    EndSettingOptions();
    ClearCellCache();

    if (dataChanged)
        Broadcast(GMsg::kDataChanged, this);
    if (attributesChanged)
        Broadcast(GMsg::kAttributesChanged, this);
}

SManualColumnMultiDlgOptions GColumn::GetDefaultManualColumnMultiDlgOptions()
{
    SManualColumnMultiDlgOptions record;
    record.existingColumns = false;

    SManualDefinition& definition = record.definition;
    definition.setName = definition.setShortName = definition.setUnits = definition.setProtected = true;
    definition.reserved = definition.setGenerate = definition.setDataType = true;
    definition.name = Text(L"IDSX_COLUMN");
    definition.shortName = Text(L"IDSX_COLUMN_SHORT_NAME");
    definition.units = Text(L"IDSX_DEFAULT_UNITS");
    definition.isProtected = false;
    definition.userEditable = true;
    definition.generateValues = false;
    definition.showLiveReadout = false;
    definition.generateType = kGenerateSequence;
    definition.start = 1.0;
    definition.end = 100.0;
    definition.increment = 1.0;
    definition.nameStart = 0;
    definition.number = 1;
    definition.dataType = kColumnDataTypeNumber;
    definition.timeOfDayAllowed = false;
    definition.timeOfDayFormat = Text(L"IDSX_TIME_OF_DAY_FORMAT_TIME");
    definition.showUnits = false;

    record.options = NewColumnDisplayOptions();
    record.options.userEditable = true;
    record.options.markerColumnRow = SColumnOptions::kNoRow;
    record.options.automaticDecimals = true;
    record.options.precision = 0;

    record.dataSets.addToNewDataSet = false;
    return record;
}

SManualColumnMultiDlgOptions GColumn::GetNewDefaultManualColumnOptions()
{
    // A short-lived column under the application brain gets what any new column would get.
    GStdObject* brain = GetStdObjectPtr(kApplicationBrainType);
    if (!GSTD_ASSERT(brain != nullptr))
        return GetDefaultManualColumnMultiDlgOptions();
    SManualColumnMultiDlgOptions record;
    {
        const auto column = std::make_unique<GColumn>(brain);
        record = column->GetManualColumnMultiDlgOptions();
    }

    std::vector<SColor> colors;
    std::vector<EPointProtectorStyle> styles;
    const GStdObject* world = GetStdObjectPtr(kDataWorldType);
    if (!GSTD_ASSERT(world != nullptr))
        return record;
    if (const GDataWorld* dataWorld = DataWorld())
    {
        for (StdIDT id : dataWorld->GetColumnIDs())
        {
            const GColumn* column = dataWorld->GetColumn(id);
            const auto* dataSet = column ? dynamic_cast<const GDataSet*>(column->GetParent()) : nullptr;
            if (!GSTD_ASSERT(column != nullptr && dataSet != nullptr))
                continue;
            if (!dataSet->IsShowInDataBrowser())
                continue;
            colors.push_back(column->GetColor());
            styles.push_back(column->GetPointProtectorStyle());
        }
    }

    for (int i = 0; i < GXColor::kNumSingleColumnColors; ++i)
    {
        const SColor candidate = GXColor::GetDefaultNewSingleColumnColor(static_cast<std::uint64_t>(i));
        bool used = false;
        for (const SColor& color : colors)
            used = used || color == candidate;
        if (!used)
        {
            record.options.color = candidate;
            break;
        }
    }
    for (int s = 0; s < kNumMarkerStyles; ++s)
    {
        const auto candidate = static_cast<EPointProtectorStyle>(s);
        bool used = false;
        for (EPointProtectorStyle style : styles)
            used = used || style == candidate;
        if (!used)
        {
            record.options.markerStyle = candidate;
            break;
        }
    }
    return record;
}

void GColumn::ApplyNewColumnOptions()
{
    SetManualColumnMultiDlgOptions(GetDefaultManualColumnMultiDlgOptions());

    const GStdObject* world = GetStdObjectPtr(kDataWorldType);
    if (!world)
        return;
    const GColumn* previous = ColumnWithID(world->GetMostRecentIDByType(GetID(), kColumnType));
    if (!previous || previous == this)
        return;
    SManualColumnMultiDlgOptions record = previous->GetManualColumnMultiDlgOptions();
    // The new column is not filled, and its units are its own, not a sensor's.
    record.definition.generateValues = false;
    record.definition.unitConversions.clear();
    SetManualColumnMultiDlgOptions(record);
}

// ---- Calculated columns ----

SCalcColumnMultiDlgOptions GColumn::GetCalcColumnMultiDlgOptions() const
{
    SCalcColumnMultiDlgOptions record;
    SCalcDefinition& definition = record.definition;
    definition.setName = definition.setShortName = definition.setUnits = definition.setEquation = true;
    definition.setShowLiveReadout = true;
    definition.name = GetName();
    definition.shortName = GetShortName();
    definition.units = GetUnits();

    // A live readout is offered only for a column that reads a sensor column of the latest run.
    definition.hideLiveReadout = true;
    if (GetStdObjectPtr(kMBLBrainType) != nullptr)
    {
        const GDataWorld* world = DataWorld();
        const auto* latest =
            world ? dynamic_cast<const GDataSet*>(GetStdObjectPtr(world->GetLatestDataSetID())) : nullptr;
        if (latest)
        {
            for (StdIDT id : latest->GetColumnIDs(true))
            {
                const GColumn* column = latest->GetColumn(id);
                if (GSTD_ASSERT(column != nullptr) && column->IsSensorColumn() && IsDependentOn(id))
                    definition.hideLiveReadout = false;
            }
        }
    }
    definition.showLiveReadout = IsShowLiveReadout();

    if (GetDataSourceType() == kSourceCalcColumnType)
    {
        cppstring equation;
        bool editable = true;
        if (GCalculationSources::GetEquation(GetDataSourcePtr(), &equation, &editable))
        {
            definition.equation = equation;
            definition.equationEditable = editable;
        }
    }

    record.options = GetDisplayOptions();
    FillColumnNameLists(&record.options);
    SetDataSetsForExistingColumns(&record.dataSets);
    return record;
}

void GColumn::SetCalcColumnMultiDlgOptions(SCalcColumnMultiDlgOptions options)
{
    const SCalcDefinition& definition = options.definition;
    bool attributesChanged = SetDisplayOptions(options.options);
    bool equationChanged = false;

    BeginSettingOptions();
    if (ApplyNames(this, definition))
        attributesChanged = true;
    if (definition.setUnits && definition.units != GetUnits())
    {
        SetUnits(definition.units);
        attributesChanged = true;
    }
    if (definition.setShowLiveReadout)
        SetShowLiveReadout(definition.showLiveReadout);

    GStdObject* source = GetDataSourceType() == kSourceCalcColumnType ? GetDataSourcePtr() : nullptr;
    if (source && definition.setEquation)
    {
        cppstring current;
        bool editable = true;
        if (GCalculationSources::GetEquation(source, &current, &editable) && current != definition.equation)
            equationChanged = GCalculationSources::SetEquation(source, definition.equation);
    }
    EndSettingOptions();
    ClearCellCache();

    if (equationChanged)
    {
        source->Message(GMsg::kGenerateData, nullptr);
        Broadcast(GMsg::kDataChanged, this);
    }
    if (attributesChanged)
        Broadcast(GMsg::kAttributesChanged, this);
}

SCalcColumnMultiDlgOptions GColumn::GetDefaultCalcColumnMultiDlgOptions()
{
    SCalcColumnMultiDlgOptions record;
    record.existingColumns = false;

    SCalcDefinition& definition = record.definition;
    definition.setName = definition.setShortName = definition.setUnits = definition.setEquation = true;
    definition.setShowLiveReadout = true;
    definition.name = Text(L"IDSX_CALC_COLUMN");
    definition.shortName = Text(L"IDSX_CALC_COLUMN_SHORT_NAME");
    definition.units = Text(L"IDSX_DEFAULT_UNITS");
    definition.equation = Text(L"IDSX_BLANK");
    definition.equationEditable = true;
    definition.hideLiveReadout = true;
    definition.showLiveReadout = false;
    definition.addToSimilarDataSets = true;
    const GDataWorld* world = DataWorld();
    definition.destinationDataSet = world ? world->GetLatestDataSetID() : 0;

    record.options = NewColumnDisplayOptions();
    record.options.setMarkerColumn = false;
    record.options.userEditable = false;
    record.options.markerColumnRow = 0;
    record.options.automaticDecimals = false;
    record.options.precision = 3;

    record.dataSets.addToNewDataSet = false;
    return record;
}

// ---- Several columns at once ----

namespace
{
// One record for the columns of the list that exist: the first column's, with every value on
// which a later one disagrees unset. The name is locked when two of them share a data set.
template <class Record>
Record MergedRecord(const StdIDVector& columnIDs, Record (GColumn::*fill)() const,
                    void (*merge)(Record*, const Record&))
{
    Record merged;
    std::vector<const GStdObject*> dataSets;
    bool sharedDataSet = false;
    StdIDVector found;
    for (StdIDT id : columnIDs)
    {
        const GColumn* column = ColumnWithID(id);
        if (!column)
            continue;
        if (found.empty())
            merged = (column->*fill)();
        else
            merge(&merged, (column->*fill)());
        for (const GStdObject* dataSet : dataSets)
            sharedDataSet = sharedDataSet || dataSet == column->GetParent();
        dataSets.push_back(column->GetParent());
        found.push_back(id);
    }
    merged.definition.columnIDs = found;
    merged.definition.nameLocked = sharedDataSet;
    return merged;
}
}  // namespace

SManualColumnMultiDlgOptions GColumn::GetManualColumnMultiDlgOptions(const StdIDVector& columnIDs)
{
    return MergedRecord<SManualColumnMultiDlgOptions>(columnIDs, &GColumn::GetManualColumnMultiDlgOptions,
                                                      &MergeManualColumnOptions);
}

SCalcColumnMultiDlgOptions GColumn::GetCalcColumnMultiDlgOptions(const StdIDVector& columnIDs)
{
    return MergedRecord<SCalcColumnMultiDlgOptions>(columnIDs, &GColumn::GetCalcColumnMultiDlgOptions,
                                                    &MergeCalcColumnOptions);
}

// ---- Merging records ----

void MergeFFTHistColumnOptions(SColumnOptions* merged, const SColumnOptions& other)
{
    if (!GSTD_ASSERT(merged != nullptr))
        return;
    // These columns offer fewer settings: the marker size and column, editing, automatic
    // decimals and scientific notation stay the first column's.
    SColumnOptions& m = *merged;
    Agree(&m.setMarkerStyle, m.markerStyle, other.markerStyle);
    Agree(&m.setMarkerInterval, m.markerInterval, other.markerInterval);
    Agree(&m.setAutomaticInterval, m.automaticInterval, other.automaticInterval);
    Agree(&m.setColor, m.color, other.color);
    Agree(&m.setDecimalPlaces, m.decimalPlaces, other.decimalPlaces);
    Agree(&m.setPrecision, m.precision, other.precision);
    Agree(&m.setUseErrorCalculations, m.useErrorCalculations, other.useErrorCalculations);
    Agree(&m.setErrorFixed, m.errorFixed, other.errorFixed);
    Agree(&m.setErrorConstant, m.errorConstant, other.errorConstant);
    // A value that is not a number cannot be shown as the common one, even beside another NaN.
    if (!(m.errorValue == other.errorValue))
        m.setErrorValue = false;
    Agree(&m.setErrorColumn, m.errorColumnRow, other.errorColumnRow);
    Agree(&m.setErrorColumn, m.errorColumnNames, other.errorColumnNames);
}

void MergeColumnOptions(SColumnOptions* merged, const SColumnOptions& other)
{
    if (!GSTD_ASSERT(merged != nullptr))
        return;
    // What these columns offer is what the FFT and histogram columns offer, and more.
    MergeFFTHistColumnOptions(merged, other);
    SColumnOptions& m = *merged;
    // The marker size is not compared: the first column's size goes to them all.
    Agree(&m.setMarkersFromColumn, m.markersFromColumn, other.markersFromColumn);
    // The lists name every column of the document, so a row names the same column in both.
    Agree(&m.setMarkerColumn, m.markerColumnRow, other.markerColumnRow);
    Agree(&m.setMarkerColumn, m.markerColumnNames, other.markerColumnNames);
    Agree(&m.setAutomaticDecimals, m.automaticDecimals, other.automaticDecimals);
    Agree(&m.setScientific, m.scientific, other.scientific);
    m.userEditable = m.userEditable && other.userEditable;
    m.timeOfDay = m.timeOfDay && other.timeOfDay;
    m.fft = m.fft && other.fft;
    m.histogram = m.histogram && other.histogram;
}

void MergeManualColumnOptions(SManualColumnMultiDlgOptions* merged, const SManualColumnMultiDlgOptions& other)
{
    if (!GSTD_ASSERT(merged != nullptr))
        return;
    SManualDefinition& m = merged->definition;
    const SManualDefinition& o = other.definition;
    Agree(&m.setName, m.name, o.name);
    Agree(&m.setShortName, m.shortName, o.shortName);
    Agree(&m.setUnits, m.units, o.units);
    Agree(&m.setProtected, m.isProtected, o.isProtected);
    Agree(&m.setDataType, m.dataType, o.dataType);
    // The time-of-day format and its flag stay the first column's.
    // Generation is applied as one request: any difference in it leaves all of it alone.
    const bool sameGeneration = m.generateValues == o.generateValues && m.generateType == o.generateType &&
                                m.start == o.start && m.end == o.end && m.increment == o.increment &&
                                m.nameStart == o.nameStart && m.number == o.number;
    if (!sameGeneration)
        m.setGenerate = false;
    // A column without unit choices takes the other's; the units controls show when neither has
    // any, or both offer the same choices and the same units. Decided anew for every column
    // merged, so the last one decides.
    if (m.unitConversions.empty() && !o.unitConversions.empty())
        m.unitConversions = o.unitConversions;
    m.showUnits = m.unitConversions.empty() && o.unitConversions.empty();
    if (m.unitConversions == o.unitConversions && m.units == o.units)
        m.showUnits = true;
    m.userEditable = m.userEditable && o.userEditable;
    // A sensor's description and units only describe one column.
    if (!(m.hasSensor && o.hasSensor && m.sourceID == o.sourceID && m.sensorDescription == o.sensorDescription))
    {
        m.hasSensor = false;
        m.sensorDescription.clear();
        m.sourceID = 0;
    }
    MergeColumnOptions(&merged->options, other.options);
}

void MergeCalcColumnOptions(SCalcColumnMultiDlgOptions* merged, const SCalcColumnMultiDlgOptions& other)
{
    if (!GSTD_ASSERT(merged != nullptr))
        return;
    SCalcDefinition& m = merged->definition;
    const SCalcDefinition& o = other.definition;
    Agree(&m.setName, m.name, o.name);
    Agree(&m.setShortName, m.shortName, o.shortName);
    Agree(&m.setUnits, m.units, o.units);
    Agree(&m.setEquation, m.equation, o.equation);
    Agree(&m.setShowLiveReadout, m.showLiveReadout, o.showLiveReadout);
    m.equationEditable = m.equationEditable && o.equationEditable;
    // The control shows when any of the columns reads a sensor.
    m.hideLiveReadout = m.hideLiveReadout && o.hideLiveReadout;
    MergeColumnOptions(&merged->options, other.options);
}
