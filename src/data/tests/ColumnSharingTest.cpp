// What the data-sharing server publishes of a column: its brief and detailed descriptions.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "DataHooks.h"
#include "DataWorldScene.h"
#include "OutsideTools.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "objects/QLBArray.h"
#include "objects/QLBDictionary.h"
#include "objects/QLBValue.h"
#include "objects/tests/GStdObjectTestSupport.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InColumnSharingTest
{
namespace
{
// Python's json reads the text and prints what the clients would see, one line per item.
std::string JudgeJSON(const QLBProperty& node, const std::string& script)
{
    const std::string text = GTextUtils::ConvertUTF16WideStringToUTF8String(node.GenerateJSONString());
    return GraphoniTest::RunPython("import json,sys\nd=json.load(open(sys.argv[1]))\n" + script, text);
}

std::vector<double> Numbers(const QLBArray& array)
{
    std::vector<double> numbers;
    for (std::uint64_t i = 0; i < array.GetCount(); ++i)
        numbers.push_back(array.GetPropAtIndex(i)->GetDouble());
    return numbers;
}

class ColumnSharingTest : public ::testing::Test
{
protected:
    ColumnSharingTest() : m_dataSet(new GDataSet(m_brain.World()))
    {
        m_brain.World()->GetChildPtrList().push_back(m_dataSet);
    }

    GColumn* AddColumn() { return GraphoniTest::AppendBareColumn(m_dataSet); }

    ObjectTest::ApplicationStandIn m_brain;
    GDataSet* m_dataSet;
};

TEST_F(ColumnSharingTest, TheBriefDescriptionListsTheColumnForClients)
{
    SDataSharingNotices notices;
    notices.objectIDToClientID = [](StdIDT id) -> cppstring { return L"client-" + std::to_wstring(id); };
    GraphoniTest::DataSharingNoticesScope sharing(notices);

    AddColumn();
    GColumn* calculated = AddColumn();
    calculated->SetCalculationInputs({m_dataSet->GetColumnIDs(true).front()}, 1);
    GColumn* column = AddColumn();
    column->SetName(L"Temperature", false);
    column->SetUnits(L"°C");
    column->SetAutomaticDecimal(false);
    column->SetPrecisionDecimal(true);
    column->SetPrecision(1);
    column->SetLiveDataValue(21.25);
    column->SetGroupID(0);
    column->AddValueCell(20.0);
    column->AddTextCell(L"warm");
    column->AddValueCell(22.5);

    std::unique_ptr<QLBDictionary> brief(column->BriefDescription());
    ASSERT_NE(brief, nullptr);
    const std::string expected = "formatStr str " + GTextUtils::ConvertUTF16WideStringToUTF8String(
                                                        column->GetCStyleFormatString()) +
                                 "\n"
                                 "groupID str 0\n"
                                 "id str client-" + std::to_string(column->GetID()) + "\n"
                                 "liveValue str " + GTextUtils::ConvertUTF16WideStringToUTF8String(
                                                         column->ConvertLiveReadoutToString()) + "\n"
                                 "name str Temperature\n"
                                 "position int 2\n"
                                 "setID str client-" + std::to_string(m_dataSet->GetID()) + "\n"
                                 "units str °C\n"
                                 "valueCount int 3\n";
    EXPECT_EQ(JudgeJSON(*brief, "for k, v in d.items(): print(k, type(v).__name__, v)\n"), expected)
        << "keys in order, counts as numbers, the group as text";

    // The same column asked again keeps its identity.
    std::unique_ptr<QLBDictionary> again(column->BriefDescription());
    EXPECT_TRUE(again->Equals(*brief));
}

TEST_F(ColumnSharingTest, WithoutAnInterfaceTheIDsAreTheObjectIDs)
{
    GColumn* column = AddColumn();
    column->SetGroupID(12);
    std::unique_ptr<QLBDictionary> brief(column->BriefDescription());
    EXPECT_EQ(brief->GetPropForKey(L"id")->GetString(), std::to_wstring(column->GetID()));
    EXPECT_EQ(brief->GetPropForKey(L"setID")->GetString(), std::to_wstring(m_dataSet->GetID()));
    EXPECT_EQ(brief->GetPropForKey(L"groupID")->GetString(), L"12");
    EXPECT_EQ(brief->GetPropForKey(L"position")->GetUInt(), 0u);
    EXPECT_EQ(brief->GetPropForKey(L"valueCount")->GetUInt(), 0u);
}

TEST_F(ColumnSharingTest, AColumnNotAmongItsDataSetsHasNoPosition)
{
    // Made under the data set but not (or no longer) among its children.
    auto loose = std::make_unique<GColumn>(m_dataSet);
    std::unique_ptr<QLBDictionary> brief(loose->BriefDescription());
    EXPECT_EQ(brief->GetPropForKey(L"position"), nullptr);
    EXPECT_NE(brief->GetPropForKey(L"name"), nullptr);
}

TEST_F(ColumnSharingTest, TheDetailedDescriptionHoldsEveryRowsNumber)
{
    GColumn* column = AddColumn();
    std::unique_ptr<QLBDictionary> empty(column->DetailedDescription());
    EXPECT_EQ(JudgeJSON(*empty, "print(d)\n"), "{'values': []}\n");

    column->AddValueCell(1.5);
    column->AddValueCell(2.0);
    column->StrikeThroughOrRestoreCells(1, 1, true, false);
    column->AddValueCell(3.0);
    column->ClearCells(2, 2);
    column->AddTextCell(L"note");
    column->AddValueCell(0.1 + 0.2);
    std::unique_ptr<QLBDictionary> detailed(column->DetailedDescription());
    EXPECT_EQ(JudgeJSON(*detailed, "print(list(d), [v if v is None else float(v) for v in d['values']])\n"),
              "['values'] [1.5, 2.0, None, None, 0.30000000000000004]\n")
        << "struck-out numbers stay, cleared cells and texts are null, every number exact";
}

TEST_F(ColumnSharingTest, ARangeOfRowsStopsAtTheEnd)
{
    struct SCase
    {
        std::uint64_t rows, first, count;
        std::vector<double> values;
    };
    const std::uint64_t kAll = std::numeric_limits<std::uint64_t>::max();
    const std::vector<SCase> cases{
        {10, 2, 3, {2, 3, 4}},   {4, 2, 3, {2, 3}},       {10, 10, 1, {}}, {10, 12, 0, {}},
        {3, 0, 0, {0, 1, 2}},    {5, 3, 0, {3, 4}},       {5, 3, kAll, {3, 4}}, {0, 0, 0, {}},
        {5, kAll, 2, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, from " << c.first << ", " << c.count);
        GColumn* column = AddColumn();
        for (std::uint64_t row = 0; row < c.rows; ++row)
            column->AddValueCell(static_cast<double>(row));
        std::unique_ptr<QLBArray> values(column->GetCellsAsPropertyTreeEntity(c.first, c.count));
        ASSERT_NE(values, nullptr);
        EXPECT_EQ(Numbers(*values), c.values);
    }
}
}  // namespace
}  // namespace InColumnSharingTest
