// The colour and marker style a column takes when it joins a data set.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DataSetOpsKit.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataSetColorsTest
{
using namespace DataSetOpsTest;

namespace
{
SColor Standard(int index)
{
    return GXColor::GetStandardColor(static_cast<EColor>(index));
}

const int kBlack = 46, kRed = 2, kBlue = 25, kHunterGreen = 19, kOrange = 12, kViolet = 35, kDarkRed = 5,
          kDarkGreen = 20, kTeal = 18;

class ColumnColors : public DataWorldTest
{
};
}  // namespace

TEST_F(ColumnColors, ColumnsOfOneDataSetWalkTheFamilyRowAndTakeTheirPlaceAsMarker)
{
    GDataSet* run = AddDataSet(L"Run 1");
    const int expected[] = {kBlack, kRed, kBlue, kHunterGreen, kOrange, kViolet, kDarkRed};
    for (int i = 0; i < 7; ++i)
    {
        GColumn* column = AddChosenColumn(run, L"Column " + std::to_wstring(i));
        EXPECT_EQ(column->GetColor(), Standard(expected[i])) << "column " << i;
        EXPECT_EQ(column->GetPointProtectorStyle(), i) << "column " << i;
    }
}

TEST_F(ColumnColors, OneInputSensorTakesTheSingleColourCycleOnceTheFirstColoursAreUsed)
{
    GraphoniTest::DataCollectionQueriesScope queries;
    SDataCollectionQueries oneSensor = GHook<SDataCollectionQueries>::Get();
    oneSensor.numInputSensors = [] { return std::uint64_t{1}; };
    queries.Install(oneSensor);

    GDataSet* run = AddDataSet(L"Run 1");
    GColumn* last = nullptr;
    for (int i = 0; i < 8; ++i)
        last = AddChosenColumn(run, L"Column " + std::to_wstring(i));
    // The cycle's seventh entry; the family would have given the eighth column dark blue.
    EXPECT_EQ(last->GetColor(), Standard(kDarkGreen));
}

TEST_F(ColumnColors, WithoutTheColourFamilyLaterColumnsTakeTheFirstSensorColumnsColour)
{
    m_preferences.SetColorFamilySame(false);
    GDataSet* run = AddDataSet(L"Run 1");
    GColumn* sensor = AddChosenColumn(run, L"Temperature", L"°C");
    sensor->SetSensorColumn(true);
    sensor->SetColor(Standard(kTeal));

    GColumn* second = AddChosenColumn(run, L"Pressure", L"kPa");
    GColumn* third = AddChosenColumn(run, L"Light", L"lx");
    EXPECT_EQ(second->GetColor(), Standard(kTeal));
    EXPECT_EQ(third->GetColor(), Standard(kTeal));
    EXPECT_EQ(third->GetPointProtectorStyle(), 2) << "the marker still follows the place";
}

TEST_F(ColumnColors, WithoutTheColourFamilyAndSensorsColumnsWalkTheSingleColourCycle)
{
    m_preferences.SetColorFamilySame(false);
    GDataSet* run = AddDataSet(L"Run 1");
    const int expected[] = {kBlack, kRed, kBlue, kHunterGreen};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(AddChosenColumn(run, L"C" + std::to_wstring(i))->GetColor(), Standard(expected[i])) << i;
}

TEST_F(ColumnColors, ADerivedColumnTakesItsSensorsColourWithoutBlockingIt)
{
    // The sensor column lives outside the data world, so only the derived column could block
    // its colour.
    GDataSet detached(nullptr);
    auto sensor = std::make_unique<GColumn>(&detached);
    sensor->SetSensorColumn(true);
    sensor->SetColor(Standard(kBlack));

    GDataSet* run = AddDataSet(L"Run 1");
    GColumn* first = AddChosenColumn(run, L"First");
    first->SetColor(Standard(kViolet));
    GColumn* derived = AppendColumn(run, L"Derived");
    derived->SetCalculationInputs({sensor->GetID()}, 1);
    derived->SetColor(Standard(kOrange));
    run->ChooseColumnColor(derived);
    EXPECT_EQ(derived->GetColor(), Standard(kBlack));
    EXPECT_EQ(derived->GetPointProtectorStyle(), 1) << "its marker is chosen all the same";

    // Black is still free for the next column.
    EXPECT_EQ(AddChosenColumn(run, L"Next")->GetColor(), Standard(kBlack));
}

TEST_F(ColumnColors, TheSameQuantityOfAnotherRunMovesToItsOwnShade)
{
    GDataSet* run1 = AddDataSet(L"Run 1");
    AddChosenColumn(run1, L"Time", L"s");
    AddChosenColumn(run1, L"Position", L"m");
    GDataSet* run2 = AddDataSet(L"Run 2");

    GColumn* time2 = AddChosenColumn(run2, L"Time", L"s");
    GColumn* position2 = AddChosenColumn(run2, L"Position", L"m");
    // Every candidate of the first place is black, which is taken: the first pass's blue stays.
    EXPECT_EQ(time2->GetColor(), Standard(kBlue));
    // Red is taken, so the hue of the second place comes from the next row: dark red.
    EXPECT_EQ(position2->GetColor(), Standard(kDarkRed));
    // Both places' markers are in use: the first free ones from 1 up.
    EXPECT_EQ(time2->GetPointProtectorStyle(), 2);
    EXPECT_EQ(position2->GetPointProtectorStyle(), 3);
}

TEST_F(ColumnColors, EveryFirstChoiceInUseKeepsTheLastOne)
{
    GDataSet* run1 = AddDataSet(L"Run 1");
    for (const wchar_t* name : {L"A", L"B", L"C", L"D"})
        AddChosenColumn(run1, name);
    GDataSet* run2 = AddDataSet(L"Run 2");
    EXPECT_EQ(AddChosenColumn(run2, L"E")->GetColor(), Standard(kHunterGreen));
}

TEST_F(ColumnColors, AColumnAboutToJoinGetsWhatItWouldGetAfterJoining)
{
    GDataSet* run = AddDataSet(L"Run 1");
    AddChosenColumn(run, L"A");
    AddChosenColumn(run, L"B");

    auto pending = std::make_unique<GColumn>(run);
    pending->SetName(L"C", false);
    run->ChooseColumnColor(pending.get());
    GColumn* joined = AddChosenColumn(run, L"C");
    EXPECT_EQ(pending->GetColor(), joined->GetColor());
    EXPECT_EQ(pending->GetColor(), Standard(kBlue));
    EXPECT_EQ(pending->GetPointProtectorStyle(), joined->GetPointProtectorStyle());
}

TEST_F(ColumnColors, HiddenDataSetsColumnsCountAsUsed)
{
    GDataSet* hidden = AddDataSet(L"Fits");
    hidden->SetShowInDataBrowser(false);
    AddChosenColumn(hidden, L"Fit");
    GDataSet* run = AddDataSet(L"Run 1");
    GColumn* column = AddChosenColumn(run, L"Time");
    EXPECT_EQ(column->GetColor(), Standard(kRed));
    EXPECT_EQ(column->GetPointProtectorStyle(), 1);
}

TEST_F(ColumnColors, WhenAllSixteenMarkersAreUsedThePlaceStays)
{
    GDataSet* run1 = AddDataSet(L"Run 1");
    for (int style = 0; style < 17; ++style)
        AppendColumn(run1, L"C" + std::to_wstring(style))->SetPointProtectorStyle(static_cast<EPointProtectorStyle>(style));
    GDataSet* run2 = AddDataSet(L"Run 2");
    AppendColumn(run2, L"A");
    AppendColumn(run2, L"B");
    GColumn* third = AddChosenColumn(run2, L"C");
    EXPECT_EQ(third->GetPointProtectorStyle(), 2);
}
}  // namespace InDataSetColorsTest
