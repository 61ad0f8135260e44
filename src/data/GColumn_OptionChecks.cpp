// The checks the column options dialogs run before they close with OK. Each shows its own message
// and answers which control the dialog is to focus (0 accepts); the record is left as it is.

#include <cmath>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GDataLookups.h"
#include "data/GDataSet.h"
#include "data/SColumnOptions.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
using GResourceText::Text;

void Tell(const wchar_t* key) { GUtils::MessageBox(Text(key)); }

bool Ask(const wchar_t* key) { return GUtils::YesNo(Text(key)); }

using GDataLookups::ColumnWithID;

// Whether another column of a data set the record writes to already has the name: the data sets
// of the edited columns (each may keep its own name), or the data sets chosen for a new column.
bool NameIsTaken(const SManualColumnMultiDlgOptions& options, const cppstring& name)
{
    if (options.existingColumns)
    {
        for (StdIDT id : options.definition.columnIDs)
        {
            const GColumn* column = ColumnWithID(id);
            const auto* dataSet = column ? dynamic_cast<const GDataSet*>(column->GetParent()) : nullptr;
            if (!dataSet)
                continue;
            const GColumn* named = dataSet->GetColumn(name);
            if (named && named != column)
                return true;
        }
        return false;
    }
    for (StdIDT id : options.dataSets.dataSetIDs)
    {
        const GStdObject* object = id != 0 ? GStdObject::GetStdObjectPtr(id) : nullptr;
        const auto* dataSet = object && object->GetType() == kDataSetType ? dynamic_cast<const GDataSet*>(object) : nullptr;
        if (dataSet && dataSet->GetColumn(name))
            return true;
    }
    return false;
}

std::int32_t CheckNames(const SManualColumnMultiDlgOptions& options)
{
    const SManualDefinition& definition = options.definition;
    if (!definition.setName)
        return GColumn::kOptionsAccepted;
    if (definition.name.empty())
    {
        Tell(L"IDSX_EMPTY_NAME_ERROR");
        return GColumn::kFaultName;
    }
    if (GTextUtils::InvalidDataWorldName(definition.name))
    {
        Tell(L"IDSX_ILLEGAL_CHARACTER_ERROR");
        return GColumn::kFaultName;
    }
    if (NameIsTaken(options, definition.name))
    {
        GUtils::MessageBox(GTextUtils::StringReplace(Text(L"IDSX_NAMES_MUST_BE_UNIQUE_ERROR"),
                                                     Text(L"IDSX_NAMES_MUST_BE_UNIQUE_ERROR_SUB"), definition.name));
        return GColumn::kFaultName;
    }
    if (definition.setShortName && definition.shortName.size() > definition.name.size() &&
        !Ask(L"IDSX_SHORT_NAME_TOO_LONG"))
        return GColumn::kFaultShortName;
    return GColumn::kOptionsAccepted;
}

std::int32_t CheckSequence(const SManualDefinition& definition)
{
    const double start = definition.start;
    const double end = definition.end;
    const double increment = definition.increment;
    if (!GUtils::OSIsValidNumber(start))
    {
        Tell(L"IDSX_ERROR_START_NAN");
        return GColumn::kFaultStart;
    }
    if (!GUtils::OSIsValidNumber(end))
    {
        Tell(L"IDSX_ERROR_END_NAN");
        return GColumn::kFaultEnd;
    }
    if (!GUtils::OSIsValidNumber(increment))
    {
        Tell(L"IDSX_ERROR_INCREMENT_NAN");
        return GColumn::kFaultIncrement;
    }
    if (increment == 0.0)
    {
        Tell(L"IDSX_ERROR_ZERO_INCREMENT");
        return GColumn::kFaultIncrement;
    }
    if (start == end)
    {
        Tell(L"IDSX_ERROR_START_SAME_AS_END");
        return GColumn::kFaultStart;
    }
    // The direction of the increment does not matter: generation points it from start to end.
    const double count = std::fabs(start - end) / std::fabs(increment) + 1.0;
    if (!GColumn::ConfirmGeneratedCellCount(count))
        return GColumn::kFaultCellCount;
    return GColumn::kOptionsAccepted;
}

std::int32_t CheckGeneration(const SManualColumnMultiDlgOptions& options)
{
    const SManualDefinition& definition = options.definition;
    // Generating replaces the cells: ask once, for the first edited column that holds data.
    for (StdIDT id : definition.columnIDs)
    {
        const GColumn* column = ColumnWithID(id);
        if (column && column->GetNumValidCells() > 1)
        {
            if (!Ask(L"IDSX_GENERATE_WILL_WIPEOUT_DATA"))
                return GColumn::kFaultWipeOutRefused;
            break;
        }
    }

    switch (definition.generateType)
    {
    case kGenerateSequence:
        return CheckSequence(definition);
    case kGenerateConstant:
        if (!GUtils::OSIsValidNumber(definition.start))
        {
            Tell(L"IDSX_ERROR_NUMERICFILL_NAN");
            return GColumn::kFaultFillOrNumber;
        }
        [[fallthrough]];
    case kGenerateMonthNames:
    case kGenerateShortMonthNames:
    case kGenerateWeekdayNames:
    case kGenerateShortWeekdayNames:
        if (definition.number == 0)
        {
            Tell(L"IDSX_ERROR_NUMBER_NOT_POSITIVE");
            return GColumn::kFaultFillOrNumber;
        }
        return GColumn::kOptionsAccepted;
    default:
        return GColumn::kOptionsAccepted;
    }
}
}  // namespace

std::int32_t GColumn::ValidateColumnOptions(SColumnOptions* /*options*/)
{
    // Every display setting the dialog can give is usable.
    return kOptionsAccepted;
}

std::int32_t GColumn::ValidateManualColumnMultiDlgOptions(SManualColumnMultiDlgOptions* options)
{
    if (!GSTD_ASSERT(options != nullptr))
        return kOptionsAccepted;
    const std::int32_t code = CheckNames(*options);
    if (code != kOptionsAccepted || !options->definition.generateValues)
        return code;
    return CheckGeneration(*options);
}

std::int32_t GColumn::ValidateColumnOptionDataSets(SDataSets* dataSets)
{
    if (!GSTD_ASSERT(dataSets != nullptr))
        return kDataSetsAccepted;
    if (!dataSets->addToNewDataSet)
    {
        if (dataSets->dataSetIDs.empty())
        {
            Tell(L"IDSX_MUST_CHECK_A_DATASET");
            return kFaultNoDataSet;
        }
        return kDataSetsAccepted;
    }
    if (dataSets->newDataSetName.empty())
    {
        Tell(L"IDSX_EMPTY_NAME_ERROR");
        return kFaultNewDataSetName;
    }
    if (GTextUtils::InvalidDataWorldName(dataSets->newDataSetName))
    {
        Tell(L"IDSX_ILLEGAL_CHARACTER_ERROR");
        return kFaultNewDataSetName;
    }
    return kDataSetsAccepted;
}
