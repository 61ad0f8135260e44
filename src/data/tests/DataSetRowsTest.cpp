// The rows of a data set: emptiness, clearing, sorting, deleting and erasing rows, the longest
// column.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "DataSetOpsKit.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataSetRowsTest
{
using namespace DataSetOpsTest;

namespace
{
const double kNaN = std::numeric_limits<double>::quiet_NaN();

class DataSetRows : public DataWorldTest
{
protected:
    // The cells as the user reads them; an empty cell reads "-".
    static std::vector<cppstring> Texts(GColumn* column)
    {
        std::vector<cppstring> texts;
        for (GColumn::CellRow row = 0; row < column->GetNumberOfCells(); ++row)
        {
            if (column->GetCellState(row) == kCellEmpty)
                texts.push_back(L"-");
            else if (column->IsCellValidValue(row))
                texts.push_back(std::to_wstring(static_cast<long>(column->GetCellValue(row))));
            else if (std::isnan(column->GetCellValue(row)) && !column->IsCellValidText(row))
                texts.push_back(L"nan");
            else
                texts.push_back(column->GetCellText(row));
        }
        return texts;
    }
};
}  // namespace

TEST_F(DataSetRows, SortOrdersTextsNumbersAndEmptyCellsByDirection)
{
    const struct
    {
        bool ascending;
        std::vector<cppstring> key;
        std::vector<cppstring> other;
    } cases[] = {
        {true, {L"b", L"1", L"2", L"3", L"-"}, {L"13", L"12", L"14", L"10", L"11"}},
        {false, {L"3", L"2", L"1", L"b", L"-"}, {L"10", L"14", L"12", L"13", L"11"}},
    };
    for (const auto& c : cases)
    {
        GDataSet* run = AddDataSet(L"Run");
        GColumn* key = AppendColumn(run, L"Key");
        key->AddValueCell(3);
        key->AddValueCell(0);
        key->AddValueCell(1);
        key->AddTextCell(L"b");
        key->AddValueCell(2);
        key->ClearCells(1, 1);
        GColumn* other = AppendColumn(run, L"Other");
        AddValues(other, {10, 11, 12, 13, 14});

        run->Sort(key->GetID(), {key->GetID(), other->GetID()}, c.ascending);
        EXPECT_EQ(Texts(key), c.key) << (c.ascending ? "ascending" : "descending");
        EXPECT_EQ(Texts(other), c.other) << (c.ascending ? "ascending" : "descending");
    }
}

TEST_F(DataSetRows, SortPadsShortColumnsKeepsTheExtraRowsOfLongOnesAndLeavesAnUnlistedKey)
{
    GDataSet* run = AddDataSet(L"Run");
    GColumn* key = AppendColumn(run, L"Key");
    AddValues(key, {3, 1, 2});
    GColumn* shorter = AppendColumn(run, L"Short");
    AddValues(shorter, {30});
    GColumn* longer = AppendColumn(run, L"Long");
    AddValues(longer, {300, 100, 200, 400, 500});

    run->Sort(key->GetID(), {shorter->GetID(), longer->GetID()}, true);
    EXPECT_EQ(Texts(key), (std::vector<cppstring>{L"3", L"1", L"2"})) << "the key was not listed";
    EXPECT_EQ(Texts(shorter), (std::vector<cppstring>{L"nan", L"nan", L"30"}));
    EXPECT_EQ(Texts(longer), (std::vector<cppstring>{L"100", L"200", L"300", L"400", L"500"}));
}

TEST_F(DataSetRows, SortAnnouncesEachColumnOnceAllAreSorted)
{
    GDataSet* run = AddDataSet(L"Run");
    GColumn* key = AppendColumn(run, L"Key");
    AddValues(key, {2, 1});
    GColumn* other = AppendColumn(run, L"Other");
    AddValues(other, {20, 10});

    // What a listener of the key column finds in the other column when it hears the change.
    class Reader : public GStdObject
    {
    public:
        explicit Reader(GColumn* watched) : GStdObject(kDataType, nullptr), m_watched(watched) {}
        long Message(GMsg::EMessage message, void* data) override
        {
            if (message == GMsg::kDataChanged)
            {
                changed.push_back(static_cast<GStdObject*>(data)->GetID());
                firstOfWatched.push_back(m_watched->GetCellValue(0));
            }
            return 0;
        }
        std::vector<StdIDT> changed;
        std::vector<double> firstOfWatched;

    private:
        GColumn* m_watched;
    } reader(other);
    key->RegisterListener(reader.GetID());
    other->RegisterListener(reader.GetID());

    run->Sort(key->GetID(), {key->GetID(), other->GetID()}, true);
    EXPECT_EQ(reader.changed, (std::vector<StdIDT>{key->GetID(), other->GetID()}));
    EXPECT_EQ(reader.firstOfWatched, (std::vector<double>{10, 10}));
}

TEST_F(DataSetRows, DeletingARowRemovesItOnlyWhenNothingButTimeIsLeftInIt)
{
    const struct
    {
        bool clearBoth;
        bool deleteEmptied;
        std::vector<cppstring> time;
        std::vector<cppstring> a;
    } cases[] = {
        {false, true, {L"0", L"1", L"2"}, {L"5", L"-", L"7"}},
        {true, true, {L"0", L"2"}, {L"5", L"7"}},
        {true, false, {L"0", L"1", L"2"}, {L"5", L"-", L"7"}},
    };
    for (const auto& c : cases)
    {
        GDataSet* run = AddDataSet(L"Run");
        GColumn* time = AppendColumn(run, L"Time");
        time->SetMatchTag(GColumn::k_sIdentifierTime);
        AddValues(time, {0, 1, 2});
        GColumn* a = AppendColumn(run, L"A");
        AddValues(a, {5, 6, 7});
        GColumn* b = AppendColumn(run, L"B");
        AddValues(b, {8, 9, 10});

        StdIDVector cleared{a->GetID()};
        if (c.clearBoth)
            cleared.push_back(b->GetID());
        run->DeleteRowDataAtIndexForColumns(1, cleared, c.deleteEmptied, false);
        EXPECT_EQ(Texts(time), c.time);
        EXPECT_EQ(Texts(a), c.a);
    }
}

TEST_F(DataSetRows, ErasingTimesBlanksTheTimeWhereTheColumnHoldsTheValue)
{
    GDataSet* run = AddDataSet(L"Run");
    GColumn* time = AppendColumn(run, L"Time");
    time->SetMatchTag(GColumn::k_sIdentifierTime);
    AddValues(time, {0, 1, 2, 3, 4});
    GColumn* digital = AppendColumn(run, L"State");
    AddValues(digital, {0, 1, 1, 0});

    EXPECT_EQ(run->EraseTimeForColAndValue(digital->GetID(), 1.0), 2);
    EXPECT_EQ(Texts(time), (std::vector<cppstring>{L"0", L"nan", L"nan", L"3", L"4"}));
    EXPECT_EQ(run->EraseTimeForColAndValue(digital->GetID(), kNaN), 0) << "NaN matches nothing";
    EXPECT_EQ(run->EraseTimeForColAndValue(digital->GetID() + 1000, 0.0), 0);

    GDataSet* untimed = AddDataSet(L"No time");
    GColumn* alone = AppendColumn(untimed, L"State");
    AddValues(alone, {1});
    EXPECT_EQ(untimed->EraseTimeForColAndValue(alone->GetID(), 1.0), 0);
}

TEST_F(DataSetRows, TheLongestColumnIsTheLaterOfEquallyLongOnes)
{
    GDataSet* run = AddDataSet(L"Run");
    EXPECT_EQ(run->GetLongestColumn(true), nullptr);
    GColumn* typed = AppendColumn(run, L"Typed");
    AddValues(typed, {1, 2, 3, 4});
    GColumn* first = AppendColumn(run, L"First");
    AddValues(first, {1, 2});
    GColumn* second = AppendColumn(run, L"Second");
    AddValues(second, {1, 2});
    first->SetUserEditable(false);
    second->SetUserEditable(false);

    EXPECT_EQ(run->GetLongestColumn(false), second);
    EXPECT_EQ(run->GetLongestColumn(true), typed);
    second->SetUserEditable(true);
    EXPECT_EQ(run->GetLongestColumn(false), first);
}

TEST_F(DataSetRows, EmptinessLooksAtFunctionModelsAndCellTexts)
{
    GDataSet* run = AddDataSet(L"Run");
    EXPECT_TRUE(run->IsEmpty());
    GColumn* column = AppendColumn(run, L"A");
    AddValues(column, {1, 2});
    column->ClearCells(0, 1);
    EXPECT_TRUE(run->IsEmpty()) << "only empty cells";
    column->SetCellValue(1, 4);
    EXPECT_FALSE(run->IsEmpty());

    GDataSet* fits = AddDataSet(L"Fits");
    auto* model = new GStdObject(kFunctionModelType, fits);
    fits->GetChildPtrList().push_back(model);
    EXPECT_FALSE(fits->IsEmpty());
}

TEST_F(DataSetRows, ClearingRemovesEveryColumnsCells)
{
    GDataSet* run = AddDataSet(L"Run");
    GColumn* a = AppendColumn(run, L"A");
    AddValues(a, {1, 2});
    GColumn* b = AppendColumn(run, L"B");
    AddValues(b, {3});
    run->DeleteAllCells();
    EXPECT_TRUE(a->IsEmpty());
    EXPECT_TRUE(b->IsEmpty());

    AddValues(a, {1});
    run->ClearAllColumnData();
    EXPECT_TRUE(a->IsEmpty());
}
}  // namespace InDataSetRowsTest
