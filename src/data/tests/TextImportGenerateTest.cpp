// An import's data sets and columns in the data world: names, units, colours, the data browser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataSetOpsKit.h"
#include "TextImportKit.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InTextImportGenerateTest
{
using namespace DataSetOpsTest;
using Cells = std::vector<std::wstring>;

namespace
{
class TextImportGenerate : public DataWorldTest
{
protected:
    // The source server's three steps on a file holding the bytes; answers whether all agreed.
    bool Import(const std::string& name, const std::string& bytes, EFileType type, bool recordUndo = false)
    {
        m_path = TextImportKit::WriteFile(name, bytes);
        SImportText request;
        request.m_FilePath = TextImportKit::Wide(m_path);
        request.m_FileType = type;
        request.m_bRecordUndo = recordUndo;
        GTextImportSource source(nullptr);
        return source.UserConfigure(&request) && source.SetUpOutputDataObjects(&request) &&
               source.UserGenerateData(&request);
    }
    std::vector<GDataSet*> DataSets()
    {
        std::vector<GDataSet*> sets;
        for (GStdObject* child : World().GetChildPtrList())
            sets.push_back(dynamic_cast<GDataSet*>(child));
        return sets;
    }
    static std::vector<GColumn*> Columns(GDataSet* dataSet)
    {
        std::vector<GColumn*> columns;
        for (StdIDT id : dataSet->GetColumnIDs(true))
            columns.push_back(dataSet->GetColumn(id));
        return columns;
    }
    std::string m_path;
};
}  // namespace

TEST_F(TextImportGenerate, CSVBecomesADataSetNamedAfterTheFileWithNamedColumns)
{
    ASSERT_TRUE(Import("trial.csv", "Time (s),Temp\n0,20.5\n1,\"warm\"\n", kFileTypeCSV));
    const std::vector<GDataSet*> sets = DataSets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0]->GetName(), L"trial");
    EXPECT_EQ(sets[0]->GetSourceName(), TextImportKit::Wide(m_path));
    const std::vector<GColumn*> columns = Columns(sets[0]);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0]->GetName(), L"Time (s)");
    EXPECT_EQ(columns[0]->GetShortName(), L"Time (s)");
    EXPECT_EQ(columns[1]->GetName(), L"Temp");
    EXPECT_EQ(TextImportKit::CellTexts(*columns[0]), (Cells{L"=0", L"=1"}));
    EXPECT_EQ(TextImportKit::CellTexts(*columns[1]), (Cells{L"=20.5", L"'warm'"}));

    // The data browser is rebuilt and shows the new data set expanded; the document changed.
    const StdIDVector newObjects{sets[0]->GetID()};
    EXPECT_EQ(m_application.newObjects, std::vector<StdIDVector>{newObjects});
    ASSERT_EQ(m_application.appliedStates.size(), 1u);
    EXPECT_EQ(m_application.appliedStates[0].m_ExpandedItemIDs, newObjects);
    const std::vector<GMsg::EMessage> expected = {GMsg::kGetDataBrowserState, GMsg::kNewDataObjects,
                                                  GMsg::kSyncDataBrowser, GMsg::kSetDataBrowserState,
                                                  GMsg::kSetDocumentDirty};
    std::vector<GMsg::EMessage> sent;
    for (GMsg::EMessage message : m_application.messages)
        if (std::find(expected.begin(), expected.end(), message) != expected.end())
            sent.push_back(message);
    EXPECT_EQ(sent, expected);
}

TEST_F(TextImportGenerate, AnUndoStepIsRecordedOnlyWhenTheRequestAsksForOne)
{
    ASSERT_TRUE(Import("plain.csv", "A\n1\n", kFileTypeCSV));
    EXPECT_TRUE(UndoLabels().empty());
    ASSERT_TRUE(Import("undoable.csv", "A\n1\n", kFileTypeCSV, true));
    EXPECT_EQ(UndoLabels(), std::vector<cppstring>{QLBResourceStrings::StringValueForKey(L"IDSX_FILEIMPORTTEXT")});
    EXPECT_EQ(DataSets().size(), 2u);
}

TEST_F(TextImportGenerate, TheSecondOfTwoColumnsTakesTheFirstFreeSingleColor)
{
    GDataSet* existing = AddDataSet(L"Earlier");
    AppendColumn(existing, L"x")->SetColor(GXColor::GetDefaultNewSingleColumnColor(0));
    AppendColumn(existing, L"y")->SetColor(GXColor::GetDefaultNewSingleColumnColor(1));
    ASSERT_TRUE(Import("pair.txt", "1\t2\n3\t4\n", kFileTypeText));
    const std::vector<GDataSet*> sets = DataSets();
    ASSERT_EQ(sets.size(), 2u);
    const std::vector<GColumn*> columns = Columns(sets[1]);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[1]->GetColor(), GXColor::GetDefaultNewSingleColumnColor(2));
    EXPECT_EQ(TextImportKit::CellTexts(*columns[1]), (Cells{L"=2", L"=4"}));
}

TEST_F(TextImportGenerate, NamesAreMadeUniqueAndShortNamesValid)
{
    const cppstring separator = QLBResourceStrings::StringValueForKey(L"IDSX_SEPARATOR");
    AddDataSet(L"Run 1");
    std::string narrowSeparator(separator.begin(), separator.end());
    const std::string text = "x Graphoni Text Export, Format 2\n.\nRun 1\nTime\tPos\nt\tp" + narrowSeparator +
                             "q\ns\tm\n1\t2\n";
    ASSERT_TRUE(Import("own.txt", text, kFileTypeText));
    const std::vector<GDataSet*> sets = DataSets();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_NE(sets[1]->GetName(), L"Run 1");
    EXPECT_EQ(sets[1]->GetName().rfind(L"Run 1", 0), 0u);
    const std::vector<GColumn*> columns = Columns(sets[1]);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[1]->GetShortName().find(separator), cppstring::npos);
    EXPECT_EQ(columns[1]->GetUnits(), L"m");
}

TEST_F(TextImportGenerate, RawColumnsTakeDefaultNamesAndNothingIsMadeWhenSetUpFails)
{
    ASSERT_TRUE(Import("rows.txt", "1,2,3\n", kFileTypeText));
    ASSERT_EQ(DataSets().size(), 1u);
    for (GColumn* column : Columns(DataSets()[0]))
        EXPECT_TRUE(column->GetUnits().empty());

    EXPECT_FALSE(Import("blank.txt", "\n\n", kFileTypeText));
    EXPECT_EQ(DataSets().size(), 1u);
}

TEST_F(TextImportGenerate, TheEmptyStartingDataSetGivesWayToTheImport)
{
    World().NewDefaultDataSet();
    GDataSet* kept = AddDataSet(L"Mine");
    ASSERT_EQ(DataSets().size(), 2u);
    ASSERT_TRUE(Import("rows.txt", "1,2\n", kFileTypeText));
    const std::vector<GDataSet*> sets = DataSets();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0], kept);
    EXPECT_EQ(sets[1]->GetName(), L"rows");
}
}  // namespace InTextImportGenerateTest
