// The records the column and data-set dialogs exchange: what a fresh record holds (nothing is
// asked to be applied until a filler or the user sets its flag) and that copies stand alone.
#include <gtest/gtest.h>

#include <vector>

#include "data/EColumnTypes.h"
#include "data/SColumnOptions.h"
#include "data/SDataSetOptions.h"
#include "data/SSortDataSet.h"
#include "gx/EPointProtectorStyle.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDialogRecordsTest
{
namespace
{
std::vector<bool SColumnOptions::*> OptionFlags()
{
    return {&SColumnOptions::setMarkerStyle,        &SColumnOptions::setMarkerSize,
            &SColumnOptions::setMarkerInterval,     &SColumnOptions::setAutomaticInterval,
            &SColumnOptions::setMarkersFromColumn,  &SColumnOptions::setMarkerColumn,
            &SColumnOptions::setColor,              &SColumnOptions::setDecimalPlaces,
            &SColumnOptions::setPrecision,          &SColumnOptions::setAutomaticDecimals,
            &SColumnOptions::setScientific,         &SColumnOptions::setUseErrorCalculations,
            &SColumnOptions::setErrorFixed,         &SColumnOptions::setErrorConstant,
            &SColumnOptions::setErrorValue,         &SColumnOptions::setErrorColumn};
}

std::vector<bool SManualDefinition::*> ManualFlags()
{
    return {&SManualDefinition::setName,     &SManualDefinition::setShortName, &SManualDefinition::setUnits,
            &SManualDefinition::setProtected, &SManualDefinition::setGenerate, &SManualDefinition::setDataType,
            &SManualDefinition::timeOfDayAllowed};
}

std::vector<bool SCalcDefinition::*> CalcFlags()
{
    return {&SCalcDefinition::setName, &SCalcDefinition::setShortName, &SCalcDefinition::setUnits,
            &SCalcDefinition::setEquation, &SCalcDefinition::setShowLiveReadout};
}

template <typename Record>
void ExpectNoFlagSet(const Record& record, const std::vector<bool Record::*>& flags)
{
    for (std::size_t i = 0; i < flags.size(); ++i)
        EXPECT_FALSE(record.*flags[i]) << "flag " << i;
}
}  // namespace

TEST(DialogRecords, FreshRecordsApplyNothing)
{
    const SColumnOptions options;
    ExpectNoFlagSet(options, OptionFlags());
    EXPECT_EQ(options.markerStyle, kPointProtectorNone);
    EXPECT_EQ(options.markerSize, static_cast<EPointProtectorSize>(2));
    EXPECT_TRUE(options.automaticInterval);
    EXPECT_EQ(options.markerColumnRow, 0u);
    EXPECT_EQ(options.errorValue, 0.0);
    EXPECT_TRUE(options.markerColumnNames.empty());

    const SManualColumnMultiDlgOptions manual;
    EXPECT_TRUE(manual.existingColumns);
    ExpectNoFlagSet(manual.definition, ManualFlags());
    ExpectNoFlagSet(manual.options, OptionFlags());
    EXPECT_TRUE(manual.definition.showLiveReadout);
    EXPECT_EQ(manual.definition.generateType, static_cast<EGenerateType>(-1));
    EXPECT_FALSE(manual.definition.nameLocked);
    EXPECT_EQ(manual.definition.sourceID, 0u);
    EXPECT_TRUE(manual.dataSets.dataSetIDs.empty());
    EXPECT_FALSE(manual.dataSets.addToNewDataSet);

    const SCalcColumnMultiDlgOptions calc;
    EXPECT_FALSE(calc.existingColumns);
    ExpectNoFlagSet(calc.definition, CalcFlags());
    EXPECT_TRUE(calc.definition.equationEditable);
    EXPECT_EQ(calc.definition.destinationDataSet, 0u);

    const SDataSetOptions dataSet;
    EXPECT_EQ(dataSet.dataSet, nullptr);
    EXPECT_FALSE(dataSet.hidden);
    const SSortDataSet sort;
    EXPECT_FALSE(sort.ascending);
    EXPECT_TRUE(sort.columnNames.empty());
}

TEST(DialogRecords, CopiesChangeApart)
{
    SManualColumnMultiDlgOptions source;
    source.definition.name = L"Temperature";
    source.definition.columnIDs = {7, 8};
    source.definition.unitConversions = {L"C", L"F"};
    source.options.markerColumnNames = {L"Run 1: Time"};
    source.dataSets.dataSetIDs = {3};

    SManualColumnMultiDlgOptions copy = source;
    EXPECT_EQ(copy, source);
    copy.definition.name += L"!";
    copy.definition.columnIDs.push_back(9);
    copy.definition.unitConversions[0] = L"K";
    copy.options.markerColumnNames.clear();
    copy.dataSets.dataSetIDs[0] = 4;
    EXPECT_EQ(source.definition.name, L"Temperature");
    EXPECT_EQ(source.definition.columnIDs, (std::vector<StdIDT>{7, 8}));
    EXPECT_EQ(source.definition.unitConversions, (std::vector<cppstring>{L"C", L"F"}));
    EXPECT_EQ(source.options.markerColumnNames.size(), 1u);
    EXPECT_EQ(source.dataSets.dataSetIDs, std::vector<StdIDT>{3});

    SSortDataSet sort;
    sort.columnNames = {L"X", L"Y"};
    SSortDataSet sortCopy = sort;
    sortCopy.columnNames.pop_back();
    EXPECT_EQ(sort.columnNames.size(), 2u);
}
}  // namespace InDialogRecordsTest
